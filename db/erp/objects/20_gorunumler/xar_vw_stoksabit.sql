-- Product cards with the balance of the main warehouse (1), as the merging lists read them.
-- Only columns that no order table has, so the lists' unqualified names stay unambiguous.
create or replace view erp.xar_vw_stoksabit as
select s.stok_kodu, s.stok_adi, s.uretici_kodu, s.grup_kodu, s.olcu_br1,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b
                 where b.stok_kodu = s.stok_kodu and b.depo_kodu = 1), 0)::numeric(18,4) as stok_bakiye
from erp.tblstsabit s;
comment on view erp.xar_vw_stoksabit is 'Product cards with the main warehouse balance (STOK_BAKIYE)';
revoke all on erp.xar_vw_stoksabit from public;
grant select on erp.xar_vw_stoksabit to bayi_erp;
