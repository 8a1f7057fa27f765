-- Customers whose program is connected right now (the "Online" mode of the customer panel):
-- an open customer login with a live server process. Only customers the caller may serve.
-- The server's process list is the owner's to read, hence the function.
create or replace function sirket.af_online_cariler() returns table (cari_kod text)
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select distinct g.cari_kodu
  from sirket.tb_oturum_giris g
  join sirket.tb_oturum_baglanti b on b.giris_id = g.id
  join pg_catalog.pg_stat_activity a on a.pid = b.pid and a.backend_start = b.backend_start
  where g.kapanis is null and g.kullanici_tipi = 0 and sirket.af_cari_erisim(g.cari_kodu)
$$;

comment on function sirket.af_online_cariler() is 'Customers whose program is connected now, among those the caller may serve.';
grant execute on function sirket.af_online_cariler() to bayi_client;
