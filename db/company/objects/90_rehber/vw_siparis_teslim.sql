-- Orders not yet in the ERP (waiting or failed to transfer).
create or replace view sirket.vw_siparis_teslim with (security_barrier) as
select s.siparis_no as sipno, s.cari_kodu as cari_kod, c.cari_isim, s.tarih
from sirket.tb_siparis s
join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
where s.onaylanmis in ('H', 'X') and sirket.af_cari_erisim(s.cari_kodu);

comment on view sirket.vw_siparis_teslim is 'Orders not yet in the ERP (waiting or failed to transfer).';
grant select on sirket.vw_siparis_teslim to bayi_client;
