set client_min_messages = warning;
-- The register code behind a representative's login code is told to logged-in callers only:
-- without a login the text comes back as it is, so login codes cannot be probed.
create or replace function sirket.af_plasiyer_kanonik(p_kod text) returns text
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select coalesce(
    (select p.plasiyer_kodu from sirket.tb_plasiyer p
     where exists (select 1 from sirket.af_oturum())
       and (p.plasiyer_kodu = p_kod or p.plasiyer_giris_kodu = p_kod)
     order by p.plasiyer_kodu = p_kod desc limit 1),
    coalesce(p_kod, ''))
$$;
