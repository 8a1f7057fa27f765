-- Takes the database's own lock named by a key (for example 'siparis:' || customer code) until
-- the end of the transaction: the key's row in tb_kilit, locked FOR UPDATE. A second caller
-- with the same key waits for the first. Clients have no right on tb_kilit and this function
-- is not granted to them, so only the database's functions take these locks.
create or replace function sirket.af_kilitle(p_anahtar text) returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  insert into sirket.tb_kilit (anahtar) values (p_anahtar) on conflict (anahtar) do nothing;
  perform 1 from sirket.tb_kilit k where k.anahtar = p_anahtar for update;
end $$;

comment on function sirket.af_kilitle(text) is 'Takes the database''s own lock of a key until the end of the transaction. Not for clients.';
