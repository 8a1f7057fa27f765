-- Row policies of the members of the complementary groups (row level security is enabled
-- with the table): every logged-in user reads them; only staff add, change and remove
-- members.
drop policy if exists tb_tamamlayici_urundetay_okuma on sirket.tb_tamamlayici_urundetay;
drop policy if exists tb_tamamlayici_urundetay_ekleme on sirket.tb_tamamlayici_urundetay;
drop policy if exists tb_tamamlayici_urundetay_degisiklik on sirket.tb_tamamlayici_urundetay;
drop policy if exists tb_tamamlayici_urundetay_silme on sirket.tb_tamamlayici_urundetay;
create policy tb_tamamlayici_urundetay_okuma on sirket.tb_tamamlayici_urundetay for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
create policy tb_tamamlayici_urundetay_ekleme on sirket.tb_tamamlayici_urundetay for insert to bayi_client
  with check (sirket.af_personel());
create policy tb_tamamlayici_urundetay_degisiklik on sirket.tb_tamamlayici_urundetay for update to bayi_client
  using (sirket.af_personel()) with check (sirket.af_personel());
create policy tb_tamamlayici_urundetay_silme on sirket.tb_tamamlayici_urundetay for delete to bayi_client
  using (sirket.af_personel());
