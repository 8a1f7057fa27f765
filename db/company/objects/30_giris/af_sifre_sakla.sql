-- The stored form of a password digest.
create or replace function sirket.af_sifre_sakla(p_ozet text) returns text
language sql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$ select public.crypt(upper(p_ozet), public.gen_salt('bf', 10)) $$;

comment on function sirket.af_sifre_sakla(text) is 'The stored (salted, slow) form of a password digest.';
