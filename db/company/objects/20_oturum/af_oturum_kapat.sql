-- Ends a login: its token stops working and every session attached to it is nobody again.
create or replace function sirket.af_oturum_kapat(p_giris_id bigint, p_neden text) returns void
language sql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  update sirket.tb_oturum_giris set kapanis = now(), kapanis_nedeni = p_neden
  where id = p_giris_id and kapanis is null;
  delete from sirket.tb_oturum_baglanti where giris_id = p_giris_id;
$$;

comment on function sirket.af_oturum_kapat(bigint, text) is 'Ends a login: its token stops working and its sessions are nobody again.';
