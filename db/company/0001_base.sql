-- The company schema, its extensions and the rules every later migration relies on.
create schema if not exists sirket authorization bayi_owner;
create extension if not exists pgcrypto with schema public;
create extension if not exists pg_trgm with schema public;

-- Functions are not callable by everyone by default: each object file (objects/) grants
-- EXECUTE to the client role on exactly the functions a client may call.
alter default privileges for role bayi_owner revoke execute on functions from public;
alter default privileges for role bayi_owner in schema sirket revoke execute on functions from public;
alter default privileges for role bayi_owner in schema erp revoke execute on functions from public;

grant usage on schema sirket to bayi_client, bayi_erp;
revoke create on schema public from public;

-- Immutable helpers that indexes and stored data depend on stay in the numbered migrations;
-- every other function lives in an object file.

-- The client sends Turkish letters as they are, or in the single-byte look-alikes of the
-- legacy code page (Þ þ Ý ý Ð ð). Every comparison of client text goes through this.
create or replace function sirket.af_turkce(p text) returns text
language sql immutable parallel safe
as $$ select translate(p, 'ÞþÝýÐð', 'ŞşİıĞğ') $$;

-- Upper case in the Turkish way (i → İ, ı → I) for codes and search text.
create or replace function sirket.af_buyuk(p text) returns text
language sql immutable parallel safe
as $$ select upper(translate(sirket.af_turkce(p), 'iı', 'İI')) $$;

grant execute on function sirket.af_turkce(text), sirket.af_buyuk(text) to bayi_client, bayi_erp;
