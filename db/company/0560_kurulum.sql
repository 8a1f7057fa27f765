-- Installations: every installation of the program connects with a database login role of its
-- own (a member of the group role bayi_client, which holds the grants), made by the set-up tool
-- and bound to the users it may log in as. The login refuses every other user on that role.
create table if not exists sirket.tb_kurulum (
  rol_adi        text primary key,           -- the installation's login role (session_user)
  kurulum_turu   smallint not null check (kurulum_turu in (0, 1, 2)),  -- 0 customer, 1 representative, 2 staff
  aciklama       text not null default '' check (length(aciklama) <= 200),
  sayac          text not null,              -- the attempt counter of codes not bound to it
  olusturma      timestamptz not null default now()
);
revoke all on sirket.tb_kurulum from public;

-- The users an installation may log in as: customer codes (plasiyer false) or the login codes
-- of representatives and staff (plasiyer true), in their upper-case form. Each has a failed-
-- attempt counter of its own: a sequence, so that no rollback of the caller undoes a count.
create table if not exists sirket.tb_kurulum_kullanici (
  rol_adi     text not null references sirket.tb_kurulum on delete cascade,
  plasiyer    boolean not null,
  kod_normal  text not null check (length(kod_normal) between 1 and 100),
  sayac       text not null,
  primary key (rol_adi, plasiyer, kod_normal)
);
revoke all on sirket.tb_kurulum_kullanici from public;

-- Failed attempts are counted per installation and code now; the old count over every
-- installation let anyone lock any account.
drop function if exists sirket.af_giris_cok_deneme(text, boolean);

-- The installation a login was made on: its token attaches only connections of the same
-- installation.
alter table sirket.tb_oturum_giris add column if not exists kurulum_rol text;
