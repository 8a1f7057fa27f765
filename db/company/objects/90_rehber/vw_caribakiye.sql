-- Customer lookup with the account balance. Like every customer-bound lookup source it shows
-- only the customers the caller may serve: the rows come from vw_cari (a security barrier
-- view, af_cari_erisim); the restriction text a representative's client appends narrows it
-- further but is not what protects the data. This view itself is no barrier, so that the
-- client's conditions on the customer columns are applied (on the customers vw_cari lets
-- through) before the balance of a row is summed: a lookup sums the balances of the customers
-- it shows, not of every customer. The balance is what af_cari_bakiye gives for a customer
-- the caller may serve: debit minus credit of its account movements in the ERP.
create or replace view sirket.vw_caribakiye with (security_barrier = false) as
select c.cari_kod, c.cari_isim, c.tel1, c.il, c.ilce, c.plasiyer_kodu,
       coalesce(c.kosul_kodu, '') as kosul_kodu, c.grubu, c.aynicari, c.cari_durumu,
       round(b.bakiye, 2)::numeric(18,2) as bakiye_r, b.bakiye::numeric(18,2) as bakiye
from sirket.vw_cari c
cross join lateral (select coalesce(sum(h.borc), 0) - coalesce(sum(h.alacak), 0) as bakiye
                    from erp.tblcahar h where h.cari_kod = c.cari_kod) b
where c.aktif;

comment on view sirket.vw_caribakiye is 'Customer lookup with the account balance.';
grant select on sirket.vw_caribakiye to bayi_client;
