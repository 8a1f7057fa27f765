-- Demo catalogue: warehouses and balances, product marks, campaigns (valid, expired, coming),
-- pictures, complementary groups and the customers' purchase history, so that every filter,
-- state and mark of the search shows up. psql variables: scale, seed.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

select set_config('demo.seed', :'seed', false);
-- Deterministic numbers in [0, 1) for (key, purpose) under the seed.
create or replace function pg_temp.rnd(k text, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || k), 1, 8))::bit(32)::bigint / 4294967296.0
$$;
-- Four such numbers from one digest, for the large tables.
create or replace function pg_temp.rnd4(k text, purpose text) returns double precision[]
language plpgsql stable as $$
declare
  h text := md5(current_setting('demo.seed') || ':' || purpose || ':' || k);
begin
  return array[('x' || substr(h, 1, 8))::bit(32)::bigint / 4294967296.0,
               ('x' || substr(h, 9, 8))::bit(32)::bigint / 4294967296.0,
               ('x' || substr(h, 17, 8))::bit(32)::bigint / 4294967296.0,
               ('x' || substr(h, 25, 8))::bit(32)::bigint / 4294967296.0];
end $$;
create or replace function pg_temp.pick(arr text[], k text, purpose text) returns text
language sql stable as $$
  select arr[1 + floor(pg_temp.rnd(k, purpose) * array_length(arr, 1))::int]
$$;

-- Warehouses: the main store and three branch stores.
insert into tb_depo (depo_kodu, depo_adi, sutun)
values (1, 'Merkez Depo', 0), (2, 'Ankara Depo', 1), (3, 'İzmir Depo', 2), (4, 'Bursa Depo', 3)
on conflict do nothing;

-- Balances. Main store: every product; a little over half well stocked, some at the critical
-- level, the rest empty (some of them on their way or being received, a few negative).
-- Branch stores hold fewer products.
insert into tb_stok_bakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik, asgari_stok, yoldaki_mik, mal_kabul_mik)
select x.stok_kodu, x.depo_kodu, x.giris, x.giris - x.bakiye, x.asgari,
       case when x.bakiye <= 0 and y[1] < 0.3 then 5 + floor(y[2] * 95) else 0 end,
       case when x.bakiye <= 0 and y[1] >= 0.85 then 2 + floor(y[3] * 40) else 0 end
from (
  -- r[1]: whether a branch store holds the product, r[2]: the kind of balance,
  -- r[3]: critical level, r[4]: amount.
  select s.stok_kodu, d.depo_kodu, 20 + floor(r[4] * 480) as giris, 2 + floor(r[3] * 8) as asgari,
         case when r[2] < 0.55 then 2 + floor(r[3] * 8) + 1 + floor(r[4] * 150)
              when r[2] < 0.65 then 1 + floor(r[4] * (2 + floor(r[3] * 8)))
              when r[2] < 0.98 then 0
              else -1 - floor(r[4] * 3) end as bakiye
  from tb_stoksabit s
  cross join tb_depo d
  cross join lateral (select pg_temp.rnd4(s.stok_kodu || ':' || d.depo_kodu, 'bakiye') as r) rr
  where d.sutun = 0 or r[1] < (array[0.45, 0.30, 0.15])[d.sutun]
) x
cross join lateral (select pg_temp.rnd4(x.stok_kodu || ':' || x.depo_kodu, 'yol') as y) yy
on conflict do nothing;

-- Product marks and descriptions, written only where they differ from the defaults.
update tb_stoksabit s set
  aciklama = x.aciklama, aciklama1 = x.aciklama1, aciklama2 = x.aciklama2,
  arayiniz = x.arayiniz, siparis_ile = x.siparis_ile,
  tedarikci_stok = x.tedarikci_stok, tedarikci_stok_tarihi = x.tedarikci_tarihi,
  renk = x.renk, puan = x.puan, puan_degeri = x.puan * 0.5, firsat = x.firsat, aktif = x.aktif
