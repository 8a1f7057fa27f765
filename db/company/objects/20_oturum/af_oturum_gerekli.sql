-- The caller is logged in; raises otherwise.
create or replace function sirket.af_oturum_gerekli() returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if not exists (select 1 from sirket.af_oturum()) then
    raise exception 'Oturum açılmamış' using errcode = '42501';
  end if;
end $$;

comment on function sirket.af_oturum_gerekli() is 'Raises 42501 unless the caller is logged in.';
grant execute on function sirket.af_oturum_gerekli() to bayi_client;
