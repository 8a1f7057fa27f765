-- Row policies of the exchange rates (row level security is enabled with the table):
-- logged-in users read them.
drop policy if exists tb_doviz_okuma on sirket.tb_doviz;
create policy tb_doviz_okuma on sirket.tb_doviz for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