from (
  select t.stok_kodu,
         case when a[1] < 0.2
              then (array['Orijinal kalite','OEM eşdeğeri','Seramik karışım','Sensörlü','Sensörsüz',
                          'Takım halinde satılır','Çift taraflı','Ağır hizmet tipi','Uzun ömürlü',
                          'Garantili ürün'])[1 + floor(a[2] * 10)::int] else '' end as aciklama,
         case when a[3] < 0.1 then 'Ø ' || (200 + floor(a[4] * 150))::int || ' mm' else '' end as aciklama1,
         case when b[1] < 0.1 then (2005 + floor(b[2] * 10))::int || '-' || (2015 + floor(b[3] * 10))::int
              else '' end as aciklama2,
         b[4] < 0.02 as arayiniz,
         c[1] < 0.05 as siparis_ile,
         case when c[2] < 0.15 then 10 + floor(c[3] * 990) else 0 end as tedarikci_stok,
         case when c[2] < 0.15 then current_date - floor(c[4] * 10)::int end as tedarikci_tarihi,
         case when d[1] < 0.03 then 1 + floor(d[2] * 3)::int else 0 end as renk,
         case when d[3] < 0.1 then 1 + floor(d[4] * 50) else 0 end as puan,
         a[2] >= 0.99 and a[1] >= 0.2 as firsat,
         b[3] >= 0.005 or b[1] < 0.1 as aktif
  from tb_stoksabit t
  cross join lateral (select pg_temp.rnd4(t.stok_kodu, 'ek1') as a, pg_temp.rnd4(t.stok_kodu, 'ek2') as b,
                             pg_temp.rnd4(t.stok_kodu, 'ek3') as c, pg_temp.rnd4(t.stok_kodu, 'ek4') as d) r
) x
where x.stok_kodu = s.stok_kodu
  and (x.aciklama <> '' or x.aciklama1 <> '' or x.aciklama2 <> '' or x.arayiniz or x.siparis_ile
       or x.tedarikci_stok > 0 or x.renk > 0 or x.puan > 0 or x.firsat or not x.aktif);

-- Campaigns: valid today, expired and coming; half net prices, half discount rates.
insert into tb_kampanya (stok_kodu, kampanya_tipi, kampanya_fiyati, iskonto_orani, aciklama, bas_tarih, bit_tarih)
select s.stok_kodu, k.tipi,
       case when k.tipi = 1 then round(s.liste_fiyati * (0.55 + pg_temp.rnd(s.stok_kodu, 'kfiy') * 0.2)::numeric, 2) else 0 end,
       case when k.tipi = 2 then 5 + floor(pg_temp.rnd(s.stok_kodu, 'koran') * 21) else 0 end,
       case when pg_temp.rnd(s.stok_kodu, 'kacik') < 0.6
            then pg_temp.pick(array['Stoklarla sınırlıdır','Ay sonuna kadar geçerlidir','Sezon kampanyası',
                                    'Bayi özel fiyatı','Koli alımlarında geçerlidir'], s.stok_kodu, 'kacik2')
            else '' end,
       k.bas, k.bit
from tb_stoksabit s
cross join lateral (
  select pg_temp.rnd(s.stok_kodu, 'kmp') as r,
         1 + floor(pg_temp.rnd(s.stok_kodu, 'ktip') * 2)::int as tipi,
         floor(pg_temp.rnd(s.stok_kodu, 'kgun') * 20)::int as g
) r
cross join lateral (
  select r.tipi,
         case when r.r < 0.015 then current_date - r.g
              when r.r < 0.025 then current_date - 60 - r.g
              else current_date + 5 + r.g end as bas,
         case when r.r < 0.015 then current_date + 5 + r.g
              when r.r < 0.025 then current_date - 30 + r.g
              else current_date + 35 + r.g end as bit
) k
where r.r < 0.03 and s.liste_fiyati > 0;

-- Pictures: small PNG images (64×64, four colours) drawn here, one per product family and
-- shape, about three hundred in all, shared by the products of a family.
create or replace function pg_temp.crc32(p bytea) returns bigint
language plpgsql immutable as $$
declare
  tablo bigint[] := array[]::bigint[];
  c bigint;
  crc bigint := 4294967295;
