-- Basket marks of products for a customer: in this customer's basket, in other customers'
-- baskets and how many there. "Other customers" are those the caller may act for as well
-- (every customer for staff and an unrestricted representative, the linked accounts for a
-- customer): what other dealers keep in their baskets is theirs. Who is asking is read once
-- and each other customer holding one of the products is decided once (af_cari_erisim_kimlik),
-- not once per basket line. Answers nothing while the basket table does not exist yet.
create or replace function sirket.af_sepet_isaretleri(p_cari_kod text, p_stok_kodlari text[])
returns table (stok_kodu text, bu_sepette boolean, diger_sepette boolean, diger_miktar numeric)
language plpgsql stable set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
  v_izinli text[];
begin
  if to_regclass('sirket.tb_sepet') is null then
    return;
  end if;
  select * into o from sirket.af_oturum();
  -- The other customers holding one of the products whose lines count for the caller.
  -- Materialized: the check runs once per customer, not pushed down to every basket line.
  v_izinli := array(
    with d as materialized (
      select distinct x.cari_kodu from sirket.tb_sepet x
      where x.stok_kodu = any(p_stok_kodlari) and x.cari_kodu is distinct from p_cari_kod)
    select d.cari_kodu from d
    where sirket.af_cari_erisim_kimlik(o.giris_id, o.kullanici_tipi, o.cari_kodu, o.plasiyer_kodu, d.cari_kodu));
  return query
    select s.stok_kodu::text, coalesce(bool_or(s.cari_kodu = p_cari_kod), false),
           coalesce(bool_or(s.cari_kodu is distinct from p_cari_kod), false),
           coalesce(sum(s.miktar) filter (where s.cari_kodu is distinct from p_cari_kod), 0)::numeric
    from sirket.tb_sepet s
    where s.stok_kodu = any(p_stok_kodlari)
      and (s.cari_kodu = p_cari_kod or s.cari_kodu = any(v_izinli))
    group by s.stok_kodu;
end $$;

comment on function sirket.af_sepet_isaretleri(text, text[]) is 'Basket marks of products for a customer, among the customers the caller may act for.';
