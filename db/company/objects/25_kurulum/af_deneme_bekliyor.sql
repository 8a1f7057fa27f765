-- Must this counter's code wait before it may try again?
create or replace function sirket.af_deneme_bekliyor(p_sayac text) returns boolean
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select d.adet >= 5 and clock_timestamp() < d.son + sirket.af_deneme_bekleme(d.adet)
  from sirket.af_deneme_durumu(p_sayac) d
$$;
comment on function sirket.af_deneme_bekliyor(text) is 'True while a code must wait after failed attempts.';
revoke all on function sirket.af_deneme_bekliyor(text) from public;
