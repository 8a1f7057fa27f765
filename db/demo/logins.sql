-- One line per demo user: kind, login code, password (the demo password of every user).
select 'customer', cari_kod, '1234' from sirket.tb_carisabit
 where cari_durumu = '' and sifre1 is not null order by cari_kod limit 1;
select 'representative', plasiyer_giris_kodu, '1234' from sirket.tb_plasiyer
 where kullanici_tipi = 1 and aktif order by plasiyer_kodu limit 1;
select 'staff', plasiyer_giris_kodu, '1234' from sirket.tb_plasiyer
 where kullanici_tipi = 2 and aktif order by plasiyer_kodu limit 1;
