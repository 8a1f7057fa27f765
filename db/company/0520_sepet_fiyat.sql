set client_min_messages = warning;
-- Product facts the add dialog reads (ap_stokbilgigetir): the highest extra discount a
-- limited representative may give on the product, and a question to ask before the product
-- is added.
alter table sirket.tb_stoksabit
  add column if not exists iskonto_kisit numeric(18,4) not null default 0,
  add column if not exists uyari text not null default '';
