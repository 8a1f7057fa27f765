-- Deletes a robot word by its key; answers the number of rows deleted (0 or 1). Staff only.
create or replace function sirket.ap_robotsil(anahtar integer)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_adet integer;
begin
  perform sirket.af_personel_gerekli();
  delete from sirket.tb_robot r where r.inckeyno = anahtar;
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_robotsil(integer) is 'Deletes a robot word by key; answers 0 or 1. Staff only.';
revoke all on function sirket.ap_robotsil(integer) from public;
grant execute on function sirket.ap_robotsil(integer) to bayi_client;
