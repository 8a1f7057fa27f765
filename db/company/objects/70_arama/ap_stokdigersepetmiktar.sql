-- Quantity of a product in other customers' baskets.
create or replace function sirket.ap_stokdigersepetmiktar(p_stokkodu text, p_carikodu text)
returns table (miktar numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_metin_siniri(p_stokkodu, 50, 'Stok kodu');
  perform sirket.af_metin_siniri(p_carikodu, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(p_carikodu);
  return query select coalesce((select s.diger_miktar from sirket.af_sepet_isaretleri(p_carikodu, array[p_stokkodu]) s), 0);
end $$;

comment on function sirket.ap_stokdigersepetmiktar(text, text) is 'Quantity of a product in other customers'' baskets.';
grant execute on function sirket.ap_stokdigersepetmiktar(text, text) to bayi_client;
