-- A representative's code as the client holds it may be his login code; basket lines carry
-- the register code. Answers the register code for either (the text itself when unknown).
-- The register code behind a login code is told to logged-in callers only: without a login
-- the text comes back as it is, so login codes cannot be probed.
create or replace function sirket.af_plasiyer_kanonik(p_kod text) returns text
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce(
    (select p.plasiyer_kodu from sirket.tb_plasiyer p
     where exists (select 1 from sirket.af_oturum())
       and (p.plasiyer_kodu = p_kod or p.plasiyer_giris_kodu = p_kod)
     order by p.plasiyer_kodu = p_kod desc limit 1),
    coalesce(p_kod, ''))
$$;

comment on function sirket.af_plasiyer_kanonik(text) is 'The register code behind a representative''s code or login code (logged-in callers only).';
grant execute on function sirket.af_plasiyer_kanonik(text) to bayi_client;
