-- Basket marks of products for a customer: in this customer's basket, in other customers'
-- baskets and how many there. "Other customers" are those the caller may act for as well
-- (every customer for staff and an unrestricted representative, the linked accounts for a
-- customer): what other dealers keep in their baskets is theirs. Answers nothing while the
-- basket table does not exist yet.
create or replace function sirket.af_sepet_isaretleri(p_cari_kod text, p_stok_kodlari text[])
returns table (stok_kodu text, bu_sepette boolean, diger_sepette boolean, diger_miktar numeric)
language plpgsql stable set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if to_regclass('sirket.tb_sepet') is null then
    return;
  end if;
  return query
    select s.stok_kodu::text, coalesce(bool_or(s.cari_kodu = p_cari_kod), false),
           coalesce(bool_or(s.cari_kodu is distinct from p_cari_kod), false),
           coalesce(sum(s.miktar) filter (where s.cari_kodu is distinct from p_cari_kod), 0)::numeric
    from sirket.tb_sepet s
    where s.stok_kodu = any(p_stok_kodlari)
      and (s.cari_kodu = p_cari_kod or sirket.af_cari_erisim(s.cari_kodu))
    group by s.stok_kodu;
end $$;

comment on function sirket.af_sepet_isaretleri(text, text[]) is 'Basket marks of products for a customer, among the customers the caller may act for.';
