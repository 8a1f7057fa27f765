-- "Cari Bazda Stok Hareket": the movements of a product with one customer in one fiscal year,
-- oldest first, for whoever may act for that customer (a customer: its own account and, with
-- linked accounts, its group's). p_plasiyerkodu narrows them to the movements recorded under
-- that representative (movements recorded without one stay).
create or replace function sirket.ap_getcaristokhareket(p_stokkodu text, p_carikod text, p_yil text,
                                                        p_plasiyerkodu text)
returns table (sthar_tarih date, fisno text, sthar_htur text, sthar_nf numeric, kdvli numeric,
               sthar_dovtip integer, sthar_dovfiat numeric, sube_kodu integer, depo_kodu integer,
               clc_giris_mik numeric, clc_cikis_mik numeric, sthar_gckod text, sthar_bf numeric,
               sthar_kdv numeric, plasiyer_kodu text, sthar_aciklama text, irsaliye_no text,
               irsaliye_tarih date, sthar_satisk1 numeric, sthar_satisk2 numeric, stra_satisk3 numeric,
               stra_satisk4 numeric, stra_satisk5 numeric, stra_satisk6 numeric, sthar_malfisk numeric,
               sthar_odegun integer, s_yedek2 text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_yil integer;
  v_kod text := sirket.af_turkce(btrim(coalesce(p_stokkodu, '')));
  v_pls text := nullif(btrim(coalesce(p_plasiyerkodu, '')), '');
begin
  perform sirket.af_metin_siniri(p_stokkodu, 1000, 'stokkodu');
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_metin_siniri(p_yil, 1000, 'yil');
  perform sirket.af_metin_siniri(p_plasiyerkodu, 1000, 'plasiyerkodu');
  perform sirket.af_cari_erisim_gerekli(p_carikod);
  v_yil := sirket.af_stok_yili(p_yil);
  return query
  select h.sthar_tarih, h.fisno::text, h.sthar_htur::text, h.sthar_nf, round(h.sthar_nf * (1 + h.sthar_kdv / 100), 2),
         h.sthar_dovtip, h.sthar_dovfiat, h.sube_kodu, h.depo_kodu,
         case when h.sthar_gckod = 'G' then h.sthar_gcmik else 0 end,
         case when h.sthar_gckod = 'G' then 0 else h.sthar_gcmik end,
         h.sthar_gckod::text, h.sthar_bf, h.sthar_kdv, h.plasiyer_kodu, h.sthar_aciklama, h.irsaliye_no::text,
         h.irsaliye_tarih, round(h.sthar_satisk * 100000, 4), h.sthar_satisk2, h.stra_satisk3, h.stra_satisk4,
         h.stra_satisk5, h.stra_satisk6, h.sthar_malfisk, h.sthar_odegun, h.s_yedek2
  from erp.tblsthar h
  where h.stok_kodu = v_kod and h.sthar_carikod = p_carikod
    and h.sthar_tarih >= make_date(v_yil, 1, 1) and h.sthar_tarih < make_date(v_yil + 1, 1, 1)
    and (v_pls is null or h.plasiyer_kodu is null or h.plasiyer_kodu = v_pls)
  order by h.sthar_tarih, h.inckeyno;
end $$;

comment on function sirket.ap_getcaristokhareket(text, text, text, text) is 'The movements of a product with one customer in a fiscal year.';
grant execute on function sirket.ap_getcaristokhareket(text, text, text, text) to bayi_client;
