-- "Tekrar Dene": an order whose transfer failed ("X") waits again ("H"). An order that was
-- transferred or changed meanwhile is left as it is: answers the number of orders set back
-- (0 or 1). Staff only.
create or replace function sirket.ap_siparistekrardene(sipno integer)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_adet integer;
begin
  perform sirket.af_personel_gerekli();
  update sirket.tb_siparis x set onaylanmis = 'H' where x.siparis_no = sipno and x.onaylanmis = 'X';
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_siparistekrardene(integer) is 'Sets a failed transfer (X) back to waiting (H); answers 0 or 1.';
grant execute on function sirket.ap_siparistekrardene(integer) to bayi_client;
