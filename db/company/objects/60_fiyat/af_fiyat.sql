-- The price of one product for a customer (a basket or order line: quantity, special unit
-- price, extra discount).
create or replace function sirket.af_fiyat(p_cari_kod text, p_stok_kodu text, p_miktar numeric default 1,
    p_ozel_fiyat numeric default 0, p_cep_isk numeric default 0)
returns table (
  stok_kodu text, miktar numeric, doviz_tipi integer, doviz_aciklama text,
  kdv_orani numeric, liste_fiat numeric, dov_fiat numeric,
  oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric,
  kampanya integer, kampanya_fiyati numeric, kampanya_orani numeric, kampanya_bas date, kampanya_bit date,
  kampanya_aciklama text, ozel_fiyat numeric, cep_isk numeric,
  netmaliyet numeric, kdvnetmaliyet numeric, net_doviz numeric,
  brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric, kdvli_tutar numeric,
  sizin_fiat numeric, iskfiat numeric)
language sql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
  select f.stok_kodu, f.miktar, f.doviz_tipi, f.doviz_aciklama, f.kdv_orani, f.liste_fiat, f.dov_fiat,
         f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7,
         f.kampanya, f.kampanya_fiyati, f.kampanya_orani, f.kampanya_bas, f.kampanya_bit,
         f.kampanya_aciklama, f.ozel_fiyat, f.cep_isk,
         f.netmaliyet, f.kdvnetmaliyet, f.net_doviz,
         f.brut_tutar, f.iskonto_tutar, f.net_tutar, f.kdv_tutar, f.kdvli_tutar,
         f.sizin_fiat, f.iskfiat
  from sirket.af_fiyat_toplu(p_cari_kod, array[p_stok_kodu], array[p_miktar], array[p_ozel_fiyat],
                             array[p_cep_isk]) f
$$;

comment on function sirket.af_fiyat(text, text, numeric, numeric, numeric) is 'The price of one product (a basket or order line) for a customer.';
