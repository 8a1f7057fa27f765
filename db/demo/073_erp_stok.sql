-- ERP demo data, part 4: where the goods came from. Opening balances on the first day,
-- purchase invoices of the suppliers spread over the period, count corrections where more
-- went out than ever came in, so that every product's balance per warehouse in the ERP ends
-- where the price list's balance (tb_stok_bakiye) stands; and the open supplier orders for
-- the quantities the price list shows on their way.
-- psql variables: scale, seed.
\set ON_ERROR_STOP 1
set search_path = erp, sirket, public;
set jit = off;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(k text, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || k), 1, 8))::bit(32)::bigint / 4294967296.0
$$;

alter table erp.tblsthar disable trigger tblsthar_depo_bakiye;

create temp table demo_donem as
select make_date(extract(year from current_date)::int - 1, 1, 1) as bas;

-- Per product and warehouse: the balance to reach and what the documents so far moved.
create temp table demo_ihtiyac as
select x.stok_kodu, x.depo_kodu, sum(x.hedef) + sum(x.cikan) - sum(x.giren) as ihtiyac, sum(x.cikan) as cikan
from (
  select b.stok_kodu, b.depo_kodu, b.bakiye as hedef, 0 as cikan, 0 as giren from sirket.tb_stok_bakiye b
  union all
  select h.stok_kodu, h.depo_kodu, 0,
         case when h.sthar_gckod = 'C' then h.sthar_gcmik else 0 end,
         case when h.sthar_gckod = 'G' then h.sthar_gcmik else 0 end
  from erp.tblsthar h
) x
join erp.tblstsabit p on p.stok_kodu = x.stok_kodu
group by x.stok_kodu, x.depo_kodu;

-- Of what had to come in, products that sold got part by purchase invoices (one to three),
-- the rest was there at the start. Each supplier delivers every second week.
create temp table demo_alis as
select i.stok_kodu, i.depo_kodu, n, p.tedarikci_kodu,
       g.gun - ((g.gun - date '2000-01-03' + abs(hashtext(p.tedarikci_kodu)) % 14) % 14) as tarih,
       floor(a.alis / a.parca) + case when n <= a.alis::bigint % a.parca then 1 else 0 end as miktar,
       p.alis_fiat1, p.olcu_br1, p.kdv_orani
from demo_ihtiyac i
join erp.tblstsabit p on p.stok_kodu = i.stok_kodu
cross join lateral (
  select round(i.ihtiyac * (0.3 + 0.5 * pg_temp.rnd(i.stok_kodu || ':' || i.depo_kodu, 'alispay'))::numeric) as alis,
         1 + floor(pg_temp.rnd(i.stok_kodu || ':' || i.depo_kodu, 'alisparca') * 3)::int as parca
) a
cross join lateral generate_series(1, a.parca) n
cross join lateral (
  select (select bas from demo_donem) + 24
           + floor(pg_temp.rnd(i.stok_kodu || ':' || i.depo_kodu || ':' || n, 'alisgun')
                   * (current_date - (select bas from demo_donem) - 25))::int as gun
) g
where i.cikan > 0 and i.ihtiyac > 3 and p.tedarikci_kodu is not null;
delete from demo_alis where miktar <= 0;

-- One purchase invoice per supplier and day.
create temp table demo_alis_fatura as
select 'A' || lpad(row_number() over (order by tarih, tedarikci_kodu)::text, 14, '0') as fatirs_no, tedarikci_kodu, tarih
from (select distinct tedarikci_kodu, tarih from demo_alis) f;

create temp table demo_alis_kalem as
select f.fatirs_no, a.*, round(a.alis_fiat1 / power(1.025, (current_date - a.tarih) / 30.0), 2) as bf, t.*
from demo_alis a
join demo_alis_fatura f on f.tedarikci_kodu = a.tedarikci_kodu and f.tarih = a.tarih
cross join lateral erp.af_kalem_tutari(round(a.alis_fiat1 / power(1.025, (current_date - a.tarih) / 30.0), 2),
                                       a.miktar, a.kdv_orani, array[0, 0, 0, 0, 0, 0]::numeric[]) t;

insert into erp.tblsthar (sube_kodu, stok_kodu, fisno, sthar_ftirsip, sthar_bgtip, sthar_gckod, sthar_htur,
                          sthar_tarih, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv,
                          stra_bruttutar, stra_nettutar, stra_kdvtutar, depo_kodu, sthar_aciklama, sthar_carikod,
                          kayittarihi)
select 0, k.stok_kodu, k.fatirs_no, '2', 'F', 'G', 'H', k.tarih, k.miktar, k.olcu_br1, k.bf, k.net_fiyat, k.bf,
       k.kdv_orani, k.brut_tutar, k.net_tutar, k.kdv_tutar, k.depo_kodu, k.tedarikci_kodu, k.tedarikci_kodu,
       k.tarih + time '11:00'
from demo_alis_kalem k
order by k.fatirs_no, k.stok_kodu;

insert into erp.tblfatuirs (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, sat_iskt, kdv,
                            geneltoplam, aciklama, odemegunu, odemetarihi, fatkalem_adedi, toplam_mik, fiyattarihi,
                            kayittarihi, kayityapankul)
select 0, '2', k.fatirs_no, k.tedarikci_kodu, k.tarih, 2, sum(k.brut_tutar), sum(k.iskonto_tutar), sum(k.kdv_tutar),
       sum(k.net_tutar + k.kdv_tutar), 'Alış faturası', 90, k.tarih + 90, count(*), sum(k.miktar),
       k.tarih + time '11:00', k.tarih + time '11:00', 'SATINALMA'
