-- May the caller search the product list? Representatives and staff always; a customer
-- unless the rights of its account on the terminal it logged in from forbid it
-- (ARAMA_YAPSIN); nobody logged in may not. Every product search asks it: the search itself
-- (ap_Liste, ap_ListeNew) and the product list of the lookups (vw_liste).
create or replace function sirket.af_arama_yetkili() returns boolean
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce((select o.kullanici_tipi in (1, 2)
                          or coalesce((select y.arama_yapsin from sirket.af_cari_yetki(o.cari_kodu, o.terminal_no) y), true)
                   from sirket.af_oturum() o), false)
$$;

comment on function sirket.af_arama_yetkili() is 'Whether the caller may search the product list (a customer''s search right).';
grant execute on function sirket.af_arama_yetkili() to bayi_client;
