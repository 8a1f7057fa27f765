-- One writer of a customer's basket lines at a time (the basket's write trigger, which runs
-- with the writer's rights, and the functions that add lines). Granted, because the trigger
-- calls it as the client: it locks only a basket the caller may act for, so nobody can hold
-- the lock of a basket that is not his. The owner (demo data, migrations: no login and not a
-- client) may lock any.
create or replace function sirket.af_sepet_kilitle(p_cari_kod text) returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if pg_has_role(session_user, 'bayi_client', 'member') and not sirket.af_cari_erisim(p_cari_kod) then
    raise exception 'Bu müşteri için yetkiniz yok' using errcode = '42501';
  end if;
  perform sirket.af_kilitle('sepet:' || p_cari_kod);
end $$;

comment on function sirket.af_sepet_kilitle(text) is 'Locks the basket of a customer the caller may act for until the end of the transaction.';
grant execute on function sirket.af_sepet_kilitle(text) to bayi_client;
