-- Models of a vehicle brand (letter case and Turkish letters ignored).
create or replace function sirket.ap_aracmodel(p_marka text) returns table (model text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
begin
  perform sirket.af_oturum_gerekli();
  return query
    select distinct mo.model
    from sirket.tb_arac_model mo join sirket.tb_arac_marka m on m.id = mo.arac_marka_id
    where sirket.af_arama_normal(m.marka) = sirket.af_arama_normal(btrim(coalesce(p_marka, '')))
    order by mo.model;
end $$;

comment on function sirket.ap_aracmodel(text) is 'Models of a vehicle brand, for the search filter.';
grant execute on function sirket.ap_aracmodel(text) to bayi_client;
