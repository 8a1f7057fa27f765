-- The local "Oem Fiyatlar" page: the makers' prices of original parts whose OEM code contains
-- the query (compared as the search compares codes: Turkish upper case, folded letters,
-- without blanks and punctuation) or whose name contains it, of one vehicle brand or of all
-- ('' or "Tümü"); at most 500 rows in code order. Logged-in users only; an empty query lists
-- nothing.
create or replace function sirket.ap_oemfiyat(p_metin text, p_arac text)
returns table (oem text, oem_kodu text, oem_adi text, oem_fiat numeric, oem_birim text, oem_tarih date)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
#variable_conflict use_column
declare
  v_kod text := sirket.af_arama_kod(btrim(coalesce(p_metin, '')));
  v_ad text := sirket.af_arama_normal(btrim(coalesce(p_metin, '')));
  v_arac text := nullif(btrim(coalesce(p_arac, '')), '');
begin
  perform sirket.af_metin_siniri(p_metin, 1000, 'metin');
  perform sirket.af_metin_siniri(p_arac, 1000, 'arac');
  perform sirket.af_oturum_gerekli();
  if v_kod = '' and v_ad = '' then
    return;
  end if;
  if v_arac = 'Tümü' then
    v_arac := null;
  end if;
  return query
    select f.oem, f.oem_kodu, f.oem_adi, f.oem_fiat, f.oem_birim, f.oem_tarih
    from sirket.tb_oem_fiyat f
    where (v_arac is null or sirket.af_arama_normal(f.oem) = sirket.af_arama_normal(v_arac))
      and ((v_kod <> '' and strpos(sirket.af_arama_kod(f.oem_kodu), v_kod) > 0)
           or (v_ad <> '' and strpos(sirket.af_arama_normal(f.oem_adi), v_ad) > 0))
    order by f.oem_kodu, f.oem
    limit 500;
end $$;

comment on function sirket.ap_oemfiyat(text, text) is 'The makers'' prices of original parts for the local OEM price page.';
grant execute on function sirket.ap_oemfiyat(text, text) to bayi_client;
