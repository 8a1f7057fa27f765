-- Base demo data: settings row, staff and representatives, price conditions, customers,
-- suppliers, vehicles, categories, products and their OEM codes.
-- psql variables: scale (1 = 10 000 products), seed.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

-- Deterministic numbers in [0, 1) for (row, purpose) under the seed.
select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(i bigint, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || i), 1, 8))::bit(32)::bigint / 4294967296.0
$$;
create or replace function pg_temp.pick(arr text[], i bigint, purpose text) returns text
language sql stable as $$
  select arr[1 + floor(pg_temp.rnd(i, purpose) * array_length(arr, 1))::int]
$$;

insert into tb_ayarlar (id, prg_baslik, versiyon, coklucari)
values (1, 'Anadolu Oto Yedek Parça', '1.0.0.0', 'E')
on conflict (id) do nothing;

-- The password every demo user has: the stored form is a salted slow hash of the digest the
-- client sends (MD5 of the text, upper-case hexadecimal).
create temp table demo_sifre as select crypt(upper(md5('1234')), gen_salt('bf', 8)) as ozet;

-- Staff and representatives.
insert into tb_plasiyer (plasiyer_kodu, plasiyer_giris_kodu, plasiyer_adi, sifre, kullanici_tipi,
                         isk_isactive, iskkisit_isactive, siparis_message, pos_message, isozelfiyat,
                         ceptel, email)
select v.kod, v.giris, v.ad, (select ozet from demo_sifre), v.tip, v.isk, v.kisit, v.sipmsg, v.posmsg,
       v.ozel, v.tel, lower(v.giris) || '@anadolu-oto.example'
from (values
  ('P01', 'P01', 'Murat Yılmaz',   1, true,  false, false, false, false, '0532 410 11 01'),
  ('P02', 'P02', 'Ayşe Demir',     1, true,  true,  false, false, true,  '0532 410 11 02'),
  ('P03', 'P03', 'Hakan Öztürk',   1, false, false, false, false, false, '0532 410 11 03'),
  ('P04', 'P04', 'Elif Şahin',     1, true,  false, false, false, false, '0532 410 11 04'),
  ('P05', 'P05', 'Serkan Çelik',   1, false, false, false, false, false, '0532 410 11 05'),
  ('M01', 'MERKEZ', 'Gülşen Aydın', 2, true, false, true,  true,  true,  '0212 555 40 00'),
  ('M02', 'DEPO',   'İsmail Kaya',  2, false, false, true, false, true,  '0212 555 40 01')
) v(kod, giris, ad, tip, isk, kisit, sipmsg, posmsg, ozel, tel)
on conflict do nothing;

-- P03 serves only his own customers and P05's.
insert into tb_plasiyer_kisit values ('P03', 'P03'), ('P03', 'P05') on conflict do nothing;

insert into tb_kosul (kosul_kodu, aciklama, isk1, isk2, isk3, isk4, isk5, isk6, isk7)
values ('K1', 'Bayi koşulu',        25, 10, 0, 0, 0, 0, 0),
       ('K2', 'Büyük bayi koşulu',  30, 10, 5, 0, 0, 0, 0),
       ('K3', 'Servis koşulu',      15,  5, 0, 0, 0, 0, 0),
       ('K4', 'Perakende',           5,  0, 0, 0, 0, 0, 0),
       ('K5', 'Kampanyalı bayi',    30, 10, 5, 3, 2, 0, 0)
on conflict do nothing;

-- Customers: dealers and workshops across Turkey.
insert into tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, email, vergi_no, cari_durumu,
                          aynicari, grubu, is_kargolimit, kosul_kodu, plasiyer_kodu, sifre1)
