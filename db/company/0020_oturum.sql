-- Who is asking. A login (ap_LoginKontrolNew) records the authenticated user of this database
-- session; every function and row policy asks af_oturum() and never trusts anything a client
-- can set for itself. A login also hands out a random token with which further connections
-- of the same program attach themselves (reconnect, banner workers).

-- One row per login: the connection log. Its id is the BAGLANTIID the client logs out with.
create table if not exists sirket.tb_oturum_giris (
  id              bigserial primary key,
  kullanici_tipi  integer not null,          -- 0 customer, 1 representative, 2 staff
  kullanici_kodu  text not null,             -- the code typed at login
  cari_kodu       text,                      -- the customer's own account (customers)
  plasiyer_kodu   text,                      -- representatives and staff
  terminal_no     integer not null default 0,
  token_ozet      bytea,                     -- sha256 of the re-attach token
  acilis          timestamptz not null default now(),
  son_erisim      timestamptz not null default now(),
  kapanis         timestamptz,
  kapanis_nedeni  text
);
create index if not exists tb_oturum_giris_acik on sirket.tb_oturum_giris (id) where kapanis is null;

-- The database sessions (server process and its start time) that act for a login.
create table if not exists sirket.tb_oturum_baglanti (
  pid            integer not null,
  backend_start  timestamptz not null,
  giris_id       bigint not null references sirket.tb_oturum_giris on delete cascade,
  primary key (pid, backend_start)
);
create index if not exists tb_oturum_baglanti_giris on sirket.tb_oturum_baglanti (giris_id);

revoke all on sirket.tb_oturum_giris, sirket.tb_oturum_baglanti from public;

-- The start time of this server process, which together with its pid names it uniquely.
create or replace function sirket.af_backend_start() returns timestamptz
language sql stable security definer set search_path = sirket, pg_catalog
as $$ select backend_start from pg_stat_activity where pid = pg_backend_pid() $$;

-- The login this database session acts for; no row when nobody has logged in.
create or replace function sirket.af_oturum()
returns table (giris_id bigint, kullanici_tipi integer, kullanici_kodu text, cari_kodu text,
               plasiyer_kodu text, terminal_no integer)
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select g.id, g.kullanici_tipi, g.kullanici_kodu, g.cari_kodu, g.plasiyer_kodu, g.terminal_no
  from sirket.tb_oturum_baglanti b
  join sirket.tb_oturum_giris g on g.id = b.giris_id
  where b.pid = pg_backend_pid() and b.backend_start = sirket.af_backend_start()
    and g.kapanis is null
$$;

-- Logins whose every server process is gone are closed, so that "online" lists stay true.
create or replace function sirket.af_oturum_temizle() returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
begin
  delete from sirket.tb_oturum_baglanti b
  where not exists (select 1 from pg_stat_activity a
                    where a.pid = b.pid and a.backend_start = b.backend_start);
  update sirket.tb_oturum_giris g set kapanis = now(), kapanis_nedeni = 'süre'
  where g.kapanis is null
    and not exists (select 1 from sirket.tb_oturum_baglanti b where b.giris_id = g.id);
end $$;

-- Opens a login for this database session and answers its id and the re-attach token.
-- Called only by the login function (and by tests as the owner); never granted to clients.
create or replace function sirket.af_oturum_ac(p_kullanici_tipi integer, p_kullanici_kodu text,
    p_cari_kodu text, p_plasiyer_kodu text, p_terminal_no integer,
    out giris_id bigint, out token text)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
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
                                      terminal_no, token_ozet)
  values (p_kullanici_tipi, p_kullanici_kodu, p_cari_kodu, p_plasiyer_kodu, p_terminal_no,
          digest(token, 'sha256'))
  returning id into giris_id;
  insert into sirket.tb_oturum_baglanti (pid, backend_start, giris_id)
  values (pg_backend_pid(), sirket.af_backend_start(), giris_id);
end $$;

