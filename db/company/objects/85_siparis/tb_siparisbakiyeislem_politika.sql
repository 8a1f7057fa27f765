-- Row policies of the order balance decisions (row level security is enabled with the
-- table): a user reads and records the decisions of the customers he may act for; a new
-- decision is open ('A'). Only staff close decisions (the closing and merging lists and the
-- staff decision list); who closed it and when come from the session (the writer trigger).
drop policy if exists tb_siparisbakiyeislem_okuma on sirket.tb_siparisbakiyeislem;
drop policy if exists tb_siparisbakiyeislem_ekleme on sirket.tb_siparisbakiyeislem;
drop policy if exists tb_siparisbakiyeislem_kapatma on sirket.tb_siparisbakiyeislem;
create policy tb_siparisbakiyeislem_okuma on sirket.tb_siparisbakiyeislem for select to bayi_client
  using (sirket.af_cari_erisim(cari_kod));
create policy tb_siparisbakiyeislem_ekleme on sirket.tb_siparisbakiyeislem for insert to bayi_client
  with check (sirket.af_cari_erisim(cari_kod) and durum = 'A');
create policy tb_siparisbakiyeislem_kapatma on sirket.tb_siparisbakiyeislem for update to bayi_client
  using (sirket.af_personel() and sirket.af_cari_erisim(cari_kod))
  with check (sirket.af_personel() and sirket.af_cari_erisim(cari_kod));
