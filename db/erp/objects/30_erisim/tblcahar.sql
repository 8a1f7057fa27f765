-- Who reads the ERP's customer account movements: a customer its own (and its group's), a
-- representative those of the customers he may serve, staff all. The client writes nothing;
-- the kernel's role only reads them.
drop policy if exists tblcahar_istemci on erp.tblcahar;
drop policy if exists tblcahar_erp on erp.tblcahar;
create policy tblcahar_istemci on erp.tblcahar for select to bayi_client
  using ((select sirket.af_personel()) or sirket.af_cari_erisim(cari_kod));
create policy tblcahar_erp on erp.tblcahar for select to bayi_erp using (true);
grant select on erp.tblcahar to bayi_client;
