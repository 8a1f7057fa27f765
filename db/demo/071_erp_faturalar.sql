-- ERP demo data, part 2: sales invoices and return invoices since the first of January of last
-- year. The invoice lines are the customers' purchase history of the price list
-- (tb_cari_alim, split into a few deliveries each), gathered into one invoice per customer and
-- invoicing day; prices are the list price of the day (lower the further back), the customer's
-- multiplier and its condition's discounts, priced by the one price arithmetic. About one line
-- in thirty comes partly back on a return invoice. Every line is a stock movement.
-- psql variables: scale, seed.
\set ON_ERROR_STOP 1
set search_path = erp, sirket, public;
-- The generated row counts mislead the planner into compiling; the queries are short.
set jit = off;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(k text, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || k), 1, 8))::bit(32)::bigint / 4294967296.0
$$;
create or replace function pg_temp.uuid(k text) returns text
language sql stable as $$
  select substr(h, 1, 8) || '-' || substr(h, 9, 4) || '-4' || substr(h, 14, 3) || '-a' || substr(h, 18, 3)
         || '-' || substr(h, 21, 12)
  from (select md5(current_setting('demo.seed') || ':uuid:' || k) as h) x
$$;

-- Balances are rebuilt at the end of this file from all movements.
alter table erp.tblsthar disable trigger tblsthar_depo_bakiye;

-- The customers' terms: branch and its first warehouse, multiplier, condition rates, the
-- days between two invoices and the representative.
create temp table demo_cari as
select c.cari_kod, e.plasiyer_kodu, e.kosulkodu, e.vade_gunu, e.sube_kodu,
       coalesce((select b.depo_kodu from sirket.tb_subeler b where b.sube_kodu = e.sube_kodu
                 order by b.depo_kodu limit 1), 1) as depo_kodu,
       case when c.caricarpan > 0 then c.caricarpan else 1 end as carpan,
       array[coalesce(k.isk1, 0), coalesce(k.isk2, 0), coalesce(k.isk3, 0), coalesce(k.isk4, 0),
             coalesce(k.isk5, 0), coalesce(k.isk6, 0)]::numeric[] as isk,
       14 + floor(pg_temp.rnd(c.cari_kod, 'periyot') * 29)::int as periyot,
       floor(pg_temp.rnd(c.cari_kod, 'ofset') * 30)::int as ofset
from sirket.tb_carisabit c
join erp.tblcasabit e on e.cari_kod = c.cari_kod
left join sirket.tb_kosul k on k.kosul_kodu = c.kosul_kodu;
create index on demo_cari (cari_kod);
analyze demo_cari;

-- Deliveries of the purchase history: up to three per customer, product and year, the last
-- on the day of the last purchase, each moved back to the customer's invoicing day.
create temp table demo_satir as
select a.cari_kodu, a.stok_kodu, a.yil, sum(x.miktar) as miktar,
       case when x.gun - ((x.gun - date '2000-01-01' + c.ofset) % c.periyot) >= make_date(a.yil, 1, 1)
            then x.gun - ((x.gun - date '2000-01-01' + c.ofset) % c.periyot) else x.gun end as tarih
from sirket.tb_cari_alim a
join demo_cari c on c.cari_kod = a.cari_kodu
cross join lateral (select case when a.miktar <= 4 then 1 when a.miktar <= 12 then 2 else 3 end as k) kk
cross join lateral generate_series(1, kk.k) j
cross join lateral (
  select floor(a.miktar / kk.k) + case when j <= a.miktar::int % kk.k then 1 else 0 end as miktar,
         case when j = kk.k then a.son_tarih
              else a.son_tarih - floor(pg_temp.rnd(a.cari_kodu || ':' || a.stok_kodu || ':' || a.yil || ':' || j, 'gun')
                                        * (a.son_tarih - make_date(a.yil, 1, 1) + 1))::int end as gun
) x
where a.son_tarih <= current_date
group by 1, 2, 3, 5;

-- One invoice per customer and day.
create temp table demo_fatura as
select 'F' || lpad(row_number() over (order by f.tarih, f.cari_kodu)::text, 14, '0') as fatirs_no, f.*
from (select distinct cari_kodu, tarih from demo_satir) f;
create index on demo_fatura (cari_kodu, tarih);
analyze demo_fatura;

