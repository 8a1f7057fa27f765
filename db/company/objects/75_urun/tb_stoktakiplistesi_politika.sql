-- Row policies of the tracking list (row level security is enabled with the table): a user
-- reads, adds, ticks and deletes the rows of the customers he may act for.
drop policy if exists tb_stoktakiplistesi_okuma on sirket.tb_stoktakiplistesi;
drop policy if exists tb_stoktakiplistesi_ekleme on sirket.tb_stoktakiplistesi;
drop policy if exists tb_stoktakiplistesi_degisiklik on sirket.tb_stoktakiplistesi;
drop policy if exists tb_stoktakiplistesi_silme on sirket.tb_stoktakiplistesi;
create policy tb_stoktakiplistesi_okuma on sirket.tb_stoktakiplistesi for select to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
create policy tb_stoktakiplistesi_ekleme on sirket.tb_stoktakiplistesi for insert to bayi_client
  with check (sirket.af_cari_erisim(cari_kodu));
create policy tb_stoktakiplistesi_degisiklik on sirket.tb_stoktakiplistesi for update to bayi_client
  using (sirket.af_cari_erisim(cari_kodu)) with check (sirket.af_cari_erisim(cari_kodu));
create policy tb_stoktakiplistesi_silme on sirket.tb_stoktakiplistesi for delete to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
