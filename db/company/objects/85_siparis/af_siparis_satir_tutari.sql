-- The amounts of one order line as stored (gross price, quantity, VAT rate, six discount
-- rates applied one after another) by the one price arithmetic, so that the order, its
-- corrections by staff and its ERP document agree to the kuruş. `p_carpan` is the factor of
-- the three order-level discounts; the VAT is taken on the fully discounted amount.
create or replace function sirket.af_siparis_satir_tutari(p_brut numeric, p_miktar numeric, p_kdv numeric,
    p_isk numeric[], p_carpan numeric default 1,
    out net_fiyat numeric, out brut_tutar numeric, out net_tutar numeric, out kdv_tutar numeric)
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$
  select h.netmaliyet, h.brut_tutar, h.net_tutar,
         round(h.net_tutar * coalesce(p_carpan, 1) * greatest(coalesce(p_kdv, 0), 0) / 100, 2)
  from sirket.af_fiyat_hesap(
         coalesce(p_brut, 0), 0, coalesce(p_kdv, 0), 1,
         array[coalesce(p_isk[1], 0), coalesce(p_isk[2], 0), coalesce(p_isk[3], 0),
               coalesce(p_isk[4], 0), coalesce(p_isk[5], 0), coalesce(p_isk[6], 0), 0],
         null, 0, 0, 0, 0, coalesce(p_miktar, 0), 1, 1) h
$$;

comment on function sirket.af_siparis_satir_tutari(numeric, numeric, numeric, numeric[], numeric) is 'Net unit price and amounts of one stored order line (the one price arithmetic).';
