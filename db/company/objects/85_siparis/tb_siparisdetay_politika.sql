-- Row policies of the order lines (row level security is enabled with the table): read as
-- the orders are; only staff change or delete lines.
drop policy if exists tb_siparisdetay_okuma on sirket.tb_siparisdetay;
drop policy if exists tb_siparisdetay_degisiklik on sirket.tb_siparisdetay;
drop policy if exists tb_siparisdetay_silme on sirket.tb_siparisdetay;
create policy tb_siparisdetay_okuma on sirket.tb_siparisdetay for select to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
create policy tb_siparisdetay_degisiklik on sirket.tb_siparisdetay for update to bayi_client
  using (sirket.af_personel()) with check (sirket.af_personel());
create policy tb_siparisdetay_silme on sirket.tb_siparisdetay for delete to bayi_client
  using (sirket.af_personel());
