-- The failed-attempt counters of installations. A counter is a sequence, whose value no
-- rollback of the caller's transaction undoes: count × 10^10 + the epoch second of the last
-- failure. Counters are made by the set-up tool with the installation, never during a login.
-- The state of one counter: failures since the last success, and the last failure's time.
create or replace function sirket.af_deneme_durumu(p_sayac text, out adet bigint, out son timestamptz)
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v bigint;
  c boolean;
begin
  execute format('select last_value, is_called from sirket.%I', p_sayac) into v, c;
  if not c then
    adet := 0; son := null;
  else
    adet := v / 10000000000;
    son := to_timestamp(v % 10000000000);
  end if;
end $$;
comment on function sirket.af_deneme_durumu(text) is 'Failures and the last failure time of an attempt counter.';
revoke all on function sirket.af_deneme_durumu(text) from public;
