-- The quantity of a basket or order line: more than 0 and at most 999 999 (NaN and infinity
-- refused), with the four decimals a stored quantity keeps, and whole for a product sold in
-- a counted unit (af_birim_tam_sayili). Refuses with a message naming the product (SQLSTATE
-- 23514, like the check constraints behind it); answers the quantity rounded to four
-- decimals.
create or replace function sirket.af_miktar_denetle(p_miktar numeric, p_birim text, p_stok_kodu text)
returns numeric
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_miktar numeric;
begin
  if p_miktar is null or p_miktar = 'NaN'::numeric or p_miktar not between -1e15 and 1e15 then
    raise exception 'Miktar geçerli bir sayı değil (%).', coalesce(p_stok_kodu, '') using errcode = '23514';
  end if;
  v_miktar := round(p_miktar, 4);
  if v_miktar <= 0 or v_miktar > 999999 then
    raise exception 'Miktar 0''dan büyük ve en fazla 999.999 olmalıdır (%).', coalesce(p_stok_kodu, '')
      using errcode = '23514';
  end if;
  if v_miktar <> trunc(v_miktar) and sirket.af_birim_tam_sayili(p_birim) then
    raise exception '% % biriminde satılır; miktar tam sayı olmalıdır.', coalesce(p_stok_kodu, ''), btrim(p_birim)
      using errcode = '23514';
  end if;
  return v_miktar;
end $$;

comment on function sirket.af_miktar_denetle(numeric, text, text) is 'Refuses a line quantity out of range (NaN, <= 0, > 999 999) or not whole for a counted unit.';
grant execute on function sirket.af_miktar_denetle(numeric, text, text) to bayi_client;
