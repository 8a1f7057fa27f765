-- The product's OEM codes, one per row.
create or replace function sirket.ap_getstokoem(p_stokkodu text) returns table (bilgi text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_metin_siniri(p_stokkodu, 50, 'Stok kodu');
  perform sirket.af_urun_bilgisi_gerekli(sirket.af_turkce(p_stokkodu));
  return query select o.oem_kodu from sirket.tb_stok_oem o
               where o.stok_kodu = sirket.af_turkce(p_stokkodu) order by o.oem_kodu;
end $$;

comment on function sirket.ap_getstokoem(text) is 'The product''s OEM codes.';
grant execute on function sirket.ap_getstokoem(text) to bayi_client;
