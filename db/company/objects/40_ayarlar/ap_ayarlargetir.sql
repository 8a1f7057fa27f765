-- The whole settings row as the client loads it at login. Every column of the table comes
-- back (also columns added later); the ERP database password is blank for everyone but staff.
create or replace function sirket.ap_ayarlargetir() returns setof sirket.tb_ayarlar
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  r sirket.tb_ayarlar;
begin
  perform sirket.af_oturum_gerekli();
  for r in select * from sirket.tb_ayarlar order by id limit 1 loop
    if not sirket.af_personel() then
      r.vtsunucu_password := '';
    end if;
    return next r;
  end loop;
end $$;

comment on function sirket.ap_ayarlargetir() is 'The company settings row as the client loads it at login; the ERP password only for staff.';
grant execute on function sirket.ap_ayarlargetir() to bayi_client;
