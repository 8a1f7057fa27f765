-- Complementary product groups with their products; non-secret catalogue data that logged-in
-- users read directly (a session that has not logged in reads none).
create or replace view sirket.vw_tamamlayici_grupstok with (security_barrier) as
  select u.tamamlayici_id, u.aciklama, d.stok_kodu
  from sirket.tb_tamamlayici_urun u
  join sirket.tb_tamamlayici_urundetay d on d.tamamlayici_id = u.tamamlayici_id
  where exists (select 1 from sirket.af_oturum());

comment on view sirket.vw_tamamlayici_grupstok is 'Complementary product groups with their products.';
grant select on sirket.vw_tamamlayici_grupstok to bayi_client;
