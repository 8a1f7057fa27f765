-- The customer's cheques and notes due today (in the portfolio or endorsed), with the columns
-- of ap_CekSenet; the start-up warning reads the first row's kind. Only for a customer the
-- caller may serve.
create or replace function sirket.ap_ceksenet_bugun(carikod text)
returns table (evrak_tipi text, evrakno text, vadetarih date, asil_borclu text, tutar numeric(18,2),
               evrak_bilgi text, ciro_tarih date, ciro_isim text, serino text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  return query
  select c.evrak_tipi, c.evrakno, c.vadetarih, c.asil_borclu, c.tutar, c.evrak_bilgi, c.ciro_tarih,
         c.ciro_isim, c.serino
  from sirket.ap_ceksenet(carikod) c
  where c.vadetarih = current_date;
end $$;

comment on function sirket.ap_ceksenet_bugun(text) is 'The customer''s cheques and notes due today.';
grant execute on function sirket.ap_ceksenet_bugun(text) to bayi_client;