create temp table demo_kalem as
select f.fatirs_no, s.cari_kodu, s.tarih, row_number() over (partition by f.fatirs_no order by s.stok_kodu) as sira,
       s.stok_kodu, s.miktar, p.olcu_br1, p.kdv_orani, p.dov_tip, p.dov_satis_fiat,
       round(p.satis_fiat1 * c.carpan / power(1.025, (current_date - s.tarih) / 30.0), 2) as bf,
       c.isk, c.sube_kodu, c.depo_kodu, c.plasiyer_kodu, c.kosulkodu, c.vade_gunu
from demo_satir s
join demo_fatura f on f.cari_kodu = s.cari_kodu and f.tarih = s.tarih
join demo_cari c on c.cari_kod = s.cari_kodu
join erp.tblstsabit p on p.stok_kodu = s.stok_kodu
where p.satis_fiat1 > 0;

create temp table demo_kalem_tutar as
select k.*, t.net_fiyat, t.brut_tutar, t.iskonto_tutar, t.net_tutar, t.kdv_tutar
from demo_kalem k
cross join lateral erp.af_kalem_tutari(k.bf, k.miktar, k.kdv_orani, k.isk) t;

insert into erp.tblsthar (sube_kodu, stok_kodu, fisno, sthar_ftirsip, sthar_bgtip, sthar_gckod, sthar_htur,
                          sthar_tarih, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv,
                          sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4, stra_satisk5, stra_satisk6,
                          stra_bruttutar, stra_nettutar, stra_kdvtutar, sthar_dovtip, sthar_dovfiat, depo_kodu,
                          sthar_aciklama, sthar_carikod, sthar_odegun, vade_tarihi, plasiyer_kodu, kosulkodu,
                          kayittarihi)
select k.sube_kodu, k.stok_kodu, k.fatirs_no, '1', 'F', 'C', 'H', k.tarih, k.miktar, k.olcu_br1, k.bf, k.net_fiyat,
       k.bf, k.kdv_orani, k.isk[1] / 100000, k.isk[2], k.isk[3], k.isk[4], k.isk[5], k.isk[6],
       k.brut_tutar, k.net_tutar, k.kdv_tutar, k.dov_tip,
       case when k.dov_tip > 0 then k.dov_satis_fiat else 0 end, k.depo_kodu,
       k.cari_kodu, k.cari_kodu, k.vade_gunu, k.tarih + k.vade_gunu, k.plasiyer_kodu, k.kosulkodu,
       k.tarih + time '17:30'
from demo_kalem_tutar k
order by k.fatirs_no, k.sira;

-- Headers: sums of the line amounts; most invoices are electronic, some went by cargo.
insert into erp.tblfatuirs (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, sat_iskt, kdv,
                            geneltoplam, aciklama, odemegunu, odemetarihi, kdv_dahilmi, fatkalem_adedi,
                            toplam_mik, pla_kodu, kosulkodu, fiyattarihi, ebelge_uuid, ebelge_tip, kargo_no,
                            kayittarihi, kayityapankul)
select min(k.sube_kodu), '1', k.fatirs_no, k.cari_kodu, k.tarih, 2, sum(k.brut_tutar), sum(k.iskonto_tutar),
       sum(k.kdv_tutar), sum(k.net_tutar + k.kdv_tutar), 'Satış faturası', min(k.vade_gunu),
       k.tarih + min(k.vade_gunu), false, count(*), sum(k.miktar), min(k.plasiyer_kodu), min(k.kosulkodu),
       k.tarih + time '09:00',
       case when pg_temp.rnd(k.fatirs_no, 'ebelge') < 0.85 then pg_temp.uuid(k.fatirs_no) end,
       case when pg_temp.rnd(k.fatirs_no, 'ebelge') < 0.6 then 'EFATURA'
            when pg_temp.rnd(k.fatirs_no, 'ebelge') < 0.85 then 'EARSIV' end,
       case when pg_temp.rnd(k.fatirs_no, 'kargo') < 0.4
            then lpad((100000000000 + floor(pg_temp.rnd(k.fatirs_no, 'kargono') * 899999999999))::bigint::text, 12, '0') end,
       k.tarih + time '17:30', 'MUHASEBE'
from demo_kalem_tutar k
group by k.fatirs_no, k.cari_kodu, k.tarih;

-- Extra fields of the invoices that went by cargo: parcels and carrier.
insert into erp.tblfatuek (sube_kodu, fkod, fatirsno, ckod, acik1, acik2, acik3, acik4)
select f.sube_kodu, '1', f.fatirs_no, f.cari_kodu,
       (1 + floor(pg_temp.rnd(f.fatirs_no, 'koli') * 4)::int) || ' KOLİ',
       (array['YURTİÇİ KARGO', 'ARAS KARGO', 'MNG KARGO', 'SÜRAT KARGO'])[1 + floor(pg_temp.rnd(f.fatirs_no, 'firma') * 4)::int],
       case when pg_temp.rnd(f.fatirs_no, 'takip') < 0.3 then 'BAKİYE TAKİP EDİLECEK' else '' end,
       case when pg_temp.rnd(f.fatirs_no, 'sevk') < 0.5 then 'ACİL' else 'NORMAL' end
