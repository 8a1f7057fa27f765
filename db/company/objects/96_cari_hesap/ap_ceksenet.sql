-- The customer's cheques and notes that are not yet due ("Beklemedeki Evrak Listesi"): those
-- in the portfolio and those endorsed to a third party, due today or later, earliest first.
-- The endorsement date goes only to representatives and staff, the party a document was
-- endorsed to only to staff; the others get them empty. Only for a customer the caller may
-- serve.
create or replace function sirket.ap_ceksenet(carikod text)
returns table (evrak_tipi text, evrakno text, vadetarih date, asil_borclu text, tutar numeric(18,2),
               evrak_bilgi text, ciro_tarih date, ciro_isim text, serino text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_tip integer;
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  select o.kullanici_tipi into v_tip from sirket.af_oturum() o;
  return query
  select e.evrak_tipi, e.evrakno, e.vadetarih, e.asil_borclu, e.tutar, e.evrak_bilgi,
         case when v_tip in (1, 2) then e.ciro_tarih end,
         case when v_tip = 2 then coalesce(e.ciro_isim, '') else '' end,
         e.serino
  from erp.tblceksenet e
  where e.cari_kod = carikod and e.durum in ('P', 'C') and e.vadetarih >= current_date
  order by e.vadetarih, e.evrakno;
end $$;

comment on function sirket.ap_ceksenet(text) is 'The customer''s cheques and notes not yet due; endorsement data by role.';
grant execute on function sirket.ap_ceksenet(text) to bayi_client;
