-- Row policies of the company settings row (row level security is enabled with the table):
-- logged-in users read the row; the ERP database password only reaches staff (through
-- ap_ayarlargetir).
drop policy if exists tb_ayarlar_okuma on sirket.tb_ayarlar;
create policy tb_ayarlar_okuma on sirket.tb_ayarlar for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
