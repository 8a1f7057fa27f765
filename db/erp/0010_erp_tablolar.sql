-- The ERP's own tables as the program reads and writes them: account cards, product cards,
-- stock movements and balances, customer and supplier orders, invoices and delivery notes
-- with their extra fields, customer account movements, cheques and notes, pictures and product
-- notes, the per-branch parameters, the ERP users and the document number series.
--
-- Document kinds (FTIRSIP, STHAR_FTIRSIP): '1' sales invoice, '2' purchase or return invoice,
-- '3' sales delivery note, '4' purchase delivery note, '6' customer order, '7' supplier order.
-- Directions (STHAR_GCKOD): 'G' into stock, 'C' out of stock.
-- Column names follow the ERP's; the order lists select TBLSIPATRA.* beside header and
-- product columns, so no name of a line table repeats one of those (TIPI, ACIKLAMA, STOK_ADI,
-- MARKA, BAKIYE, ...).
set client_min_messages = warning;

-- Until now the company schema stood in for the picture and note tables with views.
drop view if exists erp.tblevrak;
drop view if exists erp.tblstokbil;

-- Account cards: customers (CARI_TIP 'A') and suppliers ('S').
create table if not exists erp.tblcasabit (
  cari_kod       text primary key,
  cari_isim      text not null,
  cari_tip       char(1) not null default 'A' check (cari_tip in ('A', 'S')),
  cari_adres     text not null default '',
  cari_il        text not null default '',
  cari_ilce      text not null default '',
  cari_tel       text not null default '',
  vergi_no       text not null default '',
  plasiyer_kodu  text,
  kosulkodu      text,
  vade_gunu      integer not null default 0,
  risk_limiti    numeric(18,2) not null default 0,
  sube_kodu      integer not null default 0,
  kayittarihi    timestamp(0) not null default localtimestamp(0)
);

-- Product cards. GRUP_KODU is the product's brand.
create table if not exists erp.tblstsabit (
  stok_kodu         varchar(35) primary key,
  stok_adi          text not null,
  uretici_kodu      text not null default '',
  grup_kodu         text not null default '',
  kod_1             text not null default '',
  kod_2             text not null default '',
  olcu_br1          text not null default 'ADET',
  kdv_orani         numeric(18,4) not null default 20,
  satis_fiat1       numeric(18,4) not null default 0,
  alis_fiat1        numeric(18,4) not null default 0,
  dov_tip           integer not null default 0,
  dov_satis_fiat    numeric(18,4) not null default 0,
  tedarikci_kodu    text,
  kayittarihi       timestamp(0) not null default localtimestamp(0)
);

-- Extra product fields: KULL1S is the shelf code.
create table if not exists erp.tblstsabitek (
  stok_kodu  varchar(35) primary key references erp.tblstsabit on delete cascade,
  kull1s     text not null default '',
  kull2s     text not null default '',
  kull3s     text not null default ''
);

-- Stock balance per product and warehouse, kept by the stock movements.
create table if not exists erp.tbldepobakiye (
  stok_kodu  varchar(35) not null,
  depo_kodu  integer not null,
  giris_mik  numeric(18,4) not null default 0,
  cikis_mik  numeric(18,4) not null default 0,
  primary key (stok_kodu, depo_kodu)
);

-- Per-branch parameters; C_YEDEK16 'E' means the branch prices documents under conditions.
create table if not exists erp.tblsfatuprm (
  sube_kodu   integer primary key,
  sube_adi    text not null default '',
  c_yedek16   char(1)
);

-- The ERP's users, who open a company through the kernel; the password is kept as a salted
-- slow hash.
create table if not exists erp.tblkullanici (
  kullanici_adi  text primary key,
  sifre_ozet     text not null,
  aktif          boolean not null default true
);

-- The last number handed out per document type and series.
create table if not exists erp.tblbelgeno (
  belge_tipi  integer not null,
  seri        text not null,
  son_no      bigint not null default 0,
  primary key (belge_tipi, seri)
);

