-- The start time of this server process, which together with its pid names it uniquely.
-- PL/pgSQL, so that its plan stays cached in the session: af_oturum() asks it for every row
-- a filtered view reads.
create or replace function sirket.af_backend_start() returns timestamptz
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  return (select a.backend_start from pg_stat_get_activity(pg_backend_pid()) a);
end $$;

comment on function sirket.af_backend_start() is 'Start time of this server process; with its pid it names the process uniquely.';
