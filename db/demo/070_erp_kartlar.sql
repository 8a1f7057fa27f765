-- ERP demo data, part 1: the ERP's cards as the company's master data mirrors them. Customer
-- cards (with payment days and risk limits), one supplier card per brand, product cards with
-- their shelf codes, the branch parameters (branch 12 prices documents under conditions), the
-- ERP users of the representatives and staff, product notes and pictures.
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

-- Branches: the head office, İzmir (condition pricing) and Ankara (no parameter set).
insert into erp.tblsfatuprm (sube_kodu, sube_adi, c_yedek16) values
  (0, 'Merkez', 'H'), (12, 'İzmir Şube', 'E'), (34, 'Ankara Şube', null)
on conflict do nothing;

-- Customers. The branch follows the province; payment days and risk limits differ.
insert into erp.tblcasabit (cari_kod, cari_isim, cari_tip, cari_adres, cari_il, cari_ilce, cari_tel, vergi_no,
                            plasiyer_kodu, kosulkodu, vade_gunu, risk_limiti, sube_kodu)
select c.cari_kod, c.cari_isim, 'A', c.adres1, c.il, c.ilce, c.tel1, c.vergi_no, c.plasiyer_kodu, c.kosul_kodu,
       (array[30, 30, 45, 60, 60, 90])[1 + floor(pg_temp.rnd(c.cari_kod, 'vade') * 6)::int],
       (array[50000, 100000, 150000, 250000, 500000])[1 + floor(pg_temp.rnd(c.cari_kod, 'risk') * 5)::int],
       case c.il when 'İzmir' then 12 when 'Ankara' then 34 else 0 end
from sirket.tb_carisabit c
on conflict do nothing;

-- Suppliers: one account per brand (320.001, 320.002, ...).
insert into erp.tblcasabit (cari_kod, cari_isim, cari_tip, cari_adres, cari_il, cari_ilce, cari_tel, vergi_no, vade_gunu)
select '320.' || lpad(n::text, 3, '0'), m.marka || ' Otomotiv Tedarik A.Ş.', 'S',
       'Organize Sanayi Bölgesi ' || n || '. Cadde No:' || (n * 7 % 90 + 1),
       case when m.ulke = 'Türkiye' then (array['İstanbul', 'Bursa', 'Kocaeli', 'İzmir'])[1 + n % 4] else m.ulke end,
       case when m.ulke = 'Türkiye' then 'OSB' else '' end,
       '0' || (212 + n) || ' 444 ' || lpad((n * 37 % 100)::text, 2, '0') || ' ' || lpad((n * 53 % 100)::text, 2, '0'),
       lpad((1000000000 + n * 7919)::text, 10, '0'), 90
from (select marka, ulke, row_number() over (order by marka) as n from sirket.tb_marka) m
on conflict do nothing;

-- Products with their supplier, and their shelf codes.
insert into erp.tblstsabit (stok_kodu, stok_adi, uretici_kodu, grup_kodu, kod_1, kod_2, olcu_br1, kdv_orani,
                            satis_fiat1, alis_fiat1, dov_tip, dov_satis_fiat, tedarikci_kodu)
select s.stok_kodu, s.stok_adi, s.uretici_kodu, coalesce(s.marka, ''), s.kod_1, s.kod_2, s.birim, s.kdv_orani,
       s.liste_fiyati, s.alis_fiat1, s.doviz_tipi, s.doviz_fiyati, t.cari_kod
from sirket.tb_stoksabit s
left join erp.tblcasabit t on t.cari_tip = 'S' and t.cari_isim = s.marka || ' Otomotiv Tedarik A.Ş.'
on conflict do nothing;
insert into erp.tblstsabitek (stok_kodu, kull1s, kull2s)
select s.stok_kodu, s.rafkodu, s.grup_kodu from sirket.tb_stoksabit s
on conflict do nothing;

-- ERP users of the representatives and staff (their ERP user names are on their cards). The
-- demo ERP password is "1234"; the card keeps it the way the login hands it to the program.
insert into erp.tblkullanici (kullanici_adi, sifre_ozet)
select p.netsisadi, crypt('1234', gen_salt('bf', 6))
from sirket.tb_plasiyer p where p.netsisadi <> ''
on conflict do nothing;
update sirket.tb_plasiyer
set netsisfifre = translate(rtrim(encode(convert_to('1234', 'LATIN1'), 'base64'), '='),
                            'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/',
                            '5sOFxVBzJcmZdeEA9CpRGSlPfgNYvkhL_Qi84H2Wot6j03qrKD-17wTnbUyXuIMa')
where netsisadi <> '' and netsisfifre = '';

-- Product notes: the notes of the price list, with the supplier and shelf.
insert into erp.tblstokbil (stok_kodu, bilgi)
select s.stok_kodu, s.stok_not || E'\r\n' || 'Tedarikçi: ' || coalesce(s.marka, '-') || ', raf: ' || s.rafkodu
from sirket.tb_stoksabit s where s.stok_not <> ''
on conflict do nothing;

-- Pictures of the products, in the order the price list shows them.
insert into erp.tblevrak (kod, sira, dosyaadi, bilgi)
select sr.stok_kodu, sr.sira, r.dosyaadi, r.bilgi
from sirket.tb_stok_resim sr join sirket.tb_resim r on r.resim_id = sr.resim_id
on conflict do nothing;
