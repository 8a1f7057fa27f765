-- Raises unless the caller may act for the customer.
create or replace function sirket.af_cari_erisim_gerekli(p_cari_kod text) returns void
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  if not sirket.af_cari_erisim(p_cari_kod) then
    raise exception 'Bu müşteri için yetkiniz yok' using errcode = '42501';
  end if;
end $$;

comment on function sirket.af_cari_erisim_gerekli(text) is 'Raises 42501 unless the caller may act for the customer.';
grant execute on function sirket.af_cari_erisim_gerekli(text) to bayi_client;
