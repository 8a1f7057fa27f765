-- Row policies of the order headers (row level security is enabled with the table):
-- customers and representatives read the orders of the customers they may serve; only staff
-- change orders (approval, lock, transfer, corrections). Orders are created by the database.
drop policy if exists tb_siparis_okuma on sirket.tb_siparis;
drop policy if exists tb_siparis_degisiklik on sirket.tb_siparis;
create policy tb_siparis_okuma on sirket.tb_siparis for select to bayi_client
  using (sirket.af_cari_erisim(cari_kodu));
create policy tb_siparis_degisiklik on sirket.tb_siparis for update to bayi_client
  using (sirket.af_personel()) with check (sirket.af_personel());
