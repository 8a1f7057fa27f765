-- Orders transferred into the ERP, by their ERP order number.
create or replace view sirket.vw_musteri_siparis with (security_barrier) as
select s.entegre_no as fatirs_no, s.cari_kodu as cari_kod, c.cari_isim, s.tarih, s.siparis_no
from sirket.tb_siparis s
join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
where s.onaylanmis = 'E' and coalesce(s.entegre_no, '') <> '' and sirket.af_cari_erisim(s.cari_kodu);

comment on view sirket.vw_musteri_siparis is 'Orders transferred into the ERP, by their ERP order number.';
grant select on sirket.vw_musteri_siparis to bayi_client;
