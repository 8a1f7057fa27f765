-- Open baskets filled by the customers themselves: one row per customer, with the
-- customer's own representative (the one a representative's restriction names).
create or replace view sirket.vw_musteri_aciksepet with (security_barrier) as
select g.cari_kodu, c.cari_isim, c.ilce, c.il, c.plasiyer_kodu, c.grubu, o.kayittarih, o.kalemadet, o.tutar
from (select distinct s.cari_kodu from sirket.tb_sepet s
      where s.plasiyermi = 'H' and sirket.af_cari_erisim(s.cari_kodu)) g
join sirket.tb_carisabit c on c.cari_kod = g.cari_kodu
cross join lateral sirket.af_sepet_ozeti(g.cari_kodu, 'H', null) o;

comment on view sirket.vw_musteri_aciksepet is 'Open baskets filled by the customers themselves.';
grant select on sirket.vw_musteri_aciksepet to bayi_client;
