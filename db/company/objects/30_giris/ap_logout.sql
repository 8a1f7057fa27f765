-- Ends the caller's own login: ID must be the login id this session acts for. Any other id
-- (another user's login, or no login at all) changes nothing. Answers whether it ended one.
-- Every connection attached to the login is nobody afterwards and its token stops working.
create or replace function sirket.ap_logout(id integer) returns boolean
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_giris bigint;
begin
  select o.giris_id into v_giris from sirket.af_oturum() o;
  if v_giris is null or ap_logout.id is null or v_giris <> ap_logout.id then
    return false;
  end if;
  perform sirket.af_oturum_kapat(v_giris, 'çıkış');
  return true;
end $$;

comment on function sirket.ap_logout(integer) is 'Ends the caller''s own login.';
grant execute on function sirket.ap_logout(integer) to bayi_client;