select 'C' || lpad(i::text, 5, '0'),
       pg_temp.pick(array['Yıldız','Güven','Kardeşler','Özkan','Akın','Ertaş','Şimşek','Doğan','Bereket',
                          'Çağlar','Işık','Ünal','Gökçe','Altın','Uğur','Karadeniz','Ege','Toros'], i, 'ad1')
         || ' ' || pg_temp.pick(array['Oto Yedek Parça','Otomotiv','Oto Servis','Oto Elektrik',
                          'Yedek Parça Ltd. Şti.','Otomotiv San. ve Tic. A.Ş.','Rulman','Fren Merkezi'], i, 'ad2'),
       pg_temp.pick(array['Sanayi Sitesi','Organize Sanayi','Atatürk Cad.','Cumhuriyet Mah.',
                          'Oto Sanayi','İstiklal Cad.','Gazi Bulvarı'], i, 'adr')
         || ' No:' || (1 + floor(pg_temp.rnd(i, 'no') * 240))::int,
       c.il, c.ilce,
       '0' || (200 + floor(pg_temp.rnd(i, 'tel') * 300))::int || ' ' || lpad((floor(pg_temp.rnd(i, 'tel2') * 9999999))::int::text, 7, '0'),
       'bayi' || i || '@example.com.tr',
       lpad((floor(pg_temp.rnd(i, 'vn') * 9999999999))::bigint::text, 10, '0'),
       case when i % 37 = 5 then 'B' when i % 53 = 7 then 'C' else '' end,
       case when i % 25 in (1, 2) then 'GRP' || (i / 25) else '' end,
       pg_temp.pick(array['BAYİ','SERVİS','FİLO','PERAKENDE'], i, 'grp'),
       i % 4 = 0,
       pg_temp.pick(array['K1','K1','K2','K3','K4','K5'], i, 'kosul'),
       'P0' || (1 + i % 5),
       case when i <= 20 then crypt(upper(md5('1234')), gen_salt('bf', 8)) else (select ozet from demo_sifre) end
from generate_series(1, least(300 * :scale, 20000)) i
cross join lateral (
  select (array['İstanbul','Ankara','İzmir','Bursa','Konya','Adana','Gaziantep','Kayseri','Samsun','Trabzon',
                'Eskişehir','Diyarbakır','Antalya','Malatya','Erzurum'])[1 + i % 15] as il,
         (array['Merkez','Kuzey','Sanayi','Çarşı','Yenişehir','Osmangazi','Kadıköy','Ümraniye'])[1 + (i / 15) % 8] as ilce
) c
on conflict do nothing;

-- Suppliers.
insert into tb_marka (marka, ulke)
select m, u from (values
  ('ANKA', 'Türkiye'), ('TOROS', 'Türkiye'), ('KARTAL', 'Türkiye'), ('YILDIZ PARÇA', 'Türkiye'),
  ('MARMARA', 'Türkiye'), ('EGE FREN', 'Türkiye'), ('KUZEY FİLTRE', 'Türkiye'), ('BAŞAK', 'Türkiye'),
  ('DEMİR RULMAN', 'Türkiye'), ('ATLAS', 'Türkiye'), ('ÇELİK CONTA', 'Türkiye'), ('GÜNEŞ ELEKTRİK', 'Türkiye'),
  ('NORDWERK', 'Almanya'), ('RHEINTEK', 'Almanya'), ('AUTOLUX', 'İtalya'), ('VALMONT', 'Fransa'),
  ('HANSAPART', 'Almanya'), ('IBERICA', 'İspanya'), ('POLMOT', 'Polonya'), ('SAKURA PARTS', 'Japonya'),
  ('HANSUNG', 'Kore'), ('TAURUS', 'Türkiye'), ('OKYANUS', 'Türkiye'), ('ŞAHİN OTO', 'Türkiye')
) v(m, u)
on conflict do nothing;

insert into tb_arac_marka (id, marka)
select row_number() over (), m from unnest(array['RENAULT','FIAT','FORD','VOLKSWAGEN','TOYOTA','HYUNDAI',
  'OPEL','PEUGEOT','CITROEN','DACIA','HONDA','MERCEDES-BENZ','BMW','SKODA','KIA','NISSAN']) m
on conflict do nothing;

insert into tb_arac_model (id, arac_marka_id, model, yil_bas, yil_bit)
select row_number() over (order by m.id, n), m.id,
       (array['Clio','Megane','Fluence','Kangoo','Doblo','Egea','Linea','Fiorino','Focus','Fiesta','Transit',
              'Connect','Golf','Passat','Polo','Caddy','Corolla','Yaris','Auris','Hilux','Accent','i20','Tucson',
              'Elantra','Astra','Corsa','Insignia','Combo','208','308','Partner','3008','C3','C4','Berlingo',
              'C-Elysee','Logan','Sandero','Duster','Lodgy','Civic','City','Jazz','CR-V','C 180','E 200','Sprinter',
              'Vito','320i','520d','X3','116i','Octavia','Fabia','Superb','Rapid','Rio','Ceed','Sportage','Picanto',
              'Qashqai','Micra','Juke','Navara'])[(m.id - 1) * 4 + n],
       2000 + ((m.id * 7 + n * 3) % 15), 2012 + ((m.id * 5 + n) % 14)
