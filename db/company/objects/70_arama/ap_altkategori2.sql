-- Second sub-categories: the distinct names of the third level, name as value and text.
create or replace function sirket.ap_altkategori2() returns table (kod text, ad text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  return query select x.ad, x.ad
               from (select distinct k.ad from sirket.tb_kategori k where k.seviye = 3) x
               order by x.ad collate "tr-x-icu";
end $$;

comment on function sirket.ap_altkategori2() is 'Third-level category names, for the search filter.';
grant execute on function sirket.ap_altkategori2() to bayi_client;
