-- "Siparişi Sil": a staff member deletes a waiting, unlocked order (state "S"); an order
-- already in the ERP is never marked deleted. Who deleted it and when are recorded. Answers
-- 1. Staff only.
create or replace function sirket.ap_siparissil(sipno integer)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_siparis_degistirilebilir(sipno);
  update sirket.tb_siparis x
  set onaylanmis = 'S', onaylayan = (select o.kullanici_kodu from sirket.af_oturum() o), onay_tarih = localtimestamp(0)
  where x.siparis_no = sipno;
  return 1;
end $$;

comment on function sirket.ap_siparissil(integer) is 'Marks a waiting order deleted (S). Staff only.';
grant execute on function sirket.ap_siparissil(integer) to bayi_client;
