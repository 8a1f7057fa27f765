-- The benchmark's customer: BENCH01 with 30 movements last year (carried over) and N movements
-- this year (psql variable adet): sales invoices, returns, payments and cheques, descriptions
-- with Turkish letters, every 50th long enough to wrap in the printed statement.
\set ON_ERROR_STOP 1
set search_path = sirket, erp, public;
insert into tb_ayarlar (id) values (1) on conflict (id) do nothing;
insert into tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1)
values ('BENCH01', 'Güneş Oto Yedek Parça Çıkma İğdır Şubesi', 'Sanayi Sitesi 4. Blok No: 17', 'İğdır', 'Merkez',
        '0476 000 00 00')
on conflict (cari_kod) do nothing;
delete from erp.tblcahar where cari_kod = 'BENCH01';
insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, borc, alacak, kayittarihi)
select 'BENCH01', d.gecen + i * 12, d.gecen + i * 12 + 30, 'G' || lpad(i::text, 8, '0'), 'Geçen yıl hareketi', 'B',
       (1000 + i * 17.13)::numeric(18,2), 0, d.gecen + i * 12 + time '10:00'
from (select (date_trunc('year', current_date) - interval '1 year')::date as gecen) d, generate_series(1, 30) i;
insert into erp.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, ftirsip, aciklama, hareket_turu, borc, alacak,
                          ebelge_uuid, ebelge_tip, kayittarihi)
select 'BENCH01', t.tarih, t.tarih + 60, 'F' || lpad(i::text, 14, '0'), case when i % 3 = 1 then null else '1' end,
       (array['Satış faturası - fren balatası, disk', 'Tahsilat makbuzu / nakit', 'İade faturası: şanzıman yağı 75W-90',
              'Çek tahsilatı (Ağustos vadeli)'])[1 + i % 4]
         || case when i % 50 = 0 then ' — ek açıklama: teslimat adresi değişti, kargo ücreti alıcıya ait, ödeme 60 gün vadeli'
                 else '' end,
       case when i % 3 = 1 then 'D' else 'B' end,
       case when i % 3 = 1 then 0 else ((1000 + (i * 7919) % 250000) / 100.0)::numeric(18,2) end,
       case when i % 3 = 1 then ((1000 + (i * 7919) % 250000) / 100.0)::numeric(18,2) else 0 end,
       case when i % 3 = 1 then null else md5(i::text) end, case when i % 3 = 1 then null else 'EFATURA' end,
       t.tarih + time '09:00' + i * interval '1 second'
from generate_series(1, :adet) i
cross join lateral (select date_trunc('year', current_date)::date
                           + (i * (current_date - date_trunc('year', current_date)::date) / :adet) as tarih) t;
analyze erp.tblcahar;
