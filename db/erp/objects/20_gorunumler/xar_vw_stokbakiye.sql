-- Stock balance of every product per warehouse (DEPO1 … DEPO5) and in all warehouses. One row
-- per product card; each balance is looked up by key, so a join on a few products stays cheap.
create or replace view erp.xar_vw_stokbakiye as
select s.stok_kodu,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu and b.depo_kodu = 1), 0)::numeric(18,4) as depo1,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu and b.depo_kodu = 2), 0)::numeric(18,4) as depo2,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu and b.depo_kodu = 3), 0)::numeric(18,4) as depo3,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu and b.depo_kodu = 4), 0)::numeric(18,4) as depo4,
       coalesce((select b.giris_mik - b.cikis_mik from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu and b.depo_kodu = 5), 0)::numeric(18,4) as depo5,
       coalesce((select sum(b.giris_mik - b.cikis_mik) from erp.tbldepobakiye b where b.stok_kodu = s.stok_kodu), 0)::numeric(18,4) as toplam_bakiye
from erp.tblstsabit s;
comment on view erp.xar_vw_stokbakiye is 'Stock balance per product in warehouses 1 to 5 (DEPO1 … DEPO5) and in total';
revoke all on erp.xar_vw_stokbakiye from public;
grant select on erp.xar_vw_stokbakiye to bayi_erp;