from erp.tblfatuirs f
where f.ftirsip = '1' and f.kargo_no is not null
on conflict do nothing;

-- Returns: part of a line comes back within a few weeks, each on a return invoice of its own.
create temp table demo_iade as
select 'R' || lpad(row_number() over (order by x.tarih, k.fatirs_no, k.sira)::text, 14, '0') as fatirs_no,
       x.tarih, least(k.miktar, 1 + floor(pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'iademik') * k.miktar)::numeric) as miktar,
       k.fatirs_no as fatura_no, k.sira, k.cari_kodu, k.stok_kodu, k.olcu_br1, k.kdv_orani, k.bf, k.isk,
       k.sube_kodu, k.depo_kodu, k.plasiyer_kodu, k.kosulkodu
from demo_kalem k
cross join lateral (select k.tarih + 3 + floor(pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'iadegun') * 25)::int as tarih) x
where pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'iade') < 0.033 and x.tarih <= current_date;

create temp table demo_iade_tutar as
select i.*, t.net_fiyat, t.brut_tutar, t.iskonto_tutar, t.net_tutar, t.kdv_tutar
from demo_iade i cross join lateral erp.af_kalem_tutari(i.bf, i.miktar, i.kdv_orani, i.isk) t;

insert into erp.tblsthar (sube_kodu, stok_kodu, fisno, sthar_ftirsip, sthar_bgtip, sthar_gckod, sthar_htur,
                          sthar_tarih, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv,
                          sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4, stra_satisk5, stra_satisk6,
                          stra_bruttutar, stra_nettutar, stra_kdvtutar, depo_kodu, sthar_aciklama, sthar_carikod,
                          plasiyer_kodu, kosulkodu, ekalan, kayittarihi)
select i.sube_kodu, i.stok_kodu, i.fatirs_no, '2', 'F', 'G', 'H', i.tarih, i.miktar, i.olcu_br1, i.bf, i.net_fiyat,
       i.bf, i.kdv_orani, i.isk[1] / 100000, i.isk[2], i.isk[3], i.isk[4], i.isk[5], i.isk[6],
       i.brut_tutar, i.net_tutar, i.kdv_tutar, i.depo_kodu, i.cari_kodu, i.cari_kodu, i.plasiyer_kodu,
       i.kosulkodu, 'İade: ' || i.fatura_no, i.tarih + time '15:00'
from demo_iade_tutar i;

insert into erp.tblfatuirs (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, sat_iskt, kdv,
                            geneltoplam, aciklama, odemetarihi, fatkalem_adedi, toplam_mik, pla_kodu, kosulkodu,
                            fiyattarihi, ebelge_uuid, ebelge_tip, kayittarihi, kayityapankul)
select i.sube_kodu, '2', i.fatirs_no, i.cari_kodu, i.tarih, 4, i.brut_tutar, i.iskonto_tutar, i.kdv_tutar,
       i.net_tutar + i.kdv_tutar, 'İade faturası (' || i.fatura_no || ')', i.tarih, 1, i.miktar,
       i.plasiyer_kodu, i.kosulkodu, i.tarih + time '09:00', pg_temp.uuid(i.fatirs_no), 'EFATURA',
       i.tarih + time '15:00', 'MUHASEBE'
from demo_iade_tutar i;

-- The price list's purchase history now names the days the ERP invoiced.
update sirket.tb_cari_alim a set son_tarih = x.son
from (select cari_kodu, stok_kodu, extract(year from tarih)::int as yil, max(tarih) as son
      from demo_kalem group by 1, 2, 3) x
where a.cari_kodu = x.cari_kodu and a.stok_kodu = x.stok_kodu and a.yil = x.yil and a.son_tarih <> x.son;

delete from erp.tbldepobakiye;
insert into erp.tbldepobakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik)
select stok_kodu, depo_kodu, sum(case when sthar_gckod = 'G' then sthar_gcmik else 0 end),
       sum(case when sthar_gckod = 'C' then sthar_gcmik else 0 end)
from erp.tblsthar group by stok_kodu, depo_kodu;
alter table erp.tblsthar enable trigger tblsthar_depo_bakiye;
