-- The start of a transfer into the ERP, inside the caller's transaction: the order is locked
-- for this transaction only when it may go to the ERP, so two staff members never transfer
-- the same order and nobody changes it while its document is written. HATALILAR true also
-- takes a failed transfer ("X"; the order window), false only a waiting order (the batch).
-- Answers 0 when the order is locked for the transfer, 1 when it is not waiting (transferred,
-- deleted, failed in the batch, unknown), 2 when it is locked, 3 when the company wants
-- accounting approval first and it has none, 4 when another transfer holds it now. Staff only.
create or replace function sirket.ap_siparisaktarimkilidi(sipno integer, hatalilar boolean)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  s sirket.tb_siparis;
  v_onay text;
begin
  perform sirket.af_personel_gerekli();
  if not exists (select 1 from sirket.tb_siparis x where x.siparis_no = sipno) then
    return 1;
  end if;
  select * into s from sirket.tb_siparis x where x.siparis_no = sipno for update skip locked;
  if not found then
    return 4;
  end if;
  if s.onaylanmis <> 'H' and not (coalesce(hatalilar, false) and s.onaylanmis = 'X') then
    return 1;
  end if;
  if s.kilitli = 'E' then
    return 2;
  end if;
  select coalesce(a.muhasebeonay, 'H') into v_onay from sirket.tb_ayarlar a order by a.id limit 1;
  if v_onay = 'E' and s.muhasebe_onay <> 'E' then
    return 3;
  end if;
  return 0;
end $$;

comment on function sirket.ap_siparisaktarimkilidi(integer, boolean) is 'Locks an order for its transfer into the ERP when it may go (0), else says why not. Staff only.';
grant execute on function sirket.ap_siparisaktarimkilidi(integer, boolean) to bayi_client;
