-- Who reads the extra fields of ERP documents: as the documents themselves, by the account
-- (CKOD). The client writes nothing. The kernel's role reads and writes every row.
drop policy if exists tblfatuek_istemci on erp.tblfatuek;
drop policy if exists tblfatuek_erp on erp.tblfatuek;
create policy tblfatuek_istemci on erp.tblfatuek for select to bayi_client
  using ((select sirket.af_personel()) or sirket.af_cari_erisim(ckod));
create policy tblfatuek_erp on erp.tblfatuek to bayi_erp using (true) with check (true);
grant select on erp.tblfatuek to bayi_client;
