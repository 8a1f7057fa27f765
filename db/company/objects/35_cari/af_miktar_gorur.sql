-- Whether the caller of this session sees the stock quantities of a customer (the rule of
-- af_miktar_gorur_kullanici); nobody logged in sees none. Granted: the product view asks it
-- with the reader's rights.
create or replace function sirket.af_miktar_gorur(p_cari_kod text) returns boolean
language sql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
  select coalesce((select sirket.af_miktar_gorur_kullanici(o.kullanici_tipi, o.cari_kodu, o.terminal_no, p_cari_kod)
                   from sirket.af_oturum() o), false)
$$;

comment on function sirket.af_miktar_gorur(text) is 'Whether the caller sees the stock quantities of a customer.';
grant execute on function sirket.af_miktar_gorur(text) to bayi_client;
