-- Who reads the ERP's order headers. On the company connection a customer reads its own
-- orders (and its group's), a representative those of the customers he may serve, staff
-- every order; supplier orders ('7') only representatives and staff. Nobody else; the client
-- writes nothing. The kernel's role reads and writes every row.
drop policy if exists tblsipamas_istemci on erp.tblsipamas;
drop policy if exists tblsipamas_erp on erp.tblsipamas;
create policy tblsipamas_istemci on erp.tblsipamas for select to bayi_client
  using (case when ftirsip = '7'
              then exists (select 1 from sirket.af_oturum() o where o.kullanici_tipi in (1, 2))
              else (select sirket.af_personel()) or sirket.af_cari_erisim(cari_kodu) end);
create policy tblsipamas_erp on erp.tblsipamas to bayi_erp using (true) with check (true);
grant select on erp.tblsipamas to bayi_client;
