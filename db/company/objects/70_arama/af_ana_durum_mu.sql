-- Whether the main store's state of a product is the given one. A function of its own, so
-- that the planner takes it for a common condition rather than a rare one (a stock-state
-- filter alone must stop at the first screen, not sort tens of thousands of rows).
create or replace function sirket.af_ana_durum_mu(p_stok_kodu text, p_depo integer, p_fabrika boolean,
    p_arayiniz boolean, p_siparis_ile boolean, p_durum text) returns boolean
language plpgsql stable
as $$
begin
  return (select sirket.af_durum_kodu(coalesce(b.bakiye, 0), coalesce(b.asgari_stok, 0), coalesce(b.yoldaki_mik, 0),
                                      coalesce(b.mal_kabul_mik, 0), p_fabrika, p_arayiniz, p_siparis_ile, true)
          from (select 1) x
          left join sirket.tb_stok_bakiye b on b.stok_kodu = p_stok_kodu and b.depo_kodu = p_depo) = p_durum;
end $$;

comment on function sirket.af_ana_durum_mu(text, integer, boolean, boolean, boolean, text) is 'Whether the main store''s stock state of a product is the given one.';
