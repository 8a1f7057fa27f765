-- The order lines under the name the ERP's own statements use for writing (closing an order
-- line sets STHAR_HTUR and YEDEK17 through it).
create or replace view erp.sipatra as select * from erp.tblsipatra;
comment on view erp.sipatra is 'Order lines (tblsipatra), the name the closing statements update';
revoke all on erp.sipatra from public;
grant select, update on erp.sipatra to bayi_erp;
