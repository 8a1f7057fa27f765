set client_min_messages = warning;
-- Waiting web-order entries: a product of a program order that waits to be delivered. The
-- order merging removes the entry of every product it puts on a delivery note. Who fills the
-- table is outside the client.
create table if not exists sirket.tb_siparis_temp (
  siparis_no  integer not null,
  stok_kodu   varchar(50) not null,
  kayit_zamani timestamp(0) not null default localtimestamp(0)
);
create index if not exists tb_siparis_temp_siparis on sirket.tb_siparis_temp (siparis_no, stok_kodu);
alter table sirket.tb_siparis_temp enable row level security;
revoke all on sirket.tb_siparis_temp from public;
grant select, delete on sirket.tb_siparis_temp to bayi_client;
