-- The account statement of the "Cari Hareket" sheet: the customer's movements of the current
-- year after the balance carried over from the years before, with the running balance, the
-- e-document mark ("Getir" when the ERP holds an electronic invoice), the shipment-tracking
-- mark and address, and the movement kind. The debit and credit totals of the rows come on
-- every row (TBORC, TALACAK); their difference is the balance of all the customer's
-- movements. Only for a customer the caller may serve.
create or replace function sirket.ap_carihareket(carikod text)
returns table (tarih date, belge_no text, aciklama text, plasiyer_kodu text, vade_tarihi date,
               borc numeric(18,2), alacak numeric(18,2), bakiye numeric(18,2), ebelge text, kargo text,
               uuid text, tip text, kargohtml text, hareket_turu text, tborc numeric(18,2), talacak numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select e.tarih, e.belge_no, e.aciklama, coalesce(e.plasiyer_kodu, ''), e.vade_tarihi, e.borc, e.alacak, e.bakiye,
         case when coalesce(e.ebelge_uuid, '') <> '' then 'Getir' else '' end,
         case when k.adres is not null then 'Getir' else '' end,
         coalesce(e.ebelge_uuid, ''), coalesce(e.ebelge_tip, ''), coalesce(k.adres, ''), e.hareket_turu,
         (sum(e.borc) over ())::numeric(18,2), (sum(e.alacak) over ())::numeric(18,2)
  from sirket.af_cari_ekstre(carikod, date_trunc('year', current_date)::date, null) e
  cross join lateral (select sirket.af_kargo_takip_adresi(e.kargo_no) as adres) k
  order by e.sira;
end $$;

comment on function sirket.ap_carihareket(text) is 'The account statement of the current year with running balance, e-document and tracking links, and the totals.';
grant execute on function sirket.ap_carihareket(text) to bayi_client;
