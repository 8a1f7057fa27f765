-- Suppliers.
create or replace function sirket.ap_marka() returns table (marka text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  return query select m.marka from sirket.tb_marka m order by m.marka collate "tr-x-icu";
end $$;

comment on function sirket.ap_marka() is 'Suppliers, for the search filter.';
grant execute on function sirket.ap_marka() to bayi_client;