from tb_arac_marka m cross join generate_series(1, 4) n
on conflict do nothing;

-- Categories: main, sub, sub 2.
insert into tb_kategori (id, ust_id, seviye, ad)
select row_number() over (), null, 1, a
from unnest(array['Fren Sistemi','Motor','Filtreler','Süspansiyon ve Direksiyon','Elektrik ve Ateşleme',
                  'Şanzıman ve Debriyaj','Soğutma ve Klima','Egzoz','Kaporta','Aydınlatma']) a
on conflict do nothing;
insert into tb_kategori (id, ust_id, seviye, ad)
select 100 + (k.id - 1) * 4 + n, k.id, 2, k.ad || ' / ' ||
       (array['Grup A','Grup B','Grup C','Grup D'])[n]
from tb_kategori k cross join generate_series(1, 4) n where k.seviye = 1
on conflict do nothing;
insert into tb_kategori (id, ust_id, seviye, ad)
select 1000 + (k.id - 101) * 3 + n, k.id, 3,
       (array['Binek','Hafif Ticari','Ağır Vasıta'])[n]
from tb_kategori k cross join generate_series(1, 3) n where k.seviye = 2
on conflict do nothing;

-- Products. The part name follows the main category of the product.
insert into tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, marka, grup_kodu, kod_1, kod_2, kategori_id,
                          birim, kdv_orani, liste_fiyati, doviz_tipi, doviz_fiyati, alis_fiat1, min_siparis,
                          koli_miktari, rafkodu, muadilid, onceki_kod, stok_not, yeni, yedek_parca, kayit_tarihi)
select p.kod,
       p.parca || coalesce(' ' || p.konum, '') || ' ' || am.marka || ' ' || mo.model,
       upper(substr(md5(:'seed' || 'u' || i), 1, 3)) || '-' || (10000 + floor(pg_temp.rnd(i, 'uk') * 89999))::int,
       pg_temp.pick(array['ANKA','TOROS','KARTAL','YILDIZ PARÇA','MARMARA','EGE FREN','KUZEY FİLTRE','BAŞAK',
                          'DEMİR RULMAN','ATLAS','ÇELİK CONTA','GÜNEŞ ELEKTRİK','NORDWERK','RHEINTEK','AUTOLUX',
                          'VALMONT','HANSAPART','IBERICA','POLMOT','SAKURA PARTS','HANSUNG','TAURUS','OKYANUS',
                          'ŞAHİN OTO'], i, 'marka'),
       'G' || lpad((p.ana)::text, 2, '0'),
       am.marka, mo.model,
       1000 + ((p.ana - 1) * 4 + p.alt - 1) * 3 + p.alt2,
       case when pg_temp.rnd(i, 'birim') < 0.1 then 'TAKIM' when pg_temp.rnd(i, 'birim') < 0.15 then 'LİTRE' else 'ADET' end,
       20,
       round((15 + pg_temp.rnd(i, 'fiyat') ^ 2 * 4500)::numeric, 2),
       p.doviz,
       case when p.doviz > 0 then round((2 + pg_temp.rnd(i, 'fiyat') ^ 2 * 150)::numeric, 2) else 0 end,
       round(((15 + pg_temp.rnd(i, 'fiyat') ^ 2 * 4500) * 0.55)::numeric, 2),
       case when pg_temp.rnd(i, 'min') < 0.8 then 1 when pg_temp.rnd(i, 'min') < 0.9 then 2 else 4 end,
       case when pg_temp.rnd(i, 'koli') < 0.5 then 0 else (array[6, 10, 12, 20, 24, 50])[1 + floor(pg_temp.rnd(i, 'koli2') * 6)::int] end,
       chr(65 + (i % 20)) || '-' || lpad(((i / 20) % 60 + 1)::text, 2, '0') || '-' || (i % 5 + 1),
       case when pg_temp.rnd(i, 'muadil') < 0.4 then 1 + floor(pg_temp.rnd(i, 'muadilg') * 10000 * :scale / 4)::int end,
       case when i % 97 = 0 then 'ESK' || lpad(i::text, 8, '0') else '' end,
       case when i % 41 = 0 then 'Montaj öncesi katalog resmini kontrol ediniz.' else '' end,
       pg_temp.rnd(i, 'yeni') < 0.03,
       pg_temp.rnd(i, 'ydk') < 0.9,
       date '2024-01-01' + (i % 1000)
