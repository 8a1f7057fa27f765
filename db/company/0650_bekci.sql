set client_min_messages = warning;
-- The statement watchdog's memory: what each installation session was doing when the watchdog
-- last looked (its transaction id, else the snapshot its statement reads with) and since when.
-- Lost on a crash, which only restarts the watch.
create unlogged table if not exists sirket.tb_bekci (
  pid            integer primary key,
  backend_start  timestamptz not null,
  imza           text not null,
  ilk            timestamptz not null,
  iptal          timestamptz
);
revoke all on sirket.tb_bekci from public;
