-- Row policy of the product table for the columns the client reads itself (row level
-- security is enabled with the table, the column grants are in the migration): a logged-in
-- user reads every product; a session that has not logged in reads none. Nobody writes.
drop policy if exists tb_stoksabit_okuma on sirket.tb_stoksabit;
create policy tb_stoksabit_okuma on sirket.tb_stoksabit for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
