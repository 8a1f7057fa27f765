-- Is the caller a staff member?
create or replace function sirket.af_personel() returns boolean
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$ select coalesce((select kullanici_tipi = 2 from sirket.af_oturum()), false) $$;

comment on function sirket.af_personel() is 'Whether the caller is a staff member.';
grant execute on function sirket.af_personel() to bayi_client;
