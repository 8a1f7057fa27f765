-- The discount chain of an order line for a priced basket line: the condition's rates and
-- the extra line discount in the order they apply, zero rates skipped, when applied one after
-- another to the list price they give the line's net price exactly; beyond six rates the last
-- ones are folded into the sixth. A price that no such chain gives (special price, net-price
-- campaign, a folded chain that misses by a fraction) has no rates: the line is then stored
-- with its net price as gross price (ap_sipariskaydetdepo), so no stored rate is negative and
-- the ERP document carries the order's amounts.
create or replace function sirket.af_siparis_iskontolari(p_liste numeric, p_net numeric,
    p_oranlar numeric[], p_cep_isk numeric)
returns numeric[]
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog
as $$
declare
  v_sifir constant numeric[] := array[0, 0, 0, 0, 0, 0]::numeric[];
  v_oranlar numeric[] := '{}';
  v_carpan numeric := 1;
  v_oran numeric;
begin
  if coalesce(p_liste, 0) <= 0 then
    return v_sifir;
  end if;
  foreach v_oran in array coalesce(p_oranlar, '{}'::numeric[]) || coalesce(p_cep_isk, 0) loop
    if coalesce(v_oran, 0) <> 0 then
      if v_oran < 0 or v_oran > 100 then
        return v_sifir;
      end if;
      v_oranlar := v_oranlar || v_oran;
    end if;
  end loop;
  if cardinality(v_oranlar) > 6 then
    v_carpan := 1;
    for i in 6 .. cardinality(v_oranlar) loop
      v_carpan := v_carpan * (1 - v_oranlar[i] / 100);
    end loop;
    v_oranlar := v_oranlar[1:5] || round((1 - v_carpan) * 100, 4);
  end if;
  v_carpan := 1;
  foreach v_oran in array v_oranlar loop
    v_carpan := v_carpan * (1 - v_oran / 100);
  end loop;
  if round(p_liste * v_carpan, 4) is distinct from p_net then
    return v_sifir;
  end if;
  return v_oranlar || array_fill(0::numeric, array[6 - cardinality(v_oranlar)]);
end $$;

comment on function sirket.af_siparis_iskontolari(numeric, numeric, numeric[], numeric) is 'The six discount rates of an order line for a priced basket line; all 0 when no chain gives its net price.';
