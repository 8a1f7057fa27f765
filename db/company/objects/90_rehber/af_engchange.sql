-- The letter folding the lookup windows' searches compare with, run in their own statements
-- (granted). Search text and column values are compared without regard to letter case and
-- Turkish letters, folded the way the product search folds them (af_arama_normal). "%", "_"
-- and "\" stay as they are, so a bound pattern keeps its wildcards and escapes. The second
-- argument is the old function's fill character and has no effect.
create or replace function sirket.af_engchange(p text, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select sirket.af_arama_normal(p) $$;

-- Numbers, dates and times are searched in the form the lookup grid shows them.
create or replace function sirket.af_engchange(p numeric, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select trim_scale(p)::text $$;
create or replace function sirket.af_engchange(p double precision, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p bigint, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p integer, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p date, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select to_char(p, 'DD.MM.YYYY') $$;
create or replace function sirket.af_engchange(p timestamp, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select to_char(p, 'DD.MM.YYYY HH24:MI') $$;
create or replace function sirket.af_engchange(p boolean, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select case when p then 'E' else 'H' end $$;

comment on function sirket.af_engchange(bigint, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(boolean, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(date, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(double precision, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(integer, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(numeric, text) is 'A value as the lookup grid shows it, for searching.';
comment on function sirket.af_engchange(text, text) is 'Lookup search text folded the way the product search folds it.';
comment on function sirket.af_engchange(timestamp without time zone, text) is 'A value as the lookup grid shows it, for searching.';
grant execute on function sirket.af_engchange(bigint, text) to bayi_client;
grant execute on function sirket.af_engchange(boolean, text) to bayi_client;
grant execute on function sirket.af_engchange(date, text) to bayi_client;
grant execute on function sirket.af_engchange(double precision, text) to bayi_client;
grant execute on function sirket.af_engchange(integer, text) to bayi_client;
grant execute on function sirket.af_engchange(numeric, text) to bayi_client;
grant execute on function sirket.af_engchange(text, text) to bayi_client;
grant execute on function sirket.af_engchange(timestamp without time zone, text) to bayi_client;
