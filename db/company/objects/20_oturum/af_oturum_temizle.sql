-- Logins whose every server process is gone are closed, so that "online" lists stay true.
create or replace function sirket.af_oturum_temizle() returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  -- One pass at a time: a login that finds another pass running leaves the work to it, so a
  -- storm of logins does not read every server process once per login, each waiting for the
  -- others' row locks.
  insert into sirket.tb_kilit (anahtar) values ('oturum_temizle') on conflict (anahtar) do nothing;
  perform 1 from sirket.tb_kilit k where k.anahtar = 'oturum_temizle' for update skip locked;
  if not found then
    return;
  end if;
  delete from sirket.tb_oturum_baglanti b
  where not exists (select 1 from pg_stat_activity a
                    where a.pid = b.pid and a.backend_start = b.backend_start);
  update sirket.tb_oturum_giris g set kapanis = now(), kapanis_nedeni = 'süre'
  where g.kapanis is null
    and not exists (select 1 from sirket.tb_oturum_baglanti b where b.giris_id = g.id);
end $$;

comment on function sirket.af_oturum_temizle() is 'Closes the logins whose every server process is gone.';
