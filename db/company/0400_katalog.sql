set client_min_messages = warning;
-- The product catalogue around the search: warehouses and balances, product flags, campaigns,
-- pictures, complementary groups, purchase history, and the normalised search columns with
-- their indexes.

-- Search text and codes are compared upper-cased the Turkish way and folded to plain Latin
-- letters, so that "balatasi", "BALATASI" and "Balatası" are one word.
create or replace function sirket.af_arama_normal(p text) returns text
language sql immutable parallel safe
as $$ select translate(sirket.af_buyuk(p), 'ÇĞİÖŞÜÂÎÛ', 'CGIOSUAIU') $$;

-- A code as the search compares it: folded as above, spaces, dots, dashes, slashes and
-- underscores left out.
create or replace function sirket.af_arama_kod(p text) returns text
language sql immutable parallel safe
as $$ select regexp_replace(sirket.af_arama_normal(p), '[\s.\-/_]+', '', 'g') $$;

-- Text made literal for LIKE (backslash is the escape character).
create or replace function sirket.af_like_kacis(p text) returns text
language sql immutable parallel safe
as $$ select replace(replace(replace(p, '\', '\\'), '%', '\%'), '_', '\_') $$;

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
-- normalised, in one narrow table with one trigram index, kept up to date by triggers.
create or replace function sirket.af_stok_arama_metni(p_ad text, p_kod text, p_uretici text, p_oem_metni text)
returns text
language sql immutable parallel safe
as $$
  select sirket.af_arama_normal(p_ad) || ' | ' || sirket.af_arama_kod(p_kod) || ' | '
         || sirket.af_arama_kod(p_uretici) || coalesce(' | ' || p_oem_metni, '')
$$;

-- No foreign key: the triggers below keep it in step, and bulk loads stay fast.
create table if not exists sirket.tb_stok_arama (
  stok_kodu  text primary key,
  metin      text not null
);

-- Writes the search text of the given products afresh.
create or replace function sirket.af_stok_arama_yaz(p_kodlar text[]) returns void
language sql volatile
as $$
  with k as (select distinct unnest(p_kodlar) as stok_kodu)
  insert into sirket.tb_stok_arama (stok_kodu, metin)
  select s.stok_kodu, sirket.af_stok_arama_metni(s.stok_adi, s.stok_kodu, s.uretici_kodu, o.metin)
  from k
  join sirket.tb_stoksabit s on s.stok_kodu = k.stok_kodu
  left join (select x.stok_kodu, string_agg(sirket.af_arama_kod(x.oem_kodu), ' | ' order by x.oem_kodu) as metin
             from sirket.tb_stok_oem x join k on k.stok_kodu = x.stok_kodu
             group by x.stok_kodu) o on o.stok_kodu = s.stok_kodu
  on conflict (stok_kodu) do update set metin = excluded.metin
  where sirket.tb_stok_arama.metin is distinct from excluded.metin
$$;

-- The same for bulk loads: hash joins instead of one index look-up per product.
create or replace function sirket.af_stok_arama_yaz_toplu(p_kodlar text[]) returns void
language sql volatile set enable_nestloop = off
as $$ select sirket.af_stok_arama_yaz(p_kodlar) $$;

-- The trigram index of the search text.
create or replace function sirket.af_stok_arama_indeks() returns void
language plpgsql volatile set maintenance_work_mem = '512MB'
as $$
begin
  create index if not exists tb_stok_arama_metin on sirket.tb_stok_arama using gin (metin public.gin_trgm_ops);
end $$;

-- Writes the search text of the given products afresh. A bulk load (more than 100 000
-- products in one statement) writes without the trigram index and builds it once after:
-- much faster than keeping it up row by row, at the price of holding the search until the
-- load commits.
create or replace function sirket.af_stok_arama_yenile(p_kodlar text[]) returns void
language plpgsql volatile
as $$
begin
  if cardinality(p_kodlar) > 100000 then
    drop index if exists sirket.tb_stok_arama_metin;
    perform sirket.af_stok_arama_yaz_toplu(p_kodlar);
    perform sirket.af_stok_arama_indeks();
  elsif cardinality(p_kodlar) > 5000 then
    perform sirket.af_stok_arama_yaz_toplu(p_kodlar);
  elsif cardinality(p_kodlar) > 0 then
    perform sirket.af_stok_arama_yaz(p_kodlar);
  end if;
end $$;

create or replace function sirket.af_stok_arama_stok_tetik() returns trigger
language plpgsql security definer set search_path = sirket, public, pg_catalog
as $$
begin
  if tg_op = 'INSERT' then
    perform sirket.af_stok_arama_yenile(array(select n.stok_kodu from yeni n));
  elsif tg_op = 'DELETE' then
    delete from sirket.tb_stok_arama a where a.stok_kodu in (select o.stok_kodu from eski o);
  else
    delete from sirket.tb_stok_arama a
    where a.stok_kodu in (select o.stok_kodu from eski o except select n.stok_kodu from yeni n);
    perform sirket.af_stok_arama_yenile(array(
      select n.stok_kodu from yeni n left join eski o on o.stok_kodu = n.stok_kodu
      where o.stok_kodu is null or (o.stok_adi, o.uretici_kodu) is distinct from (n.stok_adi, n.uretici_kodu)));
  end if;
  return null;
end $$;

create or replace function sirket.af_stok_arama_oem_tetik() returns trigger
language plpgsql security definer set search_path = sirket, public, pg_catalog
as $$
begin
  if tg_op = 'INSERT' then
    perform sirket.af_stok_arama_yenile(array(select distinct stok_kodu from yeni));
  elsif tg_op = 'DELETE' then
    perform sirket.af_stok_arama_yenile(array(select distinct stok_kodu from eski));
  else
    perform sirket.af_stok_arama_yenile(array(select stok_kodu from yeni union select stok_kodu from eski));
  end if;
  return null;
end $$;

create or replace trigger tb_stoksabit_arama_ekle after insert on sirket.tb_stoksabit
  referencing new table as yeni for each statement execute function sirket.af_stok_arama_stok_tetik();
create or replace trigger tb_stoksabit_arama_degis after update on sirket.tb_stoksabit
  referencing old table as eski new table as yeni for each statement execute function sirket.af_stok_arama_stok_tetik();
create or replace trigger tb_stoksabit_arama_sil after delete on sirket.tb_stoksabit
  referencing old table as eski for each statement execute function sirket.af_stok_arama_stok_tetik();
create or replace trigger tb_stok_oem_arama_ekle after insert on sirket.tb_stok_oem
  referencing new table as yeni for each statement execute function sirket.af_stok_arama_oem_tetik();
create or replace trigger tb_stok_oem_arama_degis after update on sirket.tb_stok_oem
  referencing old table as eski new table as yeni for each statement execute function sirket.af_stok_arama_oem_tetik();
create or replace trigger tb_stok_oem_arama_sil after delete on sirket.tb_stok_oem
  referencing old table as eski for each statement execute function sirket.af_stok_arama_oem_tetik();

-- Products that were there before this migration, then the index.
select sirket.af_stok_arama_yenile(array(select stok_kodu from sirket.tb_stoksabit));
select sirket.af_stok_arama_indeks();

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
create or replace view sirket.vw_tamamlayici_grupstok as
  select u.tamamlayici_id, u.aciklama, d.stok_kodu
  from sirket.tb_tamamlayici_urun u
  join sirket.tb_tamamlayici_urundetay d on d.tamamlayici_id = u.tamamlayici_id;

-- What a customer bought per product and calendar year (filled from the ERP's sales).
create table if not exists sirket.tb_cari_alim (
  cari_kodu  text not null references sirket.tb_carisabit on delete cascade,
  stok_kodu  text not null references sirket.tb_stoksabit on delete cascade,
  yil        integer not null,
  miktar     numeric(18,4) not null default 0,
  son_tarih  date not null,
  primary key (cari_kodu, stok_kodu, yil)
);

-- The ERP's picture and note tables as the client reads them: only a logged-in session
-- sees rows. Where the ERP stand-in already has them as tables, those are kept.
do $$
begin
  if to_regclass('erp.tblevrak') is null
     or exists (select 1 from pg_views where schemaname = 'erp' and viewname = 'tblevrak') then
    create or replace view erp.tblevrak as
      select sr.stok_kodu as kod, sr.sira, r.dosyaadi, r.bilgi
      from sirket.tb_stok_resim sr
      join sirket.tb_resim r on r.resim_id = sr.resim_id
      where exists (select 1 from sirket.af_oturum());
    grant select on erp.tblevrak to bayi_client;
  end if;
  if to_regclass('erp.tblstokbil') is null
     or exists (select 1 from pg_views where schemaname = 'erp' and viewname = 'tblstokbil') then
    create or replace view erp.tblstokbil as
      select s.stok_kodu, s.stok_not as bilgi
      from sirket.tb_stoksabit s
      where s.stok_not <> '' and exists (select 1 from sirket.af_oturum());
    grant select on erp.tblstokbil to bayi_client;
  end if;
end $$;

-- Categories with their search codes: the path of ids, each followed by a dot ("3.",
-- "3.109.", "3.109.1025."), so that a code followed by "%" finds the category and
-- everything below it.
create or replace function sirket.af_kategori_agaci()
returns table (id integer, kod text, seviye integer, ad text, ana_id integer)
language sql stable
as $$
  with recursive agac as (
    select k.id, k.id || '.' as kod, k.seviye, k.ad, k.id as ana_id
    from sirket.tb_kategori k where k.ust_id is null
    union all
    select k.id, a.kod || k.id || '.', k.seviye, k.ad, a.ana_id
    from sirket.tb_kategori k join agac a on k.ust_id = a.id
  )
  select id, kod, seviye, ad, ana_id from agac
$$;

-- Non-secret catalogue data the client reads directly.
grant select on sirket.tb_tamamlayici_urun, sirket.tb_tamamlayici_urundetay,
  sirket.vw_tamamlayici_grupstok to bayi_client;
