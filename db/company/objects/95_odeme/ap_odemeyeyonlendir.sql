-- Must the customer pay before this order? Yes for a customer (not a representative or
-- staff member, who do not pay on the customer's behalf) whose card says it pays in advance,
-- when the virtual POS is active and there is something to pay. Answers the decision and the
-- amount to pay: the grand total of the marked lines of the customer's basket as the price
-- function computes it now, never the amount the client sends. The client's TUTAR only says
-- whether its basket scope holds anything (0: nothing to pay, no amount). What is paid and
-- ordered is checked again where it is written (ap_OdemeIstekKaydet, ap_SiparisKaydetDepo).
create or replace function sirket.ap_odemeyeyonlendir(carikod text, tutar double precision, nakliye boolean,
    plasiyermi boolean)
returns table (odeme_once boolean, odenecek numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
declare
  v_tutar numeric := 0;
  v_var   boolean := coalesce(ap_odemeyeyonlendir.tutar > 0 and ap_odemeyeyonlendir.tutar <= 1e15, false);
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  if v_var then
    select coalesce(sum(f.net_tutar + f.kdv_tutar), 0)::numeric(18,2) into v_tutar
    from sirket.af_sepet_fiyatli(carikod, '', '', 0, true) f
    where f.sp_onay = 1;
  end if;
  return query
  select coalesce(o.kullanici_tipi = 0 and c.pesin_odeme and a.sanalpos_isactive, false) and v_tutar > 0,
         v_tutar
  from sirket.af_oturum() o
  join sirket.tb_carisabit c on c.cari_kod = carikod
  cross join (select * from sirket.tb_ayarlar order by id limit 1) a;
end $$;

comment on function sirket.ap_odemeyeyonlendir(text, double precision, boolean, boolean) is 'Whether the customer must pay before this order, and the amount (computed from the basket).';
grant execute on function sirket.ap_odemeyeyonlendir(text, double precision, boolean, boolean) to bayi_client;
