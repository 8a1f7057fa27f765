-- Writes the search text of the given products afresh. A bulk load (more than 100 000
-- products in one statement) writes without the trigram index and builds it once after:
-- much faster than keeping it up row by row, at the price of holding the search until the
-- load commits.
create or replace function sirket.af_stok_arama_yenile(p_kodlar text[]) returns void
language plpgsql volatile
as $$
begin
  if cardinality(p_kodlar) > 100000 then
    drop index if exists sirket.tb_stok_arama_metin;
    perform sirket.af_stok_arama_yaz_toplu(p_kodlar);
    perform sirket.af_stok_arama_indeks();
  elsif cardinality(p_kodlar) > 5000 then
    perform sirket.af_stok_arama_yaz_toplu(p_kodlar);
  elsif cardinality(p_kodlar) > 0 then
    perform sirket.af_stok_arama_yaz(p_kodlar);
  end if;
end $$;

comment on function sirket.af_stok_arama_yenile(text[]) is 'Writes the search text of the given products afresh; a bulk load rebuilds the index once.';
