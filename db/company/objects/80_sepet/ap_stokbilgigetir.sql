-- The facts of one product for a customer that the add dialog starts from. No row for an
-- unknown product. A minimum order quantity of 0 or less reads as 1: the dialog divides by it.
create or replace function sirket.ap_stokbilgigetir(stok_kodu text, carikod text)
returns table (stok_adi text, liste_fiat numeric, netmaliyet numeric, kdvnetmaliyet numeric,
               stok_durum text, stok_durum1 text, stok_durum2 text, tstokdurum integer,
               br1_payda numeric, img integer, br2_payda numeric, olcu_br1 text, kisit numeric, uyari text)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
#variable_conflict use_column
declare
  v_kod text := sirket.af_turkce(ap_stokbilgigetir.stok_kodu);
begin
  perform sirket.af_metin_siniri(ap_stokbilgigetir.stok_kodu, 50, 'Stok kodu');
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select s.stok_adi, f.liste_fiat, f.netmaliyet, f.kdvnetmaliyet, d.stok_durum, d.stok_durum1, d.stok_durum2,
         d.tstokdurum, case when coalesce(s.min_siparis, 0) <= 0 then 1 else s.min_siparis end, d.img, s.koli_miktari, s.birim,
         s.iskonto_kisit, s.uyari
  from sirket.tb_stoksabit s
  cross join lateral sirket.af_fiyat(carikod, s.stok_kodu) f
  cross join lateral sirket.af_stok_durum_bilgi(s.stok_kodu) d
  where s.stok_kodu = v_kod;
end $$;

comment on function sirket.ap_stokbilgigetir(text, text) is 'The facts of one product for a customer that the add dialog starts from.';
grant execute on function sirket.ap_stokbilgigetir(text, text) to bayi_client;
