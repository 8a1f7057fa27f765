-- A yes/no value as callers send it: a boolean, a number (0 no) or the text "E"/"H".
create or replace function sirket.af_evet(p text) returns boolean
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$
  select case when p is null then false
              when upper(btrim(p)) in ('TRUE', 'T', 'E', 'EVET', 'Y', 'YES') then true
              when btrim(p) ~ '^[-+]?[0-9]+([.,][0-9]+)?$' then replace(btrim(p), ',', '.')::numeric <> 0
              else false end
$$;

comment on function sirket.af_evet(text) is 'A yes/no value as callers send it (boolean, number or E/H).';
