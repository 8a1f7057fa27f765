-- Search benchmark, run by run.sh as the owner on a demo database. Every case is timed in the
-- database (clock_timestamp around each execution, no client round trip): the search as the
-- client calls it (ap_Liste with its fourteen parameters, for a customer with a condition),
-- and for the cases with free text a naive baseline: the same filters as a plain ILIKE scan
-- over the same tables (product name, stock code, producer code, OEM codes), first 500 by code.
-- psql variables: tekrar (repetitions per case), naive_tekrar.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

-- A staff login for this session; prices for the first customer with a condition.
select giris_id from sirket.af_oturum_ac(2, 'BENCH', null, 'M01', 0) \gset
select cari_kod as cari from sirket.tb_carisabit where kosul_kodu is not null order by cari_kod limit 1 \gset

-- Median, 90th percentile and rows of a statement run n times (after one warm-up run).
create or replace function pg_temp.olc(p_sql text, p_tekrar integer,
    out satir bigint, out medyan numeric, out p90 numeric)
language plpgsql as $$
declare
  t0 timestamptz;
  sureler double precision[] := '{}';
begin
  execute p_sql into satir;
  for i in 1..p_tekrar loop
    t0 := clock_timestamp();
    execute p_sql into satir;
    sureler := sureler || extract(epoch from clock_timestamp() - t0) * 1000;
  end loop;
  select round(percentile_cont(0.5) within group (order by x)::numeric, 1),
         round(percentile_cont(0.9) within group (order by x)::numeric, 1)
    into medyan, p90 from unnest(sureler) x;
end $$;

-- Sample products, the same for a given demo seed: their codes give the selective cases.
create temp table ornek as
select row_number() over (order by md5(s.stok_kodu)) as n, s.stok_kodu, s.uretici_kodu, s.kod_2 as model,
       (select min(o.oem_kodu) from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu and o.oem_kodu !~ ' ') as oem,
       (select min(o.oem_kodu) from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu and o.oem_kodu ~ ' ') as oem_bosluklu
from sirket.tb_stoksabit s
where s.aktif and s.stok_kodu in (select stok_kodu from sirket.tb_stoksabit order by md5(stok_kodu || 'bench') limit 20);

-- Cases: kind (selective / broad / filter), name, the search's text and filters, and the
-- baseline's conditions on s (empty for the filter-only cases, which have no text).
create temp table durum (sira serial, tur text, ad text, metin text default '', marka text default '',
                         aracmarka text default '', kmp boolean default false, stokdurum text default '',
                         naive text);
-- The baseline's condition for one word: name, stock code, producer code or an OEM code.
create or replace function pg_temp.naive_kelime(w text) returns text language sql immutable as $$
  select format('(s.stok_adi ilike %1$L or s.stok_kodu ilike %1$L or s.uretici_kodu ilike %1$L'
                ' or exists (select 1 from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu and o.oem_kodu ilike %1$L))',
                '%' || w || '%')
$$;
create or replace function pg_temp.naive(metin text) returns text language sql immutable as $$
  select string_agg(pg_temp.naive_kelime(w), ' and ') from regexp_split_to_table(metin, '\s+') w
$$;

