-- Deletes one line of an order (the order window's "Satir Sil"): staff only, a line of an
-- order that is still waiting or failed to transfer. Answers how many lines went (0 or 1).
-- The client role has no DELETE right on the order lines, which would let it lock the whole
-- table; the order window deletes a line with
--   select af_siparisdetay_sil(:inckeyno)
-- in place of "DELETE FROM tb_siparisdetay where inckeyno=:inckeyno".
create or replace function sirket.af_siparisdetay_sil(p_inckeyno integer) returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_adet integer;
begin
  perform sirket.af_personel_gerekli();
  delete from sirket.tb_siparisdetay d
  using sirket.tb_siparis s
  where d.inckeyno = p_inckeyno and s.siparis_no = d.siparis_no and s.onaylanmis in ('H', 'X');
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.af_siparisdetay_sil(integer) is 'Deletes one line of a waiting order (staff only).';
grant execute on function sirket.af_siparisdetay_sil(integer) to bayi_client;
