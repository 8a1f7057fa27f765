-- Units that are counted, never measured: a product sold in one of them takes whole
-- quantities only. Other units (litre, kilogram, metre, ...) take the four decimals a stored
-- quantity has.
create or replace function sirket.af_birim_tam_sayili(p_birim text) returns boolean
language sql immutable parallel safe set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce(sirket.af_arama_normal(btrim(p_birim))
                  in ('ADET', 'AD', 'TANE', 'TAKIM', 'CIFT', 'SET', 'PAKET', 'KOLI', 'KUTU'), false)
$$;

comment on function sirket.af_birim_tam_sayili(text) is 'Whether a unit is counted (whole quantities only).';
grant execute on function sirket.af_birim_tam_sayili(text) to bayi_client;
