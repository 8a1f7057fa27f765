-- The list shape of the complementary filter, " ('AB1','CD2')": quoted codes (quotes inside
-- doubled) separated by commas, optionally in brackets. Parsed into the codes; anything
-- else is refused.
create or replace function sirket.af_tamamlayici_kodlari(p text) returns text[]
language plpgsql immutable
as $$
declare
  v_kodlar text[];
begin
  if p !~ '^\s*\(?\s*(''([^'']|'''')*''(\s*,\s*''([^'']|'''')*'')*)?\s*\)?\s*$' then
    raise exception 'Tamamlayıcı ürün listesi geçersiz' using errcode = '22023';
  end if;
  select coalesce(array_agg(sirket.af_turkce(replace(m[1], '''''', '''')) order by n), '{}')
    into v_kodlar
  from regexp_matches(p, '''((?:[^'']|'''')*)''', 'g') with ordinality r(m, n);
  return v_kodlar;
end $$;

comment on function sirket.af_tamamlayici_kodlari(text) is 'The stock codes of a complementary product list; another shape raises.';
