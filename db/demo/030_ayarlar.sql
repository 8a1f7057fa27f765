-- Demo company settings: the switches a distributor of this size would use.
set search_path = sirket, public;
update tb_ayarlar set
  prg_baslik = 'Anadolu Oto Yedek Parça - Bayi Sipariş',
  prg_bilgi = 'Destek: 0212 555 40 00',
  versiyon = '1.0.0.0',
  webadresi = 'https://www.anadolu-oto.example',
  isk1name = 'Bayi İsk.', isk2name = 'Ek İsk.', isk3name = 'Kampanya İsk.', isk4name = 'İsk.4',
  isk5name = 'İsk.5', isk6name = 'İsk.6', isk7name = 'İsk.7',
  cepiskname = 'CEP %', kmpiskontosu = 'Kampanya',
  doviz_isvisible = true, issepetsorgu = true, fatura_kilit = true,
  fatura_mesaj = 'Hesabınız fatura işlemlerine kilitlidir. Lütfen muhasebe ile görüşünüz.',
  tum_kilit = true, tum_mesaj = 'Hesabınız tüm işlemlere kilitlidir. Lütfen muhasebe ile görüşünüz.',
  isminsiparis = true, is_siparislimit = true, siparis_limittutar = 500,
  siparis_limitmesaj = 'Minimum sipariş tutarı 500 TL''dir.',
  is_kargolimit = true, kargo_limittutar = 2500,
  kargo_limitmesaj = '2.500 TL üzeri siparişlerde kargo ücretsizdir. Devam etmek istiyor musunuz?',
  iskalemnot = true, coklucari = 'E', muadilvaryok = true, ekran_karartma = true,
  stokbakiyecolon = 3, stokbakiyecaption1 = 'MERKEZ', stokbakiyecaption2 = 'ŞUBE',
  stokbakiyecaption3 = 'YOLDA', stokbakiyecaption4 = '',
  iskampanya = true, sepet_karsilanabilir = true, sepet_hizlicari = true,
  vade_uyari = true, vade_altlimit = 1000, vade_gecmisgun = 30,
  vade_mesaj = 'Vadesi geçmiş bakiyeniz bulunmaktadır.',
  ceksenet_bugun_uyari = true, aylikborc_goster = true,
  ebelge_adres = 'https://ebelge.anadolu-oto.example/', kargo_takip_adres = 'https://kargotakip.example/sorgula',
  kargo_musteri_no = '4410275',
  musteriisim = 'E', fiyatsekmesi = 'E', muadilgelsin = 'E',
  sube_kodu = 0, depo_kodu = 1, sube_adi = 'Merkez Depo',
  vtsunucu_adres = '', vtsunucu_user = 'bayi_erp', vtsunucu_dbase = current_database()
where id = 1;

insert into tb_doviz (doviz_id, doviz_adi, doviz_deger) values
  (1, 'USD', 34.8125), (2, 'EUR', 37.9650)
on conflict (doviz_id) do update set doviz_deger = excluded.doviz_deger;
