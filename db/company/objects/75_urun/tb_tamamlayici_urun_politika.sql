-- Row policies of the complementary groups (row level security is enabled with the table):
-- every logged-in user reads them; only staff add, rename and delete groups.
drop policy if exists tb_tamamlayici_urun_okuma on sirket.tb_tamamlayici_urun;
drop policy if exists tb_tamamlayici_urun_ekleme on sirket.tb_tamamlayici_urun;
drop policy if exists tb_tamamlayici_urun_degisiklik on sirket.tb_tamamlayici_urun;
drop policy if exists tb_tamamlayici_urun_silme on sirket.tb_tamamlayici_urun;
create policy tb_tamamlayici_urun_okuma on sirket.tb_tamamlayici_urun for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
create policy tb_tamamlayici_urun_ekleme on sirket.tb_tamamlayici_urun for insert to bayi_client
  with check (sirket.af_personel());
create policy tb_tamamlayici_urun_degisiklik on sirket.tb_tamamlayici_urun for update to bayi_client
  using (sirket.af_personel()) with check (sirket.af_personel());
create policy tb_tamamlayici_urun_silme on sirket.tb_tamamlayici_urun for delete to bayi_client
  using (sirket.af_personel());
