-- An order line's gross price and discount chain for a priced basket line: the gross price
-- is the list price; the discounts are the condition's rates and the extra line discount in
-- the order they apply, when together they give the line's net price; otherwise (special
-- price, campaign price) one equivalent rate. Never more than six rates: the last ones are
-- folded into the sixth.
create or replace function sirket.af_siparis_iskontolari(p_liste numeric, p_net numeric,
    p_oranlar numeric[], p_cep_isk numeric)
returns numeric[]
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog
as $$
declare
  v_oranlar numeric[] := '{}';
  v_carpan numeric := 1;
  v_oran numeric;
  v_sonuc numeric[];
begin
  if coalesce(p_liste, 0) <= 0 then
    return array[0, 0, 0, 0, 0, 0]::numeric[];
  end if;
  foreach v_oran in array coalesce(p_oranlar, '{}'::numeric[]) || coalesce(p_cep_isk, 0) loop
    if coalesce(v_oran, 0) <> 0 then
      v_oranlar := v_oranlar || v_oran;
      v_carpan := v_carpan * (1 - v_oran / 100);
    end if;
  end loop;
  if round(p_liste * v_carpan, 4) <> p_net then
    v_oranlar := array[round((1 - p_net / p_liste) * 100, 4)];
  end if;
  if cardinality(v_oranlar) > 6 then
    v_carpan := 1;
    for i in 6 .. cardinality(v_oranlar) loop
      v_carpan := v_carpan * (1 - v_oranlar[i] / 100);
    end loop;
    v_oranlar := v_oranlar[1:5] || round((1 - v_carpan) * 100, 4);
  end if;
  v_sonuc := v_oranlar || array_fill(0::numeric, array[6 - cardinality(v_oranlar)]);
  return v_sonuc;
end $$;

comment on function sirket.af_siparis_iskontolari(numeric, numeric, numeric[], numeric) is 'The six discount rates of an order line for a priced basket line.';