from demo_alis_kalem k
group by k.fatirs_no, k.tedarikci_kodu, k.tarih;

-- Opening balances, and count corrections where the documents took out more than came in.
create temp table demo_kalan as
select i.stok_kodu, i.depo_kodu, i.ihtiyac - coalesce(a.alis, 0) as kalan
from demo_ihtiyac i
left join (select stok_kodu, depo_kodu, sum(miktar) as alis from demo_alis group by 1, 2) a
  on a.stok_kodu = i.stok_kodu and a.depo_kodu = i.depo_kodu
where i.ihtiyac - coalesce(a.alis, 0) <> 0;

insert into erp.tblsthar (sube_kodu, stok_kodu, fisno, sthar_bgtip, sthar_gckod, sthar_htur, sthar_tarih, sthar_gcmik,
                          olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv, depo_kodu, ekalan, kayittarihi)
select 0, k.stok_kodu,
       case when k.kalan > 0 then 'DEVIR' || extract(year from d.bas)
            else 'SAYIM' || to_char(current_date - 1 - floor(pg_temp.rnd(k.stok_kodu, 'sayim') * 60)::int, 'YYYYMMDD') end,
       'A', case when k.kalan > 0 then 'G' else 'C' end, case when k.kalan > 0 then 'A' else 'D' end,
       case when k.kalan > 0 then d.bas else current_date - 1 - floor(pg_temp.rnd(k.stok_kodu, 'sayim') * 60)::int end,
       abs(k.kalan), p.olcu_br1, p.alis_fiat1, p.alis_fiat1, p.alis_fiat1, p.kdv_orani, k.depo_kodu,
       case when k.kalan > 0 then 'Devir' else 'Sayım farkı' end, d.bas + time '08:00'
from demo_kalan k cross join demo_donem d join erp.tblstsabit p on p.stok_kodu = k.stok_kodu;

-- Open supplier orders for what is on its way, ordered in the last weeks in the head office.
create temp table demo_yolda as
select b.stok_kodu, b.depo_kodu, b.yoldaki_mik, p.tedarikci_kodu, p.alis_fiat1, p.olcu_br1, p.kdv_orani,
       current_date - 2 - floor(pg_temp.rnd(p.tedarikci_kodu || ':' || b.depo_kodu, 'yoldagun') * 25)::int as tarih
from sirket.tb_stok_bakiye b join erp.tblstsabit p on p.stok_kodu = b.stok_kodu
where b.yoldaki_mik > 0 and p.tedarikci_kodu is not null;

create temp table demo_alis_siparis as
select 'T' || lpad(row_number() over (order by tarih, tedarikci_kodu)::text, 14, '0') as fatirs_no, tedarikci_kodu, tarih
from (select distinct tedarikci_kodu, tarih from demo_yolda) s;

create temp table demo_yolda_kalem as
select s.fatirs_no, row_number() over (partition by s.fatirs_no order by y.stok_kodu, y.depo_kodu) as sira, y.*, t.*
from demo_yolda y
join demo_alis_siparis s on s.tedarikci_kodu = y.tedarikci_kodu and s.tarih = y.tarih
cross join lateral erp.af_kalem_tutari(y.alis_fiat1, y.yoldaki_mik, y.kdv_orani, array[0, 0, 0, 0, 0, 0]::numeric[]) t;

insert into erp.tblsipamas (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, kdv, geneltoplam,
                            aciklama, odemegunu, odemetarihi, siparis_test, fatkalem_adedi, toplam_mik, kayittarihi,
                            kayityapankul)
select 0, '7', k.fatirs_no, k.tedarikci_kodu, k.tarih, 2, sum(k.brut_tutar), sum(k.kdv_tutar),
       sum(k.net_tutar + k.kdv_tutar), 'Tedarikçi siparişi', 90, k.tarih + 90, k.tarih + 21, count(*),
       sum(k.yoldaki_mik), k.tarih + time '10:30', 'SATINALMA'
from demo_yolda_kalem k
group by k.fatirs_no, k.tedarikci_kodu, k.tarih;

insert into erp.tblsipatra (sube_kodu, stok_kodu, fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur,
                            sthar_tarih, sthar_testar, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat,
                            sthar_kdv, stra_bruttutar, stra_nettutar, stra_kdvtutar, depo_kodu, sthar_aciklama,
                            sthar_carikod, sthar_odegun, vade_tarihi)
select 0, k.stok_kodu, k.fatirs_no, k.sira, '7', 'G', 'H', k.tarih, k.tarih + 21, k.yoldaki_mik, k.olcu_br1,
       k.alis_fiat1, k.net_fiyat, k.alis_fiat1, k.kdv_orani, k.brut_tutar, k.net_tutar, k.kdv_tutar, k.depo_kodu,
       k.tedarikci_kodu, k.tedarikci_kodu, 90, k.tarih + 90
from demo_yolda_kalem k
order by k.fatirs_no, k.sira;

delete from erp.tbldepobakiye;
insert into erp.tbldepobakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik)
select stok_kodu, depo_kodu, sum(case when sthar_gckod = 'G' then sthar_gcmik else 0 end),
       sum(case when sthar_gckod = 'C' then sthar_gcmik else 0 end)
from erp.tblsthar group by stok_kodu, depo_kodu;
alter table erp.tblsthar enable trigger tblsthar_depo_bakiye;