-- Order headers ('6' customer orders, '7' supplier orders). ACIKLAMA of a customer order that
-- came from the program is the program's order number (the order reference). TIPI 1 closed,
-- 2 open, 3 miscellaneous; UPDATE_KODU 'Y' marks an order the ERP no longer delivers.
create table if not exists erp.tblsipamas (
  sube_kodu       integer not null default 0,
  ftirsip         char(1) not null check (ftirsip in ('6', '7')),
  fatirs_no       varchar(15) not null check (fatirs_no <> ''),
  cari_kodu       text not null,
  tarih           date not null,
  tipi            integer not null default 2,
  bruttutar       numeric(18,2) not null default 0,
  sat_iskt        numeric(18,2) not null default 0,
  mfaz_iskt       numeric(18,2) not null default 0,
  gen_isk1t       numeric(18,2) not null default 0,
  gen_isk2t       numeric(18,2) not null default 0,
  gen_isk3t       numeric(18,2) not null default 0,
  gen_isk1o       numeric(18,4) not null default 0,
  gen_isk2o       numeric(18,4) not null default 0,
  gen_isk3o       numeric(18,4) not null default 0,
  kdv             numeric(18,2) not null default 0,
  fat_altm1       numeric(18,2) not null default 0,   -- freight
  fat_altm2       numeric(18,2) not null default 0,
  geneltoplam     numeric(18,2) not null default 0,
  aciklama        text not null default '',
  kod1            text not null default '',
  kod2            text not null default '',
  odemegunu       integer not null default 0,
  odemetarihi     date,
  siparis_test    date,                               -- delivery date
  fiyattarihi     timestamp(0),
  doviztarihi     timestamp(0),
  kdv_dahilmi     boolean not null default false,
  fatkalem_adedi  integer not null default 0,
  toplam_mik      numeric(18,4) not null default 0,
  pla_kodu        text,
  kosulkodu       text,
  proje_kodu      text,
  update_kodu     char(1),
  kayittarihi     timestamp(0) not null default localtimestamp(0),
  kayityapankul   text not null default ''
);
-- A number belongs to one customer order; supplier orders carry the supplier's numbers.
create unique index if not exists tblsipamas_no on erp.tblsipamas
  (ftirsip, fatirs_no, (case when ftirsip = '7' then cari_kodu else '' end));
create index if not exists tblsipamas_no_onek on erp.tblsipamas (ftirsip, fatirs_no text_pattern_ops);
create index if not exists tblsipamas_cari on erp.tblsipamas (cari_kodu, tarih);
-- One ERP order per program order: a transfer retried after a crash finds the first one.
create unique index if not exists tblsipamas_referans on erp.tblsipamas (aciklama)
  where ftirsip = '6' and aciklama <> '';

