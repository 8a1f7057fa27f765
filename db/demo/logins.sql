-- One line per demo user: kind, login code, password (the demo password of every user).
select 'customer', cari_kod, '1234' from sirket.tb_carisabit
 where cari_durumu = '' and sifre1 is not null and aktif and not kilitli
   and kosul_kodu is not null and plasiyer_kodu is not null
 order by cari_kod limit 1;
select 'representative', plasiyer_giris_kodu, '1234' from sirket.tb_plasiyer
 where kullanici_tipi = 1 and aktif and not kilitli order by plasiyer_kodu limit 1;
select 'staff', plasiyer_giris_kodu, '1234' from sirket.tb_plasiyer
 where kullanici_tipi = 2 and aktif and not kilitli order by plasiyer_kodu limit 1;
-- Further cases to try: a representative who serves only some customers, a customer on
-- terminal 3 only, a locked and an incompletely defined customer.
select 'representative-restricted', p.plasiyer_giris_kodu, '1234' from sirket.tb_plasiyer p
 where p.kullanici_tipi = 1 and p.aktif and not p.kilitli
   and exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = p.plasiyer_kodu)
 order by p.plasiyer_kodu limit 1;
select 'customer-terminal3', cari_kod, '1234' from sirket.tb_carisabit
 where sifre1 is null and sifre3 is not null and aktif and not kilitli order by cari_kod limit 1;
select 'customer-locked', cari_kod, '1234' from sirket.tb_carisabit
 where kilitli and sifre1 is not null order by cari_kod limit 1;
select 'customer-incomplete', cari_kod, '1234' from sirket.tb_carisabit
 where kosul_kodu is null and sifre1 is not null and aktif and not kilitli order by cari_kod limit 1;
