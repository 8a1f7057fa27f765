-- Product pictures: every logged-in user reads them; a session that has not logged in reads
-- nothing. The client writes nothing.
drop policy if exists tblevrak_istemci on erp.tblevrak;
drop policy if exists tblevrak_erp on erp.tblevrak;
create policy tblevrak_istemci on erp.tblevrak for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
create policy tblevrak_erp on erp.tblevrak for select to bayi_erp using (true);
grant select on erp.tblevrak to bayi_client;
