-- ERP demo data, part 3: customer orders and the delivery notes made from them. The program's
-- orders that were transferred (state "E") are in the ERP under their transfer numbers with
-- the program's order number as reference; beside them orders taken by telephone in the last
-- four months. Older orders are mostly delivered, newer ones partly or not yet; some
-- remainders were closed, a few orders are no longer delivered. Delivery notes are not yet
-- invoiced.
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

create temp table demo_siparis (
  fatirs_no text primary key, cari_kodu text, tarih date, sube_kodu integer, depo_kodu integer,
  referans text, pla_kodu text, kosulkodu text, vade_gunu integer, nakliye numeric,
  acik3 text, acik4 text, not_metni text, acik11 text, acik14 text, kayityapan text);
create temp table demo_sip_kalem (
  fatirs_no text, sira integer, stok_kodu text, miktar numeric, bf numeric, isk numeric[], kdv numeric,
  olcubr text, dov_tip integer, dov_fiat numeric, ekalan1 text, primary key (fatirs_no, sira));

-- The program's transferred orders, as the transfer wrote them.
insert into demo_siparis
select s.entegre_no, s.kayit_carikodu, coalesce(s.onay_tarih, s.tarih)::date, s.sube_kodu, s.depo_kodu,
       s.siparis_no::text, c.plasiyer_kodu, e.kosulkodu, e.vade_gunu,
       case when s.isnakliye then s.nakliye_tutar else 0 end,
       s.sevktipi, s.sevkfirma, s.siparis_not,
       case when s.plasiyermi <> 'E' then s.kayit_carikodu else s.plasiyer_kodu end,
       case when s.isnakliye then 'NAKLİYE YAZILACAK' end, coalesce(s.aktaran, '')
from sirket.tb_siparis s
join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
join erp.tblcasabit e on e.cari_kod = s.kayit_carikodu
where s.onaylanmis = 'E' and coalesce(s.entegre_no, '') <> ''
on conflict do nothing;
insert into demo_sip_kalem
select s.entegre_no, row_number() over (partition by s.entegre_no order by d.sira, d.inckeyno), d.stok_kodu,
       d.miktar, d.brutfiyat, array[d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6]::numeric[], d.kdv_orani,
       p.olcu_br1, d.doviz_tipi, case when d.doviz_tipi > 0 then p.dov_satis_fiat else 0 end,
       coalesce(d.degisiklik_kodu, nullif(d.sp_not, ''))
from sirket.tb_siparis s
join sirket.tb_siparisdetay d on d.siparis_no = s.siparis_no
join erp.tblstsabit p on p.stok_kodu = d.stok_kodu
where s.onaylanmis = 'E' and coalesce(s.entegre_no, '') <> '';

-- Orders taken by telephone: about half of the customers ordered once or twice, products
-- they buy, at today's prices.
create temp table demo_tel as
select 'S' || lpad(row_number() over (order by x.tarih, c.cari_kod, n)::text, 14, '0') as fatirs_no,
       c.cari_kod, x.tarih, n
from erp.tblcasabit c
cross join lateral generate_series(1, floor(pg_temp.rnd(c.cari_kod, 'telsip') * 4)::int - 1) n
cross join lateral (select current_date - floor(pg_temp.rnd(c.cari_kod || ':' || n, 'teltarih') * 120)::int as tarih) x
where c.cari_tip = 'A' and exists (select 1 from sirket.tb_carisabit k where k.cari_kod = c.cari_kod and k.aktif);

insert into demo_siparis
select t.fatirs_no, t.cari_kod, t.tarih, e.sube_kodu,
       coalesce((select b.depo_kodu from sirket.tb_subeler b where b.sube_kodu = e.sube_kodu order by b.depo_kodu limit 1), 1),
       '', e.plasiyer_kodu, e.kosulkodu, e.vade_gunu, 0, '',
       case when pg_temp.rnd(t.fatirs_no, 'acil') < 0.2 then 'ACİL' else 'NORMAL' end,
       case when pg_temp.rnd(t.fatirs_no, 'not') < 0.15 then 'Telefonla alındı, teslimden önce aranacak.' else '' end,
       null, null, 'SATIŞ'
