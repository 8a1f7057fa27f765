-- Opens a login for this database session and answers its id and the re-attach token.
-- Called only by the login function (and by tests as the owner); never granted to clients.
create or replace function sirket.af_oturum_ac(p_kullanici_tipi integer, p_kullanici_kodu text,
    p_cari_kodu text, p_plasiyer_kodu text, p_terminal_no integer,
    out giris_id bigint, out token text)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_temizle();
  -- A new login on the same server process replaces the old one.
  update sirket.tb_oturum_giris g set kapanis = now(), kapanis_nedeni = 'yeni giriş'
  from sirket.tb_oturum_baglanti b
  where b.giris_id = g.id and b.pid = pg_backend_pid() and g.kapanis is null;
  delete from sirket.tb_oturum_baglanti where pid = pg_backend_pid();

  token := encode(gen_random_bytes(32), 'hex');
  insert into sirket.tb_oturum_giris (kullanici_tipi, kullanici_kodu, cari_kodu, plasiyer_kodu,
                                      terminal_no, token_ozet, kurulum_rol)
  values (p_kullanici_tipi, p_kullanici_kodu, p_cari_kodu, p_plasiyer_kodu, p_terminal_no,
          digest(token, 'sha256'), session_user)
  returning id into giris_id;
  insert into sirket.tb_oturum_baglanti (pid, backend_start, giris_id)
  values (pg_backend_pid(), sirket.af_backend_start(), giris_id);
end $$;

comment on function sirket.af_oturum_ac(integer, text, text, text, integer) is 'Opens a login for this database session and answers its id and re-attach token. For the login function only.';
