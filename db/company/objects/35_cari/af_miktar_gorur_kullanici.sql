-- Whether a user sees stock quantities of a customer: representatives and staff always; a
-- customer unless the account's rights on the terminal it logged in from hide them
-- (MIKTAR_GOSTERME). p_cari_kod is the account being viewed (the customer's own when empty).
create or replace function sirket.af_miktar_gorur_kullanici(p_kullanici_tipi integer, p_oturum_cari text,
    p_terminal_no integer, p_cari_kod text) returns boolean
language sql stable
as $$
  select coalesce(p_kullanici_tipi <> 0, false)
      or not coalesce((select y.miktar_gosterme
                       from sirket.af_cari_yetki(coalesce(nullif(p_cari_kod, ''), p_oturum_cari), p_terminal_no) y),
                      false)
$$;

comment on function sirket.af_miktar_gorur_kullanici(integer, text, integer, text) is 'Whether a user sees the stock quantities of a customer. Checks nobody.';
