-- The stock movements under the name the ERP's own statements use for writing (closing an
-- order line marks its delivery movements with STHAR_SIP_TURU through it).
create or replace view erp.sthar as select * from erp.tblsthar;
comment on view erp.sthar is 'Stock movements (tblsthar), the name the closing statements update';
revoke all on erp.sthar from public;
grant select, update on erp.sthar to bayi_erp;
