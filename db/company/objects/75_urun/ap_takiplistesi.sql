-- The tracking page "Takip Edilecek Stok Listesi": a customer's tracked products with their
-- main-store state, oldest first, for whoever may act for the customer. A product taken off
-- the price list keeps its row (so that it can be deleted) and shows no state.
create or replace function sirket.ap_takiplistesi(p_carikod text)
returns table (inckeyno integer, stok_kodu text, stok_adi text, marka text, uretici_kodu text,
               miktar numeric, stok_durum text, onay integer, kayit_zamani timestamp)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(p_carikod);
  return query
    select t.inckeyno, t.stok_kodu, s.stok_adi, coalesce(s.marka, ''), s.uretici_kodu, t.miktar,
           case when s.aktif then
             sirket.af_durum_kodu(coalesce(b.bakiye, 0), coalesce(b.asgari_stok, 0), coalesce(b.yoldaki_mik, 0),
                                  coalesce(b.mal_kabul_mik, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile, true)
           else '' end,
           t.onay, t.kayit_zamani::timestamp
    from sirket.tb_stoktakiplistesi t
    join sirket.tb_stoksabit s on s.stok_kodu = t.stok_kodu
    left join sirket.tb_depo d on d.sutun = 0
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu and b.depo_kodu = d.depo_kodu
    where t.cari_kodu = p_carikod
    order by t.kayit_zamani, t.inckeyno;
end $$;

comment on function sirket.ap_takiplistesi(text) is 'A customer''s tracked products with their state.';
grant execute on function sirket.ap_takiplistesi(text) to bayi_client;
