-- The printed statement of the previous year: its movements after the balance carried over
-- from the years before it, with date, document, due date, debit, credit, running balance and
-- description. Only for a customer the caller may serve.
create or replace function sirket.ap_oncekisenecarihareket(carikod text)
returns table (tarih date, belge_no text, vade_tarihi date, borc numeric(18,2), alacak numeric(18,2),
               bakiye numeric(18,2), aciklama text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_bas date := (date_trunc('year', current_date) - interval '1 year')::date;
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select e.tarih, e.belge_no, e.vade_tarihi, e.borc, e.alacak, e.bakiye, e.aciklama
  from sirket.af_cari_ekstre(carikod, v_bas, (v_bas + interval '1 year' - interval '1 day')::date) e
  order by e.sira;
end $$;

comment on function sirket.ap_oncekisenecarihareket(text) is 'The previous year''s account statement with the balance carried over into it.';
grant execute on function sirket.ap_oncekisenecarihareket(text) to bayi_client;
