-- What the caller may put into a line beyond the quantity: the extra discount, its limit and
-- the special price. Customers may neither discount nor set special prices.
create or replace function sirket.af_sepet_haklari(
    out cep_isk boolean, out cep_isk_kisitli boolean, out ozel_fiyat boolean)
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce(p.isk_isactive, false), coalesce(p.iskkisit_isactive, false),
         coalesce(p.isozelfiyat, false)
  from sirket.af_oturum() o
  left join sirket.tb_plasiyer p on p.plasiyer_kodu = o.plasiyer_kodu and o.kullanici_tipi in (1, 2)
$$;

comment on function sirket.af_sepet_haklari() is 'What the caller may set on a basket line: extra discount, its limit, special price.';
grant execute on function sirket.af_sepet_haklari() to bayi_client;
