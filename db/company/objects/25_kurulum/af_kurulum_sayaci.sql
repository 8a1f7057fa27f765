-- The attempt counter for a login code on this session's installation: the code's own when the
-- installation is bound to it, else the installation's counter of other codes; null when the
-- session's login role is no installation at all.
create or replace function sirket.af_kurulum_sayaci(p_plasiyer boolean, p_kod_normal text,
    out sayac text, out bagli boolean)
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce(u.sayac, k.sayac), u.sayac is not null
  from sirket.tb_kurulum k
  left join sirket.tb_kurulum_kullanici u
    on u.rol_adi = k.rol_adi and u.plasiyer = p_plasiyer and u.kod_normal = p_kod_normal
  where k.rol_adi = session_user
$$;

comment on function sirket.af_kurulum_sayaci(boolean, text) is 'The attempt counter of a code on this session''s installation, and whether the installation is bound to the code.';
revoke all on function sirket.af_kurulum_sayaci(boolean, text) from public;
