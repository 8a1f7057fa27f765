-- Writes the search text of the given products afresh.
create or replace function sirket.af_stok_arama_yaz(p_kodlar text[]) returns void
language sql volatile
as $$
  with k as (select distinct unnest(p_kodlar) as stok_kodu)
  insert into sirket.tb_stok_arama (stok_kodu, metin)
  select s.stok_kodu, sirket.af_stok_arama_metni(s.stok_adi, s.stok_kodu, s.uretici_kodu, o.metin)
  from k
  join sirket.tb_stoksabit s on s.stok_kodu = k.stok_kodu
  left join (select x.stok_kodu, string_agg(sirket.af_arama_kod(x.oem_kodu), ' | ' order by x.oem_kodu) as metin
             from sirket.tb_stok_oem x join k on k.stok_kodu = x.stok_kodu
             group by x.stok_kodu) o on o.stok_kodu = s.stok_kodu
  on conflict (stok_kodu) do update set metin = excluded.metin
  where sirket.tb_stok_arama.metin is distinct from excluded.metin
$$;

comment on function sirket.af_stok_arama_yaz(text[]) is 'Writes the search text of the given products afresh.';
