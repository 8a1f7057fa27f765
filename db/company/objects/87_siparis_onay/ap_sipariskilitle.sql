-- "Sipariş Kilitle": a staff member locks a waiting order with a password and a reason.
-- The password is kept as a salted hash; who locked it comes from the session. Answers 0
-- when locked, 1 when the order was locked meanwhile by someone else (nothing changes: the
-- first lock and its password stay), 2 when it no longer waits. Staff only.
create or replace function sirket.ap_sipariskilitle(sipno integer, sifre text, aciklama text)
returns integer
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  s sirket.tb_siparis;
begin
  perform sirket.af_metin_siniri(sifre, 1000, 'sifre');
  perform sirket.af_metin_siniri(aciklama, 1000, 'aciklama');
  perform sirket.af_personel_gerekli();
  if coalesce(sifre, '') = '' then
    raise exception 'Şifre girilmelidir.' using errcode = '22023';
  end if;
  if octet_length(sifre) > 72 then
    raise exception 'Şifre çok uzun (en fazla 72 bayt).' using errcode = '22001';
  end if;
  if char_length(coalesce(aciklama, '')) > 150 then
    raise exception 'Kilit sebebi en fazla 150 karakter olabilir.' using errcode = '22001';
  end if;
  select * into s from sirket.tb_siparis x where x.siparis_no = sipno for update;
  if not found then
    raise exception 'Sipariş bulunamadı: %', coalesce(sipno::text, '') using errcode = 'P0002';
  end if;
  if s.onaylanmis not in ('H', 'X') then
    return 2;
  end if;
  if s.kilitli = 'E' then
    return 1;
  end if;
  update sirket.tb_siparis x
  set kilitli = 'E', kilit_sifre = public.crypt(sifre, public.gen_salt('bf', 8)),
      kilit_aciklama = coalesce(aciklama, ''),
      kilit_kullanici = coalesce((select o.kullanici_kodu from sirket.af_oturum() o), '')
  where x.siparis_no = sipno;
  return 0;
end $$;

comment on function sirket.ap_sipariskilitle(integer, text, text) is 'Locks a waiting order with a password (kept hashed). 0 locked, 1 locked already, 2 not waiting.';
grant execute on function sirket.ap_sipariskilitle(integer, text, text) to bayi_client;
