-- The part of the marked lines of a scope that the main warehouse's stock covers: net total
-- and VAT of min(quantity, balance) of each line, priced by the one price function.
create or replace function sirket.ap_sepetkarsilanabilirtutar(carikod text, plasiyermi text,
    plasiyerkodu text, terminalno integer, tumu boolean)
returns table (toplamtutar numeric, kdvtutar numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
#variable_conflict use_column
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(plasiyermi, 5, 'Plasiyer mi');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  with karsilanan as (
    select s.inckeyno, s.stok_kodu, s.ozelfiyat, s.cep_isk,
           least(s.miktar, greatest(coalesce(b.bakiye, 0), 0)) as miktar
    from sirket.tb_sepet s
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu
      and b.depo_kodu = (select d.depo_kodu from sirket.tb_depo d where d.sutun = 0)
    where s.cari_kodu = carikod and s.sp_onay = 1
      and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no, ap_sepetkarsilanabilirtutar.plasiyermi,
                                 plasiyerkodu, terminalno, tumu)),
  dizi as (
    select array_agg(k.stok_kodu order by k.inckeyno) as kodlar, array_agg(k.miktar order by k.inckeyno) as miktarlar,
           array_agg(k.ozelfiyat order by k.inckeyno) as ozeller, array_agg(k.cep_isk order by k.inckeyno) as cepler
    from karsilanan k where k.miktar > 0)
  select coalesce(sum(f.net_tutar), 0)::numeric(18,2), coalesce(sum(f.kdv_tutar), 0)::numeric(18,2)
  from dizi d
  left join lateral sirket.af_fiyat_toplu(carikod, d.kodlar, d.miktarlar, d.ozeller, d.cepler) f
    on d.kodlar is not null;
end $$;

comment on function sirket.ap_sepetkarsilanabilirtutar(text, text, text, integer, boolean) is 'Net total and VAT of the part of the marked lines that the main store covers.';
grant execute on function sirket.ap_sepetkarsilanabilirtutar(text, text, text, integer, boolean) to bayi_client;
