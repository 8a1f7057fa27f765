-- The overdue-debt warning's amount: what the customer owes today on debts overdue by more
-- than p_vade days (S1), from the same open debts as the aging. Always one row (0 when
-- nothing is overdue).
create or replace function sirket.ap_vadekontrolsistemi(p_carikod text, p_vade integer)
returns table (s1 numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(p_carikod);
  return query
    select coalesce(sum(k.tutar), 0)::numeric(18,2)
    from sirket.af_yaslandirma_kalemleri(array[p_carikod], current_date) k
    where k.gun > coalesce(p_vade, 0);
end $$;

comment on function sirket.ap_vadekontrolsistemi(text, integer) is
  'Debt of a customer overdue by more than p_vade days today (column S1, one row).';
grant execute on function sirket.ap_vadekontrolsistemi(text, integer) to bayi_client;
