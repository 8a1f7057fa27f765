-- The facts of one product (its note, OEM codes, supplier stock) are for those who may search
-- the product list, and for a customer without that right only about a product in the basket
-- he is working on. Raises 42501 otherwise, and when nobody is logged in.
create or replace function sirket.af_urun_bilgisi_gerekli(p_stok_kodu text) returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  if sirket.af_arama_yetkili() then
    return;
  end if;
  if not exists (select 1 from sirket.tb_sepet s, sirket.af_oturum() o
                 where s.cari_kodu = o.cari_kodu and s.stok_kodu = p_stok_kodu) then
    raise exception 'Arama yapma yetkiniz bulunmamaktadır' using errcode = '42501';
  end if;
end $$;

comment on function sirket.af_urun_bilgisi_gerekli(text) is 'Raises 42501 unless the caller may search the product list or has the product in his basket.';
revoke all on function sirket.af_urun_bilgisi_gerekli(text) from public;
