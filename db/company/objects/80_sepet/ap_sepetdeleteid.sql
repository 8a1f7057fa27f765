-- Deletes one line by its key; a line of a customer the caller may not serve is left alone.
-- Answers how many went (0 or 1). Definer: the client role has no DELETE right on the basket.
create or replace function sirket.ap_sepetdeleteid(key integer) returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp set lock_timeout = '10s'
as $$
declare
  v_adet integer;
begin
  perform sirket.af_oturum_gerekli();
  delete from sirket.tb_sepet s where s.inckeyno = ap_sepetdeleteid.key and sirket.af_cari_erisim(s.cari_kodu);
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_sepetdeleteid(integer) is 'Deletes one basket line by its key.';
grant execute on function sirket.ap_sepetdeleteid(integer) to bayi_client;
