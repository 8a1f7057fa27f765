-- The end of a transfer: the order is in the ERP under the document number ENTEGRENO
-- ("E", who transferred it and when, the reply to the customer). Only an order that still
-- waits or failed is marked; answers the number of orders marked (0 or 1). Staff only.
create or replace function sirket.ap_siparisaktarildi(sipno integer, siparisyanit text, entegreno text)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_adet integer;
begin
  perform sirket.af_metin_siniri(siparisyanit, 4000, 'siparisyanit');
  perform sirket.af_metin_siniri(entegreno, 100, 'entegreno');
  perform sirket.af_personel_gerekli();
  if coalesce(btrim(entegreno), '') = '' or char_length(entegreno) > 15 then
    raise exception 'ERP belge numarası boş ya da 15 karakterden uzun: %', coalesce(entegreno, '') using errcode = '22023';
  end if;
  if char_length(coalesce(siparisyanit, '')) > 280 then
    raise exception 'Cevap en fazla 280 karakter olabilir.' using errcode = '22001';
  end if;
  update sirket.tb_siparis x
  set siparis_yanit = coalesce(siparisyanit, ''), onaylanmis = 'E', onay_tarih = localtimestamp(0),
      aktaran = (select o.kullanici_kodu from sirket.af_oturum() o), entegre = 'E', entegre_no = entegreno
  where x.siparis_no = sipno and x.onaylanmis in ('H', 'X');
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_siparisaktarildi(integer, text, text) is 'Marks a waiting order as transferred with its ERP number; answers 0 or 1. Staff only.';
grant execute on function sirket.ap_siparisaktarildi(integer, text, text) to bayi_client;
