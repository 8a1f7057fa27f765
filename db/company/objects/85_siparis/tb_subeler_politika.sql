-- Row policies of the branches and their warehouses (row level security is enabled with the
-- table): logged-in users read them.
drop policy if exists tb_subeler_okuma on sirket.tb_subeler;
create policy tb_subeler_okuma on sirket.tb_subeler for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
