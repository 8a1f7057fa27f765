-- Who is asking: the logins and the database sessions that act for them. A login
-- (ap_LoginKontrolNew) records the authenticated user of this database session; every
-- function and row policy asks af_oturum() (objects/20_oturum) and never trusts anything a
-- client can set for itself. A login also hands out a random token with which further
-- connections of the same program attach themselves (reconnect, banner workers).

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
