-- Customers whose program is connected right now, as the "Online" mode of the customer panel
-- reads them (af_online_cariler).
create or replace view sirket.vw_online_cari as select o.cari_kod from sirket.af_online_cariler() o;

comment on view sirket.vw_online_cari is 'Customers whose program is connected now.';
grant select on sirket.vw_online_cari to bayi_client;
