-- One round of the statement watchdog (the program bayibekci calls it every second or so as
-- the owner). A client may lift its login role's statement_timeout and
-- idle_in_transaction_session_timeout with SET; this limit it cannot lift.
--
-- An installation session counts as busy with the same work while the watchdog sees the same
-- transaction id or, without one, a statement's snapshot with the same horizon. Work seen
-- unchanged for longer than P_SINIR is cancelled; when it is still there P_EK after the
-- cancel (a transaction left open, a cancel ignored), the session is ended. The statement
-- texts are not tracked for client roles and not needed. Answers what it did.
create or replace function sirket.af_bekci_tur(p_sinir interval, p_ek interval)
returns table (pid integer, rol text, islem text, sure interval)
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
#variable_conflict use_column
declare
  v_simdi timestamptz := clock_timestamp();
  r       record;
begin
  if p_sinir is null or p_sinir < interval '1 second' or p_ek is null or p_ek < interval '0' then
    raise exception 'af_bekci_tur: invalid limits' using errcode = '22023';
  end if;

  -- Every round ends a transaction of its own, so that a statement started after it reads with
  -- a newer horizon: statements run back to back never look like one long one.
  perform pg_current_xact_id();

  create temp table if not exists pg_temp.bekci_simdi (pid integer primary key, backend_start timestamptz,
                                               rol text, imza text) on commit drop;
  truncate pg_temp.bekci_simdi;
  insert into pg_temp.bekci_simdi
  select a.pid, a.backend_start, a.usename::text,
         coalesce('x' || a.backend_xid::text, 's' || a.backend_xmin::text)
  from pg_stat_activity a
  join pg_roles r on r.oid = a.usesysid
  where a.backend_type = 'client backend' and not r.rolsuper
    and pg_has_role(a.usesysid, 'bayi_client', 'member');

  -- Idle, gone, or at other work since the last look: watched afresh.
  delete from sirket.tb_bekci b
  where not exists (select 1 from pg_temp.bekci_simdi s
                    where s.pid = b.pid and s.backend_start = b.backend_start and s.imza = b.imza);
  insert into sirket.tb_bekci (pid, backend_start, imza, ilk)
  select s.pid, s.backend_start, s.imza, v_simdi from pg_temp.bekci_simdi s
  where s.imza is not null
  on conflict on constraint tb_bekci_pkey do nothing;

  for r in
    select b.pid, s.rol, b.ilk, b.iptal from sirket.tb_bekci b join pg_temp.bekci_simdi s using (pid)
    where (b.iptal is null and v_simdi - b.ilk > p_sinir) or (b.iptal is not null and v_simdi - b.iptal > p_ek)
  loop
    pid := r.pid; rol := r.rol; sure := v_simdi - r.ilk;
    if r.iptal is null then
      perform pg_cancel_backend(r.pid);
      update sirket.tb_bekci b set iptal = v_simdi where b.pid = r.pid;
      islem := 'iptal';
    else
      perform pg_terminate_backend(r.pid);
      delete from sirket.tb_bekci b where b.pid = r.pid;
      islem := 'sonlandırma';
    end if;
    return next;
  end loop;
end $$;

comment on function sirket.af_bekci_tur(interval, interval) is 'One round of the statement watchdog: cancels installation sessions busy with the same work beyond the limit, ends them when that does not help.';
revoke all on function sirket.af_bekci_tur(interval, interval) from public;
