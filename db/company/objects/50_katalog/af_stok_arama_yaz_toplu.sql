-- af_stok_arama_yaz for bulk loads: hash joins instead of one index look-up per product.
create or replace function sirket.af_stok_arama_yaz_toplu(p_kodlar text[]) returns void
language sql volatile set enable_nestloop = off
as $$ select sirket.af_stok_arama_yaz(p_kodlar) $$;

comment on function sirket.af_stok_arama_yaz_toplu(text[]) is 'af_stok_arama_yaz for bulk loads (hash joins).';
