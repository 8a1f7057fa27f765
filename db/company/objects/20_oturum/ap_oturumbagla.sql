-- Attaches this database session to a login by its token (further connections of the same
-- program: reconnect, banner workers). True when it worked.
-- After a reconnect the old server process is usually gone by the time the new connection
-- attaches, and the clean-up has already closed the login as expired. A login closed that
-- way (reason 'süre', not a logout or a newer login) is opened again when its token attaches
-- within two minutes. Only a connection of the installation the login was made on attaches.
create or replace function sirket.ap_oturumbagla(p_token text) returns boolean
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_id bigint;
begin
  perform sirket.af_oturum_temizle();
  select g.id into v_id from sirket.tb_oturum_giris g
  where g.token_ozet = digest(left(coalesce(p_token, ''), 200), 'sha256')
    and g.kurulum_rol is not distinct from session_user
    and (g.kapanis is null
         or (g.kapanis_nedeni = 'süre' and g.kapanis > now() - interval '2 minutes'))
  for update;
  if v_id is null then
    return false;
  end if;
  update sirket.tb_oturum_giris set kapanis = null, kapanis_nedeni = null, son_erisim = now()
  where id = v_id;
  delete from sirket.tb_oturum_baglanti where pid = pg_backend_pid();
  insert into sirket.tb_oturum_baglanti (pid, backend_start, giris_id)
  values (pg_backend_pid(), sirket.af_backend_start(), v_id);
  return true;
end $$;

comment on function sirket.ap_oturumbagla(text) is 'Attaches this database session to an open (or just expired) login by its token.';
grant execute on function sirket.ap_oturumbagla(text) to bayi_client;
