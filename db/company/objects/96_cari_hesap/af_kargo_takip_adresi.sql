-- The carrier's shipment-tracking page for a tracking number: the company's tracking address
-- (an http or https address) with the number and the distributor's customer number at the
-- carrier in its query. Null when the company has no such address or the number is empty.
create or replace function sirket.af_kargo_takip_adresi(p_takip_no text) returns text
language plpgsql stable set search_path = sirket, pg_catalog
as $$
declare
  v_adres text;
  v_musteri text;
begin
  select a.kargo_takip_adres, a.kargo_musteri_no into v_adres, v_musteri
  from sirket.tb_ayarlar a order by a.id limit 1;
  if coalesce(trim(p_takip_no), '') = '' or coalesce(v_adres, '') !~* '^https?://[^[:space:]]+$' then
    return null;
  end if;
  return v_adres || case when position('?' in v_adres) > 0 then '&' else '?' end
         || 'txtSiparisNo=' || sirket.af_url_kodla(trim(p_takip_no))
         || '&musterino=' || sirket.af_url_kodla(coalesce(v_musteri, ''));
end $$;

comment on function sirket.af_kargo_takip_adresi(text) is 'The carrier''s tracking page for a tracking number; null without a tracking address.';
