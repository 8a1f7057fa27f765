-- The writer code of rows the caller writes: the customer code for a customer, the
-- representative code otherwise.
create or replace function sirket.af_yazan_kodu() returns text
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select case when kullanici_tipi = 0 then cari_kodu else plasiyer_kodu end from sirket.af_oturum()
$$;

comment on function sirket.af_yazan_kodu() is 'Writer code of the caller: the customer code for a customer, the representative code otherwise.';
grant execute on function sirket.af_yazan_kodu() to bayi_client;
