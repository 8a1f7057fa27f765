-- How much of a product the customer has ordered that is not yet in the ERP (orders waiting
-- or failed to transfer).
create or replace function sirket.ap_bekleyensiparismiktar(stokkodu text, carikodu text)
returns table (miktar numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
begin
  perform sirket.af_metin_siniri(stokkodu, 50, 'Stok kodu');
  perform sirket.af_metin_siniri(carikodu, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(carikodu);
  return query
  select coalesce(sum(d.miktar), 0)
  from sirket.tb_siparis s
  join sirket.tb_siparisdetay d on d.siparis_no = s.siparis_no
  where s.cari_kodu = carikodu and s.onaylanmis in ('H', 'X') and d.stok_kodu = sirket.af_turkce(stokkodu);
end $$;

comment on function sirket.ap_bekleyensiparismiktar(text, text) is 'Quantity of a product the customer ordered that is not yet in the ERP.';
grant execute on function sirket.ap_bekleyensiparismiktar(text, text) to bayi_client;
