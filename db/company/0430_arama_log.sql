set client_min_messages = warning;
-- The search log: every search the client runs is written here by the client itself, and
-- representatives and staff read it back in the search-log report (ap_aramasorgulama).

create table if not exists sirket.tb_arama (
  id          bigint generated always as identity primary key,
  kullid      text not null,              -- customer code, or the representative's code
  terminalno  integer,
  kisit1      text,                       -- the search's description (first 4000 characters)
  sonuc       integer check (sonuc >= 0),                  -- rows found
  aktifsure   double precision,           -- minutes the program had been active
  loginid     bigint,                     -- the login (tb_oturum_giris.id)
  zamani      timestamp not null default localtimestamp
);
create index if not exists tb_arama_zamani on sirket.tb_arama (zamani);

-- A client writes rows of its own login only, under its own writer code; it reads none
-- (objects/70_arama/tb_arama_politika.sql).
alter table sirket.tb_arama enable row level security;
revoke all on sirket.tb_arama from bayi_client;
grant insert (kullid, terminalno, kisit1, sonuc, aktifsure, loginid) on sirket.tb_arama to bayi_client;
