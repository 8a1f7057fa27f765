-- Models of a vehicle brand (letter case and Turkish letters ignored). The brand is at most
-- 100 characters and is normalised once, not once per model row.
create or replace function sirket.ap_aracmodel(p_marka text) returns table (model text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_marka text := sirket.af_arama_normal(btrim(coalesce(sirket.af_metin_siniri(p_marka, 100, 'Araç markası'), '')));
begin
  perform sirket.af_oturum_gerekli();
  return query
    select distinct mo.model
    from sirket.tb_arac_model mo join sirket.tb_arac_marka m on m.id = mo.arac_marka_id
    where sirket.af_arama_normal(m.marka) = v_marka
    order by mo.model;
end $$;

comment on function sirket.ap_aracmodel(text) is 'Models of a vehicle brand, for the search filter.';
grant execute on function sirket.ap_aracmodel(text) to bayi_client;
