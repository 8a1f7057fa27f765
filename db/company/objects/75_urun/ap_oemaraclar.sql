-- The vehicle brands of the local "Oem Fiyatlar" page, in order (logged-in users only).
create or replace function sirket.ap_oemaraclar()
returns table (oem text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
begin
  perform sirket.af_oturum_gerekli();
  return query select distinct f.oem from sirket.tb_oem_fiyat f order by 1;
end $$;

comment on function sirket.ap_oemaraclar() is 'The vehicle brands of the OEM price list.';
grant execute on function sirket.ap_oemaraclar() to bayi_client;
