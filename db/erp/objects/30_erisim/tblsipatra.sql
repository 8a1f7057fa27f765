-- Who reads the ERP's order lines. Customer order lines ('C') as their headers: the customer
-- (STHAR_ACIKLAMA) must be one the user may serve, staff read all; supplier order lines ('G')
-- only representatives and staff, whose stock hints show the goods on their way. The client
-- writes nothing. The kernel's role reads and writes every row.
drop policy if exists tblsipatra_istemci on erp.tblsipatra;
drop policy if exists tblsipatra_erp on erp.tblsipatra;
create policy tblsipatra_istemci on erp.tblsipatra for select to bayi_client
  using (case when sthar_gckod = 'G'
              then exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
              else (select sirket.af_personel()) or sirket.af_cari_erisim(sthar_aciklama) end);
create policy tblsipatra_erp on erp.tblsipatra to bayi_erp using (true) with check (true);
grant select on erp.tblsipatra to bayi_client;
