-- Re-attaching after a reconnect. The program closes its connection and opens a new one
-- (connection check); by the time the new one attaches, the old server process is usually
-- gone and the clean-up has already closed the login as expired. A login closed that way
-- (reason 'süre', not a logout or a newer login) is opened again when its token attaches
-- within two minutes.

create index if not exists tb_oturum_giris_token on sirket.tb_oturum_giris (token_ozet);

-- Attaches this database session to a login by its token. True when it worked.
create or replace function sirket.ap_oturumbagla(p_token text) returns boolean
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_id bigint;
begin
  perform sirket.af_oturum_temizle();
  select g.id into v_id from sirket.tb_oturum_giris g
  where g.token_ozet = digest(coalesce(p_token, ''), 'sha256')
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

grant execute on function sirket.ap_oturumbagla(text) to bayi_client;

-- Speed: af_oturum() and af_cari_erisim() are asked once for every row a filtered view
-- reads. As SQL functions their bodies were planned anew at each call; in PL/pgSQL the plans
-- stay cached in the session. Same answers as before.
create or replace function sirket.af_backend_start() returns timestamptz
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  return (select a.backend_start from pg_stat_get_activity(pg_backend_pid()) a);
end $$;

create or replace function sirket.af_oturum()
returns table (giris_id bigint, kullanici_tipi integer, kullanici_kodu text, cari_kodu text,
               plasiyer_kodu text, terminal_no integer)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  return query
    select g.id, g.kullanici_tipi, g.kullanici_kodu, g.cari_kodu, g.plasiyer_kodu, g.terminal_no
    from sirket.tb_oturum_baglanti b
    join sirket.tb_oturum_giris g on g.id = b.giris_id
    where b.pid = pg_backend_pid() and b.backend_start = sirket.af_backend_start()
      and g.kapanis is null;
end $$;

-- The same rule as before: a customer its own account and, when the company works with
-- linked accounts, those of its group; a representative the customers of the
-- representatives he may serve (all without a restriction); staff every customer.
create or replace function sirket.af_cari_erisim(p_cari_kod text) returns boolean
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if o.giris_id is null then
    return false;
  elsif o.kullanici_tipi = 2 then
    return exists (select 1 from sirket.tb_carisabit c where c.cari_kod = p_cari_kod);
  elsif o.kullanici_tipi = 1 then
    return exists (
      select 1 from sirket.tb_carisabit c
      where c.cari_kod = p_cari_kod
        and (not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = o.plasiyer_kodu)
             or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                    where k.plasiyer_kodu = o.plasiyer_kodu)));
  else
    return coalesce(p_cari_kod = o.cari_kodu, false)
      or exists (
        select 1 from sirket.tb_carisabit own, sirket.tb_carisabit c, sirket.tb_ayarlar a
        where own.cari_kod = o.cari_kodu and c.cari_kod = p_cari_kod
          and a.coklucari = 'E' and own.aynicari <> '' and c.aynicari = own.aynicari);
  end if;
end $$;
