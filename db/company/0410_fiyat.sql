set client_min_messages = warning;
-- The one price computation for a customer and a product. The search, the basket and the
-- order all take their prices from af_fiyat_toplu (or af_fiyat for one product), so that they
-- agree to the cent. db/FIYAT.md describes the rules with a worked example.

-- One piece with VAT as it is billed: the net rounded to the cent plus its VAT rounded to
-- the cent.
create or replace function sirket.af_kdvli_birim(p_net numeric, p_kdv numeric) returns numeric
language sql immutable parallel safe
as $$ select round(p_net, 2) + round(round(p_net, 2) * p_kdv / 100, 2) $$;

-- The arithmetic alone, for one line. Inputs:
--   p_liste, p_doviz_fiyat  the product's list price in TL and in its currency
--   p_kdv                   VAT rate in percent
--   p_cari_carpan           the customer's price multiplier (caricarpan; 1 when unset)
--   p_isk                   the seven discount rates of the customer's condition
--   p_kmp_tipi              valid campaign: 1 net price, 2 discount rate, null none
--   p_kmp_fiyat, p_kmp_oran the campaign's net price or rate
--   p_ozel_fiyat            special unit price of a basket line (0: none)
--   p_cep_isk               extra line discount in percent (0: none)
--   p_miktar                quantity of the line
--   p_kl_carpan, p_kl_iskcarpan  multipliers of the user's own sales-price columns
drop function if exists sirket.af_fiyat_hesap(numeric, numeric, numeric, numeric, numeric[], integer, numeric,
  numeric, numeric, numeric, numeric, numeric, numeric);
create function sirket.af_fiyat_hesap(
    p_liste numeric, p_doviz_fiyat numeric, p_kdv numeric, p_cari_carpan numeric,
    p_isk numeric[], p_kmp_tipi integer, p_kmp_fiyat numeric, p_kmp_oran numeric,
    p_ozel_fiyat numeric, p_cep_isk numeric, p_miktar numeric,
    p_kl_carpan numeric, p_kl_iskcarpan numeric,
    out liste_fiat numeric, out dov_fiat numeric,
    out oran1 numeric, out oran2 numeric, out oran3 numeric, out oran4 numeric, out oran5 numeric,
    out oran6 numeric, out oran7 numeric,
    out netmaliyet numeric, out kdvnetmaliyet numeric, out net_doviz numeric,
    out brut_tutar numeric, out iskonto_tutar numeric, out net_tutar numeric, out kdv_tutar numeric,
    out kdvli_tutar numeric, out sizin_fiat numeric, out iskfiat numeric)
language plpgsql immutable parallel safe
as $$
declare
  v_carpan numeric := case when coalesce(p_cari_carpan, 0) > 0 then p_cari_carpan else 1 end;
  v_kdv numeric := greatest(coalesce(p_kdv, 0), 0);
  v_miktar numeric := coalesce(p_miktar, 1);
  v_oran numeric[] := '{}';
  v_fiyat numeric;
  v_iskli numeric;
begin
  liste_fiat := round(coalesce(p_liste, 0) * v_carpan, 4);
  dov_fiat := round(coalesce(p_doviz_fiyat, 0) * v_carpan, 4);
  -- Rates are clamped to 0..100; a discount-rate campaign takes the fifth place.
  for i in 1..7 loop
    v_oran := v_oran || least(greatest(coalesce(case when i = 5 and p_kmp_tipi = 2 then p_kmp_oran else p_isk[i] end, 0), 0), 100);
  end loop;
  oran1 := v_oran[1]; oran2 := v_oran[2]; oran3 := v_oran[3]; oran4 := v_oran[4];
  oran5 := v_oran[5]; oran6 := v_oran[6]; oran7 := v_oran[7];

  -- The cascade, then a net-price campaign when it is lower, or the line's special price.
  v_fiyat := liste_fiat;
  for i in 1..7 loop
    v_fiyat := v_fiyat * (1 - v_oran[i] / 100);
  end loop;
  if coalesce(p_ozel_fiyat, 0) > 0 then
    v_fiyat := p_ozel_fiyat;
  elsif p_kmp_tipi = 1 and coalesce(p_kmp_fiyat, 0) > 0 then
    v_fiyat := least(p_kmp_fiyat, v_fiyat);
  end if;
  netmaliyet := round(v_fiyat * (1 - least(greatest(coalesce(p_cep_isk, 0), 0), 100) / 100), 4);

  -- One piece as it is billed: net rounded to the cent plus its VAT rounded to the cent.
  kdvnetmaliyet := sirket.af_kdvli_birim(netmaliyet, v_kdv);
  net_doviz := case when dov_fiat > 0 and liste_fiat > 0 then round(netmaliyet * dov_fiat / liste_fiat, 4) else 0 end;

  -- The line, each amount rounded to the cent.
  brut_tutar := round(liste_fiat * v_miktar, 2);
  net_tutar := round(netmaliyet * v_miktar, 2);
  kdv_tutar := round(net_tutar * v_kdv / 100, 2);
  kdvli_tutar := net_tutar + kdv_tutar;
  iskonto_tutar := brut_tutar - net_tutar;

  -- The user's own columns: the resale price, and the list price with the given share of
  -- the customer's discount.
  sizin_fiat := round(kdvnetmaliyet * case when coalesce(p_kl_carpan, 0) > 0 then p_kl_carpan else 1 end, 2);
  v_iskli := case when liste_fiat > 0
                  then round(liste_fiat * (1 - (1 - netmaliyet / liste_fiat) * greatest(coalesce(p_kl_iskcarpan, 1), 0)), 4)
                  else 0 end;
  iskfiat := sirket.af_kdvli_birim(v_iskli, v_kdv);
