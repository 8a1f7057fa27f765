-- The password a customer types before his account statement is shown. OZET is the digest of
-- the typed password (as the login sends it); it is compared with the password of the terminal
-- the customer logged in on, which the client never reads.
-- SONUC:
--   0  right
--   2  no password to compare: not a customer login, a terminal outside 1-12, or no password
--      stored for the terminal
--   5  too many wrong passwords: the user waits as after failed logins
--   7  wrong; counts with the failed logins of this installation and code
-- Raises 42501 when nobody is logged in.
create or replace function sirket.ap_hesapsifrekontrol(ozet text)
returns table (sonuc integer)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  o          record;
  v_kayitli  text;
  v_sayac    text;
begin
  perform sirket.af_metin_siniri(ozet, 64, 'Şifre');
  perform sirket.af_oturum_gerekli();
  select * into o from sirket.af_oturum();
  if o.kullanici_tipi <> 0 or o.terminal_no is null or o.terminal_no not between 1 and 12 then
    sonuc := 2; return next; return;
  end if;

  select k.sayac into v_sayac
  from sirket.af_kurulum_sayaci(false, sirket.af_buyuk(o.kullanici_kodu)) k;
  if v_sayac is not null and sirket.af_deneme_bekliyor(v_sayac) then
    sonuc := 5; return next; return;
  end if;

  select (array[c.sifre1, c.sifre2, c.sifre3, c.sifre4, c.sifre5, c.sifre6, c.sifre7, c.sifre8,
                c.sifre9, c.sifre10, c.sifre11, c.sifre12])[o.terminal_no]
  into v_kayitli from sirket.tb_carisabit c where c.cari_kod = o.cari_kodu;
  if v_kayitli is null then
    sonuc := 2; return next; return;
  end if;

  if not sirket.af_sifre_dogru(ozet, v_kayitli) then
    if v_sayac is not null then
      perform sirket.af_deneme_hata(v_sayac);
    end if;
    sonuc := 7; return next; return;
  end if;
  sonuc := 0;
  return next;
end $$;

comment on function sirket.ap_hesapsifrekontrol(text) is 'Checks the password a customer types before his account statement against his terminal''s password.';
revoke all on function sirket.ap_hesapsifrekontrol(text) from public;
grant execute on function sirket.ap_hesapsifrekontrol(text) to bayi_client;
