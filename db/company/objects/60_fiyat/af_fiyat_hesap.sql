-- The arithmetic alone, for one line. Inputs:
--   p_liste, p_doviz_fiyat  the product's list price in TL and in its currency
--   p_kdv                   VAT rate in percent
--   p_cari_carpan           the customer's price multiplier (caricarpan; 1 when unset)
--   p_isk                   the seven discount rates of the customer's condition
--   p_kmp_tipi              valid campaign: 1 net price, 2 discount rate, null none
--   p_kmp_fiyat, p_kmp_oran the campaign's net price or rate
--   p_ozel_fiyat            special unit price of a basket line (0: none)
--   p_cep_isk               extra line discount in percent (0: none)
--   p_miktar                quantity of the line
--   p_kl_carpan, p_kl_iskcarpan  multipliers of the user's own sales-price columns
create or replace function sirket.af_fiyat_hesap(
    p_liste numeric, p_doviz_fiyat numeric, p_kdv numeric, p_cari_carpan numeric,
    p_isk numeric[], p_kmp_tipi integer, p_kmp_fiyat numeric, p_kmp_oran numeric,
    p_ozel_fiyat numeric, p_cep_isk numeric, p_miktar numeric,
    p_kl_carpan numeric, p_kl_iskcarpan numeric,
    out liste_fiat numeric, out dov_fiat numeric,
    out oran1 numeric, out oran2 numeric, out oran3 numeric, out oran4 numeric, out oran5 numeric,
    out oran6 numeric, out oran7 numeric,
    out netmaliyet numeric, out kdvnetmaliyet numeric, out net_doviz numeric,
    out brut_tutar numeric, out iskonto_tutar numeric, out net_tutar numeric, out kdv_tutar numeric,
    out kdvli_tutar numeric, out sizin_fiat numeric, out iskfiat numeric)
language plpgsql immutable parallel safe
as $$
declare
  v_carpan numeric := case when coalesce(p_cari_carpan, 0) > 0 then p_cari_carpan else 1 end;
  v_kdv numeric := greatest(coalesce(p_kdv, 0), 0);
  v_miktar numeric := coalesce(p_miktar, 1);
  v_oran numeric[] := '{}';
  v_fiyat numeric;
  v_iskli numeric;
begin
  liste_fiat := round(coalesce(p_liste, 0) * v_carpan, 4);
  dov_fiat := round(coalesce(p_doviz_fiyat, 0) * v_carpan, 4);
  -- Rates are clamped to 0..100; a discount-rate campaign takes the fifth place.
  for i in 1..7 loop
    v_oran := v_oran || least(greatest(coalesce(case when i = 5 and p_kmp_tipi = 2 then p_kmp_oran else p_isk[i] end, 0), 0), 100);
  end loop;
  oran1 := v_oran[1]; oran2 := v_oran[2]; oran3 := v_oran[3]; oran4 := v_oran[4];
  oran5 := v_oran[5]; oran6 := v_oran[6]; oran7 := v_oran[7];

  -- The cascade, then a net-price campaign when it is lower, or the line's special price.
  v_fiyat := liste_fiat;
  for i in 1..7 loop
    v_fiyat := v_fiyat * (1 - v_oran[i] / 100);
  end loop;
  if coalesce(p_ozel_fiyat, 0) > 0 then
    v_fiyat := p_ozel_fiyat;
  elsif p_kmp_tipi = 1 and coalesce(p_kmp_fiyat, 0) > 0 then
    v_fiyat := least(p_kmp_fiyat, v_fiyat);
  end if;
  netmaliyet := round(v_fiyat * (1 - least(greatest(coalesce(p_cep_isk, 0), 0), 100) / 100), 4);

  -- One piece as it is billed: net rounded to the cent plus its VAT rounded to the cent.
  kdvnetmaliyet := sirket.af_kdvli_birim(netmaliyet, v_kdv);
  net_doviz := case when dov_fiat > 0 and liste_fiat > 0 then round(netmaliyet * dov_fiat / liste_fiat, 4) else 0 end;

  -- The line, each amount rounded to the cent.
  brut_tutar := round(liste_fiat * v_miktar, 2);
  net_tutar := round(netmaliyet * v_miktar, 2);
  kdv_tutar := round(net_tutar * v_kdv / 100, 2);
  kdvli_tutar := net_tutar + kdv_tutar;
  iskonto_tutar := brut_tutar - net_tutar;

  -- The user's own columns: the resale price, and the list price with the given share of
  -- the customer's discount.
  sizin_fiat := round(kdvnetmaliyet * case when coalesce(p_kl_carpan, 0) > 0 then p_kl_carpan else 1 end, 2);
  v_iskli := case when liste_fiat > 0
                  then round(liste_fiat * (1 - (1 - netmaliyet / liste_fiat) * greatest(coalesce(p_kl_iskcarpan, 1), 0)), 4)
                  else 0 end;
  iskfiat := sirket.af_kdvli_birim(v_iskli, v_kdv);
end $$;

comment on function sirket.af_fiyat_hesap(numeric, numeric, numeric, numeric, numeric[], integer, numeric, numeric, numeric, numeric, numeric, numeric, numeric) is 'The price arithmetic of one line (db/FIYAT.md).';