-- Attaches this database session to an open login by its token. True when it worked.
create or replace function sirket.ap_oturumbagla(p_token text) returns boolean
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_id bigint;
begin
  perform sirket.af_oturum_temizle();
  select id into v_id from sirket.tb_oturum_giris
  where kapanis is null and token_ozet = digest(coalesce(p_token, ''), 'sha256');
  if v_id is null then
    return false;
  end if;
  delete from sirket.tb_oturum_baglanti where pid = pg_backend_pid();
  insert into sirket.tb_oturum_baglanti (pid, backend_start, giris_id)
  values (pg_backend_pid(), sirket.af_backend_start(), v_id);
  update sirket.tb_oturum_giris set son_erisim = now() where id = v_id;
  return true;
end $$;

-- Ends a login: its token stops working and every session attached to it is nobody again.
create or replace function sirket.af_oturum_kapat(p_giris_id bigint, p_neden text) returns void
language sql volatile security definer set search_path = sirket, pg_catalog
as $$
  update sirket.tb_oturum_giris set kapanis = now(), kapanis_nedeni = p_neden
  where id = p_giris_id and kapanis is null;
  delete from sirket.tb_oturum_baglanti where giris_id = p_giris_id;
$$;

-- The caller is logged in; raises otherwise.
create or replace function sirket.af_oturum_gerekli() returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  if not exists (select 1 from sirket.af_oturum()) then
    raise exception 'Oturum açılmamış' using errcode = '42501';
  end if;
end $$;

create or replace function sirket.af_personel() returns boolean
language sql stable security definer set search_path = sirket, pg_catalog
as $$ select coalesce((select kullanici_tipi = 2 from sirket.af_oturum()), false) $$;

-- Staff-only functions start with this.
create or replace function sirket.af_personel_gerekli() returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  if not sirket.af_personel() then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
end $$;

-- May the caller act for this customer? A customer: its own account, and the accounts of its
-- group when the company works with linked accounts. A representative: the customers of the
-- representatives he may serve (all when he has no restriction). Staff: every customer.
create or replace function sirket.af_cari_erisim(p_cari_kod text) returns boolean
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select coalesce((
    select case o.kullanici_tipi
      when 2 then exists (select 1 from sirket.tb_carisabit c where c.cari_kod = p_cari_kod)
      when 1 then exists (
        select 1 from sirket.tb_carisabit c
        where c.cari_kod = p_cari_kod
          and (not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = o.plasiyer_kodu)
               or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                      where k.plasiyer_kodu = o.plasiyer_kodu)))
      else p_cari_kod = o.cari_kodu
        or exists (
          select 1 from sirket.tb_carisabit own, sirket.tb_carisabit c, sirket.tb_ayarlar a
          where own.cari_kod = o.cari_kodu and c.cari_kod = p_cari_kod
            and a.coklucari = 'E' and own.aynicari <> '' and c.aynicari = own.aynicari)
    end
    from sirket.af_oturum() o), false)
$$;

-- Raises unless the caller may act for the customer.
create or replace function sirket.af_cari_erisim_gerekli(p_cari_kod text) returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_oturum_gerekli();
  if not sirket.af_cari_erisim(p_cari_kod) then
    raise exception 'Bu müşteri için yetkiniz yok' using errcode = '42501';
  end if;
end $$;

-- The writer code of rows the caller writes: the customer code for a customer, the
-- representative code otherwise.
create or replace function sirket.af_yazan_kodu() returns text
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select case when kullanici_tipi = 0 then cari_kodu else plasiyer_kodu end from sirket.af_oturum()
$$;

grant execute on function sirket.af_oturum(), sirket.af_oturum_gerekli(), sirket.af_personel(),
  sirket.af_personel_gerekli(), sirket.af_cari_erisim(text), sirket.af_cari_erisim_gerekli(text),
  sirket.af_yazan_kodu(), sirket.ap_oturumbagla(text)
  to bayi_client;
