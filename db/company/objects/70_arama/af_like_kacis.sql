-- Text made literal for LIKE (backslash is the escape character).
create or replace function sirket.af_like_kacis(p text) returns text
language sql immutable parallel safe
as $$ select replace(replace(replace(p, '\', '\\'), '%', '\%'), '_', '\_') $$;

comment on function sirket.af_like_kacis(text) is 'Text made literal for LIKE (backslash is the escape character).';
