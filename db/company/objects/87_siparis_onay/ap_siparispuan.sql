-- The margin grade's figures of one order: its net total and its total at the products'
-- purchase prices. The purchase prices stay in the database. Staff only.
create or replace function sirket.ap_siparispuan(sipno integer)
returns table (nettoplam numeric, alistoplam numeric)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
begin
  perform sirket.af_personel_gerekli();
  return query
  select coalesce(sum(d.netfiyat * d.miktar), 0), coalesce(sum(p.alis_fiat1 * d.miktar), 0)
  from sirket.tb_siparisdetay d
  join sirket.tb_stoksabit p on p.stok_kodu = d.stok_kodu
  where d.siparis_no = sipno;
end $$;

comment on function sirket.ap_siparispuan(integer) is 'Net and purchase-price totals of an order (margin grade). Staff only.';
grant execute on function sirket.ap_siparispuan(integer) to bayi_client;
