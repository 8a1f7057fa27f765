-- The lines of an ERP invoice or delivery note as the ERP stores them: the stock movements of
-- the document number for the customer, direction (GCKOD 'C' out, 'G' in), document type
-- (BGTIP 'F' invoice, 'I' delivery note) and branch, in the order they were written, with the
-- product's name and maker code. Discount 1 comes as the ERP keeps it (STHAR_SATISK, the rate
-- divided by 100 000), discounts 2 to 6 in percent; BRUT_TUTAR and NETTUTAR are the line's
-- amounts before and after its discounts, without VAT. Only for a customer the caller may
-- serve.
create or replace function sirket.ap_faturadetay(carikod text, ftirsip text, gckod text, bgtip text,
    fatirsno text, subekodu integer)
returns table (stok_kodu text, stok_adi text, uretici_kodu text, sthar_gcmik numeric(18,4), sthar_bf numeric(18,4),
               sthar_nf numeric(18,4), sthar_satisk numeric(24,12), sthar_satisk2 numeric(18,4),
               stra_satisk3 numeric(18,4), stra_satisk4 numeric(18,4), stra_satisk5 numeric(18,4),
               stra_satisk6 numeric(18,4), brut_tutar numeric(18,2), nettutar numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_metin_siniri(ftirsip, 1000, 'ftirsip');
  perform sirket.af_metin_siniri(gckod, 1000, 'gckod');
  perform sirket.af_metin_siniri(bgtip, 1000, 'bgtip');
  perform sirket.af_metin_siniri(fatirsno, 1000, 'fatirsno');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select s.stok_kodu::text, coalesce(p.stok_adi, ''), coalesce(p.uretici_kodu, ''), s.sthar_gcmik, s.sthar_bf,
         s.sthar_nf, s.sthar_satisk, s.sthar_satisk2, s.stra_satisk3, s.stra_satisk4, s.stra_satisk5,
         s.stra_satisk6, s.stra_bruttutar, s.stra_nettutar
  from erp.tblsthar s
  left join erp.tblstsabit p on p.stok_kodu = s.stok_kodu
  where s.fisno = ap_faturadetay.fatirsno and s.sthar_carikod = ap_faturadetay.carikod
    and s.sthar_htur = 'H' and s.sthar_gckod = ap_faturadetay.gckod and s.sthar_bgtip = ap_faturadetay.bgtip
    and s.sube_kodu = coalesce(ap_faturadetay.subekodu, s.sube_kodu)
    and (s.sthar_ftirsip is null or s.sthar_ftirsip = ap_faturadetay.ftirsip)
  order by s.inckeyno;
end $$;

comment on function sirket.ap_faturadetay(text, text, text, text, text, integer) is 'The lines of an ERP invoice or delivery note of a customer the caller may serve.';
grant execute on function sirket.ap_faturadetay(text, text, text, text, text, integer) to bayi_client;
