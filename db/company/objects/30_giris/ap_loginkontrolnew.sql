-- The login. Checks the code and the password digest (PASS: MD5 of the password as 32
-- hexadecimal characters) and, when accepted, makes this database session act for the user
-- (af_oturum) and answers the user's facts, the login id (BAGLANTIID, used at logout) and
-- the token with which further connections of the same program attach (ap_oturumbagla).
--
-- ISPLASIYER false: a customer by cari_kod, with the password of the terminal TERMINALNO
-- (sifre1 .. sifre12). True: a representative or staff member by plasiyer_giris_kodu; the
-- login is recorded on terminal 1. The code is matched exactly, or else by its upper-case
-- form when that names exactly one user.
-- ISKONTROL true only checks: the same answer, but no login is opened (BAGLANTIID 0).
--
-- The session's login role must be an installation bound to the user (tb_kurulum_kullanici);
-- a user the installation is not bound to is answered as a wrong password. Failed attempts are
-- counted per installation and code in a counter no rollback undoes; after five, the code waits
-- a growing time (af_deneme_bekleme) before it may try again on this installation.
--
-- SONUC:
--   0  accepted
--   2  the user's definitions are incomplete (a customer without condition code or
--      representative, a representative without a name), or a customer login on a terminal
--      number outside 1-12
--   4  the account is locked or inactive (answered only to the right password)
--   5  too many wrong passwords for this code on this installation: it waits before the next try
--   7  wrong password; also an unknown code, a code the installation is not bound to and a
--      terminal without a password, all taking the same time, so that nobody can find out
--      which codes exist
-- A refused attempt answers SONUC alone (the other columns empty, false or 0) and sets no
-- session identity. Every attempt is logged in tb_giris_deneme, without the digest.
create or replace function sirket.ap_loginkontrolnew(
    giriskodu text, pass text, terminalno integer, isplasiyer boolean, iskontrol boolean,
    hddid text, cpuid text, productid text, wanip text, lanip text)
returns table (sonuc integer, caridurum text, plskodu text, is_kargolimit boolean,
               netsisadi text, netsisfifre text, kullanicitipi integer, plskisit text,
               isk_isactive boolean, iskkisit_isactive boolean, byedek boolean,
               fyedek double precision, syedek text, siparis_message boolean,
               pos_message boolean, isozelfiyat boolean, iadeyetki text, baglantiid integer,
               token text)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
#variable_conflict use_column
declare
  v_kod        text := left(coalesce(giriskodu, ''), 100);
  v_kod_normal text := sirket.af_buyuk(left(coalesce(giriskodu, ''), 100));
  v_pls        boolean := coalesce(isplasiyer, false);
  v_terminal   integer := terminalno;
  v_neden      text;
  v_kayitli    text;
  c            sirket.tb_carisabit;
  p            sirket.tb_plasiyer;
  v_giris      bigint;
  v_token      text;
  v_sayac      text;
  v_bagli      boolean := false;
  -- A hash of the stored passwords' strength, compared against when there is nothing to
  -- compare, so that every refusal costs the same time.
  v_bos_ozet   constant text := '$2a$10$Q8yW7dI1bXv7Xkq9e0Hc6uN3yF3m0mZrJxK2fC6sT8pE1wL4aB9e.';
