set client_min_messages = warning;
-- The product catalogue around the search: warehouses and balances, product flags, campaigns,
-- pictures, complementary groups, purchase history, and the normalised search columns with
-- their indexes and the immutable functions those depend on.

-- Search text and codes are compared upper-cased the Turkish way and folded to plain Latin
-- letters, so that "balatasi", "BALATASI" and "Balatası" are one word.
create or replace function sirket.af_arama_normal(p text) returns text
language sql immutable parallel safe
as $$ select translate(sirket.af_buyuk(p), 'ÇĞİÖŞÜÂÎÛ', 'CGIOSUAIU') $$;
-- The lookups also run the folding in the client's own statements.
grant execute on function sirket.af_arama_normal(text) to bayi_client;

-- A code as the search compares it: folded as above, spaces, dots, dashes, slashes and
-- underscores left out.
create or replace function sirket.af_arama_kod(p text) returns text
language sql immutable parallel safe
as $$ select regexp_replace(sirket.af_arama_normal(p), '[\s.\-/_]+', '', 'g') $$;

-- Product columns read by the search and the price function.
alter table sirket.tb_stoksabit
  add column if not exists aciklama text not null default '',
  add column if not exists aciklama1 text not null default '',
  add column if not exists aciklama2 text not null default '',
  add column if not exists arayiniz boolean not null default false,       -- "call us" when out of stock
  add column if not exists siparis_ile boolean not null default false,    -- brought in on order
  add column if not exists tedarikci_stok numeric(18,4) not null default 0,  -- supplier's stock
  add column if not exists tedarikci_stok_tarihi date,
  add column if not exists renk smallint not null default 0,              -- row colour mark 0..3
  add column if not exists puan numeric(18,4) not null default 0,
  add column if not exists puan_degeri numeric(18,2) not null default 0,
  add column if not exists firsat boolean not null default false;        -- opportunity product
do $$
begin
  if not exists (select 1 from pg_constraint where conname = 'tb_stoksabit_renk_aralik') then
    alter table sirket.tb_stoksabit add constraint tb_stoksabit_renk_aralik check (renk between 0 and 3);
  end if;
end $$;

-- Normalised codes in byte order: equal codes and code beginnings, read in code order.
create index if not exists tb_stoksabit_ara_stok on sirket.tb_stoksabit
  ((sirket.af_arama_kod(stok_kodu)) collate "C");
create index if not exists tb_stoksabit_ara_uretici on sirket.tb_stoksabit
  ((sirket.af_arama_kod(uretici_kodu)) collate "C");
create index if not exists tb_stok_oem_ara on sirket.tb_stok_oem
  ((sirket.af_arama_kod(oem_kodu)) collate "C");
create index if not exists tb_stoksabit_yeni on sirket.tb_stoksabit (stok_kodu) where yeni;
create index if not exists tb_stoksabit_firsat on sirket.tb_stoksabit (stok_kodu) where firsat;

-- The search text of a product: its name, stock code, producer code and OEM codes, each
-- normalised, in one narrow table with one trigram index, kept up to date by triggers
-- (objects/50_katalog/af_stok_arama_*). Stored text: a change to this function needs a
-- migration that writes the search text afresh.
create or replace function sirket.af_stok_arama_metni(p_ad text, p_kod text, p_uretici text, p_oem_metni text)
returns text
language sql immutable parallel safe
as $$
  select sirket.af_arama_normal(p_ad) || ' | ' || sirket.af_arama_kod(p_kod) || ' | '
         || sirket.af_arama_kod(p_uretici) || coalesce(' | ' || p_oem_metni, '')
$$;

-- No foreign key: the triggers keep it in step, and bulk loads stay fast.
create table if not exists sirket.tb_stok_arama (
  stok_kodu  text primary key,
  metin      text not null
);

-- Products that were there before this migration, then the trigram index (af_stok_arama_yenile
-- drops and rebuilds it around bulk loads through af_stok_arama_indeks).
insert into sirket.tb_stok_arama (stok_kodu, metin)
select s.stok_kodu,
       sirket.af_stok_arama_metni(s.stok_adi, s.stok_kodu, s.uretici_kodu,
         (select string_agg(sirket.af_arama_kod(o.oem_kodu), ' | ' order by o.oem_kodu)
          from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu))
from sirket.tb_stoksabit s;
create index if not exists tb_stok_arama_metin on sirket.tb_stok_arama using gin (metin public.gin_trgm_ops);

-- Search settings: the most rows one search returns, and which meaning the company gives to
-- the category parameters ('' standard, 'A', 'B', 'C'; see ap_Liste).
alter table sirket.tb_ayarlar
  add column if not exists arama_satir_limiti integer not null default 500,
  add column if not exists arama_varyanti text not null default '';
