-- Stock state of one warehouse column from its balance:
--   balance above the critical level "1VAR", above 0 "2KRT";
--   otherwise goods being received "3MAL", goods on their way "3YOL", the supplier's stock
--   (main column only) "3TOP", a call-us product "3ARA", an on-order product "4SU", else "5YOK".
-- Granted: the lookups compute it in their own statements over vw_liste.
create or replace function sirket.af_durum_kodu(p_bakiye numeric, p_asgari numeric, p_yolda numeric,
    p_mal_kabul numeric, p_fabrika boolean, p_arayiniz boolean, p_siparis_ile boolean, p_ana boolean)
returns text
language sql immutable parallel safe
as $$
  select case when p_bakiye > 0 and p_bakiye > p_asgari then '1VAR'
              when p_bakiye > 0 then '2KRT'
              when p_mal_kabul > 0 then '3MAL'
              when p_yolda > 0 then '3YOL'
              when p_ana and p_fabrika then '3TOP'
              when p_arayiniz then '3ARA'
              when p_siparis_ile then '4SU'
              else '5YOK' end
$$;

comment on function sirket.af_durum_kodu(numeric, numeric, numeric, numeric, boolean, boolean, boolean, boolean) is 'Stock state code of one warehouse column from its balance and the product''s flags.';
grant execute on function sirket.af_durum_kodu(numeric, numeric, numeric, numeric, boolean, boolean, boolean, boolean) to bayi_client;
