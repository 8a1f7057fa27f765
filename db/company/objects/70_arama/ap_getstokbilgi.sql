-- The product's note.
create or replace function sirket.ap_getstokbilgi(p_stokkodu text) returns table (bilgi text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_metin_siniri(p_stokkodu, 50, 'Stok kodu');
  perform sirket.af_urun_bilgisi_gerekli(sirket.af_turkce(p_stokkodu));
  return query select s.stok_not from sirket.tb_stoksabit s
               where s.stok_kodu = sirket.af_turkce(p_stokkodu) and s.stok_not <> '';
end $$;

comment on function sirket.ap_getstokbilgi(text) is 'The product''s note.';
grant execute on function sirket.ap_getstokbilgi(text) to bayi_client;
