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

comment on function sirket.af_gecerli_kampanya(text) is 'The campaign of a product valid today.';
