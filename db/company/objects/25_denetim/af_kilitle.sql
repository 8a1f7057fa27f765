-- Takes the database's own lock named by a key (for example 'siparis:' || customer code) until
-- the end of the transaction: the key's row in tb_kilit, locked FOR UPDATE. A second caller
-- with the same key waits for the first, at most 10 seconds (a statement's own time-outs are
-- the client's to change; this one is not), and is then refused with a message: someone who
-- may act for the customer keeps a transaction open, and nobody waits for him forever.
-- Clients have no right on tb_kilit and this function is not granted to them, so only the
-- database's functions take these locks.
create or replace function sirket.af_kilitle(p_anahtar text) returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
set lock_timeout = '10s'
as $$
begin
  insert into sirket.tb_kilit (anahtar) values (p_anahtar) on conflict (anahtar) do nothing;
  perform 1 from sirket.tb_kilit k where k.anahtar = p_anahtar for update;
exception when lock_not_available then
  raise exception 'Bu müşteri için başka bir işlem sürüyor; biraz sonra tekrar deneyiniz.'
    using errcode = '55P03';
end $$;

comment on function sirket.af_kilitle(text) is 'Takes the database''s own lock of a key until the end of the transaction, waiting at most 10 s. Not for clients.';
