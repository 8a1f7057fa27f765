-- Password change (ap_sifredegistir): the caller's own password only, checked against the
-- old one inside the database; every change is recorded here. The client never reads a
-- stored password.

create table if not exists sirket.tb_sifre_degisim (
  id              bigserial primary key,
  zaman           timestamptz not null default now(),
  giris_id        bigint not null references sirket.tb_oturum_giris,
  kullanici_tipi  integer not null,
  kod             text not null,             -- customer or representative code
  terminal_no     integer                    -- the customer's password slot
);
revoke all on sirket.tb_sifre_degisim from public;
