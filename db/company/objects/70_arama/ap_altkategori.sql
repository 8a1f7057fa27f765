-- Sub-categories whose code matches p_kod (a main category code followed by "%").
create or replace function sirket.ap_altkategori(p_kod text) returns table (kod text, ad text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_metin_siniri(p_kod, 100, 'Kategori kodu');
  perform sirket.af_oturum_gerekli();
  return query select k.kod, k.ad from sirket.af_kategori_agaci() k
               where k.seviye = 2 and k.kod like coalesce(p_kod, '') escape ''
               order by k.ad collate "tr-x-icu";
end $$;

comment on function sirket.ap_altkategori(text) is 'Sub-categories of a main category, for the search filter.';
grant execute on function sirket.ap_altkategori(text) to bayi_client;
