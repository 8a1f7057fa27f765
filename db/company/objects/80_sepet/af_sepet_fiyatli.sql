-- The lines of a basket scope with their prices. Every line is priced by af_fiyat_toplu
-- with its quantity, special price and extra discount. Internal: the callers check access.
create or replace function sirket.af_sepet_fiyatli(p_carikod text, p_plasiyermi text, p_plasiyerkodu text,
    p_terminalno integer, p_tumu boolean)
returns table (inckeyno integer, sp_onay integer, stok_kodu text, miktar numeric, cep_isk numeric,
               ozelfiyat numeric, sp_not text, kayit_id text, plasiyermi text, plasiyer_kodu text,
               terminal_no integer, kayit_zamani timestamp, kdv_orani numeric, liste_fiat numeric,
               oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric,
               oran7 numeric, ozel_fiyat_gorunen numeric, netmaliyet numeric, kdvnetmaliyet numeric,
               brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric,
               kdvli_tutar numeric)
language sql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp
as $$
  with satir as (
    select s.*, row_number() over (order by s.inckeyno) as sira
    from sirket.tb_sepet s
    where s.cari_kodu = p_carikod
      and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no, p_plasiyermi, p_plasiyerkodu,
                                 p_terminalno, p_tumu)),
  dizi as (
    select array_agg(stok_kodu order by sira) as kodlar, array_agg(miktar order by sira) as miktarlar,
           array_agg(ozelfiyat order by sira) as ozeller, array_agg(cep_isk order by sira) as cepler
    from satir)
  select s.inckeyno, s.sp_onay, s.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat, s.sp_not, s.kayit_id,
         s.plasiyermi, s.plasiyer_kodu, s.terminal_no, s.kayit_zamani, f.kdv_orani, f.liste_fiat,
         f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7, f.ozel_fiyat,
         f.netmaliyet, f.kdvnetmaliyet, f.brut_tutar, f.iskonto_tutar, f.net_tutar, f.kdv_tutar, f.kdvli_tutar
  from dizi d
  cross join lateral sirket.af_fiyat_toplu(p_carikod, d.kodlar, d.miktarlar, d.ozeller, d.cepler) f
  join satir s on s.sira = f.sira
  where d.kodlar is not null
  order by s.inckeyno
$$;

comment on function sirket.af_sepet_fiyatli(text, text, text, integer, boolean) is 'The basket lines of a scope with their prices. Internal: the callers check access.';
