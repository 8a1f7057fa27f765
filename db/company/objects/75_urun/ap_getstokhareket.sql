-- "Stok Hareket": the stock movements of a product in one fiscal year and branch, oldest
-- first, for representatives and staff (customers are refused). YBAKIYE is the product's
-- running balance in the branch (the balance before the year included), BAKIYE the row's
-- quantity in minus out, ACIKLAMA the name of the customer or supplier of the movement, else
-- its note. A representative sees the movements of the customers he may serve and those
-- without a customer (purchases, counts); p_plasiyerkodu narrows the customers' movements to
-- those recorded under that representative (movements recorded without one stay).
create or replace function sirket.ap_getstokhareket(p_stokkodu text, p_subekodu integer, p_yil text,
                                                    p_plasiyerkodu text)
returns table (sthar_tarih date, fisno text, sthar_htur text, sthar_nf numeric, kdvli numeric,
               sthar_dovtip integer, sthar_dovfiat numeric, sube_kodu integer, depo_kodu integer,
               clc_giris_mik numeric, clc_cikis_mik numeric, sthar_gckod text, ybakiye numeric,
               aciklama text, bakiye numeric, sthar_bf numeric, sthar_kdv numeric, plasiyer_kodu text,
               sthar_aciklama text, irsaliye_no text, irsaliye_tarih date, sthar_satisk1 numeric,
               sthar_satisk2 numeric, stra_satisk3 numeric, stra_satisk4 numeric, stra_satisk5 numeric,
               stra_satisk6 numeric, sthar_malfisk numeric, sthar_odegun integer, s_yedek2 text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_oturum record;
  v_yil integer;
  v_kod text := sirket.af_turkce(btrim(coalesce(p_stokkodu, '')));
  v_sube integer := coalesce(p_subekodu, 0);
  v_pls text := nullif(btrim(coalesce(p_plasiyerkodu, '')), '');
  v_bas date;
  v_devir numeric;
begin
  perform sirket.af_metin_siniri(p_stokkodu, 1000, 'stokkodu');
  perform sirket.af_metin_siniri(p_yil, 1000, 'yil');
  perform sirket.af_metin_siniri(p_plasiyerkodu, 1000, 'plasiyerkodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  v_yil := sirket.af_stok_yili(p_yil);
  v_bas := make_date(v_yil, 1, 1);
  select coalesce(sum(case when h.sthar_gckod = 'G' then h.sthar_gcmik else -h.sthar_gcmik end), 0) into v_devir
  from erp.tblsthar h
  where h.stok_kodu = v_kod and h.sube_kodu = v_sube and h.sthar_tarih < v_bas;

  return query
  with yil as (
    select h.*, c.cari_kod is not null as musteri,
           v_devir + sum(case when h.sthar_gckod = 'G' then h.sthar_gcmik else -h.sthar_gcmik end)
             over (order by h.sthar_tarih, h.inckeyno) as yuruyen
    from erp.tblsthar h
    left join sirket.tb_carisabit c on c.cari_kod = h.sthar_carikod
    where h.stok_kodu = v_kod and h.sube_kodu = v_sube
      and h.sthar_tarih >= v_bas and h.sthar_tarih < make_date(v_yil + 1, 1, 1))
  select y.sthar_tarih, y.fisno::text, y.sthar_htur::text, y.sthar_nf, round(y.sthar_nf * (1 + y.sthar_kdv / 100), 2),
         y.sthar_dovtip, y.sthar_dovfiat, y.sube_kodu, y.depo_kodu,
         case when y.sthar_gckod = 'G' then y.sthar_gcmik else 0 end,
         case when y.sthar_gckod = 'G' then 0 else y.sthar_gcmik end,
         y.sthar_gckod::text, y.yuruyen,
         coalesce(ch.cari_isim, nullif(y.ekalan, ''), y.sthar_aciklama, ''),
         case when y.sthar_gckod = 'G' then y.sthar_gcmik else -y.sthar_gcmik end,
         y.sthar_bf, y.sthar_kdv, y.plasiyer_kodu, y.sthar_aciklama, y.irsaliye_no::text, y.irsaliye_tarih,
         round(y.sthar_satisk * 100000, 4), y.sthar_satisk2, y.stra_satisk3, y.stra_satisk4, y.stra_satisk5,
         y.stra_satisk6, y.sthar_malfisk, y.sthar_odegun, y.s_yedek2
  from yil y
  left join erp.tblcasabit ch on ch.cari_kod = y.sthar_carikod
  where (not y.musteri or v_oturum.kullanici_tipi = 2 or sirket.af_cari_erisim(y.sthar_carikod))
    and (not y.musteri or v_pls is null or y.plasiyer_kodu is null or y.plasiyer_kodu = v_pls)
  order by y.sthar_tarih, y.inckeyno;
end $$;

comment on function sirket.ap_getstokhareket(text, integer, text, text) is 'The stock movements of a product in a fiscal year (representatives and staff).';
grant execute on function sirket.ap_getstokhareket(text, integer, text, text) to bayi_client;
