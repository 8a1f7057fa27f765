-- Who reads the ERP's invoices and delivery notes: a customer its own (and its group's), a
-- representative those of the customers he may serve, staff every document, suppliers'
-- included. The client writes nothing. The kernel's role reads and writes every row.
drop policy if exists tblfatuirs_istemci on erp.tblfatuirs;
drop policy if exists tblfatuirs_erp on erp.tblfatuirs;
create policy tblfatuirs_istemci on erp.tblfatuirs for select to bayi_client
  using ((select sirket.af_personel()) or sirket.af_cari_erisim(cari_kodu));
create policy tblfatuirs_erp on erp.tblfatuirs to bayi_erp using (true) with check (true);
grant select on erp.tblfatuirs to bayi_client;
