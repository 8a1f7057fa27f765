-- "Satir Sil": a staff member deletes a line of a waiting, unlocked order; the header is
-- summed from the remaining lines in the same transaction. Answers 1 when the line was
-- deleted, 0 when it was no longer there. Staff only.
create or replace function sirket.ap_siparissatirsil(inckeyno integer)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_key integer := ap_siparissatirsil.inckeyno;
  v_no  integer;
begin
  perform sirket.af_personel_gerekli();
  select d.siparis_no into v_no from sirket.tb_siparisdetay d where d.inckeyno = v_key;
  if v_no is null then
    return 0;
  end if;
  perform sirket.af_siparis_degistirilebilir(v_no);
  delete from sirket.tb_siparisdetay d where d.inckeyno = v_key and d.siparis_no = v_no;
  if not found then
    return 0;
  end if;
  perform sirket.af_siparis_toplam_yenile(v_no);
  return 1;
end $$;

comment on function sirket.ap_siparissatirsil(integer) is 'Deletes a line of a waiting order and sums the header again. Staff only.';
grant execute on function sirket.ap_siparissatirsil(integer) to bayi_client;