begin
  sonuc := 7; caridurum := ''; plskodu := ''; is_kargolimit := false; netsisadi := '';
  netsisfifre := ''; kullanicitipi := 0; plskisit := ''; isk_isactive := false;
  iskkisit_isactive := false; byedek := false; fyedek := 0; syedek := '';
  siparis_message := false; pos_message := false; isozelfiyat := false; iadeyetki := '';
  baglantiid := 0; token := '';

  select k.sayac, k.bagli into v_sayac, v_bagli from sirket.af_kurulum_sayaci(v_pls, v_kod_normal) k;
  if v_sayac is null then
    perform public.crypt(v_kod, v_bos_ozet);
    v_neden := 'kurulum değil';
  elsif sirket.af_deneme_bekliyor(v_sayac) then
    sonuc := 5; v_neden := 'çok deneme';
  elsif not v_pls then
    if v_terminal is null or v_terminal not between 1 and 12 then
      sonuc := 2; v_neden := 'terminal numarası geçersiz';
    else
      select * into c from sirket.tb_carisabit x where x.cari_kod = v_kod;
      if not found then
        select * into c from sirket.tb_carisabit x where sirket.af_buyuk(x.cari_kod) = v_kod_normal
        and (select count(*) from sirket.tb_carisabit y where sirket.af_buyuk(y.cari_kod) = v_kod_normal) = 1;
      end if;
      if c.cari_kod is not null then
        select k.sayac, k.bagli into v_sayac, v_bagli from sirket.af_kurulum_sayaci(false, sirket.af_buyuk(c.cari_kod)) k;
      end if;
      if c.cari_kod is null or not v_bagli then
        perform public.crypt(v_kod, v_bos_ozet);   -- answer as slowly as a known code
        v_neden := case when c.cari_kod is null then 'bilinmeyen kod' else 'kuruluma bağlı değil' end;
      elsif sirket.af_deneme_bekliyor(v_sayac) then
        sonuc := 5; v_neden := 'çok deneme';
      else
        v_kayitli := (array[c.sifre1, c.sifre2, c.sifre3, c.sifre4, c.sifre5, c.sifre6, c.sifre7,
                            c.sifre8, c.sifre9, c.sifre10, c.sifre11, c.sifre12])[v_terminal];
        if v_kayitli is null then
          perform public.crypt(v_kod, v_bos_ozet);
          v_neden := 'terminalin şifresi yok';
        elsif not sirket.af_sifre_dogru(pass, v_kayitli) then
          v_neden := 'yanlış şifre';
        elsif not c.aktif or c.kilitli then
          sonuc := 4; v_neden := 'kilitli';
        elsif coalesce(c.kosul_kodu, '') = '' or coalesce(c.plasiyer_kodu, '') = '' then
          sonuc := 2; v_neden := 'eksik tanım';
        else
          sonuc := 0; v_neden := 'kabul';
        end if;
      end if;
    end if;
  else
    v_terminal := 1;
    select * into p from sirket.tb_plasiyer x where x.plasiyer_giris_kodu = v_kod;
    if not found then
      select * into p from sirket.tb_plasiyer x where sirket.af_buyuk(x.plasiyer_giris_kodu) = v_kod_normal
      and (select count(*) from sirket.tb_plasiyer y where sirket.af_buyuk(y.plasiyer_giris_kodu) = v_kod_normal) = 1;
    end if;
    if p.plasiyer_kodu is not null then
      select k.sayac, k.bagli into v_sayac, v_bagli
      from sirket.af_kurulum_sayaci(true, sirket.af_buyuk(p.plasiyer_giris_kodu)) k;
    end if;
    if p.plasiyer_kodu is null or not v_bagli then
      perform public.crypt(v_kod, v_bos_ozet);
      v_neden := case when p.plasiyer_kodu is null then 'bilinmeyen kod' else 'kuruluma bağlı değil' end;
    elsif sirket.af_deneme_bekliyor(v_sayac) then
      sonuc := 5; v_neden := 'çok deneme';
    elsif not sirket.af_sifre_dogru(pass, p.sifre) then
      v_neden := 'yanlış şifre';
    elsif not p.aktif or p.kilitli then
      sonuc := 4; v_neden := 'kilitli';
    elsif btrim(p.plasiyer_adi) = '' then
      sonuc := 2; v_neden := 'eksik tanım';
    else
      sonuc := 0; v_neden := 'kabul';
    end if;
  end if;

  if sonuc = 0 then
    if not v_pls then
      caridurum := c.cari_durumu; plskodu := c.plasiyer_kodu; is_kargolimit := c.is_kargolimit;
      byedek := c.byedek; fyedek := c.fyedek; syedek := c.syedek; iadeyetki := c.iadeyetki;
    else
      plskodu := p.plasiyer_kodu; netsisadi := p.netsisadi; netsisfifre := p.netsisfifre;
      kullanicitipi := p.kullanici_tipi; plskisit := sirket.af_plasiyer_kisit_metni(p.plasiyer_kodu);
      isk_isactive := p.isk_isactive; iskkisit_isactive := p.iskkisit_isactive;
      byedek := p.byedek; fyedek := p.fyedek; syedek := p.syedek;
      siparis_message := p.siparis_message; pos_message := p.pos_message;
      isozelfiyat := p.isozelfiyat; iadeyetki := p.iadeyetki;
    end if;
    if not coalesce(iskontrol, false) then
      if not v_pls then
        select o.giris_id, o.token into v_giris, v_token
        from sirket.af_oturum_ac(0, c.cari_kod, c.cari_kod, null, v_terminal) o;
      else
        select o.giris_id, o.token into v_giris, v_token
        from sirket.af_oturum_ac(p.kullanici_tipi, p.plasiyer_giris_kodu, null, p.plasiyer_kodu, 1) o;
      end if;
      update sirket.tb_oturum_giris g set
        disk_seri = left(coalesce(hddid, ''), 200),
        islemci_kimligi = left(coalesce(cpuid, ''), 200),
        isletim_sistemi_kimligi = left(coalesce(productid, ''), 200),
        wan_ip = left(coalesce(wanip, ''), 64),
        lan_ip = left(coalesce(lanip, ''), 64),
        uygulama_adi = coalesce(current_setting('application_name', true), ''),
        istemci_adresi = inet_client_addr()
      where g.id = v_giris;
      baglantiid := v_giris::integer;
      token := v_token;
    end if;
  end if;

  -- The count survives whatever the caller does with this transaction.
  if v_sayac is not null and sonuc = 7 then
    perform sirket.af_deneme_hata(v_sayac);
  elsif v_sayac is not null and sonuc = 0 then
    perform sirket.af_deneme_sifirla(v_sayac);
  end if;

  insert into sirket.tb_giris_deneme (giris_kodu, kod_normal, isplasiyer, terminal_no, sonuc, neden,
                                      giris_id, istemci_adresi, wan_ip, lan_ip)
  values (v_kod, v_kod_normal, v_pls, v_terminal, sonuc, v_neden, v_giris, inet_client_addr(),
          left(coalesce(wanip, ''), 64), left(coalesce(lanip, ''), 64));
  return next;
end $$;

comment on function sirket.ap_loginkontrolnew(text, text, integer, boolean, boolean, text, text, text, text, text) is 'The login: checks code and password digest, sets the session identity and answers the user''s facts.';
grant execute on function sirket.ap_loginkontrolnew(text, text, integer, boolean, boolean, text, text, text, text, text) to bayi_client;
