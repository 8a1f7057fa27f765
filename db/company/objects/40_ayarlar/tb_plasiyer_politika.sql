-- Row policies of the representative table for the client role, which reaches only the login
-- code and the column layout (kl_*) columns: a representative or staff member reads and
-- changes his own row. Definer functions and views of the owner are not affected.
drop policy if exists tb_plasiyer_kolon_okuma on sirket.tb_plasiyer;
drop policy if exists tb_plasiyer_kolon_degisiklik on sirket.tb_plasiyer;
create policy tb_plasiyer_kolon_okuma on sirket.tb_plasiyer for select to bayi_client
  using (plasiyer_kodu = (select o.plasiyer_kodu from sirket.af_oturum() o where o.kullanici_tipi in (1, 2)));
create policy tb_plasiyer_kolon_degisiklik on sirket.tb_plasiyer for update to bayi_client
  using (plasiyer_kodu = (select o.plasiyer_kodu from sirket.af_oturum() o where o.kullanici_tipi in (1, 2)))
  with check (plasiyer_kodu = (select o.plasiyer_kodu from sirket.af_oturum() o where o.kullanici_tipi in (1, 2)));
