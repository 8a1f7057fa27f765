-- The printed account statement: the rows of the "Cari Hareket" sheet (current year after the
-- carried-over balance) with date, document, due date, debit, credit, running balance and
-- description, and on every row the totals (TBORC, TALACAK) and the customer's name, address,
-- province, district and telephone for the report's header. Only for a customer the caller
-- may serve.
create or replace function sirket.ap_carihareketdokumu(carikod text)
returns table (tarih date, belge_no text, vade_tarihi date, borc numeric(18,2), alacak numeric(18,2),
               bakiye numeric(18,2), aciklama text, tborc numeric(18,2), talacak numeric(18,2), cariisim text,
               cariadres text, caril text, cariilce text, caritel text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select e.tarih, e.belge_no, e.vade_tarihi, e.borc, e.alacak, e.bakiye, e.aciklama,
         (sum(e.borc) over ())::numeric(18,2), (sum(e.alacak) over ())::numeric(18,2),
         coalesce(c.cari_isim, ''), coalesce(c.adres1, ''), coalesce(c.il, ''), coalesce(c.ilce, ''),
         coalesce(c.tel1, '')
  from sirket.af_cari_ekstre(carikod, date_trunc('year', current_date)::date, null) e
  left join sirket.tb_carisabit c on c.cari_kod = carikod
  order by e.sira;
end $$;

comment on function sirket.ap_carihareketdokumu(text) is 'The printed account statement of the current year with its totals and the customer''s address block.';
grant execute on function sirket.ap_carihareketdokumu(text) to bayi_client;
