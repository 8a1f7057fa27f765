-- Row policies of the collections (row level security is enabled with the table):
-- representatives and staff read and delete the collections of the customers they may serve
-- and record new ones under their own code; customers reach none.
drop policy if exists tb_tahsilatlistesi_okuma on sirket.tb_tahsilatlistesi;
drop policy if exists tb_tahsilatlistesi_ekleme on sirket.tb_tahsilatlistesi;
drop policy if exists tb_tahsilatlistesi_silme on sirket.tb_tahsilatlistesi;
create policy tb_tahsilatlistesi_okuma on sirket.tb_tahsilatlistesi for select to bayi_client
  using (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
         and sirket.af_cari_erisim(tl_carikod));
create policy tb_tahsilatlistesi_ekleme on sirket.tb_tahsilatlistesi for insert to bayi_client
  with check (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2) and o.plasiyer_kodu = tl_kaydeden)
              and sirket.af_cari_erisim(tl_carikod));
create policy tb_tahsilatlistesi_silme on sirket.tb_tahsilatlistesi for delete to bayi_client
  using (exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
         and sirket.af_cari_erisim(tl_carikod));
