-- The balance of a customer's account: debit minus credit of its account movements in the
-- ERP. Without an ERP account-movement table the account has no movements. Null for a
-- customer the caller may not serve.
create or replace function sirket.af_cari_bakiye(p_cari_kod text) returns numeric
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v numeric;
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return null;
  end if;
  if to_regclass('erp.tblcahar') is null then
    return 0;
  end if;
  execute 'select coalesce(sum(borc), 0) - coalesce(sum(alacak), 0) from erp.tblcahar where cari_kod = $1'
    into v using p_cari_kod;
  return coalesce(v, 0);
end $$;

comment on function sirket.af_cari_bakiye(text) is 'The balance of a customer''s account; null for a customer the caller may not serve.';
grant execute on function sirket.af_cari_bakiye(text) to bayi_client;
