-- Master data: representatives and staff, customers, price conditions, products with their
-- suppliers, vehicles, categories and OEM codes, and the company settings row.
-- Later migrations add the columns their own features read.

create table if not exists sirket.tb_plasiyer (
  plasiyer_kodu        text primary key,
  plasiyer_giris_kodu  text not null unique,
  plasiyer_adi         text not null,
  sifre                text,                 -- salted slow hash of the client's MD5 digest
  kullanici_tipi       integer not null default 1 check (kullanici_tipi in (1, 2)),
  aktif                boolean not null default true,
  kilitli              boolean not null default false,
  netsisadi            text not null default '',
  netsisfifre          text not null default '',
  isk_isactive         boolean not null default false,
  iskkisit_isactive    boolean not null default false,
  siparis_message      boolean not null default false,
  pos_message          boolean not null default false,
  isozelfiyat          boolean not null default false,
  iadeyetki            text not null default '',
  byedek               boolean not null default false,
  fyedek               double precision not null default 0,
  syedek               text not null default '',
  ceptel               text not null default '',
  email                text not null default ''
);

-- The customers a representative may serve: the representatives whose customers he may
-- serve. No row means no restriction.
create table if not exists sirket.tb_plasiyer_kisit (
  plasiyer_kodu          text not null references sirket.tb_plasiyer on delete cascade,
  izinli_plasiyer_kodu   text not null,
  primary key (plasiyer_kodu, izinli_plasiyer_kodu)
);

-- Price conditions: a condition code gives the seven cascaded discount rates.
create table if not exists sirket.tb_kosul (
  kosul_kodu  text primary key,
  aciklama    text not null default '',
  isk1 numeric(18,4) not null default 0, isk2 numeric(18,4) not null default 0,
  isk3 numeric(18,4) not null default 0, isk4 numeric(18,4) not null default 0,
  isk5 numeric(18,4) not null default 0, isk6 numeric(18,4) not null default 0,
  isk7 numeric(18,4) not null default 0
);

create table if not exists sirket.tb_carisabit (
  cari_kod        text primary key,
  cari_isim       text not null,
  adres1          text not null default '',
  il              text not null default '',
  ilce            text not null default '',
  tel1            text not null default '',
  email           text not null default '',
  vergi_no        text not null default '',
  cari_durumu     text not null default '',   -- "B" invoices locked, "C" everything locked
  aynicari        text not null default '',   -- group code shared by one firm's accounts
  grubu           text not null default '',
  is_kargolimit   boolean not null default false,
  kosul_kodu      text references sirket.tb_kosul,
  plasiyer_kodu   text references sirket.tb_plasiyer,
  caricarpan      numeric(18,4) not null default 1,
  aktif           boolean not null default true,
  kilitli         boolean not null default false,
  iadeyetki       text not null default '',
  byedek          boolean not null default false,
  fyedek          double precision not null default 0,
  syedek          text not null default '',
  sifre1 text, sifre2 text, sifre3 text, sifre4 text, sifre5 text, sifre6 text,
  sifre7 text, sifre8 text, sifre9 text, sifre10 text, sifre11 text, sifre12 text
);
create index if not exists tb_carisabit_plasiyer on sirket.tb_carisabit (plasiyer_kodu);
create index if not exists tb_carisabit_aynicari on sirket.tb_carisabit (aynicari) where aynicari <> '';

-- Suppliers (the product's brand as the price list shows it).
create table if not exists sirket.tb_marka (
  marka  text primary key,
  ulke   text not null default ''
);

create table if not exists sirket.tb_arac_marka (
  id     integer primary key,
  marka  text not null unique
);

create table if not exists sirket.tb_arac_model (
  id             integer primary key,
  arac_marka_id  integer not null references sirket.tb_arac_marka,
  model          text not null,
  yil_bas        integer,
  yil_bit        integer,
  unique (arac_marka_id, model)
);

-- Categories in three levels: main category, sub-category, sub-category 2.
create table if not exists sirket.tb_kategori (
  id      integer primary key,
  ust_id  integer references sirket.tb_kategori,
  seviye  integer not null check (seviye between 1 and 3),
  ad      text not null
);
create index if not exists tb_kategori_ust on sirket.tb_kategori (ust_id);

create table if not exists sirket.tb_stoksabit (
  stok_kodu        text primary key,
  stok_adi         text not null,
  uretici_kodu     text not null default '',
  marka            text references sirket.tb_marka,
  grup_kodu        text not null default '',
  kod_1            text not null default '',
  kod_2            text not null default '',
  kategori_id      integer references sirket.tb_kategori,   -- the deepest level known
  birim            text not null default 'ADET',
  kdv_orani        numeric(18,4) not null default 20,
  liste_fiyati     numeric(18,4) not null default 0,
  doviz_tipi       integer not null default 0,               -- 0 TL, 1 USD, 2 EUR
  doviz_fiyati     numeric(18,4) not null default 0,
  alis_fiat1       numeric(18,4) not null default 0,
  min_siparis      numeric(18,4) not null default 1,
  koli_miktari     numeric(18,4) not null default 0,
  rafkodu          text not null default '',
  muadilid         integer,
  onceki_kod       text not null default '',
  stok_not         text not null default '',
  yeni             boolean not null default false,
  yedek_parca      boolean not null default true,
  aktif            boolean not null default true,
  kayit_tarihi     date not null default current_date
);
create index if not exists tb_stoksabit_marka on sirket.tb_stoksabit (marka);
create index if not exists tb_stoksabit_kategori on sirket.tb_stoksabit (kategori_id);
create index if not exists tb_stoksabit_muadil on sirket.tb_stoksabit (muadilid) where muadilid is not null;

create table if not exists sirket.tb_stok_arac (
  stok_kodu      text not null references sirket.tb_stoksabit on delete cascade,
  arac_model_id  integer not null references sirket.tb_arac_model,
  primary key (stok_kodu, arac_model_id)
);
create index if not exists tb_stok_arac_model on sirket.tb_stok_arac (arac_model_id);

create table if not exists sirket.tb_stok_oem (
  stok_kodu  text not null references sirket.tb_stoksabit on delete cascade,
  oem_kodu   text not null,
  primary key (stok_kodu, oem_kodu)
);

-- The company settings: one row. Later migrations add the columns of their features.
create table if not exists sirket.tb_ayarlar (
  id          integer primary key default 1 check (id = 1),
  prg_baslik  text not null default '',
  versiyon    text not null default '',
  coklucari   text not null default 'H'
);
