-- Data of the transfer benchmark: a staff member, 50 customers, 500 products known to the
-- company and to the ERP, and :siparis waiting orders of :kalem lines each (psql variables),
-- their headers summed from their lines as the database does it.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

insert into tb_ayarlar (id) values (1) on conflict (id) do nothing;
update tb_ayarlar set sube_kodu = 1, depo_kodu = 1, sube_adi = 'Merkez', siparis_degisim = true;
insert into tb_plasiyer (plasiyer_kodu, plasiyer_giris_kodu, plasiyer_adi, kullanici_tipi) values
  ('M01', 'MERKEZ', 'Merkez Personeli', 2), ('P01', 'P01', 'Plasiyer', 1);
insert into tb_kosul (kosul_kodu, isk1, isk2, isk3) values ('K1', 25, 10, 5);
insert into tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, kosul_kodu, adres1, il, ilce)
select 'C' || lpad(i::text, 4, '0'), 'Müşteri ' || i, 'P01', 'K1', 'Sanayi Sitesi No:' || i, 'İstanbul', 'Kadıköy'
from generate_series(1, 50) i;
insert into tb_marka (marka) values ('ANKA');
insert into tb_depo (depo_kodu, depo_adi, sutun) values (1, 'Merkez', 0);
insert into tb_stoksabit (stok_kodu, stok_adi, marka, kdv_orani, liste_fiyati, alis_fiat1)
select 'STK' || lpad(i::text, 5, '0'), 'Yedek Parça ' || i, 'ANKA', case when i % 5 = 0 then 10 else 20 end,
       round((10 + i * 3.17)::numeric, 2), round((6 + i * 1.9)::numeric, 2)
from generate_series(1, 500) i;

set search_path = erp, public;
insert into tblsfatuprm (sube_kodu, sube_adi, c_yedek16) values (1, 'Merkez', 'H');
insert into tblcasabit (cari_kod, cari_isim, cari_tip, plasiyer_kodu, kosulkodu, vade_gunu)
select cari_kod, cari_isim, 'A', plasiyer_kodu, kosul_kodu, 30 from sirket.tb_carisabit;
insert into tblstsabit (stok_kodu, stok_adi, olcu_br1, kdv_orani, satis_fiat1, alis_fiat1, dov_tip, dov_satis_fiat)
select stok_kodu, stok_adi, 'ADET', kdv_orani, liste_fiyati, alis_fiat1, 0, 0 from sirket.tb_stoksabit;
insert into tblkullanici (kullanici_adi, sifre_ozet, aktif) values ('NTSM01', crypt('1234', gen_salt('bf', 4)), true);

set search_path = sirket, public;
insert into tb_siparis (siparis_no, cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, kosul_kodu, siparis_not,
                        sevktipi, sevkfirma, sube_kodu, depo_kodu, gonderen_id, tarih)
select n, 'C' || lpad((1 + n % 50)::text, 4, '0'), 'C' || lpad((1 + n % 50)::text, 4, '0'), 'E', 'P01', 'K1',
       'Sipariş notu ' || n, 'BVAR', 'ARAS KARGO', 1, 1, 'P01', localtimestamp(0) - make_interval(mins => n)
from generate_series(1, :siparis) n;
insert into tb_siparisdetay (siparis_no, sira, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani, isk1, isk2, isk3,
                             liste_fiat, cari_kodu, kosul_kodu, kayit_id, gonderen_id, terminal_no)
select n, j, p.stok_kodu, 1 + (n * j) % 7, round(p.liste_fiyati * 0.75 * 0.9 * 0.95, 4), p.liste_fiyati, p.kdv_orani,
       25, 10, 5, p.liste_fiyati, s.cari_kodu, 'K1', 'P01', 'P01', 1
from generate_series(1, :siparis) n
cross join generate_series(1, :kalem) j
join sirket.tb_siparis s on s.siparis_no = n
join sirket.tb_stoksabit p on p.stok_kodu = 'STK' || lpad((1 + (n * 37 + j * 11) % 500)::text, 5, '0');
select count(*) from (select sirket.af_siparis_toplam_yenile(siparis_no) from sirket.tb_siparis) x;
select setval(pg_get_serial_sequence('sirket.tb_siparis', 'siparis_no'), 1000);
analyze;
