-- The balance of a customer's account: debit minus credit of its account movements in the
-- ERP (erp.tblcahar). Null for a customer the caller may not serve.
create or replace function sirket.af_cari_bakiye(p_cari_kod text) returns numeric
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return null;
  end if;
  return (select coalesce(sum(h.borc), 0) - coalesce(sum(h.alacak), 0)
          from erp.tblcahar h where h.cari_kod = p_cari_kod);
end $$;

comment on function sirket.af_cari_bakiye(text) is 'The balance of a customer''s account; null for a customer the caller may not serve.';
grant execute on function sirket.af_cari_bakiye(text) to bayi_client;
