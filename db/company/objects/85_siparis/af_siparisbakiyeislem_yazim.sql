-- Who recorded and who closed a decision come from the session identity.
create or replace function sirket.af_siparisbakiyeislem_yazim() returns trigger
language plpgsql set search_path = sirket, pg_catalog
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if not found then
    return new;
  end if;
  if tg_op = 'INSERT' then
    new.kayitid := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
    new.terminalno := coalesce(o.terminal_no, 0);
  elsif new.durum is distinct from old.durum and new.durum = 'K' then
    new.kapatan_kullanici := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
    new.kapatma_tarihi := localtimestamp(0);
  end if;
  return new;
end $$;

create or replace trigger tb_siparisbakiyeislem_yazim before insert or update on sirket.tb_siparisbakiyeislem
  for each row execute function sirket.af_siparisbakiyeislem_yazim();

comment on function sirket.af_siparisbakiyeislem_yazim() is 'Trigger: who recorded and who closed an order balance decision.';
