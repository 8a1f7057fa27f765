-- Binds an installation to further users (a customer's linked accounts, another staff member),
-- keeping the ones it has. Set-up tool only, as the owner.
create or replace function sirket.ap_kurulum_bagla(p_rol text, p_plasiyer boolean, p_kodlar text[])
returns integer
language plpgsql volatile set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_kod   text;
  v_sayac text;
  v_adet  integer := 0;
begin
  if not exists (select 1 from sirket.tb_kurulum k where k.rol_adi = p_rol) then
    raise exception 'Rol % bu veritabanının bir kurulumu değil', p_rol using errcode = '42501';
  end if;
  foreach v_kod in array coalesce(p_kodlar, '{}') loop
    v_kod := sirket.af_buyuk(btrim(coalesce(v_kod, '')));
    continue when v_kod = '' or length(v_kod) > 100;
    continue when exists (select 1 from sirket.tb_kurulum_kullanici u
                          where u.rol_adi = p_rol and u.plasiyer = p_plasiyer and u.kod_normal = v_kod);
    v_sayac := 'kurulum_sayac_' || left(md5(p_rol || ':' || p_plasiyer || ':' || v_kod), 24);
    execute format('create sequence if not exists sirket.%I minvalue 1', v_sayac);
    insert into sirket.tb_kurulum_kullanici (rol_adi, plasiyer, kod_normal, sayac)
    values (p_rol, p_plasiyer, v_kod, v_sayac);
    v_adet := v_adet + 1;
  end loop;
  return v_adet;
end $$;

comment on function sirket.ap_kurulum_bagla(text, boolean, text[]) is 'Set-up tool: binds an installation to further users.';
revoke all on function sirket.ap_kurulum_bagla(text, boolean, text[]) from public;
