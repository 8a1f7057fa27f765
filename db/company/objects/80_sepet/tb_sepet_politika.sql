-- Row policies of the basket (row level security is enabled with the table): a user reaches
-- the lines of the customers he may act for.
drop policy if exists tb_sepet_okuma on sirket.tb_sepet;
drop policy if exists tb_sepet_ekleme on sirket.tb_sepet;
drop policy if exists tb_sepet_degisiklik on sirket.tb_sepet;
drop policy if exists tb_sepet_silme on sirket.tb_sepet;
create policy tb_sepet_okuma on sirket.tb_sepet for select to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
create policy tb_sepet_ekleme on sirket.tb_sepet for insert to bayi_client
  with check (sirket.af_cari_erisim(cari_kodu));
create policy tb_sepet_degisiklik on sirket.tb_sepet for update to bayi_client
  using (sirket.af_cari_erisim(cari_kodu)) with check (sirket.af_cari_erisim(cari_kodu));
create policy tb_sepet_silme on sirket.tb_sepet for delete to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
