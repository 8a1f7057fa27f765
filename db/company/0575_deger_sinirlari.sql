set client_min_messages = warning;
-- Finite ranges for every quantity, price, rate and amount, and largest lengths for the texts
-- clients write. A numeric(p, s) column cannot hold infinity but does hold NaN, and 'NaN' is
-- greater than every number (so "miktar > 0" lets it through): every check below is a
-- "between", which NaN fails. The functions that write these columns check the same ranges
-- first and refuse with a message the user can read; these constraints are what holds
-- whatever writes.
--
-- The ranges:
--   quantity of a basket, order or payment line  0 < q <= 999 999 (four decimals, the
--        column's scale; whole numbers for counted units are checked by the writers, who know
--        the product's unit: af_miktar_denetle)
--   unit price, special price, campaign price     0 .. 99 999 999 TL: a line of the largest
--        quantity at the largest price stays within an amount column (numeric(18,2))
--   discount and VAT rates                         0 .. 100 %
--   an order line's stored rates                   -999 999 .. 100 % (a special price above the
--        list price is stored as a negative rate until order documents carry net prices)
--   amounts of order headers and payment requests  -10^15 .. 10^15 (the column's own range)
--   stock balances and purchase statistics         -10^12 .. 10^12
--   multipliers of the column layout               the dialog's range, -99 999 999.99 .. 99 999 999.99
do $$
declare
  r record;
begin
  for r in select * from (values
      ('tb_sepet', 'miktar', 'miktar > 0 and miktar <= 999999'),
      ('tb_sepet', 'cep_isk', 'cep_isk between 0 and 100'),
      ('tb_sepet', 'ozelfiyat', 'ozelfiyat between 0 and 99999999'),
      ('tb_siparisdetay', 'miktar', 'miktar > 0 and miktar <= 999999'),
      ('tb_siparisdetay', 'fiyat', 'netfiyat between 0 and 99999999 and brutfiyat between 0 and 99999999 '
                                    'and liste_fiat between 0 and 99999999'),
      ('tb_siparisdetay', 'kdv', 'kdv_orani between 0 and 100'),
      ('tb_siparisdetay', 'isk', 'isk1 between -999999 and 100 and isk2 between -999999 and 100 '
                                  'and isk3 between -999999 and 100 and isk4 between -999999 and 100 '
                                  'and isk5 between -999999 and 100 and isk6 between -999999 and 100'),
      ('tb_siparisdetay', 'genel_isk', 'genel_isk1 between 0 and 100 and genel_isk2 between 0 and 100 '
                                        'and genel_isk3 between 0 and 100'),
      ('tb_siparis', 'tutar', 'brut_toplam between -1e15 and 1e15 and iskonto between -1e15 and 1e15 '
                               'and kdv between -1e15 and 1e15 and genel_toplam between -1e15 and 1e15 '
                               'and nakliye_tutar between -1e15 and 1e15 and genel_isk1t between -1e15 and 1e15 '
                               'and genel_isk2t between -1e15 and 1e15 and genel_isk3t between -1e15 and 1e15'),
      ('tb_siparis', 'genel_isk', 'genel_isk1o between 0 and 100 and genel_isk2o between 0 and 100 '
                                   'and genel_isk3o between 0 and 100'),
      ('tb_siparisbakiyeislem', 'kalan_miktar', 'kalan_miktar between 0 and 999999'),
      ('tb_odeme_istek', 'tutar', 'tutar between 0 and 1e15'),
      ('tb_odeme_istek_satir', 'miktar', 'miktar > 0 and miktar <= 999999'),
      ('tb_odeme_istek_satir', 'fiyat', 'cep_isk between 0 and 100 and ozelfiyat between 0 and 99999999 '
                                         'and netfiyat between 0 and 99999999'),
      ('tb_odeme_istek_satir', 'tutar', 'net_tutar between 0 and 1e15 and kdv_tutar between 0 and 1e15'),
      ('tb_stoksabit', 'fiyat', 'liste_fiyati between 0 and 99999999 and doviz_fiyati between 0 and 99999999 '
                                 'and alis_fiat1 between 0 and 99999999'),
      ('tb_stoksabit', 'oran', 'kdv_orani between 0 and 100 and iskonto_kisit between 0 and 100'),
      ('tb_stoksabit', 'miktar', 'min_siparis between 0 and 999999 and koli_miktari between 0 and 999999 '
                                  'and tedarikci_stok between -1e12 and 1e12'),
      ('tb_stoksabit', 'puan', 'puan between -1e12 and 1e12 and puan_degeri between -1e12 and 1e12'),
      ('tb_kosul', 'isk', 'isk1 between 0 and 100 and isk2 between 0 and 100 and isk3 between 0 and 100 '
                           'and isk4 between 0 and 100 and isk5 between 0 and 100 and isk6 between 0 and 100 '
                           'and isk7 between 0 and 100'),
      ('tb_kampanya', 'fiyat', 'kampanya_fiyati between 0 and 99999999 and iskonto_orani between 0 and 100'),
      ('tb_stok_bakiye', 'miktar', 'giris_mik between -1e12 and 1e12 and cikis_mik between -1e12 and 1e12 '
                                    'and asgari_stok between -1e12 and 1e12 and yoldaki_mik between -1e12 and 1e12 '
                                    'and mal_kabul_mik between -1e12 and 1e12'),
      ('tb_cari_alim', 'miktar', 'miktar between -1e12 and 1e12'),
      ('tb_doviz', 'deger', 'doviz_deger between 0 and 99999999'),
      ('tb_carisabit', 'carpan', 'caricarpan between 0 and 1000 '
                                  'and kl_carpan between -99999999.99 and 99999999.99 '
                                  'and kl_iskcarpan between -99999999.99 and 99999999.99 '
                                  'and fyedek between -1e15 and 1e15'),
      ('tb_plasiyer', 'carpan', 'kl_carpan between -99999999.99 and 99999999.99 '
                                 'and kl_iskcarpan between -99999999.99 and 99999999.99 '
                                 'and fyedek between -1e15 and 1e15'),
      ('tb_ayarlar', 'tutar', 'siparis_limittutar between 0 and 1e15 and kargo_limittutar between 0 and 1e15 '
                               'and vade_altlimit between -1e15 and 1e15'),
      ('tb_arama', 'aktifsure', 'aktifsure between 0 and 1e9'),
      -- Texts clients write (directly or through the functions): no 10 MB notes.
      ('tb_sepet', 'metin', 'char_length(sp_not) <= 100 and char_length(kayit_id) <= 50 '
                             'and char_length(plasiyer_kodu) <= 50'),
      ('tb_siparisbakiyeislem', 'metin', 'char_length(stok_kodu) <= 50 and char_length(siparis_no) <= 50 '
                                          'and char_length(aciklama) <= 500 and char_length(kayitid) <= 50 '
                                          'and char_length(kapatan_kullanici) <= 50'),
      ('tb_arama', 'metin', 'char_length(kisit1) <= 4000 and char_length(kullid) <= 50'),
      ('tb_odeme_istek', 'metin', 'char_length(siparis_not) <= 280 and char_length(sevktipi) <= 50 '
                                   'and char_length(sevkfirma) <= 100 and char_length(gonderen_id) <= 50 '
                                   'and char_length(sube_kodu) <= 20 and char_length(depo_kodu) <= 20 '
                                   'and char_length(plasiyer_kodu) <= 50'),
      ('tb_odeme_istek_satir', 'metin', 'char_length(sp_not) <= 100 and char_length(kayit_id) <= 50'),
      ('tb_siparis', 'metin', 'char_length(sevkfirma) <= 100 and char_length(gonderen_id) <= 50 '
                               'and char_length(kilit_sifre) <= 100 and char_length(kilit_aciklama) <= 150 '
                               'and char_length(kilit_kullanici) <= 50 and char_length(siparis_yanit) <= 280 '
                               'and char_length(hataack) <= 4000 and char_length(onaylayan) <= 50 '
                               'and char_length(aktaran) <= 50 and char_length(entegre_no) <= 50'),
      ('tb_siparisdetay', 'metin', 'char_length(sp_not) <= 100 and char_length(degisiklik_kodu) <= 20 '
                                    'and char_length(degistiren_kodu) <= 50'),
      ('tb_carisabit', 'kl_baslik', 'char_length(kl_baslik) <= 100'),
      ('tb_plasiyer', 'kl_baslik', 'char_length(kl_baslik) <= 100')
    ) v(tablo, ad, sart)
  loop
    if not exists (select 1 from pg_constraint
                   where conrelid = ('sirket.' || r.tablo)::regclass and conname = r.tablo || '_' || r.ad || '_sinir') then
      execute format('alter table sirket.%I add constraint %I check (%s)', r.tablo, r.tablo || '_' || r.ad || '_sinir', r.sart);
    end if;
  end loop;
end $$;

-- When a balance decision was written (the per-minute limit of one writer's decisions).
alter table sirket.tb_siparisbakiyeislem add column if not exists kayit_zamani timestamptz not null default now();
create index if not exists tb_siparisbakiyeislem_yazan on sirket.tb_siparisbakiyeislem (kayitid, kayit_zamani);
-- The per-minute limit of the search log (payment requests and orders count on their
-- (cari_kodu, tarih) indexes).
create index if not exists tb_arama_giris on sirket.tb_arama (loginid, zamani);

-- A payment request pays for one order: once an order is placed against it, no other can be.
create unique index if not exists tb_odeme_istek_siparis on sirket.tb_odeme_istek (siparis_no)
  where siparis_no is not null;
