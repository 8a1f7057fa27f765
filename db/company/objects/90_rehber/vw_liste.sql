-- The product list of the stock and equivalence lookups (and of the order closing lists):
-- the active products with the main warehouse's state and balance. The lookups also compute
-- the state code in their own statements over the view (af_durum_kodu is granted).
-- A product search like the search itself: nobody logged in and a customer without the
-- search right on its terminal get no rows (af_arama_yetkili); the balance is empty for a
-- customer whose rights hide stock quantities (af_miktar_gorur), the state stays.
create or replace view sirket.vw_liste with (security_barrier) as
select s.stok_kodu, s.stok_adi, s.marka, s.uretici_kodu, s.grup_kodu, s.kod_1, s.kod_2,
       nullif(s.muadilid, 0)::text as muadil_grup,
       sirket.af_durum_kodu(coalesce(b.bakiye, 0), coalesce(b.asgari_stok, 0), coalesce(b.yoldaki_mik, 0),
                            coalesce(b.mal_kabul_mik, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile,
                            true) as stok_durum,
       case when (select sirket.af_miktar_gorur('')) then coalesce(b.bakiye, 0) end as stok_bakiye
from sirket.tb_stoksabit s
left join sirket.tb_depo d on d.sutun = 0
left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu and b.depo_kodu = d.depo_kodu
where s.aktif and (select sirket.af_arama_yetkili());

comment on view sirket.vw_liste is 'Active products with the main store''s state and balance, for the stock lookups.';
grant select on sirket.vw_liste to bayi_client;
