-- Row policies of the customer table for the client role, which reaches only the key and the
-- column layout (kl_*) columns: a customer reads and changes its own account's row. Definer
-- functions and views of the owner are not affected.
drop policy if exists tb_carisabit_kolon_okuma on sirket.tb_carisabit;
drop policy if exists tb_carisabit_kolon_degisiklik on sirket.tb_carisabit;
create policy tb_carisabit_kolon_okuma on sirket.tb_carisabit for select to bayi_client
  using (cari_kod = (select o.cari_kodu from sirket.af_oturum() o where o.kullanici_tipi = 0));
create policy tb_carisabit_kolon_degisiklik on sirket.tb_carisabit for update to bayi_client
  using (cari_kod = (select o.cari_kodu from sirket.af_oturum() o where o.kullanici_tipi = 0))
  with check (cari_kod = (select o.cari_kodu from sirket.af_oturum() o where o.kullanici_tipi = 0));
