-- ERP demo data, part 5: the customers' accounts. An opening balance on the first day, every
-- sales invoice as a debit due on its payment date, every return as a credit, and the
-- payments: cash, bank transfer, credit card, cheques and notes. Most customers pay around
-- the due date, some weeks late, a few leave invoices open, so that some debt is overdue and
-- some not yet due. Cheques and notes are in the portfolio until due (some due today),
-- collected, endorsed to a supplier, or a few returned unpaid.
-- psql variables: scale, seed.
\set ON_ERROR_STOP 1
set search_path = erp, sirket, public;
set jit = off;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(k text, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || k), 1, 8))::bit(32)::bigint / 4294967296.0
$$;

create temp table demo_donem as
select make_date(extract(year from current_date)::int - 1, 1, 1) as bas;

-- How each customer pays: 1 around the due date, 2 weeks late, 3 late and only part. The
-- first customer (the demo customer) pays late.
create temp table demo_cari as
select c.cari_kod, c.cari_isim, c.plasiyer_kodu, c.sube_kodu,
       case when c.cari_kod = (select min(cari_kod) from erp.tblcasabit where cari_tip = 'A') then 2
            when r < 0.6 then 1 when r < 0.9 then 2 else 3 end as disiplin,
       floor(pg_temp.rnd(c.cari_kod, 'odemeofset') * 7)::int as ofset
from erp.tblcasabit c
cross join lateral (select pg_temp.rnd(c.cari_kod, 'disiplin') as r) x
where c.cari_tip = 'A';

-- Opening balances.
insert into erp.tblcahar (sube_kodu, cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, borc, alacak,
                          plasiyer_kodu, kayittarihi)
select c.sube_kodu, c.cari_kod, d.bas, d.bas + 30, 'DEVIR' || extract(year from d.bas), 'Devir bakiyesi', 'A',
       case when r < 0.7 then round((5000 + pg_temp.rnd(c.cari_kod, 'devirtutar') * 45000)::numeric, 2) else 0 end,
       case when r >= 0.95 then round((pg_temp.rnd(c.cari_kod, 'devirtutar') * 3000)::numeric, 2) else 0 end,
       c.plasiyer_kodu, d.bas + time '08:00'
from demo_cari c cross join demo_donem d
cross join lateral (select pg_temp.rnd(c.cari_kod, 'devir') as r) x
where r < 0.7 or r >= 0.95;

-- Invoices and returns.
insert into erp.tblcahar (sube_kodu, cari_kod, tarih, vade_tarihi, belge_no, ftirsip, aciklama, hareket_turu, borc,
                          alacak, plasiyer_kodu, ebelge_uuid, ebelge_tip, kargo_no, kayittarihi)
select f.sube_kodu, f.cari_kodu, f.tarih, coalesce(f.odemetarihi, f.tarih), f.fatirs_no, f.ftirsip,
       case f.ftirsip when '1' then 'Satış faturası' else 'İade faturası' end,
       case f.ftirsip when '1' then 'B' else 'C' end,
       case f.ftirsip when '1' then f.geneltoplam else 0 end, case f.ftirsip when '1' then 0 else f.geneltoplam end,
       f.pla_kodu, f.ebelge_uuid, f.ebelge_tip, f.kargo_no, f.kayittarihi
from erp.tblfatuirs f
join demo_cari c on c.cari_kod = f.cari_kodu
where f.ftirsip = '1' or (f.ftirsip = '2' and f.tipi = 4)
order by f.tarih, f.fatirs_no;

-- When each debt is paid: the opening balance within its month, invoices by the customer's
-- habit (less what came back); debts whose day has not come are open. Payments of one
-- customer in one week are one payment.
create temp table demo_borc as
select h.cari_kod, h.borc - h.alacak as borc, c.disiplin, c.ofset,
       greatest(h.tarih, f.vade + case c.disiplin
         when 1 then -7 + floor(pg_temp.rnd(f.anahtar, 'gecikme') * 13)::int
         when 2 then 10 + floor(pg_temp.rnd(f.anahtar, 'gecikme') * 36)::int
         else 20 + floor(pg_temp.rnd(f.anahtar, 'gecikme') * 70)::int end) as odeme
