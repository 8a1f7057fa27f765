-- The quantity above which the add dialog asks before writing a basket line; never beyond
-- what a line's quantity may be (999 999).
alter table sirket.tb_ayarlar
  add column if not exists siparis_miktar_siniri integer not null default 10000;
alter table sirket.tb_ayarlar
  add constraint tb_ayarlar_siparis_miktar_siniri_ck check (siparis_miktar_siniri between 1 and 999999);