insert into durum (tur, ad, metin, naive)
select 'seçici', 'stok kodu', stok_kodu, pg_temp.naive(stok_kodu) from ornek where n = 1
union all
select 'seçici', 'stok kodu parçası (6)', substr(stok_kodu, 4, 6), pg_temp.naive(substr(stok_kodu, 4, 6)) from ornek where n = 2
union all
select 'seçici', 'üretici kodu parçası (5)', right(uretici_kodu, 5), pg_temp.naive(right(uretici_kodu, 5)) from ornek where n = 3
union all
select 'seçici', 'üretici kodu, başka ayraçla', replace(uretici_kodu, '-', ' '), pg_temp.naive(replace(uretici_kodu, '-', ' ')) from ornek where n = 4
union all
select 'seçici', 'OEM parçası (6)', substr(oem, 3, 6), pg_temp.naive(substr(oem, 3, 6)) from ornek where n = 5 and oem is not null
union all
select 'seçici', 'OEM, boşluksuz yazılmış', replace(oem_bosluklu, ' ', ''), pg_temp.naive(replace(oem_bosluklu, ' ', ''))
from (select * from ornek where oem_bosluklu is not null order by n limit 1) x
union all
select 'seçici', 'iki kelime (parça + model)', 'DİSKİ ' || upper(model), pg_temp.naive('DİSKİ ' || upper(model)) from ornek where n = 6
union all
select 'seçici', 'üç kelime', 'FREN BALATASI ' || upper(model), pg_temp.naive('FREN BALATASI ' || upper(model)) from ornek where n = 7
union all
select 'geniş', 'yaygın kelime FİLTRE', 'FİLTRE', pg_temp.naive('FİLTRE')
union all
select 'geniş', 'yaygın kelime FREN', 'FREN', pg_temp.naive('FREN')
union all
select 'geniş', 'yaygın kelime SOL', 'SOL', pg_temp.naive('SOL')
union all
select 'geniş', 'tek harf (kod başı)', 'F', 's.stok_kodu ilike ''F%'' or s.uretici_kodu ilike ''F%'''
  || ' or exists (select 1 from sirket.tb_stok_oem o where o.stok_kodu = s.stok_kodu and o.oem_kodu ilike ''F%'')';
insert into durum (tur, ad, metin, marka, naive)
select 'seçici', 'kelime + model + tedarikçi', 'AMORTİSÖR ' || upper(model), 'ANKA',
       pg_temp.naive('AMORTİSÖR ' || upper(model)) || ' and s.marka = ''ANKA'''
from ornek where n = 8;
insert into durum (tur, ad, metin, marka, naive) values
  ('geniş', 'kelime + tedarikçi', 'AMORTİSÖR', 'ANKA', pg_temp.naive('AMORTİSÖR') || ' and s.marka = ''ANKA''');
insert into durum (tur, ad, metin, aracmarka, stokdurum, naive) values
  ('geniş', 'kelime + araç + stok durumu', 'FREN', 'RENAULT', 'S1', null);
insert into durum (tur, ad, marka) values ('filtre', 'yalnız tedarikçi', 'ANKA');
insert into durum (tur, ad, aracmarka) values ('filtre', 'yalnız araç markası', 'RENAULT');
insert into durum (tur, ad, kmp) values ('filtre', 'yalnız kampanya', true);
insert into durum (tur, ad, stokdurum) values ('filtre', 'yalnız stok durumu S1', 'S1');

-- Run every case.
create temp table sonuc as
select d.sira, d.tur, d.ad, d.metin, a.satir, a.medyan, a.p90,
       null::bigint as naive_satir, null::numeric as naive_medyan
from durum d
cross join lateral pg_temp.olc(format(
  'select count(*) from sirket.ap_liste(%L, %L, %L, '''', '''', '''', %L, '''', '''', '''', %L, %L, false, false)',
  d.metin, d.marka, :'cari', d.aracmarka, d.stokdurum, d.kmp), :tekrar) a;

update sonuc r set (naive_satir, naive_medyan) = (
  select n.satir, n.medyan from pg_temp.olc(format(
    'select count(*) from (select s.stok_kodu from sirket.tb_stoksabit s where s.aktif and (%s) order by s.stok_kodu limit 500) x',
    d.naive), :naive_tekrar) n)
from durum d
where d.sira = r.sira and d.naive is not null;

\pset footer off
\echo
\echo 'Arama süreleri (ms, veritabanında; ap_Liste = müşteri fiyatlarıyla tam sonuç, en çok 500 satır)'
select tur as "Tür", ad as "Durum", metin as "Metin", satir as "Satır", medyan as "Medyan", p90 as "P90",
       naive_satir as "Naif satır", naive_medyan as "Naif medyan",
       case when medyan > 0 and naive_medyan is not null then round(naive_medyan / medyan, 1) end as "Kat"
from sonuc order by sira;

\echo
\echo 'Özet'
select tur as "Tür", count(*) as "Durum sayısı",
       round(percentile_cont(0.5) within group (order by medyan)::numeric, 1) as "Medyanların medyanı",
       max(medyan) as "En yavaş medyan",
       round(exp(avg(ln(naive_medyan / nullif(medyan, 0))) filter (where naive_medyan is not null)), 1) as "Naif / ap_Liste (geometrik ort.)"
from sonuc group by tur order by 1;
