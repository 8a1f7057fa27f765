-- The orders page: the current customer's orders that wait (ONAY "H": waiting and failed
-- transfers) or are in the ERP (ONAY "E"), newest first.
create or replace function sirket.ap_siparis(carikod text, onay text)
returns table (siparis_no integer, tarih timestamp, genel_toplam numeric, siparis_not text,
               entegre_no text, onaylayan text, aktaran text, onay_tarih timestamp, siparis_yanit text,
               onaylanmis text)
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
  select s.siparis_no, s.tarih::timestamp, s.genel_toplam, s.siparis_not, s.entegre_no, s.onaylayan, s.aktaran,
         s.onay_tarih::timestamp, s.siparis_yanit, s.onaylanmis
  from sirket.tb_siparis s
  where s.cari_kodu = carikod
    and s.onaylanmis = any (case when onay = 'H' then array['H', 'X'] else array['E'] end)
  order by s.tarih desc, s.siparis_no desc;
end $$;

comment on function sirket.ap_siparis(text, text) is 'The customer''s waiting (H) or transferred (E) orders.';
grant execute on function sirket.ap_siparis(text, text) to bayi_client;
