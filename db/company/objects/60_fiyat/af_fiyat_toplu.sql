-- The one price computation for a customer and a product. The search, the basket and the
-- order all take their prices from af_fiyat_toplu (or af_fiyat for one product), so that they
-- agree to the cent. db/FIYAT.md describes the rules with a worked example.
--
-- Prices of several products for one customer, one row per element of p_stok_kodlari (in
-- that order, `sira` counting from 1; unknown codes give no row). The optional arrays give
-- per element the quantity (default 1), the special unit price and the extra line discount
-- (default 0). The caller must be allowed to act for the customer; who is asking is read
-- once and passed to af_fiyat_toplu_ic (the search does the same itself).
create or replace function sirket.af_fiyat_toplu(p_cari_kod text, p_stok_kodlari text[],
    p_miktarlar numeric[] default null, p_ozel_fiyatlar numeric[] default null,
    p_cep_iskler numeric[] default null)
returns table (
  sira integer, stok_kodu text, miktar numeric, doviz_tipi integer, doviz_aciklama text,
  kdv_orani numeric, liste_fiat numeric, dov_fiat numeric,
  oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric,
  kampanya integer, kampanya_fiyati numeric, kampanya_orani numeric, kampanya_bas date, kampanya_bit date,
  kampanya_aciklama text, ozel_fiyat numeric, cep_isk numeric,
  netmaliyet numeric, kdvnetmaliyet numeric, net_doviz numeric,
  brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric, kdvli_tutar numeric,
  sizin_fiat numeric, iskfiat numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
declare
  v_oturum record;
  v_kullanici record;
begin
  select * into v_oturum from sirket.af_oturum();
  if not found or not sirket.af_cari_erisim(p_cari_kod) then
    perform sirket.af_cari_erisim_gerekli(p_cari_kod);
  end if;
  select * into v_kullanici from sirket.af_fiyat_kullanici(v_oturum.kullanici_tipi, v_oturum.plasiyer_kodu, p_cari_kod);
  return query
  select * from sirket.af_fiyat_toplu_ic(p_cari_kod, p_stok_kodlari, p_miktarlar, p_ozel_fiyatlar, p_cep_iskler,
                                         v_kullanici.kl_carpan, v_kullanici.kl_iskcarpan, v_kullanici.ozel_gorur);
end $$;

comment on function sirket.af_fiyat_toplu(text, text[], numeric[], numeric[], numeric[]) is 'Prices of several products for a customer; the caller must be allowed to act for it.';
