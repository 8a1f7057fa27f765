-- Main categories: code and name. The code followed by "%" selects the category with
-- everything below it.
create or replace function sirket.ap_anakategori() returns table (kod text, ad text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_oturum_gerekli();
  return query select k.kod, k.ad from sirket.af_kategori_agaci() k
               where k.seviye = 1 order by k.ad collate "tr-x-icu";
end $$;

comment on function sirket.ap_anakategori() is 'Main categories (code and name), for the search filter.';
grant execute on function sirket.ap_anakategori() to bayi_client;
