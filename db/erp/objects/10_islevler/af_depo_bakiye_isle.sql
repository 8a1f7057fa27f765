-- Keeps the stock balance per product and warehouse (tbldepobakiye) equal to the sum of the
-- stock movements: every inserted, changed or deleted movement moves its quantity in or out.
create or replace function erp.af_depo_bakiye_isle() returns trigger
language plpgsql security definer set search_path = erp, pg_catalog
as $$
begin
  if tg_op in ('UPDATE', 'DELETE') then
    insert into erp.tbldepobakiye as b (stok_kodu, depo_kodu, giris_mik, cikis_mik)
    values (old.stok_kodu, old.depo_kodu,
            case when old.sthar_gckod = 'G' then -old.sthar_gcmik else 0 end,
            case when old.sthar_gckod = 'C' then -old.sthar_gcmik else 0 end)
    on conflict (stok_kodu, depo_kodu) do update
      set giris_mik = b.giris_mik + excluded.giris_mik, cikis_mik = b.cikis_mik + excluded.cikis_mik;
  end if;
  if tg_op in ('INSERT', 'UPDATE') then
    insert into erp.tbldepobakiye as b (stok_kodu, depo_kodu, giris_mik, cikis_mik)
    values (new.stok_kodu, new.depo_kodu,
            case when new.sthar_gckod = 'G' then new.sthar_gcmik else 0 end,
            case when new.sthar_gckod = 'C' then new.sthar_gcmik else 0 end)
    on conflict (stok_kodu, depo_kodu) do update
      set giris_mik = b.giris_mik + excluded.giris_mik, cikis_mik = b.cikis_mik + excluded.cikis_mik;
  end if;
  return null;
end $$;
comment on function erp.af_depo_bakiye_isle() is
  'Trigger of tblsthar: moves each movement''s quantity into the product and warehouse balance';
revoke all on function erp.af_depo_bakiye_isle() from public;

create or replace trigger tblsthar_depo_bakiye
  after insert or delete or update of stok_kodu, depo_kodu, sthar_gckod, sthar_gcmik on erp.tblsthar
  for each row execute function erp.af_depo_bakiye_isle();
