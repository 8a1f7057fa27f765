-- Must the customer pay before this order? Yes for a customer (not a representative or
-- staff member, who do not pay on the customer's behalf) whose card says it pays in advance,
-- when the virtual POS is active and there is something to pay. Answers the decision and the
-- amount to pay (TUTAR, the basket's grand total).
create or replace function sirket.ap_odemeyeyonlendir(carikod text, tutar double precision, nakliye boolean,
    plasiyermi boolean)
returns table (odeme_once boolean, odenecek numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select coalesce(o.kullanici_tipi = 0 and c.pesin_odeme and a.sanalpos_isactive, false)
           and coalesce(ap_odemeyeyonlendir.tutar, 0) > 0,
         round(coalesce(ap_odemeyeyonlendir.tutar, 0)::numeric, 2)
  from sirket.af_oturum() o
  join sirket.tb_carisabit c on c.cari_kod = carikod
  cross join (select * from sirket.tb_ayarlar order by id limit 1) a;
end $$;

comment on function sirket.ap_odemeyeyonlendir(text, double precision, boolean, boolean) is 'Whether the customer must pay before this order, and the amount.';
grant execute on function sirket.ap_odemeyeyonlendir(text, double precision, boolean, boolean) to bayi_client;
