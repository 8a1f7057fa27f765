-- Product notes: every logged-in user reads them; a session that has not logged in reads
-- nothing. The client writes nothing.
drop policy if exists tblstokbil_istemci on erp.tblstokbil;
drop policy if exists tblstokbil_erp on erp.tblstokbil;
create policy tblstokbil_istemci on erp.tblstokbil for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
create policy tblstokbil_erp on erp.tblstokbil for select to bayi_erp using (true);
grant select on erp.tblstokbil to bayi_client;
