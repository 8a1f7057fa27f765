-- Whether an invoice of the customer is an electronic one: the number of the customer's ERP
-- invoices with that number that carry an e-document identifier (0: none). 0 for a customer
-- the caller may not serve.
create or replace function sirket.af_ebelge(fatirs_no text, cari_kod text) returns integer
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  if not sirket.af_cari_erisim(af_ebelge.cari_kod) then
    return 0;
  end if;
  return (select count(*)::integer from erp.tblfatuirs f
          where f.fatirs_no = af_ebelge.fatirs_no and f.cari_kodu = af_ebelge.cari_kod
            and f.ftirsip in ('1', '2') and coalesce(f.ebelge_uuid, '') <> '');
end $$;

comment on function sirket.af_ebelge(text, text) is 'Number of the customer''s e-invoices with the number (0: not electronic or not the caller''s).';
grant execute on function sirket.af_ebelge(text, text) to bayi_client;