from demo_tel t join erp.tblcasabit e on e.cari_kod = t.cari_kod;

create temp table demo_urun as
select row_number() over (order by stok_kodu) as n, stok_kodu from erp.tblstsabit where satis_fiat1 > 0;
create index on demo_urun (n);
analyze demo_urun;

insert into demo_sip_kalem
select t.fatirs_no, row_number() over (partition by t.fatirs_no order by u.stok_kodu), u.stok_kodu,
       (1 + floor(pg_temp.rnd(t.fatirs_no || ':' || j, 'telmik') * 12))::numeric, round(p.satis_fiat1 * coalesce(nullif(c.caricarpan, 0), 1), 4),
       array[coalesce(k.isk1, 0), coalesce(k.isk2, 0), coalesce(k.isk3, 0), coalesce(k.isk4, 0),
             coalesce(k.isk5, 0), coalesce(k.isk6, 0)]::numeric[],
       p.kdv_orani, p.olcu_br1, p.dov_tip, case when p.dov_tip > 0 then p.dov_satis_fiat else 0 end,
       case when pg_temp.rnd(t.fatirs_no || ':' || j, 'telnot') < 0.1 then 'Orijinal kutusunda' end
from demo_tel t
join sirket.tb_carisabit c on c.cari_kod = t.cari_kod
left join sirket.tb_kosul k on k.kosul_kodu = c.kosul_kodu
cross join lateral generate_series(1, 1 + floor(pg_temp.rnd(t.fatirs_no, 'telkalem') * 6)::int) j
join demo_urun u on u.n = 1 + floor(pg_temp.rnd(t.fatirs_no || ':' || j, 'telurun') * (select count(*) from demo_urun))::bigint
join erp.tblstsabit p on p.stok_kodu = u.stok_kodu
on conflict do nothing;

-- What was delivered: older orders mostly all, newer ones part, the newest nothing yet.
create temp table demo_teslim as
select k.fatirs_no, k.sira, s.tarih,
       case when s.tarih >= current_date - 1 then 0
            when r.tur < case when s.tarih < current_date - 20 then 0.7 else 0.3 end then k.miktar
            when r.tur < case when s.tarih < current_date - 20 then 0.95 else 0.6 end then
              case when r.satir < 0.5 then k.miktar when r.satir < 0.75 then floor(k.miktar * r.oran::numeric) else 0 end
            else 0 end as teslim
from demo_sip_kalem k
join demo_siparis s on s.fatirs_no = k.fatirs_no
cross join lateral (select pg_temp.rnd(k.fatirs_no, 'teslim') as tur, pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'tsatir') as satir,
                           pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'toran') as oran) r;

create temp table demo_kalem_tutar as
select k.*, t.net_fiyat, t.brut_tutar, t.iskonto_tutar, t.net_tutar, t.kdv_tutar, d.teslim
from demo_sip_kalem k
join demo_teslim d on d.fatirs_no = k.fatirs_no and d.sira = k.sira
cross join lateral erp.af_kalem_tutari(k.bf, k.miktar, k.kdv, k.isk) t;

insert into erp.tblsipamas (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, sat_iskt, kdv,
                            fat_altm1, geneltoplam, aciklama, odemegunu, odemetarihi, siparis_test, fiyattarihi,
                            kdv_dahilmi, fatkalem_adedi, toplam_mik, pla_kodu, kosulkodu, update_kodu, kayittarihi,
                            kayityapankul)
select s.sube_kodu, '6', s.fatirs_no, s.cari_kodu, s.tarih,
       case when bool_and(k.teslim >= k.miktar) then 1 else 2 end,
       sum(k.brut_tutar), sum(k.iskonto_tutar), sum(k.kdv_tutar), s.nakliye, sum(k.net_tutar + k.kdv_tutar),
       s.referans, s.vade_gunu, s.tarih + s.vade_gunu, s.tarih + 3, s.tarih + time '09:00', false, count(*),
       sum(k.miktar), s.pla_kodu, s.kosulkodu,
       case when pg_temp.rnd(s.fatirs_no, 'iptal') < 0.02 then 'Y' end, s.tarih + time '10:00', s.kayityapan
