-- The search in the catalogue view: the same rows with the first picture of each product.
create or replace function sirket.ap_listenew(p_metin text, p_marka text, p_carikod text, p_anagrup text,
    p_altgrup1 text, p_altgrup2 text, p_aracmarka text, p_aracmodel text, p_muadil text,
    p_tamamlayici text, p_stokdurum text, p_kmp boolean, p_yeni boolean, p_isplasiyer boolean)
returns table (
  img integer, stok_img bytea, stok_kodu text, stok_adi text, stoknot integer, uretici_kodu text,
  marka text, aciklama text, aciklama1 text, aciklama2 text, stokicon text, arac_marka text,
  muadil integer, muadil_kod text, tamamlayici integer, kmp_aciklama integer, olcu_br1 text,
  br1_payda numeric, br2_payda numeric, stok_durum text, stok_durum1 text, stok_durum2 text,
  stok_durum3 text, tstokdurum integer, girismik numeric, cikismik numeric, stok_bakiye numeric,
  stok_bakiye1 numeric, stok_bakiye2 numeric, stok_bakiye3 numeric, kampanya integer,
  kampanya_fiyati numeric, dov_fiat numeric, doviz_aciklama text, liste_fiat numeric,
  stokpuan numeric, stokpuandeger numeric, oran1 numeric, oran2 numeric, oran3 numeric,
  oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric, netmaliyet numeric,
  kdvnetmaliyet numeric, sizin_fiat numeric, iskfiat numeric, raf_kodu text, renk1 integer,
  muadil_bulgu text, toplam_sayi integer)
language sql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
  select * from sirket.af_liste_ara(p_metin, p_marka, p_carikod, p_anagrup, p_altgrup1, p_altgrup2,
                                    p_aracmarka, p_aracmodel, p_muadil, p_tamamlayici, p_stokdurum,
                                    p_kmp, p_yeni, p_isplasiyer, true)
$$;

comment on function sirket.ap_listenew(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean) is 'Product search, catalogue view (with the first picture of each product).';
grant execute on function sirket.ap_listenew(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean) to bayi_client;
