-- The ERP's computed amounts of one document line: the net unit price and the line amounts
-- from the gross price, the quantity, the VAT rate and six discount rates applied one after
-- another. The arithmetic is the company's one price function, so an ERP document carries
-- to the kuruş the amounts of the order it was made from.
create or replace function erp.af_kalem_tutari(
    p_brut_fiyat numeric, p_miktar numeric, p_kdv numeric, p_iskontolar numeric[],
    out net_fiyat numeric, out brut_tutar numeric, out iskonto_tutar numeric,
    out net_tutar numeric, out kdv_tutar numeric, out kdvli_tutar numeric)
language sql immutable security definer set search_path = erp, pg_catalog
as $$
  select h.netmaliyet, h.brut_tutar, h.iskonto_tutar, h.net_tutar, h.kdv_tutar, h.kdvli_tutar
  from sirket.af_fiyat_hesap(
         coalesce(p_brut_fiyat, 0), 0, coalesce(p_kdv, 0), 1,
         array[coalesce(p_iskontolar[1], 0), coalesce(p_iskontolar[2], 0), coalesce(p_iskontolar[3], 0),
               coalesce(p_iskontolar[4], 0), coalesce(p_iskontolar[5], 0), coalesce(p_iskontolar[6], 0), 0],
         null, 0, 0, 0, 0, coalesce(p_miktar, 0), 1, 1) h
$$;
comment on function erp.af_kalem_tutari(numeric, numeric, numeric, numeric[]) is
  'ERP line amounts from gross price, quantity, VAT rate and six cascaded discount rates (the company price arithmetic)';
revoke all on function erp.af_kalem_tutari(numeric, numeric, numeric, numeric[]) from public;
grant execute on function erp.af_kalem_tutari(numeric, numeric, numeric, numeric[]) to bayi_erp;
