set client_min_messages = warning;
-- The address of the OEM price web page that the "Oem Fiyatlar" area shows in its browser when
-- the company uses it (WEBOEM). Only http and https addresses are shown.
alter table sirket.tb_ayarlar add column if not exists oem_web_adres text not null default ''
  check (char_length(oem_web_adres) <= 500);
