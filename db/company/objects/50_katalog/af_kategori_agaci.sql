-- Categories with their search codes: the path of ids, each followed by a dot ("3.",
-- "3.109.", "3.109.1025."), so that a code followed by "%" finds the category and
-- everything below it.
create or replace function sirket.af_kategori_agaci()
returns table (id integer, kod text, seviye integer, ad text, ana_id integer)
language sql stable
as $$
  with recursive agac as (
    select k.id, k.id || '.' as kod, k.seviye, k.ad, k.id as ana_id
    from sirket.tb_kategori k where k.ust_id is null
    union all
    select k.id, a.kod || k.id || '.', k.seviye, k.ad, a.ana_id
    from sirket.tb_kategori k join agac a on k.ust_id = a.id
  )
  select id, kod, seviye, ad, ana_id from agac
$$;

comment on function sirket.af_kategori_agaci() is 'Categories with their search codes (the path of ids, each followed by a dot).';
