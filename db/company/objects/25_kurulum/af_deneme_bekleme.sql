-- How long a code must wait after `adet` failures: five tries free, then 1, 2, 4 … seconds,
-- at most 15 minutes.
create or replace function sirket.af_deneme_bekleme(adet bigint) returns interval
language sql immutable
as $$ select case when adet < 5 then interval '0' else least(power(2, least(adet - 5, 20)), 900) * interval '1 second' end $$;
comment on function sirket.af_deneme_bekleme(bigint) is 'The wait after a number of failed attempts.';
revoke all on function sirket.af_deneme_bekleme(bigint) from public;
