-- One more failure, now; kept whatever the caller's transaction does.
create or replace function sirket.af_deneme_hata(p_sayac text) returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  d record;
begin
  select * into d from sirket.af_deneme_durumu(p_sayac);
  perform setval(format('sirket.%I', p_sayac), least(d.adet + 1, 900000) * 10000000000
                 + floor(extract(epoch from clock_timestamp()))::bigint);
end $$;
comment on function sirket.af_deneme_hata(text) is 'Counts a failed attempt outside the caller''s transaction.';
revoke all on function sirket.af_deneme_hata(text) from public;
