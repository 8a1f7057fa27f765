-- The debit and credit totals of the previous year's statement (the rows of
-- ap_OncekiSeneCariHareket, the carried-over row included), always one row; the client reads
-- them by position: debit first, then credit. Only for a customer the caller may serve.
create or replace function sirket.ap_oncekisenecaritoplam(carikod text)
returns table (borc numeric(18,2), alacak numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_bas date := (date_trunc('year', current_date) - interval '1 year')::date;
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select coalesce(sum(e.borc), 0)::numeric(18,2), coalesce(sum(e.alacak), 0)::numeric(18,2)
  from sirket.af_cari_ekstre(carikod, v_bas, (v_bas + interval '1 year' - interval '1 day')::date) e;
end $$;

comment on function sirket.ap_oncekisenecaritoplam(text) is 'Debit and credit totals of the previous year''s statement.';
grant execute on function sirket.ap_oncekisenecaritoplam(text) to bayi_client;