from demo_siparis s join demo_kalem_tutar k on k.fatirs_no = s.fatirs_no
group by s.fatirs_no, s.sube_kodu, s.cari_kodu, s.tarih, s.nakliye, s.referans, s.vade_gunu, s.pla_kodu,
         s.kosulkodu, s.kayityapan;

insert into erp.tblfatuek (sube_kodu, fkod, fatirsno, ckod, acik3, acik4, acik8, acik9, acik10, acik11, acik14)
select s.sube_kodu, '6', s.fatirs_no, s.cari_kodu, nullif(s.acik3, ''), nullif(s.acik4, ''),
       nullif(substr(s.not_metni, 1, 100), ''), nullif(substr(s.not_metni, 101, 100), ''),
       nullif(substr(s.not_metni, 201, 100), ''), s.acik11, s.acik14
from demo_siparis s where exists (select 1 from erp.tblsipamas m where m.ftirsip = '6' and m.fatirs_no = s.fatirs_no);

-- Remainders of older orders were partly closed; a few lines are kept out of the lists.
insert into erp.tblsipatra (sube_kodu, stok_kodu, fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, sthar_htur,
                            sthar_tarih, sthar_testar, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat,
                            sthar_kdv, sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4, stra_satisk5,
                            stra_satisk6, stra_bruttutar, stra_nettutar, stra_kdvtutar, sthar_dovtip,
                            sthar_dovfiat, depo_kodu, sthar_aciklama, sthar_carikod, sthar_odegun, vade_tarihi,
                            kosulkodu, plasiyer_kodu, ekalan1, firma_dovtut, c_yedek6, yedek17)
select s.sube_kodu, k.stok_kodu, k.fatirs_no, k.sira, '6', 'C',
       case when k.teslim < k.miktar and s.tarih < current_date - 45
                 and pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'kapat') < 0.4 then 'K' else 'H' end,
       s.tarih, s.tarih + 3, k.miktar, k.olcubr, k.bf, k.net_fiyat, k.bf, k.kdv, k.isk[1] / 100000, k.isk[2],
       k.isk[3], k.isk[4], k.isk[5], k.isk[6], k.brut_tutar, k.net_tutar, k.kdv_tutar, k.dov_tip, k.dov_fiat,
       s.depo_kodu, s.cari_kodu, s.cari_kodu, s.vade_gunu, s.tarih + s.vade_gunu, s.kosulkodu, s.pla_kodu,
       k.ekalan1, k.teslim,
       case when pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'pasif') < 0.01 then 'P' end,
       case when k.teslim < k.miktar and s.tarih < current_date - 45
                 and pg_temp.rnd(k.fatirs_no || ':' || k.sira, 'kapat') < 0.4 then s.tarih + 30 + time '16:00' end
from demo_kalem_tutar k join demo_siparis s on s.fatirs_no = k.fatirs_no
order by k.fatirs_no, k.sira;

-- One delivery note per order that was delivered, a few days after the order.
create temp table demo_irsaliye as
select 'I' || lpad(row_number() over (order by x.tarih, s.fatirs_no)::text, 14, '0') as irsaliye_no,
       s.fatirs_no, x.tarih
from demo_siparis s
cross join lateral (select least(current_date, s.tarih + 1 + floor(pg_temp.rnd(s.fatirs_no, 'irsgun') * 4)::int) as tarih) x
where exists (select 1 from demo_teslim t where t.fatirs_no = s.fatirs_no and t.teslim > 0);

create temp table demo_irs_kalem as
select i.irsaliye_no, i.tarih, k.*, t.net_fiyat as i_net_fiyat, t.brut_tutar as i_brut_tutar,
       t.iskonto_tutar as i_iskonto_tutar, t.net_tutar as i_net_tutar, t.kdv_tutar as i_kdv_tutar
from demo_irsaliye i
join demo_kalem_tutar k on k.fatirs_no = i.fatirs_no and k.teslim > 0
cross join lateral erp.af_kalem_tutari(k.bf, k.teslim, k.kdv, k.isk) t;

