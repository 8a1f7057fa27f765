-- Login: the machine data in the connection log, the log of every attempt, and login codes
-- typed in another letter case. The login itself is objects/30_giris/ap_loginkontrolnew.sql.

-- Machine data of each login in the connection log.
alter table sirket.tb_oturum_giris
  add column if not exists disk_seri text not null default '',
  add column if not exists islemci_kimligi text not null default '',
  add column if not exists isletim_sistemi_kimligi text not null default '',
  add column if not exists wan_ip text not null default '',     -- as the client reports it
  add column if not exists lan_ip text not null default '',
  add column if not exists uygulama_adi text not null default '',
  add column if not exists istemci_adresi inet;                 -- as the server sees it

-- Every login attempt, accepted or not; never the password digest.
create table if not exists sirket.tb_giris_deneme (
  id             bigserial primary key,
  zaman          timestamptz not null default now(),
  giris_kodu     text not null,            -- as typed
  kod_normal     text not null,            -- upper-cased, for counting failures per code
  isplasiyer     boolean not null,
  terminal_no    integer,
  sonuc          integer not null,
  neden          text not null,
  giris_id       bigint references sirket.tb_oturum_giris,
  istemci_adresi inet,
  wan_ip         text not null default '',
  lan_ip         text not null default ''
);
create index if not exists tb_giris_deneme_kod on sirket.tb_giris_deneme (kod_normal, isplasiyer, zaman);
revoke all on sirket.tb_giris_deneme from public;

-- Login codes typed in another letter case.
create index if not exists tb_carisabit_kod_buyuk on sirket.tb_carisabit (sirket.af_buyuk(cari_kod));
create index if not exists tb_plasiyer_giris_buyuk on sirket.tb_plasiyer (sirket.af_buyuk(plasiyer_giris_kodu));
