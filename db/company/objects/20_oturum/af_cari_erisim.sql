-- May the caller act for this customer? Reads who is asking (af_oturum) and applies the rule
-- of af_cari_erisim_kimlik: a customer its own account and its linked accounts, a
-- representative the customers of the representatives he may serve, staff every customer.
-- PL/pgSQL, so that its plans stay cached in the session: it is asked for every row a
-- filtered view reads.
create or replace function sirket.af_cari_erisim(p_cari_kod text) returns boolean
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  return sirket.af_cari_erisim_kimlik(o.giris_id, o.kullanici_tipi, o.cari_kodu, o.plasiyer_kodu, p_cari_kod);
end $$;

comment on function sirket.af_cari_erisim(text) is 'Whether the caller may act for the customer.';
grant execute on function sirket.af_cari_erisim(text) to bayi_client;
