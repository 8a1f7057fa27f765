-- Staff-only functions start with this.
create or replace function sirket.af_personel_gerekli() returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if not sirket.af_personel() then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
end $$;

comment on function sirket.af_personel_gerekli() is 'Raises 42501 unless the caller is a staff member.';
grant execute on function sirket.af_personel_gerekli() to bayi_client;
