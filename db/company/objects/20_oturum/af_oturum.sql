-- Who is asking. A login (ap_LoginKontrolNew) records the authenticated user of this database
-- session; every function and row policy asks af_oturum() and never trusts anything a client
-- can set for itself. A login also hands out a random token with which further connections
-- of the same program attach themselves (ap_oturumbagla).
--
-- The login this database session acts for; no row when nobody has logged in. PL/pgSQL, so
-- that its plans stay cached in the session: it is asked for every row a filtered view reads.
create or replace function sirket.af_oturum()
returns table (giris_id bigint, kullanici_tipi integer, kullanici_kodu text, cari_kodu text,
               plasiyer_kodu text, terminal_no integer)
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  return query
    select g.id, g.kullanici_tipi, g.kullanici_kodu, g.cari_kodu, g.plasiyer_kodu, g.terminal_no
    from sirket.tb_oturum_baglanti b
    join sirket.tb_oturum_giris g on g.id = b.giris_id
    where b.pid = pg_backend_pid() and b.backend_start = sirket.af_backend_start()
      and g.kapanis is null;
end $$;

comment on function sirket.af_oturum() is 'The login this database session acts for; no row when nobody has logged in.';
grant execute on function sirket.af_oturum() to bayi_client;
