-- The e-document type and identifier of a sales invoice for the e-document viewer. Only
-- invoices of customers the caller may serve come back (a number of someone else's invoice
-- gives no row); a caller who has not logged in is refused.
create or replace function sirket.ap_ebelgebilgi(belgeno text)
returns table (tip text, uuid text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(belgeno, 1000, 'belgeno');
  perform sirket.af_oturum_gerekli();
  return query
  select coalesce(f.ebelge_tip, ''), f.ebelge_uuid
  from erp.tblfatuirs f
  where f.fatirs_no = ap_ebelgebilgi.belgeno and f.ftirsip = '1' and coalesce(f.ebelge_uuid, '') <> ''
    and sirket.af_cari_erisim(f.cari_kodu)
  order by f.sube_kodu;
end $$;

comment on function sirket.ap_ebelgebilgi(text) is 'E-document type and identifier of a sales invoice the caller may read.';
grant execute on function sirket.ap_ebelgebilgi(text) to bayi_client;
