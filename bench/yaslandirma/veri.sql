-- Aging benchmark data in a database made from the migrations: a region of 300 customers
-- (representative PB, about 40 invoices a year each, paid in weekly payments, a few late
-- and some open) and one customer (B10K) with 10 000 movements (6 500 invoices over five
-- years and 3 500 payments that leave the newest invoices open). Deterministic.
\set ON_ERROR_STOP 1
set search_path = sirket, erp, public;
set jit = off;

create or replace function pg_temp.rnd(k text) returns double precision
language sql immutable as $$ select ('x' || substr(md5(k), 1, 8))::bit(32)::bigint / 4294967296.0 $$;

insert into tb_plasiyer (plasiyer_kodu, plasiyer_giris_kodu, plasiyer_adi, kullanici_tipi)
values ('PB', 'PB', 'Bölge Plasiyeri', 1), ('MB', 'MB', 'Merkez', 2) on conflict do nothing;
insert into tb_carisabit (cari_kod, cari_isim, il, ilce, plasiyer_kodu)
select 'R' || lpad(i::text, 3, '0'), 'Bölge Müşterisi ' || i, 'İzmir', 'Konak', 'PB' from generate_series(1, 300) i
on conflict do nothing;
insert into tb_carisabit (cari_kod, cari_isim, il, ilce, plasiyer_kodu)
values ('B10K', 'Büyük Hesap', 'İstanbul', 'Kadıköy', 'MB') on conflict do nothing;

delete from erp.tblcahar where cari_kod like 'R%' or cari_kod = 'B10K';

-- Region: an invoice about every ninth day of the last year, due in 30 or 60 days; the
-- customer pays weekly what was due a few weeks before (late payers leave more open).
insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, borc)
select c.kod, current_date - 365 + d, current_date - 365 + d + case when pg_temp.rnd(c.kod || 'v') < 0.5 then 30 else 60 end,
       'F' || c.kod || lpad(d::text, 4, '0'), 'Satış faturası', 'B', round((200 + pg_temp.rnd(c.kod || d) * 9800)::numeric, 2)
from (select 'R' || lpad(i::text, 3, '0') as kod from generate_series(1, 300) i) c
cross join generate_series(0, 364) d
where pg_temp.rnd(c.kod || ':' || d) < 0.11;

insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, alacak)
select c.kod, w.gun, w.gun, 'H' || c.kod || lpad(w.n::text, 3, '0'), 'Havale / EFT', 'E', w.tutar
from (select 'R' || lpad(i::text, 3, '0') as kod, 20 + floor(pg_temp.rnd('gec' || i) * 60)::int as gecikme
      from generate_series(1, 300) i) c
cross join lateral (
  select n, current_date - 365 + n * 7 as gun,
         (select coalesce(sum(h.borc), 0) from erp.tblcahar h
          where h.cari_kod = c.kod and h.vade_tarihi + c.gecikme > current_date - 365 + (n - 1) * 7
            and h.vade_tarihi + c.gecikme <= current_date - 365 + n * 7) as tutar
  from generate_series(1, 52) n
) w
where w.tutar > 0;

-- B10K: 6 500 invoices over five years (about 3.6 a day), 3 500 payments that together pay
-- 90 % of them.
insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, borc)
select 'B10K', current_date - 1825 + (n * 1825 / 6500), current_date - 1825 + (n * 1825 / 6500) + 45,
       'F' || lpad(n::text, 14, '0'), 'Satış faturası', 'B', round((100 + pg_temp.rnd('b' || n) * 4900)::numeric, 2)
from generate_series(1, 6500) n;
insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, alacak)
select 'B10K', current_date - 1825 + (n * 1825 / 3500), current_date - 1825 + (n * 1825 / 3500),
       'H' || lpad(n::text, 13, '0'), 'Havale / EFT', 'E',
       round((select sum(borc) * 0.9 / 3500 from erp.tblcahar where cari_kod = 'B10K' and hareket_turu = 'B'), 2)
from generate_series(1, 3500) n;

analyze erp.tblcahar, sirket.tb_carisabit, sirket.tb_plasiyer;
select 'movements: region ' || (select count(*) from erp.tblcahar where cari_kod like 'R%')
       || ', B10K ' || (select count(*) from erp.tblcahar where cari_kod = 'B10K') as veri;
