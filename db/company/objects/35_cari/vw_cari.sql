-- The customers the caller may act for, with the columns the customer lookups and the
-- customer loading read (aktif for the lookups that list active customers only, such as
-- vw_caribakiye). Nobody logged in: no rows.
create or replace view sirket.vw_cari with (security_barrier) as
select c.cari_kod, c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, c.email, c.vergi_no,
       c.cari_durumu, c.aynicari, c.grubu, c.is_kargolimit, c.kosul_kodu, c.plasiyer_kodu,
       c.caricarpan, c.aktif
from sirket.tb_carisabit c
where sirket.af_cari_erisim(c.cari_kod);

comment on view sirket.vw_cari is 'The customers the caller may act for.';
grant select on sirket.vw_cari to bayi_client;
