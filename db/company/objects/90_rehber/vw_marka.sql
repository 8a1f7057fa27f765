-- Brands (suppliers) of the price list.
create or replace view sirket.vw_marka with (security_barrier) as
select m.marka
from sirket.tb_marka m
where exists (select 1 from sirket.af_oturum());

comment on view sirket.vw_marka is 'Brands (suppliers) of the price list.';
grant select on sirket.vw_marka to bayi_client;
