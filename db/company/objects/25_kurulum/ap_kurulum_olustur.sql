-- Makes (or renews) an installation: its login role, a member of bayi_client, with the limits a
-- client cannot lift (track_activities off, connection limit) and the defaults it starts with
-- (statement, lock and idle-in-transaction time-outs, the search path), bound to the users it
-- may log in as, with a failed-attempt counter per user. Run by the set-up tool as the owner
-- (who has CREATEROLE); never granted to clients. The password is the role's SCRAM verifier as
-- the tool computed it (a plain password is hashed by the server). An existing role is renewed
-- only when it is an installation: of this database, or a plain member of bayi_client whose
-- database was made anew.
create or replace function sirket.ap_kurulum_olustur(
    p_rol text, p_sifre text, p_tur smallint, p_kodlar text[],
    p_baglanti_siniri integer default 8, p_aciklama text default '')
returns table (rol_adi text, kod_sayisi integer)
language plpgsql volatile set search_path = sirket, public, pg_catalog, pg_temp
as $$
#variable_conflict use_column
declare
  v_kod    text;
  v_pls    boolean := p_tur <> 0;
  v_sayac  text;
begin
  if p_rol is null or p_rol !~ '^[a-z][a-z0-9_]{2,62}$' then
    raise exception 'Kurulum rolünün adı geçersiz: %', p_rol using errcode = '22023';
  end if;
  if p_tur is null or p_tur not in (0, 1, 2) then
    raise exception 'Kurulum türü 0 (müşteri), 1 (temsilci) ya da 2 (personel) olmalı' using errcode = '22023';
  end if;
  if p_baglanti_siniri is null or p_baglanti_siniri not between 1 and 50 then
    raise exception 'Bağlantı sınırı 1 ile 50 arasında olmalı' using errcode = '22023';
  end if;
  if coalesce(p_sifre, '') = '' then
    raise exception 'Kurulumun şifresi boş olamaz' using errcode = '22023';
  end if;

  if p_rol in ('bayi_client', 'bayi_owner', 'bayi_erp') then
    raise exception 'Rol % bir kurulum değil', p_rol using errcode = '42501';
  end if;
  if exists (select 1 from pg_roles r where r.rolname = p_rol) then
    if not exists (select 1 from sirket.tb_kurulum k where k.rol_adi = p_rol)
       and not exists (select 1 from pg_roles r where r.rolname = p_rol and not r.rolsuper
                         and not r.rolcreaterole and not r.rolcreatedb and not r.rolreplication
                         and not r.rolbypassrls and pg_has_role(r.oid, 'bayi_client', 'member')) then
      raise exception 'Rol % bir kurulum değil', p_rol using errcode = '42501';
    end if;
    execute format('alter role %I login password %L connection limit %s', p_rol, p_sifre, p_baglanti_siniri);
  else
    execute format('create role %I login password %L connection limit %s in role bayi_client',
                   p_rol, p_sifre, p_baglanti_siniri);
  end if;
  execute format('alter role %I set track_activities = off', p_rol);
  execute format('alter role %I set statement_timeout = %L', p_rol, '30s');
  execute format('alter role %I set lock_timeout = %L', p_rol, '5s');
  execute format('alter role %I set idle_in_transaction_session_timeout = %L', p_rol, '60s');
  execute format('alter role %I in database %I set search_path = sirket, erp', p_rol, current_database());

  v_sayac := 'kurulum_sayac_' || left(md5(p_rol), 24);
  execute format('create sequence if not exists sirket.%I minvalue 1', v_sayac);
  insert into sirket.tb_kurulum as k (rol_adi, kurulum_turu, aciklama, sayac)
  values (p_rol, p_tur, left(coalesce(p_aciklama, ''), 200), v_sayac)
  on conflict on constraint tb_kurulum_pkey do update set kurulum_turu = excluded.kurulum_turu,
    aciklama = excluded.aciklama;

  delete from sirket.tb_kurulum_kullanici u where u.rol_adi = p_rol;
  foreach v_kod in array coalesce(p_kodlar, '{}') loop
    v_kod := sirket.af_buyuk(btrim(coalesce(v_kod, '')));
    continue when v_kod = '';
    v_sayac := 'kurulum_sayac_' || left(md5(p_rol || ':' || v_pls || ':' || v_kod), 24);
    execute format('create sequence if not exists sirket.%I minvalue 1', v_sayac);
    insert into sirket.tb_kurulum_kullanici (rol_adi, plasiyer, kod_normal, sayac)
    values (p_rol, v_pls, left(v_kod, 100), v_sayac)
    on conflict do nothing;
  end loop;

  rol_adi := p_rol;
  select count(*) into kod_sayisi from sirket.tb_kurulum_kullanici u where u.rol_adi = p_rol;
  return next;
end $$;

comment on function sirket.ap_kurulum_olustur(text, text, smallint, text[], integer, text) is 'Set-up tool: makes or renews an installation''s login role and binds it to its users.';
revoke all on function sirket.ap_kurulum_olustur(text, text, smallint, text[], integer, text) from public;
