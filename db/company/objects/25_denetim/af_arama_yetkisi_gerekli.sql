-- Product searches start with this: nobody logged in, or a customer without the search right
-- on its terminal, is refused.
create or replace function sirket.af_arama_yetkisi_gerekli() returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  if not sirket.af_arama_yetkili() then
    raise exception 'Arama yapma yetkiniz bulunmamaktadır' using errcode = '42501';
  end if;
end $$;

comment on function sirket.af_arama_yetkisi_gerekli() is 'Raises 42501 unless the caller may search the product list.';
grant execute on function sirket.af_arama_yetkisi_gerekli() to bayi_client;
