-- Row policies of the visits (row level security is enabled with the table): representatives
-- and staff reach the visits of the customers they may serve and write them under their own
-- code; customers reach none.
drop policy if exists tb_ziyaret_okuma on sirket.tb_ziyaret;
drop policy if exists tb_ziyaret_ekleme on sirket.tb_ziyaret;
drop policy if exists tb_ziyaret_degisiklik on sirket.tb_ziyaret;
create policy tb_ziyaret_okuma on sirket.tb_ziyaret for select to bayi_client
  using (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
         and sirket.af_cari_erisim(cari_kod));
create policy tb_ziyaret_ekleme on sirket.tb_ziyaret for insert to bayi_client
  with check (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2) and o.plasiyer_kodu = kaydeden)
              and sirket.af_cari_erisim(cari_kod));
create policy tb_ziyaret_degisiklik on sirket.tb_ziyaret for update to bayi_client
  using (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
         and sirket.af_cari_erisim(cari_kod))
  with check (sirket.af_cari_erisim(cari_kod));
