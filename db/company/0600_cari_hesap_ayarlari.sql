-- Company settings of the account screens: the address of the e-document viewer (the service
-- that archives the customers' electronic invoices), and the carrier's shipment-tracking page
-- with the distributor's customer number at the carrier. Empty: the link is not offered.
alter table sirket.tb_ayarlar
  add column if not exists ebelge_adres text not null default '',
  add column if not exists kargo_takip_adres text not null default '',
  add column if not exists kargo_musteri_no text not null default '';
