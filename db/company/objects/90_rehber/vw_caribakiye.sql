-- Customer lookup with the account balance. Like every customer-bound lookup source it shows
-- only the customers the caller may serve (af_cari_erisim); the restriction text a
-- representative's client appends narrows it further but is not what protects the data.
create or replace view sirket.vw_caribakiye with (security_barrier) as
select c.cari_kod, c.cari_isim, c.tel1, c.il, c.ilce, c.plasiyer_kodu,
       coalesce(c.kosul_kodu, '') as kosul_kodu, c.grubu, c.aynicari, c.cari_durumu,
       round(b.bakiye, 2)::numeric(18,2) as bakiye_r, b.bakiye::numeric(18,2) as bakiye
from sirket.tb_carisabit c
cross join lateral (select sirket.af_cari_bakiye(c.cari_kod) as bakiye) b
where c.aktif and sirket.af_cari_erisim(c.cari_kod);

comment on view sirket.vw_caribakiye is 'Customer lookup with the account balance.';
grant select on sirket.vw_caribakiye to bayi_client;