-- Order lines. STHAR_ACIKLAMA is the customer (the header's CARI_KODU), STHAR_CARIKOD the
-- delivery customer; FIRMA_DOVTUT is the quantity delivered so far and FIRMA_DOVMAL the free
-- goods delivered; STHAR_HTUR 'H' open, 'K' closed (YEDEK17 the closing time). Discount 1 is
-- kept as the ERP keeps it, divided by 100 000 (STHAR_SATISK); discounts 2 to 6 in percent.
create table if not exists erp.tblsipatra (
  inckeyno        integer generated by default as identity primary key,
  sube_kodu       integer not null default 0,
  stok_kodu       varchar(35) not null,
  fisno           varchar(15) not null,
  stra_sipkont    integer not null,
  sthar_ftirsip   char(1) not null check (sthar_ftirsip in ('6', '7')),
  sthar_gckod     char(1) not null check (sthar_gckod in ('G', 'C')),
  sthar_htur      char(1) not null default 'H' check (sthar_htur in ('H', 'K')),
  sthar_tarih     date not null,
  sthar_testar    date,
  sthar_gcmik     numeric(18,4) not null,
  sthar_gcmik2    numeric(18,4) not null default 0,
  olcubr          text not null default 'ADET',
  sthar_bf        numeric(18,4) not null default 0,
  sthar_nf        numeric(18,4) not null default 0,
  liste_fiat      numeric(18,4) not null default 0,
  sthar_kdv       numeric(18,4) not null default 0,
  sthar_satisk    numeric(24,12) not null default 0,
  sthar_satisk2   numeric(18,4) not null default 0,
  stra_satisk3    numeric(18,4) not null default 0,
  stra_satisk4    numeric(18,4) not null default 0,
  stra_satisk5    numeric(18,4) not null default 0,
  stra_satisk6    numeric(18,4) not null default 0,
  sthar_malfisk   numeric(18,4) not null default 0,
  stra_bruttutar  numeric(18,2) not null default 0,
  stra_nettutar   numeric(18,2) not null default 0,
  stra_kdvtutar   numeric(18,2) not null default 0,
  sthar_dovtip    integer not null default 0,
  sthar_dovfiat   numeric(18,4) not null default 0,
  depo_kodu       integer not null default 1,
  sthar_aciklama  text not null,
  sthar_carikod   text not null,
  sthar_odegun    integer not null default 0,
  vade_tarihi     date,
  kosulkodu       text,
  plasiyer_kodu   text,
  proje_kodu      text,
  ekalan1         text,
  firma_dovtut    numeric(18,4) not null default 0,
  firma_dovmal    numeric(18,4) not null default 0,
  kkmalf          numeric(18,4) not null default 0,
  l_yedek9        integer not null default 0,
  c_yedek6        char(1),
  yedek17         timestamp(0)
);
create index if not exists tblsipatra_fis on erp.tblsipatra (fisno, stra_sipkont);
create index if not exists tblsipatra_stok on erp.tblsipatra (stok_kodu) where sthar_htur = 'H';
create index if not exists tblsipatra_cari on erp.tblsipatra (sthar_aciklama, sthar_carikod) where sthar_htur = 'H';

-- Invoice and delivery-note headers ('1' to '4'). TIPI 1 closed, 2 open, 3 miscellaneous,
-- 4 return, 5 waste return.
create table if not exists erp.tblfatuirs (
  sube_kodu       integer not null default 0,
  ftirsip         char(1) not null check (ftirsip in ('1', '2', '3', '4')),
  fatirs_no       varchar(15) not null check (fatirs_no <> ''),
  cari_kodu       text not null,
  tarih           date not null,
  tipi            integer not null default 2,
  bruttutar       numeric(18,2) not null default 0,
  sat_iskt        numeric(18,2) not null default 0,
  mfaz_iskt       numeric(18,2) not null default 0,
  gen_isk1t       numeric(18,2) not null default 0,
  gen_isk2t       numeric(18,2) not null default 0,
  gen_isk3t       numeric(18,2) not null default 0,
  gen_isk1o       numeric(18,4) not null default 0,
  gen_isk2o       numeric(18,4) not null default 0,
  gen_isk3o       numeric(18,4) not null default 0,
  kdv             numeric(18,2) not null default 0,
  fat_altm1       numeric(18,2) not null default 0,
  fat_altm2       numeric(18,2) not null default 0,
  geneltoplam     numeric(18,2) not null default 0,
  aciklama        text not null default '',
  kod1            text not null default '',
  kod2            text not null default '',
  odemegunu       integer not null default 0,
  odemetarihi     date,
  siparis_test    date,
  fiyattarihi     timestamp(0),
  doviztarihi     timestamp(0),
  kdv_dahilmi     boolean not null default false,
  fatkalem_adedi  integer not null default 0,
  toplam_mik      numeric(18,4) not null default 0,
  pla_kodu        text,
  kosulkodu       text,
  proje_kodu      text,
  irsaliye_no     varchar(15),                        -- the delivery note an invoice was made from
  irsaliye_tarih  date,
  ebelge_uuid     text,                               -- electronic invoice
  ebelge_tip      text,
  kargo_no        text,                               -- shipment tracking number
  kayittarihi     timestamp(0) not null default localtimestamp(0),
  kayityapankul   text not null default ''
);
create unique index if not exists tblfatuirs_no on erp.tblfatuirs
  (ftirsip, fatirs_no, (case when ftirsip in ('2', '4') then cari_kodu else '' end));
create index if not exists tblfatuirs_no_onek on erp.tblfatuirs (ftirsip, fatirs_no text_pattern_ops);
create index if not exists tblfatuirs_cari on erp.tblfatuirs (cari_kodu, tarih);

-- Extra header fields of orders ('6', '7'), invoices and delivery notes ('1' to '4').
create table if not exists erp.tblfatuek (
  sube_kodu  integer not null default 0,
  fkod       char(1) not null,
  fatirsno   varchar(15) not null,
  ckod       text not null,
  acik1 varchar(100), acik2 varchar(100), acik3 varchar(100), acik4 varchar(100),
  acik5 varchar(100), acik6 varchar(100), acik7 varchar(100), acik8 varchar(100),
  acik9 varchar(100), acik10 varchar(100), acik11 varchar(100), acik12 varchar(100),
  acik13 varchar(100), acik14 varchar(100), acik15 varchar(100), acik16 varchar(100),
  primary key (fkod, fatirsno, ckod)
);
create index if not exists tblfatuek_cari on erp.tblfatuek (ckod);

-- Stock movements: invoice and delivery-note lines, opening balances and count corrections.
-- STHAR_HTUR 'H' a document line, 'A' an opening balance, 'D' a count correction;
-- STHAR_BGTIP 'F' invoice, 'I' delivery note, 'A' other. A delivery line made from an order
-- carries the order number (STHAR_SIPNUM) and line (STRA_SIPKONT); STHAR_SIP_TURU 'K' once the
-- order line is closed.
create table if not exists erp.tblsthar (
  inckeyno        integer generated by default as identity primary key,
  sube_kodu       integer not null default 0,
  stok_kodu       varchar(35) not null,
  fisno           varchar(15) not null,
  sthar_ftirsip   char(1),
  sthar_bgtip     char(1) not null default 'F',
  sthar_gckod     char(1) not null check (sthar_gckod in ('G', 'C')),
  sthar_htur      char(1) not null default 'H',
  sthar_tarih     date not null,
  sthar_gcmik     numeric(18,4) not null,
  sthar_gcmik2    numeric(18,4) not null default 0,
  olcubr          text not null default 'ADET',
  sthar_bf        numeric(18,4) not null default 0,
  sthar_nf        numeric(18,4) not null default 0,
  liste_fiat      numeric(18,4) not null default 0,
  sthar_kdv       numeric(18,4) not null default 0,
  sthar_satisk    numeric(24,12) not null default 0,
  sthar_satisk2   numeric(18,4) not null default 0,
  stra_satisk3    numeric(18,4) not null default 0,
  stra_satisk4    numeric(18,4) not null default 0,
  stra_satisk5    numeric(18,4) not null default 0,
  stra_satisk6    numeric(18,4) not null default 0,
  sthar_malfisk   numeric(18,4) not null default 0,
  stra_bruttutar  numeric(18,2) not null default 0,
  stra_nettutar   numeric(18,2) not null default 0,
  stra_kdvtutar   numeric(18,2) not null default 0,
  sthar_dovtip    integer not null default 0,
  sthar_dovfiat   numeric(18,4) not null default 0,
  depo_kodu       integer not null default 1,
  sthar_aciklama  text,
  sthar_carikod   text,
  sthar_odegun    integer not null default 0,
  vade_tarihi     date,
  plasiyer_kodu   text,
  kosulkodu       text,
  proje_kodu      text,
  irsaliye_no     varchar(15),
  irsaliye_tarih  date,
  sthar_sipnum    varchar(15),
  stra_sipkont    integer,
  sthar_sip_turu  char(1),
  ekalan          text,
  ekalan1         text,
  s_yedek1        text,
  s_yedek2        text,                               -- distributor code
  kayittarihi     timestamp(0) not null default localtimestamp(0)
);
create index if not exists tblsthar_stok on erp.tblsthar (stok_kodu, sthar_tarih);
create index if not exists tblsthar_fis on erp.tblsthar (fisno, sthar_carikod);
create index if not exists tblsthar_siparis on erp.tblsthar (sthar_sipnum, stok_kodu, stra_sipkont)
  where sthar_sipnum is not null;
create index if not exists tblsthar_cari on erp.tblsthar (sthar_carikod, sthar_tarih);

-- Customer account movements. HAREKET_TURU: 'A' opening balance, 'B' sales invoice, 'C'
-- return invoice, 'D' cash, 'E' bank transfer, 'F' credit card, 'G' cheque received,
-- 'H' note received, 'I' a cheque or note returned unpaid. B and C movements name their
-- invoice (BELGE_NO, FTIRSIP).
create table if not exists erp.tblcahar (
  inckeyno       integer generated by default as identity primary key,
  sube_kodu      integer not null default 0,
  cari_kod       text not null,
  tarih          date not null,
  vade_tarihi    date,
  belge_no       varchar(15) not null default '',
  ftirsip        char(1),
  aciklama       text not null default '',
  hareket_turu   char(1) not null check (hareket_turu in ('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I')),
  borc           numeric(18,2) not null default 0 check (borc >= 0),
  alacak         numeric(18,2) not null default 0 check (alacak >= 0),
  plasiyer_kodu  text,
  doviz_tipi     integer not null default 0,
  doviz_tutar    numeric(18,2) not null default 0,
  ebelge_uuid    text,
  ebelge_tip     text,
  kargo_no       text,
  kayittarihi    timestamp(0) not null default localtimestamp(0)
);
create index if not exists tblcahar_cari on erp.tblcahar (cari_kod, tarih);
create index if not exists tblcahar_belge on erp.tblcahar (belge_no);

-- Cheques and notes taken from customers. DURUM 'P' in the portfolio, 'C' endorsed to
-- CIRO_ISIM, 'T' collected, 'K' returned unpaid.
create table if not exists erp.tblceksenet (
  inckeyno      integer generated by default as identity primary key,
  sube_kodu     integer not null default 0,
  evrak_tipi    text not null check (evrak_tipi in ('Çek', 'Senet')),
  evrakno       text not null,
  serino        text not null default '',
  cari_kod      text not null,
  tarih         date not null,
  vadetarih     date not null,
  tutar         numeric(18,2) not null check (tutar > 0),
  asil_borclu   text not null default '',
  evrak_bilgi   text not null default '',
  durum         char(1) not null default 'P' check (durum in ('P', 'C', 'T', 'K')),
  ciro_tarih    date,
  ciro_isim     text,
  belge_no      varchar(15) not null default '',
  unique (evrak_tipi, evrakno)
);
create index if not exists tblceksenet_cari on erp.tblceksenet (cari_kod, vadetarih);
create index if not exists tblceksenet_vade on erp.tblceksenet (vadetarih) where durum = 'P';

-- Documents attached to products: pictures (KOD is the stock code).
create table if not exists erp.tblevrak (
  inckeyno  integer generated by default as identity primary key,
  kod       varchar(35) not null,
  sira      integer not null default 1,
  dosyaadi  text not null,
  bilgi     bytea not null,
  unique (kod, sira)
);

-- Product notes.
create table if not exists erp.tblstokbil (
  stok_kodu  varchar(35) primary key,
  bilgi      text not null
);

-- Owner and the kernel's role. The client's rights and row rules are in the object files of
-- db/erp/objects/20_erisim.
revoke all on erp.tblcasabit, erp.tblstsabit, erp.tblstsabitek, erp.tbldepobakiye, erp.tblsfatuprm,
  erp.tblkullanici, erp.tblbelgeno, erp.tblsipamas, erp.tblsipatra, erp.tblfatuirs, erp.tblfatuek,
  erp.tblsthar, erp.tblcahar, erp.tblceksenet, erp.tblevrak, erp.tblstokbil from public;
grant select on erp.tblcasabit, erp.tblstsabit, erp.tblstsabitek, erp.tbldepobakiye, erp.tblsfatuprm,
  erp.tblsipamas, erp.tblsipatra, erp.tblfatuirs, erp.tblfatuek, erp.tblsthar, erp.tblcahar,
  erp.tblceksenet, erp.tblevrak, erp.tblstokbil to bayi_erp;
-- The kernel writes orders, delivery notes and their numbers.
grant insert, update on erp.tblsipamas, erp.tblsipatra, erp.tblfatuirs, erp.tblfatuek, erp.tblsthar,
  erp.tblbelgeno to bayi_erp;
grant select on erp.tblbelgeno to bayi_erp;

-- Row rules for the tables the client reads; their policies live in the object files.
alter table erp.tblsipamas enable row level security;
alter table erp.tblsipatra enable row level security;
alter table erp.tblfatuirs enable row level security;
alter table erp.tblfatuek enable row level security;
alter table erp.tblcahar enable row level security;
alter table erp.tblevrak enable row level security;
alter table erp.tblstokbil enable row level security;
