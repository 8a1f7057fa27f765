-- Complementary product groups with their products; non-secret catalogue data the client
-- reads directly.
create or replace view sirket.vw_tamamlayici_grupstok as
  select u.tamamlayici_id, u.aciklama, d.stok_kodu
  from sirket.tb_tamamlayici_urun u
  join sirket.tb_tamamlayici_urundetay d on d.tamamlayici_id = u.tamamlayici_id;

comment on view sirket.vw_tamamlayici_grupstok is 'Complementary product groups with their products.';
grant select on sirket.vw_tamamlayici_grupstok to bayi_client;
