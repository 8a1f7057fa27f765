-- Open baskets filled by representatives: one row per customer and representative.
create or replace view sirket.vw_pls_aciksepet with (security_barrier) as
select g.cari_kodu, c.cari_isim, c.ilce, c.il, g.plasiyer_kodu, o.kalemadet, o.tutar, o.kayittarih
from (select distinct s.cari_kodu, s.plasiyer_kodu from sirket.tb_sepet s
      where s.plasiyermi = 'E' and sirket.af_cari_erisim(s.cari_kodu)) g
join sirket.tb_carisabit c on c.cari_kod = g.cari_kodu
cross join lateral sirket.af_sepet_ozeti(g.cari_kodu, 'E', g.plasiyer_kodu) o;

comment on view sirket.vw_pls_aciksepet is 'Open baskets filled by representatives.';
grant select on sirket.vw_pls_aciksepet to bayi_client;
