-- Whether a user sees stock quantities: representatives and staff always; a customer unless
-- the rights of its own account on the terminal it logged in from hide them
-- (MIKTAR_GOSTERME). Those are the rights the program loaded at login; a linked account the
-- customer works for (p_cari_kod) does not bring the rights of its own terminals along.
create or replace function sirket.af_miktar_gorur_kullanici(p_kullanici_tipi integer, p_oturum_cari text,
    p_terminal_no integer, p_cari_kod text) returns boolean
language sql stable
as $$
  select coalesce(p_kullanici_tipi <> 0, false)
      or not coalesce((select y.miktar_gosterme from sirket.af_cari_yetki(p_oturum_cari, p_terminal_no) y), false)
$$;

comment on function sirket.af_miktar_gorur_kullanici(integer, text, integer, text) is 'Whether a user sees stock quantities (a customer: the rights of its own account and terminal). Checks nobody.';
