-- The order header always equals its lines: gross amount, discounts, VAT and grand total
-- are sums of the lines' amounts, each rounded to the kuruş as the line shows it. The three
-- order-level discounts apply one after another to what the line discounts leave, and the
-- VAT of each line is taken on its fully discounted amount. Called in the transaction that
-- changed the lines (placing an order, staff corrections).
create or replace function sirket.af_siparis_toplam_yenile(p_siparis_no integer)
returns void
language plpgsql volatile set search_path = sirket, pg_catalog
as $$
declare
  s       sirket.tb_siparis;
  v_f     numeric;
  v_brut  numeric;
  v_net   numeric;
  v_kdv   numeric;
  v_adet  integer;
  v_1t    numeric;
  v_2t    numeric;
  v_3t    numeric;
begin
  select * into s from sirket.tb_siparis x where x.siparis_no = p_siparis_no;
  if not found then
    return;
  end if;
  v_f := (1 - s.genel_isk1o / 100) * (1 - s.genel_isk2o / 100) * (1 - s.genel_isk3o / 100);
  select coalesce(sum(t.brut_tutar), 0), coalesce(sum(t.net_tutar), 0), coalesce(sum(t.kdv_tutar), 0), count(*)
  into v_brut, v_net, v_kdv, v_adet
  from sirket.tb_siparisdetay d
  cross join lateral sirket.af_siparis_satir_tutari(d.brutfiyat, d.miktar, d.kdv_orani,
                       array[d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6], v_f) t
  where d.siparis_no = p_siparis_no;
  v_1t := round(s.genel_isk1o / 100 * v_net, 2);
  v_2t := round(s.genel_isk2o / 100 * (v_net - v_1t), 2);
  v_3t := round(s.genel_isk3o / 100 * (v_net - v_1t - v_2t), 2);
  update sirket.tb_siparis x set
    brut_toplam = v_brut,
    iskonto = v_brut - v_net + v_1t + v_2t + v_3t,
    kdv = v_kdv,
    genel_toplam = v_net - v_1t - v_2t - v_3t + v_kdv,
    genel_isk1t = v_1t, genel_isk2t = v_2t, genel_isk3t = v_3t,
    kalem_adedi = v_adet
  where x.siparis_no = p_siparis_no;
end $$;

comment on function sirket.af_siparis_toplam_yenile(integer) is 'Writes the order header''s totals from its lines.';