do $$
begin
  if not exists (select 1 from pg_constraint where conname = 'tb_ayarlar_arama_limit') then
    alter table sirket.tb_ayarlar add constraint tb_ayarlar_arama_limit
      check (arama_satir_limiti between 1 and 5000);
  end if;
  if not exists (select 1 from pg_constraint where conname = 'tb_ayarlar_arama_varyant') then
    alter table sirket.tb_ayarlar add constraint tb_ayarlar_arama_varyant
      check (arama_varyanti in ('', 'A', 'B', 'C'));
  end if;
end $$;

-- Warehouses; `sutun` says which balance and state column of the result shows the
-- warehouse (0 the main store: stok_bakiye / stok_durum, 1..3 the further ones).
create table if not exists sirket.tb_depo (
  depo_kodu  integer primary key,
  depo_adi   text not null,
  sutun      smallint not null unique check (sutun between 0 and 3)
);

-- Balances per product and warehouse. No row means nothing in, nothing out.
create table if not exists sirket.tb_stok_bakiye (
  stok_kodu      text not null references sirket.tb_stoksabit on delete cascade,
  depo_kodu      integer not null references sirket.tb_depo,
  giris_mik      numeric(18,4) not null default 0,
  cikis_mik      numeric(18,4) not null default 0,
  bakiye         numeric(18,4) generated always as (giris_mik - cikis_mik) stored,
  asgari_stok    numeric(18,4) not null default 0,   -- at or below it the state is critical
  yoldaki_mik    numeric(18,4) not null default 0,   -- ordered from the supplier, on its way
  mal_kabul_mik  numeric(18,4) not null default 0,   -- arrived, being received
  primary key (stok_kodu, depo_kodu)
);

-- Campaigns: kind 1 a net price, kind 2 a discount rate, each valid from bas_tarih to
-- bit_tarih inclusive.
create table if not exists sirket.tb_kampanya (
  kampanya_id      integer generated by default as identity primary key,
  stok_kodu        text not null references sirket.tb_stoksabit on delete cascade,
  kampanya_tipi    smallint not null check (kampanya_tipi in (1, 2)),
  kampanya_fiyati  numeric(18,4) not null default 0,
  iskonto_orani    numeric(18,4) not null default 0 check (iskonto_orani between 0 and 100),
  aciklama         text not null default '',
  bas_tarih        date not null,
  bit_tarih        date not null,
  check (bit_tarih >= bas_tarih),
  check ((kampanya_tipi = 1 and kampanya_fiyati > 0) or (kampanya_tipi = 2 and iskonto_orani > 0))
);
create index if not exists tb_kampanya_stok on sirket.tb_kampanya (stok_kodu, bas_tarih desc);
create index if not exists tb_kampanya_bitis on sirket.tb_kampanya (bit_tarih);

-- Pictures are stored once and linked to the products they show.
create table if not exists sirket.tb_resim (
  resim_id  integer primary key,
  dosyaadi  text not null,
  bilgi     bytea not null
);
create table if not exists sirket.tb_stok_resim (
  stok_kodu  text not null references sirket.tb_stoksabit on delete cascade,
  sira       smallint not null default 1,
  resim_id   integer not null references sirket.tb_resim,
  primary key (stok_kodu, sira)
);

-- Complementary product groups.
create table if not exists sirket.tb_tamamlayici_urun (
  tamamlayici_id  integer generated by default as identity primary key,
  aciklama        text not null check (btrim(aciklama) <> '')
);
create table if not exists sirket.tb_tamamlayici_urundetay (
  tamamlayici_id  integer not null references sirket.tb_tamamlayici_urun on delete cascade,
  stok_kodu       varchar(35) not null references sirket.tb_stoksabit on delete cascade,
  primary key (tamamlayici_id, stok_kodu)
);
create index if not exists tb_tamamlayici_urundetay_stok on sirket.tb_tamamlayici_urundetay (stok_kodu);

-- What a customer bought per product and calendar year (filled from the ERP's sales).
create table if not exists sirket.tb_cari_alim (
  cari_kodu  text not null references sirket.tb_carisabit on delete cascade,
  stok_kodu  text not null references sirket.tb_stoksabit on delete cascade,
  yil        integer not null,
  miktar     numeric(18,4) not null default 0,
  son_tarih  date not null,
  primary key (cari_kodu, stok_kodu, yil)
);

-- Non-secret catalogue data the client reads directly.
grant select on sirket.tb_tamamlayici_urun, sirket.tb_tamamlayici_urundetay to bayi_client;
