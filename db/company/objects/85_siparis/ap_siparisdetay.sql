-- The lines of the orders ap_siparis lists for the same customer and state, with the net
-- price and the amounts the order's totals are made of (the one price arithmetic).
create or replace function sirket.ap_siparisdetay(carikod text, onay text)
returns table (siparis_no integer, sira integer, stok_kodu text, stok_adi text, uretici_kodu text,
               miktar numeric, net_fiat numeric, nettutar numeric, kdvnettutar numeric,
               kayit_id text, gonderen_id text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_metin_siniri(onay, 1000, 'onay');
  perform sirket.af_cari_erisim_gerekli(carikod);
  if onay is null or onay not in ('H', 'E') then
    raise exception 'Sipariş durumu geçersiz: %', coalesce(onay, '') using errcode = '22023';
  end if;
  return query
  select d.siparis_no, d.sira, d.stok_kodu, coalesce(p.stok_adi, ''), coalesce(p.uretici_kodu, ''), d.miktar,
         t.net_fiyat, t.net_tutar, t.net_tutar + t.kdv_tutar, d.kayit_id, d.gonderen_id
  from sirket.tb_siparis s
  join sirket.tb_siparisdetay d on d.siparis_no = s.siparis_no
  left join sirket.tb_stoksabit p on p.stok_kodu = d.stok_kodu
  cross join lateral sirket.af_siparis_satir_tutari(d.brutfiyat, d.miktar, d.kdv_orani,
                       array[d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6],
                       (1 - s.genel_isk1o / 100) * (1 - s.genel_isk2o / 100) * (1 - s.genel_isk3o / 100)) t
  where s.cari_kodu = carikod
    and s.onaylanmis = any (case when onay = 'H' then array['H', 'X'] else array['E'] end)
  order by d.siparis_no, p.stok_adi, d.sira;
end $$;

comment on function sirket.ap_siparisdetay(text, text) is 'Lines of the customer''s waiting (H) or transferred (E) orders.';
grant execute on function sirket.ap_siparisdetay(text, text) to bayi_client;
