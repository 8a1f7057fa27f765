-- Does the digest the client sent match the stored salted hash? A damaged stored value is
-- a mismatch, never an error.
create or replace function sirket.af_sifre_dogru(p_ozet text, p_kayitli text) returns boolean
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  if p_kayitli is null or p_kayitli = '' or p_ozet is null then
    return false;
  end if;
  return public.crypt(upper(p_ozet), p_kayitli) = p_kayitli;
exception when others then
  return false;
end $$;

comment on function sirket.af_sifre_dogru(text, text) is 'Whether a password digest matches the stored salted hash; a damaged stored value is a mismatch.';