from erp.tblcahar h
join demo_cari c on c.cari_kod = h.cari_kod
-- A return is settled with the invoice it came from.
left join erp.tblfatuirs r on h.hareket_turu = 'C' and r.ftirsip = '2' and r.fatirs_no = h.belge_no
left join erp.tblcahar i on i.cari_kod = h.cari_kod and i.hareket_turu = 'B'
                        and i.belge_no = substring(r.aciklama from 'F[0-9]{14}')
cross join lateral (select coalesce(i.belge_no, h.belge_no) as anahtar, coalesce(i.vade_tarihi, h.vade_tarihi) as vade) f
where h.hareket_turu in ('A', 'B', 'C') and (c.disiplin < 3 or pg_temp.rnd(f.anahtar, 'oder') < 0.5);

create temp table demo_odeme as
select row_number() over (order by x.tarih, x.cari_kod) as n, x.*,
       case when r < 0.15 then 'D' when r < 0.55 then 'E' when r < 0.7 then 'F' when r < 0.9 then 'G' else 'H' end as tur
from (select b.cari_kod, b.odeme - ((b.odeme - date '2000-01-03' + b.ofset) % 7) as tarih, sum(b.borc) as tutar
      from demo_borc b
      where b.odeme - ((b.odeme - date '2000-01-03' + b.ofset) % 7) < current_date
      group by 1, 2
      having sum(b.borc) > 0) x
cross join lateral (select pg_temp.rnd(x.cari_kod || ':' || x.tarih, 'odemetur') as r) rr;

-- The first three customers and a few others paid lately with a cheque that is due today.
create temp table demo_bugun as
select max(o.n) as n
from demo_odeme o
where o.tarih >= current_date - 120
  and (o.cari_kod in (select cari_kod from demo_cari order by cari_kod limit 3) or pg_temp.rnd(o.cari_kod, 'bugun') < 0.02)
group by o.cari_kod;
update demo_odeme set tur = 'G' where n in (select n from demo_bugun);

-- Cheques and notes: due one to four months after they were given.
create temp table demo_evrak as
select o.n, o.cari_kod, o.tarih, o.tutar, o.tur,
       case o.tur when 'G' then 'Çek' else 'Senet' end as evrak_tipi,
       case o.tur when 'G' then 'ÇEK' else 'SNT' end || lpad(o.n::text, 7, '0') as evrakno,
       case when o.n in (select n from demo_bugun) then current_date
            else o.tarih + 30 + floor(pg_temp.rnd(o.n::text, 'evrakvade') * 90)::int end as vadetarih,
       case when o.n in (select n from demo_bugun) then 0 else pg_temp.rnd(o.n::text, 'evrakdurum') end as r
from demo_odeme o where o.tur in ('G', 'H');

insert into erp.tblceksenet (sube_kodu, evrak_tipi, evrakno, serino, cari_kod, tarih, vadetarih, tutar, asil_borclu,
                             evrak_bilgi, durum, ciro_tarih, ciro_isim, belge_no)
