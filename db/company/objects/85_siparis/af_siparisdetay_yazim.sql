-- Who changed an order line's price, and when, comes from the session identity, never from
-- the statement: when brutfiyat changes, degistiren_kodu is the session's user code and
-- degisim_tarih now; otherwise both keep what they held. The owner and the ERP kernel (no
-- login) write what they state.
create or replace function sirket.af_siparisdetay_yazim() returns trigger
language plpgsql set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if not found then
    return new;
  end if;
  if new.brutfiyat is distinct from old.brutfiyat then
    new.degistiren_kodu := o.kullanici_kodu;
    new.degisim_tarih := localtimestamp(0);
  else
    new.degistiren_kodu := old.degistiren_kodu;
    new.degisim_tarih := old.degisim_tarih;
  end if;
  return new;
end $$;

create or replace trigger tb_siparisdetay_yazim before update on sirket.tb_siparisdetay
  for each row execute function sirket.af_siparisdetay_yazim();

comment on function sirket.af_siparisdetay_yazim() is 'Trigger: who changed an order line''s price, and when, from the session.';
