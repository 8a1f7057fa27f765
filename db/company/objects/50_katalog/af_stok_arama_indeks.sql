-- The trigram index of the search text (created with the table; af_stok_arama_yenile drops
-- it for a bulk load and builds it again through this).
create or replace function sirket.af_stok_arama_indeks() returns void
language plpgsql volatile set maintenance_work_mem = '512MB'
as $$
begin
  create index if not exists tb_stok_arama_metin on sirket.tb_stok_arama using gin (metin public.gin_trgm_ops);
end $$;

comment on function sirket.af_stok_arama_indeks() is 'Creates the trigram index of the product search text.';
