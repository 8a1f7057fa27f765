-- A limited representative's extra discount stays within the product's limit.
create or replace function sirket.af_sepet_iskonto_kisiti() returns trigger
language plpgsql security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_kisit numeric;
begin
  if new.cep_isk = 0 or (tg_op = 'UPDATE' and new.cep_isk is not distinct from old.cep_isk) then
    return new;
  end if;
  if not coalesce((select h.cep_isk_kisitli from sirket.af_sepet_haklari() h), false) then
    return new;
  end if;
  select s.iskonto_kisit into v_kisit from sirket.tb_stoksabit s where s.stok_kodu = new.stok_kodu;
  if new.cep_isk > coalesce(v_kisit, 0) then
    raise exception 'En Fazla Yapabileceğiniz iskonto % dır.', trim_scale(coalesce(v_kisit, 0))
      using errcode = '42501';
  end if;
  return new;
end $$;

create or replace trigger tb_sepet_iskonto_kisiti before insert or update on sirket.tb_sepet
  for each row execute function sirket.af_sepet_iskonto_kisiti();

comment on function sirket.af_sepet_iskonto_kisiti() is 'Trigger: a limited representative''s extra discount stays within the product''s limit.';