begin
  for n in 0..255 loop
    c := n;
    for k in 1..8 loop
      if (c & 1) = 1 then c := 3988292384 # (c >> 1); else c := c >> 1; end if;
    end loop;
    tablo := tablo || c;
  end loop;
  for i in 0..length(p) - 1 loop
    crc := tablo[((crc # get_byte(p, i)) & 255) + 1] # (crc >> 8);
  end loop;
  return crc # 4294967295;
end $$;
create or replace function pg_temp.be32(n bigint) returns bytea
language sql immutable as $$ select decode(lpad(to_hex(n), 8, '0'), 'hex') $$;
create or replace function pg_temp.parca(tur text, veri bytea) returns bytea
language sql immutable as $$
  select pg_temp.be32(length(veri)) || convert_to(tur, 'UTF8') || veri
         || pg_temp.be32(pg_temp.crc32(convert_to(tur, 'UTF8') || veri))
$$;
-- Raw scan lines (filter byte 0 before each line), stored uncompressed in a zlib stream.
create or replace function pg_temp.png(w int, h int, palet bytea, satirlar bytea) returns bytea
language plpgsql immutable as $$
declare
  a bigint := 1;
  b bigint := 0;
  n int := length(satirlar);
begin
  for i in 0..n - 1 loop
    a := (a + get_byte(satirlar, i)) % 65521;
    b := (b + a) % 65521;
  end loop;
  return decode('89504e470d0a1a0a', 'hex')
    || pg_temp.parca('IHDR', pg_temp.be32(w) || pg_temp.be32(h) || decode('0803000000', 'hex'))
    || pg_temp.parca('PLTE', palet)
    || pg_temp.parca('IDAT', decode('7801', 'hex') || decode('01', 'hex')
         || decode(lpad(to_hex(n & 255), 2, '0') || lpad(to_hex(n >> 8), 2, '0')
                   || lpad(to_hex((~n) & 255), 2, '0') || lpad(to_hex(((~n) >> 8) & 255), 2, '0'), 'hex')
         || satirlar || pg_temp.be32(b * 65536 + a))
    || pg_temp.parca('IEND', ''::bytea);
end $$;

insert into tb_resim (resim_id, dosyaadi, bilgi)
select r.id, lower(r.aile) || '_' || lpad(r.sekil::text, 2, '0') || '_' || r.ton || '.png',
       pg_temp.png(64, 64,
         decode(r.zemin || r.renk || r.vurgu || '2b2b2b', 'hex'),
         (select decode(string_agg(case when x = -1 then '00'
                                        else '0' || (case
           -- outline, shape and accent by the shape number
           when r.sekil % 6 = 0 and abs(sqrt((x - 31.5)^2 + (y - 31.5)^2) - 24) < 1.5 then 3
           when r.sekil % 6 = 0 and sqrt((x - 31.5)^2 + (y - 31.5)^2) < 24 then case when sqrt((x - 31.5)^2 + (y - 31.5)^2) < 8 then 2 else 1 end
           when r.sekil % 6 = 1 and x between 10 and 53 and y between 16 and 47 then case when y between 28 and 35 then 2 else 1 end
           when r.sekil % 6 = 2 and abs(sqrt((x - 31.5)^2 + (y - 31.5)^2) - 18) < 6 then 1
           when r.sekil % 6 = 2 and sqrt((x - 31.5)^2 + (y - 31.5)^2) < 5 then 2
           when r.sekil % 6 = 3 and x between 26 and 37 and y between 6 and 57 then case when y < 18 then 2 else 1 end
           when r.sekil % 6 = 4 and abs(x - 31.5) + abs(y - 31.5) < 24 then case when abs(x - 31.5) + abs(y - 31.5) < 9 then 2 else 1 end
           when r.sekil % 6 = 5 and y between 20 and 43 and (x / 8) % 2 = 0 then 1
           when r.sekil % 6 = 5 and y between 44 and 47 then 2
           when x in (0, 63) or y in (0, 63) then 3
           else 0 end)::text end, '' order by y, x), 'hex')
          from generate_series(0, 63) y cross join generate_series(-1, 63) x))
from (
  select row_number() over (order by a.aile, s.sekil, t.ton)::int as id, a.aile, a.zemin, s.sekil, t.ton,
         (array['c0392b','2e86c1','27ae60','8e44ad','d35400','16a085','7f8c8d','b7950b','34495e','e74c3c'])[1 + (s.sekil + t.ton) % 10] as renk,
         (array['f4d03f','ecf0f1','f5b041','a3e4d7'])[t.ton] as vurgu
  from (values ('FB','fdebd0'), ('MT','eaecee'), ('FL','fef9e7'), ('SS','e8f8f5'), ('EA','ebf5fb'),
               ('SD','f4ecf7'), ('SK','e8f6f3'), ('EG','fbeee6'), ('KP','f2f3f4'), ('AY','fef5e7')) a(aile, zemin)
  cross join generate_series(0, 6) s(sekil)
  cross join generate_series(1, 4) t(ton)
) r
on conflict do nothing;

-- Most products have one picture of their family, some have three.
insert into tb_stok_resim (stok_kodu, sira, resim_id)
select s.stok_kodu, n,
       r.resim_id
from tb_stoksabit s
cross join generate_series(1, 3) n
join tb_resim r on r.dosyaadi = lower(left(s.stok_kodu, 2)) || '_'
     || lpad(((abs(hashtext(split_part(s.stok_adi, ' ', 1))) + n - 1) % 7)::text, 2, '0') || '_'
     || (1 + (abs(hashtext(coalesce(s.marka, ''))) + n) % 4) || '.png'
where pg_temp.rnd(s.stok_kodu, 'resim') < 0.6
  and (n = 1 or pg_temp.rnd(s.stok_kodu, 'resim') < 0.04)
on conflict do nothing;

-- Complementary groups: service kits per vehicle model, made of that model's parts.
create temp table demo_kit as
select k.ad || ' - ' || am.marka || ' ' || mo.model || case when c > 1 then ' (' || c || ')' else '' end as aciklama,
       k.onekler, am.marka, mo.model, c
from tb_arac_model mo
join tb_arac_marka am on am.id = mo.arac_marka_id
cross join (values ('Fren Bakım Seti', array['FB']), ('Periyodik Bakım Seti', array['FL','EA']),
                   ('Triger ve Motor Seti', array['MT','SK'])) k(ad, onekler)
cross join generate_series(1, least(:scale, 5)) c;

insert into tb_tamamlayici_urun (aciklama)
select aciklama from demo_kit k
where not exists (select 1 from tb_tamamlayici_urun u where u.aciklama = k.aciklama)
order by aciklama;

create temp table demo_kit_aday as
select s.stok_kodu, s.kod_1, s.kod_2, left(s.stok_kodu, 2) as onek,
       row_number() over (partition by s.kod_1, s.kod_2, left(s.stok_kodu, 2) order by md5(s.stok_kodu)) as sira
from tb_stoksabit s
where left(s.stok_kodu, 2) in ('FB', 'FL', 'EA', 'MT', 'SK');
create index on demo_kit_aday (kod_1, kod_2, onek, sira);
analyze demo_kit_aday;

insert into tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu)
select u.tamamlayici_id, a.stok_kodu
from demo_kit k
join tb_tamamlayici_urun u on u.aciklama = k.aciklama
join demo_kit_aday a on a.kod_1 = k.marka and a.kod_2 = k.model and a.onek = any(k.onekler)
 and a.sira between (k.c - 1) * 4 + 1 and (k.c - 1) * 4 + 2 + k.c % 3
on conflict do nothing;

-- Purchase history: each customer bought some products this year and last year.
create temp table demo_urun as
select row_number() over (order by stok_kodu) as n, stok_kodu from tb_stoksabit;
create index on demo_urun (n);
analyze demo_urun;

insert into tb_cari_alim (cari_kodu, stok_kodu, yil, miktar, son_tarih)
select c.cari_kod, u.stok_kodu, y.yil,
       1 + floor(pg_temp.rnd(c.cari_kod || j || y.yil, 'alm') * 24),
       case when y.yil = extract(year from current_date)::int
            then date_trunc('year', current_date)::date
                 + floor(pg_temp.rnd(c.cari_kod || j, 'alt') * (current_date - date_trunc('year', current_date)::date + 1))::int
            else make_date(y.yil, 1, 1) + floor(pg_temp.rnd(c.cari_kod || j, 'alt2') * 365)::int end
from tb_carisabit c
cross join (values (extract(year from current_date)::int), (extract(year from current_date)::int - 1)) y(yil)
cross join lateral generate_series(1, 8 + (abs(hashtext(c.cari_kod)) % 17)) j
-- The first few products are bought in both years.
join demo_urun u on u.n = 1 + floor(pg_temp.rnd(c.cari_kod || ':' || j || ':' || case when j <= 3 then 0 else y.yil end, 'aurun')
                                    * (select count(*) from demo_urun))::bigint
on conflict do nothing;
