-- The ERP's product note table as the client reads it, and only a logged-in session sees
-- rows. Where the ERP stand-in has it as a table, that is kept.
do $$
begin
  if to_regclass('erp.tblstokbil') is null
     or exists (select 1 from pg_views where schemaname = 'erp' and viewname = 'tblstokbil') then
    create or replace view erp.tblstokbil as
      select s.stok_kodu, s.stok_not as bilgi
      from sirket.tb_stoksabit s
      where s.stok_not <> '' and exists (select 1 from sirket.af_oturum());
    comment on view erp.tblstokbil is 'Product notes as the client reads them; logged-in sessions only.';
    grant select on erp.tblstokbil to bayi_client;
  end if;
end $$;
