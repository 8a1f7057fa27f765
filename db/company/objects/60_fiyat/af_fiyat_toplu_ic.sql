-- Prices of several products for one customer, one row per element of p_stok_kodlari (in
-- that order, `sira` counting from 1; unknown codes give no row). The optional arrays give
-- per element the quantity (default 1), the special unit price and the extra line
-- discount (default 0). Internal: it checks nobody; the caller has checked the customer and
-- passes the session facts of af_fiyat_kullanici.
create or replace function sirket.af_fiyat_toplu_ic(p_cari_kod text, p_stok_kodlari text[],
    p_miktarlar numeric[], p_ozel_fiyatlar numeric[], p_cep_iskler numeric[],
    p_kl_carpan numeric, p_kl_iskcarpan numeric, p_ozel_gorur boolean)
returns table (
  sira integer, stok_kodu text, miktar numeric, doviz_tipi integer, doviz_aciklama text,
  kdv_orani numeric, liste_fiat numeric, dov_fiat numeric,
  oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric,
  kampanya integer, kampanya_fiyati numeric, kampanya_orani numeric, kampanya_bas date, kampanya_bit date,
  kampanya_aciklama text, ozel_fiyat numeric, cep_isk numeric,
  netmaliyet numeric, kdvnetmaliyet numeric, net_doviz numeric,
  brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric, kdvli_tutar numeric,
  sizin_fiat numeric, iskfiat numeric)
-- No JIT: compiling costs far more than these short queries run.
language plpgsql stable set jit = off
as $$
declare
  v_isk numeric[];
  v_cari_carpan numeric;
begin
  select array[k.isk1, k.isk2, k.isk3, k.isk4, k.isk5, k.isk6, k.isk7], c.caricarpan
    into v_isk, v_cari_carpan
  from sirket.tb_carisabit c left join sirket.tb_kosul k on k.kosul_kodu = c.kosul_kodu
  where c.cari_kod = p_cari_kod;

  return query
  select g.ord::integer, s.stok_kodu, g.miktar, s.doviz_tipi,
         case s.doviz_tipi when 0 then 'TL' when 1 then 'USD' when 2 then 'EUR' else '' end,
         s.kdv_orani, h.liste_fiat, h.dov_fiat,
         h.oran1, h.oran2, h.oran3, h.oran4, h.oran5, h.oran6, h.oran7,
         coalesce(km.kampanya_tipi::integer, 0), km.kampanya_fiyati, km.iskonto_orani,
         km.bas_tarih, km.bit_tarih, km.aciklama,
         case when p_ozel_gorur then g.ozel end, g.cep,
         h.netmaliyet, h.kdvnetmaliyet, h.net_doviz,
         h.brut_tutar, h.iskonto_tutar, h.net_tutar, h.kdv_tutar, h.kdvli_tutar,
         h.sizin_fiat, h.iskfiat
  from (select k.kod, k.ord, coalesce(p_miktarlar[k.ord], 1) as miktar,
               coalesce(p_ozel_fiyatlar[k.ord], 0) as ozel, coalesce(p_cep_iskler[k.ord], 0) as cep
        from unnest(p_stok_kodlari) with ordinality k(kod, ord)) g
  join sirket.tb_stoksabit s on s.stok_kodu = g.kod
  left join lateral sirket.af_gecerli_kampanya(s.stok_kodu) km on true
  cross join lateral sirket.af_fiyat_hesap(s.liste_fiyati, s.doviz_fiyati, s.kdv_orani, v_cari_carpan,
      v_isk, km.kampanya_tipi, km.kampanya_fiyati, km.iskonto_orani, g.ozel, g.cep, g.miktar,
      p_kl_carpan, p_kl_iskcarpan) h
  order by g.ord;
end $$;

comment on function sirket.af_fiyat_toplu_ic(text, text[], numeric[], numeric[], numeric[], numeric, numeric, boolean) is 'Prices of several products for a customer. Internal: checks nobody.';
