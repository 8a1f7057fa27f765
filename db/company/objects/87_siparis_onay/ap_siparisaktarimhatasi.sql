-- A transfer of the batch failed: the waiting order becomes "X" with the error text (the
-- first 2000 characters), which "Hata  Göster" shows. Answers 0 or 1. Staff only.
create or replace function sirket.ap_siparisaktarimhatasi(sipno integer, hataack text)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_adet integer;
begin
  perform sirket.af_metin_siniri(hataack, 4000, 'hataack');
  perform sirket.af_personel_gerekli();
  update sirket.tb_siparis x set onaylanmis = 'X', hataack = left(coalesce(ap_siparisaktarimhatasi.hataack, ''), 2000)
  where x.siparis_no = sipno and x.onaylanmis = 'H';
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_siparisaktarimhatasi(integer, text) is 'Marks a waiting order whose batch transfer failed (X) with the error text. Staff only.';
grant execute on function sirket.ap_siparisaktarimhatasi(integer, text) to bayi_client;
