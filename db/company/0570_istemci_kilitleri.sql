set client_min_messages = warning;
-- Locks a client can take. A client role takes no table lock beyond what its row writes take,
-- and holds none of the locks the database's own functions wait for.

-- Table-level DELETE (like UPDATE and TRUNCATE) lets its holder LOCK the whole table in every
-- mode, also before any login. The client deletes basket lines through ap_SepetDelete and
-- ap_SepetDeleteID and order lines through af_siparisdetay_sil, definer functions that check
-- the caller (objects/80_sepet, objects/85_siparis); UPDATE stays granted per column.
revoke delete on sirket.tb_sepet, sirket.tb_siparisdetay from bayi_client;
do $$
declare
  t record;
begin
  for t in select c.oid::regclass as ad from pg_class c
           where c.relnamespace in ('sirket'::regnamespace, 'erp'::regnamespace) and c.relkind in ('r', 'p', 'v', 'm', 'f')
  loop
    execute format('revoke delete, truncate, references, trigger on %s from public, bayi_client', t.ad);
  end loop;
end $$;

-- The locks of the database's own functions (one order at a time per customer, one writer of
-- a customer's basket lines at a time): a row of this table per key, locked FOR UPDATE by
-- sirket.af_kilitle. Only definer functions write it; clients have no right on it, so they
-- can neither take nor hold these locks (an advisory lock key anyone can compute could be).
create table if not exists sirket.tb_kilit (
  anahtar  text primary key check (char_length(anahtar) <= 200)
);
revoke all on sirket.tb_kilit from public;
