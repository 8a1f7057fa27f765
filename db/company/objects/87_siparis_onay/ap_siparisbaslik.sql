-- The header of one order as the order window and the transfer read it: the order with the
-- customer card's name, address, multiplier, representative and whether the card has a
-- condition code, the totals and the state. Staff only.
create or replace function sirket.ap_siparisbaslik(sipno integer)
returns table (iskosul boolean, siparis_no integer, cari_kodu text, cari_isim text, tarih timestamp,
               plasiyermi text, plasiyer_kodu text, muhasebe_onay text, kosul_kodu text, isnakliye boolean,
               kart_plasiyer_kodu text, siparis_not text, brut_toplam numeric, iskonto numeric, caricarpan numeric,
               sube_kodu integer, depo_kodu integer, nakliye_tutar numeric, adres1 text, il text, ilce text,
               satir_isk numeric, aratoplam numeric, kdv numeric, genel_toplam numeric, vade integer,
               genel_isk1t numeric, genel_isk2t numeric, genel_isk3t numeric,
               genel_isk1o numeric, genel_isk2o numeric, genel_isk3o numeric,
               kayit_carikodu text, sevktipi text, sevkfirma text, onaylanmis text, kilitli text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
begin
  perform sirket.af_personel_gerekli();
  return query
  select coalesce(c.kosul_kodu, '') <> '', s.siparis_no, s.cari_kodu, c.cari_isim, s.tarih::timestamp,
         s.plasiyermi, s.plasiyer_kodu, s.muhasebe_onay, s.kosul_kodu, s.isnakliye,
         coalesce(c.plasiyer_kodu, ''), s.siparis_not, s.brut_toplam, s.iskonto, c.caricarpan,
         s.sube_kodu, s.depo_kodu, s.nakliye_tutar, c.adres1, c.il, c.ilce,
         s.iskonto - s.genel_isk1t - s.genel_isk2t - s.genel_isk3t, s.brut_toplam - s.iskonto,
         s.kdv, s.genel_toplam, s.vade, s.genel_isk1t, s.genel_isk2t, s.genel_isk3t,
         s.genel_isk1o, s.genel_isk2o, s.genel_isk3o, s.kayit_carikodu, s.sevktipi, s.sevkfirma,
         s.onaylanmis, s.kilitli
  from sirket.tb_siparis s
  join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
  where s.siparis_no = sipno;
end $$;

comment on function sirket.ap_siparisbaslik(integer) is 'Header of one order with the customer card''s data (order window, transfer). Staff only.';
grant execute on function sirket.ap_siparisbaslik(integer) to bayi_client;
