-- Who approved, deleted, locked or transferred an order, and when, comes from the session
-- identity, never from the statement (staff change order headers through column grants):
--  * onaylayan: the session's user code when the order is approved, transferred or deleted
--    (onaylanmis to 'E' or 'S') or approved by accounting (muhasebe_onay to 'E');
--  * onay_tarih: now, when onaylanmis becomes 'E' or 'S';
--  * kilit_kullanici: the session's user code when the order is locked (kilitli to 'E');
--  * aktaran: the session's user code when the order is marked transferred (entegre to 'E').
-- Otherwise these columns keep what they held. The owner and the ERP kernel (no login)
-- write what they state.
create or replace function sirket.af_siparis_yazim() returns trigger
language plpgsql set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if not found then
    return new;
  end if;
  if (new.onaylanmis in ('E', 'S') and new.onaylanmis is distinct from old.onaylanmis)
     or (new.muhasebe_onay = 'E' and old.muhasebe_onay is distinct from 'E') then
    new.onaylayan := o.kullanici_kodu;
  else
    new.onaylayan := old.onaylayan;
  end if;
  if new.onaylanmis in ('E', 'S') and new.onaylanmis is distinct from old.onaylanmis then
    new.onay_tarih := localtimestamp(0);
  else
    new.onay_tarih := old.onay_tarih;
  end if;
  if new.kilitli = 'E' and old.kilitli is distinct from 'E' then
    new.kilit_kullanici := o.kullanici_kodu;
  else
    new.kilit_kullanici := old.kilit_kullanici;
  end if;
  if new.entegre = 'E' and old.entegre is distinct from 'E' then
    new.aktaran := o.kullanici_kodu;
  else
    new.aktaran := old.aktaran;
  end if;
  return new;
end $$;

create or replace trigger tb_siparis_yazim before update on sirket.tb_siparis
  for each row execute function sirket.af_siparis_yazim();

comment on function sirket.af_siparis_yazim() is 'Trigger: who approved, locked and transferred an order, and when, from the session.';
