-- "Sipariş Onay": the orders of all customers that wait for staff (state "H") or failed to
-- transfer ("X"), oldest first. KILIT "H" leaves the locked ones out, "E" lists only those,
-- no value lists all. The lock password never leaves the database: its column stays empty
-- (unlocking checks the password here, ap_sipariskilitac). Staff only.
create or replace function sirket.ap_bekleyensiparis(kilit text)
returns table (kilit_sebep text, siparis_no integer, subeadi text, tarih timestamp, sevktipi text, sevkfirma text,
               kilitli text, cari_kodu text, kosul_kodu text, kalemadedi integer, plasiyer_kodu text,
               muhasebe_onay text, cari_isim text, ilce text, il text, genel_toplam numeric, siparis_not text,
               is_not text, onaylanmis text, yetkili text, kilit_sifre text, kilit_aciklama text, hataack text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
declare
  a sirket.tb_ayarlar;
begin
  perform sirket.af_metin_siniri(kilit, 1000, 'kilit');
  perform sirket.af_personel_gerekli();
  if kilit is not null and kilit not in ('E', 'H') then
    raise exception 'Kilit süzgeci geçersiz: %', kilit using errcode = '22023';
  end if;
  select * into a from sirket.tb_ayarlar x order by x.id limit 1;
  return query
  select case when s.kilitli = 'E' then s.kilit_aciklama else '' end,
         s.siparis_no, coalesce(b.sube_adi, case when s.sube_kodu = a.sube_kodu then a.sube_adi end, ''),
         s.tarih::timestamp, s.sevktipi, s.sevkfirma, s.kilitli, s.cari_kodu, s.kosul_kodu,
         (select count(*)::integer from sirket.tb_siparisdetay d where d.siparis_no = s.siparis_no),
         coalesce(nullif(s.plasiyer_kodu, ''), c.plasiyer_kodu, ''), s.muhasebe_onay,
         c.cari_isim, c.ilce, c.il, s.genel_toplam, s.siparis_not,
         case when s.siparis_not <> '' then 'E' else 'H' end, s.onaylanmis,
         case when s.plasiyermi = 'E' then btrim(s.gonderen_id || ' ' || coalesce(p.plasiyer_adi, ''))
              else 'Müşteri: ' || s.gonderen_id end,
         null::text, s.kilit_aciklama, coalesce(s.hataack, '')
  from sirket.tb_siparis s
  join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
  left join sirket.tb_subeler b on b.sube_kodu = s.sube_kodu and b.depo_kodu = s.depo_kodu
  left join sirket.tb_plasiyer p on p.plasiyer_kodu = s.gonderen_id
  where s.onaylanmis in ('H', 'X') and (kilit is null or s.kilitli = kilit)
  order by s.tarih, s.siparis_no;
end $$;

comment on function sirket.ap_bekleyensiparis(text) is 'Orders waiting for staff (H) or failed to transfer (X); without the lock password.';
grant execute on function sirket.ap_bekleyensiparis(text) to bayi_client;