insert into erp.tblsthar (sube_kodu, stok_kodu, fisno, sthar_ftirsip, sthar_bgtip, sthar_gckod, sthar_htur,
                          sthar_tarih, sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv,
                          sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4, stra_satisk5, stra_satisk6,
                          stra_bruttutar, stra_nettutar, stra_kdvtutar, sthar_dovtip, sthar_dovfiat, depo_kodu,
                          sthar_aciklama, sthar_carikod, sthar_odegun, vade_tarihi, plasiyer_kodu, kosulkodu,
                          sthar_sipnum, stra_sipkont, sthar_sip_turu, ekalan, ekalan1, kayittarihi)
select s.sube_kodu, k.stok_kodu, k.irsaliye_no, '3', 'I', 'C', 'H', k.tarih, k.teslim, k.olcubr, k.bf,
       k.i_net_fiyat, k.bf, k.kdv, k.isk[1] / 100000, k.isk[2], k.isk[3], k.isk[4], k.isk[5], k.isk[6],
       k.i_brut_tutar, k.i_net_tutar, k.i_kdv_tutar, k.dov_tip, k.dov_fiat, s.depo_kodu, s.cari_kodu, s.cari_kodu,
       s.vade_gunu, k.tarih + s.vade_gunu, s.pla_kodu, s.kosulkodu, k.fatirs_no, k.sira,
       (select case when l.sthar_htur = 'K' then 'K' end from erp.tblsipatra l
        where l.fisno = k.fatirs_no and l.stra_sipkont = k.sira and l.sthar_ftirsip = '6'),
       k.ekalan1, k.ekalan1, k.tarih + time '14:00'
from demo_irs_kalem k join demo_siparis s on s.fatirs_no = k.fatirs_no
order by k.irsaliye_no, k.sira;

insert into erp.tblfatuirs (sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, bruttutar, sat_iskt, kdv,
                            geneltoplam, aciklama, odemegunu, odemetarihi, siparis_test, fiyattarihi, kdv_dahilmi,
                            fatkalem_adedi, toplam_mik, pla_kodu, kosulkodu, kayittarihi, kayityapankul)
select min(s.sube_kodu), '3', k.irsaliye_no, s.cari_kodu, k.tarih, 2, sum(k.i_brut_tutar), sum(k.i_iskonto_tutar),
       sum(k.i_kdv_tutar), sum(k.i_net_tutar + k.i_kdv_tutar), 'Sipariş ' || k.fatirs_no, min(s.vade_gunu),
       k.tarih + min(s.vade_gunu), k.tarih, k.tarih + time '14:00', false, count(*), sum(k.teslim),
       min(s.pla_kodu), min(s.kosulkodu), k.tarih + time '14:00', 'DEPO'
from demo_irs_kalem k join demo_siparis s on s.fatirs_no = k.fatirs_no
group by k.irsaliye_no, k.fatirs_no, s.cari_kodu, k.tarih;

-- The delivery note carries the extra fields of its order.
insert into erp.tblfatuek (sube_kodu, fkod, fatirsno, ckod, acik1, acik2, acik3, acik4, acik5, acik6, acik7,
                           acik8, acik9, acik10, acik11, acik12, acik13, acik14)
select e.sube_kodu, '3', i.irsaliye_no, e.ckod, e.acik1, e.acik2, e.acik3, e.acik4, e.acik5, e.acik6, e.acik7,
       e.acik8, e.acik9, e.acik10, e.acik11, e.acik12, e.acik13, e.acik14
from demo_irsaliye i join erp.tblfatuek e on e.fkod = '6' and e.fatirsno = i.fatirs_no
on conflict do nothing;

delete from erp.tbldepobakiye;
insert into erp.tbldepobakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik)
select stok_kodu, depo_kodu, sum(case when sthar_gckod = 'G' then sthar_gcmik else 0 end),
       sum(case when sthar_gckod = 'C' then sthar_gcmik else 0 end)
from erp.tblsthar group by stok_kodu, depo_kodu;
alter table erp.tblsthar enable trigger tblsthar_depo_bakiye;