end $$;

-- The user's own sales-price multipliers (the "Sizin Fiyatınız" columns): a customer's from
-- its customer row, a representative's or staff member's from his own row. Read from the
-- row as it is, so that a database without these columns prices with 1 and 1.
create or replace function sirket.af_kl_carpanlar(p_cari_kod text, out kl_carpan numeric, out kl_iskcarpan numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_satir jsonb;
begin
  select case when o.kullanici_tipi = 0
              then (select to_jsonb(c) from sirket.tb_carisabit c where c.cari_kod = p_cari_kod)
              else (select to_jsonb(p) from sirket.tb_plasiyer p where p.plasiyer_kodu = o.plasiyer_kodu) end
    into v_satir
  from sirket.af_oturum() o;
  kl_carpan := coalesce(nullif(v_satir ->> 'kl_carpan', '')::numeric, 1);
  kl_iskcarpan := coalesce(nullif(v_satir ->> 'kl_iskcarpan', '')::numeric, 1);
end $$;

-- The campaign of a product valid today (the latest started one when several are).
create or replace function sirket.af_gecerli_kampanya(p_stok_kodu text)
returns table (kampanya_id integer, kampanya_tipi smallint, kampanya_fiyati numeric,
               iskonto_orani numeric, aciklama text, bas_tarih date, bit_tarih date)
language sql stable
as $$
  select k.kampanya_id, k.kampanya_tipi, k.kampanya_fiyati, k.iskonto_orani, k.aciklama, k.bas_tarih, k.bit_tarih
  from sirket.tb_kampanya k
  where k.stok_kodu = p_stok_kodu and current_date between k.bas_tarih and k.bit_tarih
  order by k.bas_tarih desc, k.kampanya_id desc
  limit 1
$$;

-- Prices of several products for one customer, one row per element of p_stok_kodlari (in
-- that order, `sira` counting from 1; unknown codes give no row). The optional arrays give
-- per element the quantity (default 1), the special unit price and the extra line
-- discount (default 0). The caller must be allowed to act for the customer.
create or replace function sirket.af_fiyat_toplu(p_cari_kod text, p_stok_kodlari text[],
    p_miktarlar numeric[] default null, p_ozel_fiyatlar numeric[] default null,
    p_cep_iskler numeric[] default null)
returns table (
  sira integer, stok_kodu text, miktar numeric, doviz_tipi integer, doviz_aciklama text,
  kdv_orani numeric, liste_fiat numeric, dov_fiat numeric,
  oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric,
  kampanya integer, kampanya_fiyati numeric, kampanya_orani numeric, kampanya_bas date, kampanya_bit date,
  kampanya_aciklama text, ozel_fiyat numeric, cep_isk numeric,
  netmaliyet numeric, kdvnetmaliyet numeric, net_doviz numeric,
  brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric, kdvli_tutar numeric,
  sizin_fiat numeric, iskfiat numeric)
-- No JIT: compiling costs far more than these short queries run.
language plpgsql stable security definer set search_path = sirket, public, pg_catalog set jit = off
as $$
declare
  v_isk numeric[];
  v_cari_carpan numeric;
  v_kl record;
  v_ozel_gorur boolean;
begin
  perform sirket.af_cari_erisim_gerekli(p_cari_kod);
  select array[k.isk1, k.isk2, k.isk3, k.isk4, k.isk5, k.isk6, k.isk7], c.caricarpan
    into v_isk, v_cari_carpan
  from sirket.tb_carisabit c left join sirket.tb_kosul k on k.kosul_kodu = c.kosul_kodu
  where c.cari_kod = p_cari_kod;
  select * into v_kl from sirket.af_kl_carpanlar(p_cari_kod);
  -- Special prices are shown to staff and to representatives entitled to give them.
  select o.kullanici_tipi = 2 or coalesce(p.isozelfiyat, false) into v_ozel_gorur
  from sirket.af_oturum() o left join sirket.tb_plasiyer p on p.plasiyer_kodu = o.plasiyer_kodu;

  return query
  select g.ord::integer, s.stok_kodu, g.miktar, s.doviz_tipi,
         case s.doviz_tipi when 0 then 'TL' when 1 then 'USD' when 2 then 'EUR' else '' end,
         s.kdv_orani, h.liste_fiat, h.dov_fiat,
         h.oran1, h.oran2, h.oran3, h.oran4, h.oran5, h.oran6, h.oran7,
         coalesce(km.kampanya_tipi::integer, 0), km.kampanya_fiyati, km.iskonto_orani,
         km.bas_tarih, km.bit_tarih, km.aciklama,
         case when v_ozel_gorur then g.ozel end, g.cep,
         h.netmaliyet, h.kdvnetmaliyet, h.net_doviz,
         h.brut_tutar, h.iskonto_tutar, h.net_tutar, h.kdv_tutar, h.kdvli_tutar,
         h.sizin_fiat, h.iskfiat
  from (select k.kod, k.ord, coalesce(p_miktarlar[k.ord], 1) as miktar,
               coalesce(p_ozel_fiyatlar[k.ord], 0) as ozel, coalesce(p_cep_iskler[k.ord], 0) as cep
        from unnest(p_stok_kodlari) with ordinality k(kod, ord)) g
  join sirket.tb_stoksabit s on s.stok_kodu = g.kod
  left join lateral sirket.af_gecerli_kampanya(s.stok_kodu) km on true
  cross join lateral sirket.af_fiyat_hesap(s.liste_fiyati, s.doviz_fiyati, s.kdv_orani, v_cari_carpan,
      v_isk, km.kampanya_tipi, km.kampanya_fiyati, km.iskonto_orani, g.ozel, g.cep, g.miktar,
      v_kl.kl_carpan, v_kl.kl_iskcarpan) h
  order by g.ord;
end $$;

-- The price of one product for a customer (a basket or order line: quantity, special unit
-- price, extra discount).
create or replace function sirket.af_fiyat(p_cari_kod text, p_stok_kodu text, p_miktar numeric default 1,
    p_ozel_fiyat numeric default 0, p_cep_isk numeric default 0)
returns table (
  stok_kodu text, miktar numeric, doviz_tipi integer, doviz_aciklama text,
  kdv_orani numeric, liste_fiat numeric, dov_fiat numeric,
  oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric,
  kampanya integer, kampanya_fiyati numeric, kampanya_orani numeric, kampanya_bas date, kampanya_bit date,
  kampanya_aciklama text, ozel_fiyat numeric, cep_isk numeric,
  netmaliyet numeric, kdvnetmaliyet numeric, net_doviz numeric,
  brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric, kdvli_tutar numeric,
  sizin_fiat numeric, iskfiat numeric)
language sql stable security definer set search_path = sirket, public, pg_catalog
as $$
  select f.stok_kodu, f.miktar, f.doviz_tipi, f.doviz_aciklama, f.kdv_orani, f.liste_fiat, f.dov_fiat,
         f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7,
         f.kampanya, f.kampanya_fiyati, f.kampanya_orani, f.kampanya_bas, f.kampanya_bit,
         f.kampanya_aciklama, f.ozel_fiyat, f.cep_isk,
         f.netmaliyet, f.kdvnetmaliyet, f.net_doviz,
         f.brut_tutar, f.iskonto_tutar, f.net_tutar, f.kdv_tutar, f.kdvli_tutar,
         f.sizin_fiat, f.iskfiat
  from sirket.af_fiyat_toplu(p_cari_kod, array[p_stok_kodu], array[p_miktar], array[p_ozel_fiyat],
                             array[p_cep_isk]) f
$$;