from generate_series(1, 10000 * :scale) i
cross join lateral (
  select 1 + floor(pg_temp.rnd(i, 'ana') * 10)::int as ana,
         1 + floor(pg_temp.rnd(i, 'alt') * 4)::int as alt,
         1 + floor(pg_temp.rnd(i, 'alt2') * 3)::int as alt2,
         1 + floor(pg_temp.rnd(i, 'arac') * 64)::int as model_id,
         case when pg_temp.rnd(i, 'doviz') < 0.08 then 2 when pg_temp.rnd(i, 'doviz') < 0.12 then 1 else 0 end as doviz
) r
cross join lateral (
  select r.*,
         (array['FB','MT','FL','SS','EA','SD','SK','EG','KP','AY'])[r.ana] || lpad(i::text, 7, '0') as kod,
         pg_temp.pick(case r.ana
           when 1 then array['Fren Balatası','Fren Diski','Fren Kampanası','Fren Merkezi','Fren Hortumu','Kaliper']
           when 2 then array['Triger Seti','Silindir Kapak Contası','Piston Segman','Krank Keçesi','Motor Takozu','Yağ Pompası']
           when 3 then array['Yağ Filtresi','Hava Filtresi','Yakıt Filtresi','Polen Filtresi','Şanzıman Filtresi']
           when 4 then array['Amortisör','Rotil','Rot Başı','Salıncak','Z Rot','Helezon Yay','Direksiyon Kutusu']
           when 5 then array['Buji','Ateşleme Bobini','Marş Motoru','Alternatör','Akü','Oksijen Sensörü','Kızdırma Bujisi']
           when 6 then array['Debriyaj Seti','Debriyaj Rulmanı','Volan','Şanzıman Takozu','Aks Kafası','Vites Halatı']
           when 7 then array['Radyatör','Su Pompası','Termostat','Klima Kompresörü','Fan Motoru','Kalorifer Radyatörü']
           when 8 then array['Egzoz Susturucu','Katalitik Konvertör','Egzoz Manifold Contası','Egzoz Askı Lastiği']
           when 9 then array['Ön Tampon','Çamurluk','Kapı Kolu','Ayna Camı','Motor Kaputu','Panjur']
           else array['Far','Stop Lambası','Sis Farı','Far Ampulü','Sinyal Lambası','Plaka Lambası'] end, i, 'parca') as parca,
         case when pg_temp.rnd(i, 'konum') < 0.5 then null
              else pg_temp.pick(array['Ön','Arka','Sağ','Sol','Ön Sağ','Ön Sol','Arka Sağ','Arka Sol'], i, 'konum2') end as konum
) p
join tb_arac_model mo on mo.id = p.model_id
join tb_arac_marka am on am.id = mo.arac_marka_id
on conflict do nothing;

-- Fitment: the model in the name, and for a third of the products one more model.
insert into tb_stok_arac (stok_kodu, arac_model_id)
select s.stok_kodu, mo.id
from tb_stoksabit s join tb_arac_model mo on mo.model = s.kod_2
  join tb_arac_marka am on am.id = mo.arac_marka_id and am.marka = s.kod_1
on conflict do nothing;
insert into tb_stok_arac (stok_kodu, arac_model_id)
select stok_kodu, 1 + (abs(hashtext(stok_kodu)) % 64)
from tb_stoksabit where abs(hashtext(stok_kodu || 'x')) % 3 = 0
on conflict do nothing;

-- OEM codes: one or two per product, in the vehicle makers' own formats.
insert into tb_stok_oem (stok_kodu, oem_kodu)
select s.stok_kodu,
       case n when 1 then lpad((abs(hashtext(s.stok_kodu || 'o1')) % 100000000)::text, 8, '0') || lpad((abs(hashtext(s.stok_kodu)) % 100)::text, 2, '0')
              else upper(substr(md5(s.stok_kodu || 'o2'), 1, 2)) || ' ' || (abs(hashtext(s.stok_kodu || 'o3')) % 1000)
                   || ' ' || (abs(hashtext(s.stok_kodu || 'o4')) % 1000) || ' ' || upper(substr(md5(s.stok_kodu), 3, 1)) end
from tb_stoksabit s cross join generate_series(1, 2) n
where n = 1 or abs(hashtext(s.stok_kodu || 'two')) % 2 = 0
on conflict do nothing;

