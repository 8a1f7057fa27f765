-- Does a basket line belong to a scope? "Tüm Sepet" (tumu): every line of the customer.
-- "Kullanıcı Sepeti": the lines last written by this user on this terminal.
create or replace function sirket.af_sepet_kapsam(
    p_satir_plasiyermi text, p_satir_plasiyer_kodu text, p_satir_terminal integer,
    p_plasiyermi text, p_plasiyer_kodu text, p_terminal integer, p_tumu boolean)
returns boolean
language sql stable set search_path = sirket, pg_catalog
as $$
  select coalesce(p_tumu, false)
      or (p_satir_plasiyermi = coalesce(p_plasiyermi, '')
          and p_satir_plasiyer_kodu = sirket.af_plasiyer_kanonik(coalesce(p_plasiyer_kodu, ''))
          and p_satir_terminal = p_terminal)
$$;

comment on function sirket.af_sepet_kapsam(text, text, integer, text, text, integer, boolean) is 'Whether a basket line belongs to a scope (the whole basket or the user''s own lines).';
grant execute on function sirket.af_sepet_kapsam(text, text, integer, text, text, integer, boolean) to bayi_client;
