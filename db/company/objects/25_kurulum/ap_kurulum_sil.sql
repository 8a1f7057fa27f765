-- Removes an installation: its login role (its open sessions end), its bindings and counters.
-- Set-up tool only, as the owner.
create or replace function sirket.ap_kurulum_sil(p_rol text) returns boolean
language plpgsql volatile set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_sayac text;
begin
  if not exists (select 1 from sirket.tb_kurulum k where k.rol_adi = p_rol) then
    return false;
  end if;
  for v_sayac in select u.sayac from sirket.tb_kurulum_kullanici u where u.rol_adi = p_rol
                 union all select k.sayac from sirket.tb_kurulum k where k.rol_adi = p_rol loop
    execute format('drop sequence if exists sirket.%I', v_sayac);
  end loop;
  delete from sirket.tb_kurulum k where k.rol_adi = p_rol;
  perform pg_terminate_backend(a.pid) from pg_stat_activity a where a.usename = p_rol;
  execute format('drop role if exists %I', p_rol);
  return true;
end $$;

comment on function sirket.ap_kurulum_sil(text) is 'Set-up tool: removes an installation and its login role.';
revoke all on function sirket.ap_kurulum_sil(text) from public;
