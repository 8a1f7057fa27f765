-- The lines of one order for the order window and the transfer, in their order: the stored
-- prices and rates, the product's name, brand, shelf, carton size and its balance in the
-- order's warehouse, and the line's amounts by the one price arithmetic (gross, after the
-- line discounts, VAT on the fully discounted amount). Staff only.
create or replace function sirket.ap_siparisdetaykalem(siparis_no integer)
returns table (inckeyno integer, sira integer, stok_kodu text, stok_adi text, sp_not text, marka text,
               uretici_kodu text, raf_kodu text, brutfiyat numeric, miktar numeric,
               genel_isk1 numeric, genel_isk2 numeric, genel_isk3 numeric,
               isk1 numeric, isk2 numeric, isk3 numeric, isk4 numeric, isk5 numeric, isk6 numeric,
               netfiyat numeric, nettoplam numeric, stok_bakiye numeric, br1_payda numeric, depo_kodu integer,
               kdv_orani numeric, degisiklik_kodu text, tutar numeric, iskonto_yapilmis_tutar numeric,
               kdv_tutar numeric)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
declare
  v_no integer := ap_siparisdetaykalem.siparis_no;
begin
  perform sirket.af_personel_gerekli();
  return query
  select d.inckeyno, d.sira, d.stok_kodu, coalesce(p.stok_adi, ''), d.sp_not, coalesce(p.marka, ''),
         coalesce(p.uretici_kodu, ''), coalesce(p.rafkodu, ''), d.brutfiyat, d.miktar,
         d.genel_isk1, d.genel_isk2, d.genel_isk3, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6,
         t.net_fiyat, t.net_tutar, coalesce(b.bakiye, 0), coalesce(p.koli_miktari, 0), s.depo_kodu,
         d.kdv_orani, d.degisiklik_kodu, t.brut_tutar, t.net_tutar, t.kdv_tutar
  from sirket.tb_siparis s
  join sirket.tb_siparisdetay d on d.siparis_no = s.siparis_no
  left join sirket.tb_stoksabit p on p.stok_kodu = d.stok_kodu
  left join sirket.tb_stok_bakiye b on b.stok_kodu = d.stok_kodu and b.depo_kodu = s.depo_kodu
  cross join lateral sirket.af_siparis_satir_tutari(d.brutfiyat, d.miktar, d.kdv_orani,
                       array[d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6],
                       (1 - s.genel_isk1o / 100) * (1 - s.genel_isk2o / 100) * (1 - s.genel_isk3o / 100)) t
  where s.siparis_no = v_no
  order by d.sira, d.inckeyno;
end $$;

comment on function sirket.ap_siparisdetaykalem(integer) is 'Lines of one order with their amounts (order window, transfer). Staff only.';
grant execute on function sirket.ap_siparisdetaykalem(integer) to bayi_client;
