-- Demo data for aging and collections: the sales regions by province, the free card fields
-- the on-screen aging shows, and the representatives' visits and collections of the last
-- five weeks (some customers visited without a payment, some paying in two kinds).
-- psql variables: scale, seed.
\set ON_ERROR_STOP 1
set search_path = sirket, erp, public;
set jit = off;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(k text, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || k), 1, 8))::bit(32)::bigint / 4294967296.0
$$;

insert into tb_bolge (bolge_kodu, kod_aciklama) values
  ('MAR', 'Marmara'), ('EGE', 'Ege'), ('IAN', 'İç Anadolu'), ('AKD', 'Akdeniz'), ('KAR', 'Karadeniz'),
  ('DGA', 'Doğu ve Güneydoğu')
on conflict do nothing;

update tb_carisabit c set
  bolge_kodu = case c.il
    when 'İstanbul' then 'MAR' when 'Bursa' then 'MAR' when 'İzmir' then 'EGE'
    when 'Ankara' then 'IAN' when 'Konya' then 'IAN' when 'Kayseri' then 'IAN' when 'Eskişehir' then 'IAN'
    when 'Adana' then 'AKD' when 'Antalya' then 'AKD' when 'Samsun' then 'KAR' when 'Trabzon' then 'KAR'
    else 'DGA' end,
  kull2s = (array['Ahmet Bey', 'Zeynep Hanım', 'Mehmet Bey', 'Fatma Hanım', 'Ali Bey'])[1 + floor(pg_temp.rnd(c.cari_kod, 'ops') * 5)::int],
  kull3s = (array['A', 'A', 'B', 'B', 'C'])[1 + floor(pg_temp.rnd(c.cari_kod, 'scl') * 5)::int],
  kull4s = (array['Ödemeler ay sonunda', 'Çek ile çalışır', 'Havale tercih eder', '', 'Teslimatta tahsilat'])
             [1 + floor(pg_temp.rnd(c.cari_kod, 'not') * 5)::int],
  kull6s = (array['Onaylı', 'Onaylı', 'İnceleniyor', 'Teminatlı'])[1 + floor(pg_temp.rnd(c.cari_kod, 'mko') * 4)::int],
  kull8s = 'Risk limiti',
  kull8n = coalesce((select e.risk_limiti from erp.tblcasabit e where e.cari_kod = c.cari_kod), 0)
where c.plasiyer_kodu is not null;

-- Visits: every working day of the last five weeks each representative sees a few of his
-- customers; most visits bring one or two collections.
create temp table demo_ziyaret as
select c.cari_kod, c.plasiyer_kodu, g::date as tarih,
       g::date + time '09:00' + (floor(pg_temp.rnd(c.cari_kod || g::date, 'giris') * 420) || ' minutes')::interval as giris
from generate_series(current_date - 35, current_date - 1, interval '1 day') g
join tb_carisabit c on c.plasiyer_kodu like 'P0%' and c.aktif
where extract(isodow from g) < 6 and pg_temp.rnd(c.cari_kod || g::date, 'ziyaret') < 0.03;

insert into tb_ziyaret (cari_kod, tarih, giristarih, cikistarih, notlar, kaydeden)
select z.cari_kod, z.tarih, z.giris, z.giris + (20 + floor(pg_temp.rnd(z.cari_kod || z.tarih, 'sure') * 70) || ' minutes')::interval,
       (array['Yeni kampanya anlatıldı.', 'Sipariş alındı.', 'Ödeme planı konuşuldu.', '', 'Stok sayımı yapıldı.'])
         [1 + floor(pg_temp.rnd(z.cari_kod || z.tarih, 'notlar') * 5)::int],
       z.plasiyer_kodu
from demo_ziyaret z
on conflict do nothing;

insert into tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, tl_not, tl_kaydeden, kayit_zamani)
select z.cari_kod, z.tarih, s.sekil,
       case when s.sekil in ('Çek', 'Senet') then z.tarih + 30 + floor(pg_temp.rnd(z.cari_kod || z.tarih || n, 'vade') * 90)::int
            else z.tarih end,
       round((500 + pg_temp.rnd(z.cari_kod || z.tarih || n, 'miktar') * 14500)::numeric, -1),
       '', z.plasiyer_kodu, z.giris + interval '15 minutes'
from demo_ziyaret z
cross join generate_series(1, 2) n
cross join lateral (
  select (array['Nakit', 'Çek', 'Çek', 'Senet', 'Havale', 'K.Kartı', 'Taksitli K.Kartı'])
           [1 + floor(pg_temp.rnd(z.cari_kod || z.tarih || n, 'sekil') * 7)::int] as sekil
) s
where pg_temp.rnd(z.cari_kod || z.tarih || n, 'tahsilat') < case n when 1 then 0.8 else 0.25 end;

analyze tb_carisabit, tb_ziyaret, tb_tahsilatlistesi;
