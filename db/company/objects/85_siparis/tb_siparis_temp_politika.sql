-- Row policies of the waiting web-order entries (row level security is enabled with the
-- table): only staff read them and remove them, as the order merging does; the client adds
-- and changes nothing.
drop policy if exists tb_siparis_temp_okuma on sirket.tb_siparis_temp;
drop policy if exists tb_siparis_temp_silme on sirket.tb_siparis_temp;
create policy tb_siparis_temp_okuma on sirket.tb_siparis_temp for select to bayi_client
  using ((select sirket.af_personel()));
create policy tb_siparis_temp_silme on sirket.tb_siparis_temp for delete to bayi_client
  using ((select sirket.af_personel()));
