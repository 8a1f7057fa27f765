-- ESKI and YENI are password digests as the login sends them (MD5, 32 hexadecimal
-- characters). A customer changes the password of the terminal it logged in on (sifre1 ..
-- sifre12 of its own account), a representative or staff member his own tb_plasiyer.sifre.
-- SONUC:
--   0  changed
--   2  no password slot: a customer login on a terminal outside 1-12, or the account is gone
--   3  YENI is not a password digest
--   4  YENI equals ESKI
--   5  too many wrong old passwords: the user waits as after failed logins
--   7  the old password is wrong; nothing is written but the failure, which counts with the
--      failed logins of this installation and code
-- Raises 42501 when nobody is logged in.
create or replace function sirket.ap_sifredegistir(eski text, yeni text)
returns table (sonuc integer)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  o          record;
  v_kayitli  text;
  v_yeni     text;
  v_kod      text;
  v_sayac    text;
begin
  perform sirket.af_oturum_gerekli();
  select * into o from sirket.af_oturum();
  select k.sayac into v_sayac
  from sirket.af_kurulum_sayaci(o.kullanici_tipi <> 0, sirket.af_buyuk(o.kullanici_kodu)) k;
  if v_sayac is not null and sirket.af_deneme_bekliyor(v_sayac) then
    sonuc := 5; return next; return;
  end if;

  if coalesce(yeni, '') !~ '^[0-9A-Fa-f]{32}$' then
    sonuc := 3; return next; return;
  end if;
  if upper(yeni) = upper(coalesce(eski, '')) then
    sonuc := 4; return next; return;
  end if;

  if o.kullanici_tipi = 0 then
    v_kod := o.cari_kodu;
    if o.terminal_no is null or o.terminal_no not between 1 and 12 then
      sonuc := 2; return next; return;
    end if;
    select (array[c.sifre1, c.sifre2, c.sifre3, c.sifre4, c.sifre5, c.sifre6, c.sifre7, c.sifre8,
                  c.sifre9, c.sifre10, c.sifre11, c.sifre12])[o.terminal_no]
    into v_kayitli from sirket.tb_carisabit c where c.cari_kod = v_kod for update;
    if not found then
      sonuc := 2; return next; return;
    end if;
  else
    v_kod := o.plasiyer_kodu;
    select p.sifre into v_kayitli from sirket.tb_plasiyer p where p.plasiyer_kodu = v_kod for update;
    if not found then
      sonuc := 2; return next; return;
    end if;
  end if;

  if not sirket.af_sifre_dogru(eski, v_kayitli) then
    if v_sayac is not null then
      perform sirket.af_deneme_hata(v_sayac);
    end if;
    sonuc := 7; return next; return;
  end if;

  v_yeni := sirket.af_sifre_sakla(yeni);
  if o.kullanici_tipi = 0 then
    update sirket.tb_carisabit c set
      sifre1  = case when o.terminal_no = 1  then v_yeni else c.sifre1  end,
      sifre2  = case when o.terminal_no = 2  then v_yeni else c.sifre2  end,
      sifre3  = case when o.terminal_no = 3  then v_yeni else c.sifre3  end,
      sifre4  = case when o.terminal_no = 4  then v_yeni else c.sifre4  end,
      sifre5  = case when o.terminal_no = 5  then v_yeni else c.sifre5  end,
      sifre6  = case when o.terminal_no = 6  then v_yeni else c.sifre6  end,
      sifre7  = case when o.terminal_no = 7  then v_yeni else c.sifre7  end,
      sifre8  = case when o.terminal_no = 8  then v_yeni else c.sifre8  end,
      sifre9  = case when o.terminal_no = 9  then v_yeni else c.sifre9  end,
      sifre10 = case when o.terminal_no = 10 then v_yeni else c.sifre10 end,
      sifre11 = case when o.terminal_no = 11 then v_yeni else c.sifre11 end,
      sifre12 = case when o.terminal_no = 12 then v_yeni else c.sifre12 end
    where c.cari_kod = v_kod;
  else
    update sirket.tb_plasiyer p set sifre = v_yeni where p.plasiyer_kodu = v_kod;
  end if;

  insert into sirket.tb_sifre_degisim (giris_id, kullanici_tipi, kod, terminal_no)
  values (o.giris_id, o.kullanici_tipi, v_kod,
          case when o.kullanici_tipi = 0 then o.terminal_no end);
  sonuc := 0;
  return next;
end $$;

comment on function sirket.ap_sifredegistir(text, text) is 'Changes the caller''s own password after checking the old one.';
grant execute on function sirket.ap_sifredegistir(text, text) to bayi_client;
