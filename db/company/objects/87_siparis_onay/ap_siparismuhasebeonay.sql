-- "Muhasebe Onay": accounting approves a waiting, unlocked order; who approved comes from
-- the session. Answers 1 when approved now, 0 when it was approved already. Staff only.
create or replace function sirket.ap_siparismuhasebeonay(sipno integer)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  s sirket.tb_siparis;
begin
  s := sirket.af_siparis_degistirilebilir(sipno);
  if s.muhasebe_onay = 'E' then
    return 0;
  end if;
  update sirket.tb_siparis x
  set muhasebe_onay = 'E', onaylayan = (select o.kullanici_kodu from sirket.af_oturum() o)
  where x.siparis_no = sipno;
  return 1;
end $$;

comment on function sirket.ap_siparismuhasebeonay(integer) is 'Accounting approval of a waiting order; 0 when approved already. Staff only.';
grant execute on function sirket.ap_siparismuhasebeonay(integer) to bayi_client;
