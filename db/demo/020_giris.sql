-- Demo logins beyond the base data: customers with several terminals, a locked customer and
-- representative, a customer whose definitions are incomplete, the representatives' ERP user
-- names, and the customers' rights in the program.
-- Every demo password is "1234" (see logins.sql).
\set ON_ERROR_STOP 1
set search_path = sirket, public;

create temp table demo_sifre2 as select crypt(upper(md5('1234')), gen_salt('bf', 8)) as ozet;

-- ERP user names of the representatives and staff (their ERP passwords are not demo data).
update tb_plasiyer set netsisadi = 'NTS' || plasiyer_kodu where netsisadi = '';

-- A representative whose account is locked.
insert into tb_plasiyer (plasiyer_kodu, plasiyer_giris_kodu, plasiyer_adi, sifre, kullanici_tipi,
                         kilitli, ceptel, email)
select 'P06', 'P06', 'Volkan Arslan', ozet, 1, true, '0532 410 11 06', 'p06@anadolu-oto.example'
from demo_sifre2
on conflict do nothing;

-- The first customers work on three terminals (one password each).
update tb_carisabit set sifre2 = (select ozet from demo_sifre2), sifre3 = (select ozet from demo_sifre2)
where cari_kod in ('C00001', 'C00002', 'C00003') and sifre2 is null;

insert into tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, email, cari_durumu, grubu,
                          kosul_kodu, plasiyer_kodu, kilitli, sifre1, sifre3)
select v.kod, v.isim, v.adres, v.il, v.ilce, v.tel, v.mail, '', 'BAYİ', v.kosul, v.pls, v.kilitli,
       case when v.t1 then s.ozet end, case when v.t3 then s.ozet end
from demo_sifre2 s, (values
  -- no condition code yet: the login answers "definitions incomplete"
  ('C90001', 'Yeni Açılış Oto Yedek Parça', 'Sanayi Sitesi No:12', 'Sakarya', 'Merkez',
   '0264 555 10 01', 'yeni@example.com.tr', null, 'P01', false, true, false),
  -- locked by the distributor
  ('C90002', 'Kapalı Hesap Otomotiv', 'Oto Sanayi No:7', 'Bolu', 'Merkez',
   '0374 555 10 02', 'kapali@example.com.tr', 'K1', 'P02', true, true, false),
  -- works on terminal 3 only
  ('C90003', 'Üçüncü Terminal Oto Elektrik', 'Gazi Bulvarı No:33', 'Manisa', 'Merkez',
   '0236 555 10 03', 'terminal3@example.com.tr', 'K2', 'P04', false, false, true)
) v(kod, isim, adres, il, ilce, tel, mail, kosul, pls, kilitli, t1, t3)
on conflict do nothing;

-- Rights: every customer has a row; some are restricted.
insert into tb_cari_yetki (cari_kod, terminal_no, siparis_gecme, arama_yapsin, pos_kullanim,
                           yaslandirma_gorme, repxpert_gorme, miktar_gosterme)
select c.cari_kod, null,
       not (c.cari_kod = 'C00002' or n % 20 = 6),    -- may not send orders
       not (c.cari_kod = 'C00003' or n % 25 = 7),    -- may not search
       n % 10 <> 3,                                  -- no virtual POS
       n % 12 <> 5,                                  -- no aging report
       n % 2 = 0,                                    -- brand sales analysis for half of them
       c.cari_kod = 'C00004' or n % 15 = 4           -- stock quantities hidden
from tb_carisabit c
cross join lateral (select coalesce(nullif(regexp_replace(c.cari_kod, '\D', '', 'g'), ''), '0')::bigint as n) k
where c.cari_kod <> 'C00001'
on conflict do nothing;
-- The first customer has every right; on its terminal 2 quantities are hidden.
insert into tb_cari_yetki (cari_kod, terminal_no) values ('C00001', null) on conflict do nothing;
insert into tb_cari_yetki (cari_kod, terminal_no, miktar_gosterme) values ('C00001', 2, true)
on conflict do nothing;
