-- "Sipariş Kilit Aç": the lock comes off only with the password it was locked with, checked
-- here against its hash. Answers 0 when unlocked, 1 for a wrong password (the order stays
-- locked), 2 when the order is not locked. Staff only.
create or replace function sirket.ap_sipariskilitac(sipno integer, sifre text)
returns integer
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  s sirket.tb_siparis;
begin
  perform sirket.af_metin_siniri(sifre, 1000, 'sifre');
  perform sirket.af_personel_gerekli();
  select * into s from sirket.tb_siparis x where x.siparis_no = sipno for update;
  if not found then
    raise exception 'Sipariş bulunamadı: %', coalesce(sipno::text, '') using errcode = 'P0002';
  end if;
  if s.kilitli <> 'E' then
    return 2;
  end if;
  if coalesce(sifre, '') = '' or octet_length(sifre) > 72 or s.kilit_sifre = ''
     or public.crypt(sifre, s.kilit_sifre) <> s.kilit_sifre then
    return 1;
  end if;
  update sirket.tb_siparis x set kilitli = 'H', kilit_sifre = '' where x.siparis_no = sipno;
  return 0;
end $$;

comment on function sirket.ap_sipariskilitac(integer, text) is 'Unlocks an order with its lock password. 0 unlocked, 1 wrong password, 2 not locked.';
grant execute on function sirket.ap_sipariskilitac(integer, text) to bayi_client;
