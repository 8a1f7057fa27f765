-- "Sipariş Güncelleme": a staff member changes a line of a waiting, unlocked order: the
-- quantity, the six discount rates and, when given (not null), the gross price. A changed
-- gross price marks the line ("TE1", who, when); the quantity or the rates alone never do.
-- The company's settings hold: without SIPARIS_DEGISIM no line is changed, with
-- SIPARIS_ISKONTODEGISTIREMESIN the price and the rates stay as they are. The line's net
-- price and the header are computed again in the same transaction. Answers 1 when changed,
-- 0 when the line was no longer there. Staff only.
create or replace function sirket.ap_siparissatirguncelle(inckeyno integer, miktar numeric,
    isk1 numeric, isk2 numeric, isk3 numeric, isk4 numeric, isk5 numeric, isk6 numeric, brutfiyat numeric)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_key   integer := ap_siparissatirguncelle.inckeyno;
  v_isk   numeric[] := array[isk1, isk2, isk3, isk4, isk5, isk6];
  v_brut  numeric := ap_siparissatirguncelle.brutfiyat;
  v_mik   numeric := ap_siparissatirguncelle.miktar;
  d       sirket.tb_siparisdetay;
  a       sirket.tb_ayarlar;
  v_oran  numeric;
  v_fiyat_degisti boolean;
  v_net   numeric;
begin
  perform sirket.af_personel_gerekli();
  if v_mik is null or v_mik <= 0 or v_mik > 1000000 then
    raise exception 'Miktar 0''dan büyük ve en fazla 1.000.000 olmalı.' using errcode = '22023';
  end if;
  foreach v_oran in array v_isk loop
    if v_oran is null or v_oran < 0 or v_oran > 100 then
      raise exception 'İskonto oranları 0 ile 100 arasında olmalı.' using errcode = '22023';
    end if;
  end loop;
  if v_brut is not null and (v_brut < 0 or v_brut > 100000000) then
    raise exception 'Brüt fiyat 0 ile 100.000.000 arasında olmalı.' using errcode = '22023';
  end if;

  select * into d from sirket.tb_siparisdetay x where x.inckeyno = v_key;
  if not found then
    return 0;
  end if;
  perform sirket.af_siparis_degistirilebilir(d.siparis_no);
  select * into d from sirket.tb_siparisdetay x where x.inckeyno = v_key;
  if not found then
    return 0;
  end if;

  select * into a from sirket.tb_ayarlar x order by x.id limit 1;
  if not coalesce(a.siparis_degisim, false) then
    raise exception 'Sipariş satırlarının değiştirilmesine izin verilmiyor.' using errcode = '42501';
  end if;
  v_fiyat_degisti := v_brut is not null and v_brut <> d.brutfiyat;
  if coalesce(a.siparis_iskontodegistiremesin, false)
     and (v_fiyat_degisti or v_isk <> array[d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6]) then
    raise exception 'Fiyat ve iskontolar değiştirilemez.' using errcode = '42501';
  end if;
  if not v_fiyat_degisti then
    v_brut := d.brutfiyat;
  end if;
  select t.net_fiyat into v_net from sirket.af_siparis_satir_tutari(v_brut, v_mik, d.kdv_orani, v_isk) t;

  update sirket.tb_siparisdetay x set
    miktar = v_mik, isk1 = v_isk[1], isk2 = v_isk[2], isk3 = v_isk[3], isk4 = v_isk[4], isk5 = v_isk[5],
    isk6 = v_isk[6], brutfiyat = v_brut, netfiyat = v_net,
    degisiklik_kodu = case when v_fiyat_degisti then 'TE1' else x.degisiklik_kodu end,
    degistiren_kodu = case when v_fiyat_degisti then (select o.kullanici_kodu from sirket.af_oturum() o)
                           else x.degistiren_kodu end,
    degisim_tarih = case when v_fiyat_degisti then localtimestamp(0) else x.degisim_tarih end
  where x.inckeyno = v_key;
  perform sirket.af_siparis_toplam_yenile(d.siparis_no);
  return 1;
end $$;

comment on function sirket.ap_siparissatirguncelle(integer, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric) is 'Changes a line of a waiting order (quantity, rates, price) and sums the header again. Staff only.';
grant execute on function sirket.ap_siparissatirguncelle(integer, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric) to bayi_client;
