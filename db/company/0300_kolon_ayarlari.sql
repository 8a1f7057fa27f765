-- Per-user column configuration of the search and basket grids: one set of kl_* columns in
-- the customer's row (tb_carisabit) and in the representative's or staff member's row
-- (tb_plasiyer). Switch values: 0 hidden, 1 shown, 2 hidden and not offered in the dialog.
--
-- Both tables hold password columns, so the client role reaches only the key and the kl_*
-- columns, and only the caller's own row (row level security on the session identity).

do $$
declare
  t text;
  k record;
begin
  foreach t in array array['tb_carisabit', 'tb_plasiyer'] loop
    execute format('alter table sirket.%I add column if not exists kl_baslik text not null default %L', t, 'SATIŞ FİYATINIZ');
    execute format('alter table sirket.%I add column if not exists kl_carpan numeric(18,4) not null default 1', t);
    execute format('alter table sirket.%I add column if not exists kl_iskcarpan numeric(18,4) not null default 1', t);
    for k in select * from (values
        ('kl_resim', 1), ('kl_stok_kodu', 1), ('kl_stok_adi', 1), ('kl_marka', 1), ('kl_arac', 1),
        ('kl_tedarikcidurum', 1), ('kl_birim', 1), ('kl_min_siparisadet', 1), ('kl_stok_durumu', 1),
        ('kl_bakiye', 0), ('kl_liste_fiyati', 1), ('kl_ureticikodu', 1), ('kl_stoknot', 1),
        ('kl_isk1', 1), ('kl_isk2', 1), ('kl_isk3', 1), ('kl_isk4', 0), ('kl_isk5', 0), ('kl_isk6', 0),
        ('kl_isk7', 0), ('kl_net_maliyet', 1), ('kl_kdv_dahil_net_maliyet', 1), ('kl_sizin_fiyatiniz', 0),
        ('kl_isk_fiat', 0), ('kl_muadil', 1), ('kl_tamamlayici', 1), ('kl_kampanya_fiyati', 0),
        ('kl_rafkodu', 0), ('kl_kampanya', 1), ('kl_dovizfiat', 0), ('kl_doviztipi', 0),
        ('kl_koliadedi', 1)) v(ad, varsayilan)
    loop
      execute format('alter table sirket.%I add column if not exists %I integer default %s', t, k.ad, k.varsayilan);
    end loop;
  end loop;
end $$;

-- Row level security: a customer reaches its own account's row, a representative or staff
-- member his own representative row (the policies are in objects/40_ayarlar). Definer
-- functions and views of the owner are not affected.
alter table sirket.tb_carisabit enable row level security;
alter table sirket.tb_plasiyer enable row level security;

-- Column rights: the key to find the row, the configuration to read and change. Nothing else.
grant select (cari_kod,
  kl_baslik, kl_carpan, kl_iskcarpan, kl_resim, kl_stok_kodu, kl_stok_adi, kl_marka, kl_arac,
  kl_tedarikcidurum, kl_birim, kl_min_siparisadet, kl_stok_durumu, kl_bakiye, kl_liste_fiyati,
  kl_ureticikodu, kl_stoknot, kl_isk1, kl_isk2, kl_isk3, kl_isk4, kl_isk5, kl_isk6, kl_isk7,
  kl_net_maliyet, kl_kdv_dahil_net_maliyet, kl_sizin_fiyatiniz, kl_isk_fiat, kl_muadil,
  kl_tamamlayici, kl_kampanya_fiyati, kl_rafkodu, kl_kampanya, kl_dovizfiat, kl_doviztipi, kl_koliadedi)
  on sirket.tb_carisabit to bayi_client;
grant select (plasiyer_giris_kodu,
  kl_baslik, kl_carpan, kl_iskcarpan, kl_resim, kl_stok_kodu, kl_stok_adi, kl_marka, kl_arac,
  kl_tedarikcidurum, kl_birim, kl_min_siparisadet, kl_stok_durumu, kl_bakiye, kl_liste_fiyati,
  kl_ureticikodu, kl_stoknot, kl_isk1, kl_isk2, kl_isk3, kl_isk4, kl_isk5, kl_isk6, kl_isk7,
  kl_net_maliyet, kl_kdv_dahil_net_maliyet, kl_sizin_fiyatiniz, kl_isk_fiat, kl_muadil,
  kl_tamamlayici, kl_kampanya_fiyati, kl_rafkodu, kl_kampanya, kl_dovizfiat, kl_doviztipi, kl_koliadedi)
  on sirket.tb_plasiyer to bayi_client;
-- The factory-stock switch is not offered in the dialog and is not written by the client.
grant update (
  kl_baslik, kl_carpan, kl_iskcarpan, kl_resim, kl_stok_kodu, kl_stok_adi, kl_marka, kl_arac,
  kl_birim, kl_min_siparisadet, kl_stok_durumu, kl_bakiye, kl_liste_fiyati,
  kl_ureticikodu, kl_stoknot, kl_isk1, kl_isk2, kl_isk3, kl_isk4, kl_isk5, kl_isk6, kl_isk7,
  kl_net_maliyet, kl_kdv_dahil_net_maliyet, kl_sizin_fiyatiniz, kl_isk_fiat, kl_muadil,
  kl_tamamlayici, kl_kampanya_fiyati, kl_rafkodu, kl_kampanya, kl_dovizfiat, kl_doviztipi, kl_koliadedi)
  on sirket.tb_carisabit, sirket.tb_plasiyer to bayi_client;

-- Company settings the column layout and its dialog read (no-ops where already present).
alter table sirket.tb_ayarlar
  add column if not exists isk1name text not null default 'İsk1',
  add column if not exists isk2name text not null default 'İsk2',
  add column if not exists isk3name text not null default 'İsk3',
  add column if not exists isk4name text not null default 'İsk4',
  add column if not exists isk5name text not null default 'İsk5',
  add column if not exists isk6name text not null default 'İsk6',
  add column if not exists isk7name text not null default 'İsk7',
  add column if not exists puan_aktif boolean not null default false,
  add column if not exists puan_urun boolean not null default false,
  add column if not exists stokbakiyecolon integer not null default 1,
  add column if not exists stokbakiyecaption1 text not null default 'Stok',
  add column if not exists stokbakiyecaption2 text not null default '',
  add column if not exists stokbakiyecaption3 text not null default '',
  add column if not exists stokbakiyecaption4 text not null default '',
  add column if not exists katalog_gorunum boolean not null default false;
