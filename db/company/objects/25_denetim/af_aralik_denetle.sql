-- A price, rate or amount a function is about to write: a finite number within its range
-- (NaN and infinity refused), with a message naming the field (SQLSTATE 23514, like the
-- check constraints behind it). Answers the value.
create or replace function sirket.af_aralik_denetle(p_deger numeric, p_en_az numeric, p_en_fazla numeric, p_ad text)
returns numeric
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if p_deger is null or p_deger = 'NaN'::numeric or p_deger not between p_en_az and p_en_fazla then
    raise exception '% % ile % arasında olmalıdır.', p_ad, trim_scale(p_en_az), trim_scale(p_en_fazla)
      using errcode = '23514';
  end if;
  return p_deger;
end $$;

comment on function sirket.af_aralik_denetle(numeric, numeric, numeric, text) is 'Refuses a number outside its range, NaN and infinity (23514); answers the value.';
grant execute on function sirket.af_aralik_denetle(numeric, numeric, numeric, text) to bayi_client;
