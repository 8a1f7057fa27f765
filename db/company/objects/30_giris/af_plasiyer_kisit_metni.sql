-- The representative's customer restriction as the condition text the client appends to
-- its customer queries. Empty when he may serve every customer; staff are never restricted.
-- The database applies the same restriction itself (af_cari_erisim).
create or replace function sirket.af_plasiyer_kisit_metni(p_plasiyer_kodu text) returns text
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce(' AND PLASIYER_KODU IN ('
                  || string_agg(quote_literal(k.izinli_plasiyer_kodu), ',' order by k.izinli_plasiyer_kodu collate "C")
                  || ')', '')
  from sirket.tb_plasiyer_kisit k
  join sirket.tb_plasiyer p on p.plasiyer_kodu = k.plasiyer_kodu and p.kullanici_tipi = 1
  where k.plasiyer_kodu = p_plasiyer_kodu
$$;

comment on function sirket.af_plasiyer_kisit_metni(text) is 'A representative''s customer restriction as the condition text the client appends.';
