-- The supplier's stock of a product: quantity and date for representatives and staff, a
-- plain sentence for customers. No row when the supplier has none.
create or replace function sirket.ap_tedarikcistokaciklama(p_stokkodu text, p_plasiyermi boolean)
returns table (aciklama text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_personel boolean;
begin
  perform sirket.af_metin_siniri(p_stokkodu, 50, 'Stok kodu');
  perform sirket.af_urun_bilgisi_gerekli(sirket.af_turkce(p_stokkodu));
  select o.kullanici_tipi <> 0 into v_personel from sirket.af_oturum() o;
  return query
    select case when v_personel and coalesce(p_plasiyermi, false)
                then 'Tedarikçi stoğu: ' || trim_scale(s.tedarikci_stok)::text || ' ' || s.birim
                     || coalesce(' (' || to_char(s.tedarikci_stok_tarihi, 'DD.MM.YYYY') || ')', '')
                else 'Tedarikçi stoğunda mevcut' end
    from sirket.tb_stoksabit s
    where s.stok_kodu = sirket.af_turkce(p_stokkodu) and s.tedarikci_stok > 0;
end $$;

comment on function sirket.ap_tedarikcistokaciklama(text, boolean) is 'The supplier''s stock of a product as a hint text.';
grant execute on function sirket.ap_tedarikcistokaciklama(text, boolean) to bayi_client;
