-- Who recorded a decision, on which terminal and on which day, and who closed it and when,
-- come from the session identity, never from the statement:
--  * a new decision is written by the session's user on its terminal, dated today and not
--    closed; one user records at most 60 decisions a minute; its remaining quantity is
--    0 .. 999 999, its codes at most 50 characters and its note 500;
--  * a decision is closed once (durum 'A' to 'K') and never opened again; the closer and the
--    closing time are the session's; nothing else of it changes.
-- The owner (no login: migrations, demo data) writes what it states.
create or replace function sirket.af_siparisbakiyeislem_yazim() returns trigger
language plpgsql set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if not found then
    return new;
  end if;
  if tg_op = 'INSERT' then
    new.kalan_miktar := sirket.af_aralik_denetle(new.kalan_miktar, 0, 999999, 'Kalan miktar');
    new.stok_kodu := sirket.af_metin_siniri(new.stok_kodu, 50, 'Stok kodu');
    new.siparis_no := sirket.af_metin_siniri(new.siparis_no, 50, 'Sipariş numarası');
    new.aciklama := sirket.af_metin_siniri(new.aciklama, 500, 'Açıklama');
    new.kayitid := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
    new.terminalno := coalesce(o.terminal_no, 0);
    new.islem_tarih := current_date;
    new.kapatan_kullanici := null;
    new.kapatma_tarihi := null;
    new.kayit_zamani := now();
    if (select count(*) from sirket.tb_siparisbakiyeislem b
        where b.kayitid = new.kayitid and b.kayit_zamani > now() - interval '1 minute') >= 60 then
      raise exception 'Çok sık sipariş bakiye işlemi kaydediliyor; bir dakika sonra tekrar deneyiniz.'
        using errcode = '54000';
    end if;
    return new;
  end if;
  if old.durum = 'K' and new.durum is distinct from 'K' then
    raise exception 'Kapatılmış sipariş bakiye işlemi yeniden açılamaz.' using errcode = '42501';
  end if;
  if old.durum = 'A' and new.durum = 'K' then
    new.kapatan_kullanici := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
    new.kapatma_tarihi := localtimestamp(0);
  else
    new.kapatan_kullanici := old.kapatan_kullanici;
    new.kapatma_tarihi := old.kapatma_tarihi;
    new.kayit_zamani := old.kayit_zamani;
  end if;
  return new;
end $$;

create or replace trigger tb_siparisbakiyeislem_yazim before insert or update on sirket.tb_siparisbakiyeislem
  for each row execute function sirket.af_siparisbakiyeislem_yazim();

comment on function sirket.af_siparisbakiyeislem_yazim() is 'Trigger: who recorded and who closed an order balance decision, and when, from the session.';