select c.sube_kodu, e.evrak_tipi, e.evrakno,
       case when e.evrak_tipi = 'Çek' then chr(65 + floor(pg_temp.rnd(e.n::text, 'seri') * 26)::int)
              || lpad(floor(pg_temp.rnd(e.n::text, 'serino') * 9999999)::int::text, 7, '0') else '' end,
       e.cari_kod, e.tarih, e.vadetarih, e.tutar,
       case when pg_temp.rnd(e.n::text, 'borclu') < 0.7 then c.cari_isim
            else (array['Yılmaz İnşaat Ltd. Şti.', 'Kaya Nakliyat', 'Öztürk Tarım Ürünleri', 'Demir Lojistik A.Ş.',
                        'Şen Otomotiv', 'Güneş Petrol', 'Aksoy Ticaret'])[1 + floor(pg_temp.rnd(e.n::text, 'borclu2') * 7)::int] end,
       case when e.evrak_tipi = 'Çek'
            then (array['Ziraat Bankası', 'İş Bankası', 'Garanti BBVA', 'Akbank', 'Yapı Kredi', 'Halkbank',
                        'Vakıfbank'])[1 + floor(pg_temp.rnd(e.n::text, 'banka') * 7)::int]
                 || ' / ' || (array['Merkez', 'Sanayi', 'Çarşı', 'Organize Sanayi'])[1 + floor(pg_temp.rnd(e.n::text, 'sube') * 4)::int] || ' Şb.'
            else (select cari_il from erp.tblcasabit where cari_kod = e.cari_kod) end,
       case when e.vadetarih < current_date then case when e.r < 0.7 then 'T' when e.r < 0.95 then 'C' else 'K' end
            else case when e.r < 0.75 then 'P' else 'C' end end,
       case when (e.vadetarih < current_date and e.r >= 0.7 and e.r < 0.95) or (e.vadetarih >= current_date and e.r >= 0.75)
            then least(current_date - 1, e.tarih + 5 + floor(pg_temp.rnd(e.n::text, 'cirogun') * 15)::int) end,
       case when (e.vadetarih < current_date and e.r >= 0.7 and e.r < 0.95) or (e.vadetarih >= current_date and e.r >= 0.75)
            then (select t.cari_isim from erp.tblcasabit t where t.cari_tip = 'S'
                  order by md5(e.evrakno || t.cari_kod) limit 1) end,
       e.evrakno
from demo_evrak e join demo_cari c on c.cari_kod = e.cari_kod;

-- The payments in the accounts.
insert into erp.tblcahar (sube_kodu, cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, alacak,
                          plasiyer_kodu, kayittarihi)
select c.sube_kodu, o.cari_kod, o.tarih, o.tarih,
       case o.tur when 'D' then 'TAH' when 'E' then 'HVL' else 'KK' end || lpad(o.n::text, 8, '0'),
       case o.tur when 'D' then 'Nakit tahsilat' when 'E' then 'Havale / EFT' else 'Kredi kartı tahsilatı' end,
       o.tur, o.tutar, c.plasiyer_kodu, o.tarih + time '12:00'
from demo_odeme o join demo_cari c on c.cari_kod = o.cari_kod
where o.tur in ('D', 'E', 'F');

insert into erp.tblcahar (sube_kodu, cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, alacak,
                          plasiyer_kodu, kayittarihi)
select e.sube_kodu, e.cari_kod, e.tarih, e.vadetarih, e.evrakno,
       case e.evrak_tipi when 'Çek' then 'Müşteri çeki ' || e.serino || ' ' || e.evrak_bilgi
            else 'Müşteri senedi, ' || e.evrak_bilgi end,
       case e.evrak_tipi when 'Çek' then 'G' else 'H' end, e.tutar, c.plasiyer_kodu, e.tarih + time '12:00'
from erp.tblceksenet e join demo_cari c on c.cari_kod = e.cari_kod;

-- Cheques and notes returned unpaid are owed again.
insert into erp.tblcahar (sube_kodu, cari_kod, tarih, vade_tarihi, belge_no, aciklama, hareket_turu, borc,
                          plasiyer_kodu, kayittarihi)
select e.sube_kodu, e.cari_kod, e.vadetarih + 2, e.vadetarih + 2, e.evrakno,
       'Karşılıksız ' || lower(e.evrak_tipi) || ' iadesi', 'I', e.tutar, c.plasiyer_kodu, e.vadetarih + 2 + time '10:00'
from erp.tblceksenet e join demo_cari c on c.cari_kod = e.cari_kod
where e.durum = 'K' and e.vadetarih + 2 <= current_date;
