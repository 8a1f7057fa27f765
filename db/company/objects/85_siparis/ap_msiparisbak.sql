-- "Sipariş Bakiyeleri": the customer's open ERP order lines ordered between the two dates
-- (customer orders, open, not kept aside), what was ordered, what was delivered and what is
-- left, with the product's stock facts as the grids show them. The stock balance is left
-- empty for a caller who may not see the customer's stock quantities.
create or replace function sirket.ap_msiparisbak(carkods text, ilktarih date, sontarih date)
returns table (fisno text, sthar_tarih date, stok_kodu text, stok_adi text, uretici_kodu text, marka text,
               muadil integer, muadil_kod text, stok_durum text, stok_bakiye numeric,
               sthar_gcmik numeric, teslimmik numeric, kalanmik numeric, nettutar numeric)
language plpgsql stable security definer set search_path = sirket, erp, pg_catalog set jit = off
as $$
#variable_conflict use_column
declare
  v_miktar_gorur boolean;
begin
  perform sirket.af_metin_siniri(carkods, 200, 'carkods');
  perform sirket.af_cari_erisim_gerekli(carkods);
  if ilktarih is null or sontarih is null then
    raise exception 'Başlangıç ve bitiş tarihi girilmelidir.' using errcode = '22023';
  end if;
  v_miktar_gorur := sirket.af_miktar_gorur(carkods);
  return query
  select l.fisno::text, l.sthar_tarih, l.stok_kodu::text, coalesce(p.stok_adi, ''), coalesce(p.uretici_kodu, ''),
         coalesce(p.marka, ''), coalesce(f.muadil, 0), coalesce(f.muadil_kod, '0'), f.stok_durum,
         case when v_miktar_gorur then f.stok_bakiye end,
         l.sthar_gcmik, l.firma_dovtut, l.sthar_gcmik - l.firma_dovtut,
         round((l.sthar_gcmik - l.firma_dovtut) * l.sthar_nf, 2)
  from erp.tblsipatra l
  left join sirket.tb_stoksabit p on p.stok_kodu = l.stok_kodu
  left join lateral sirket.af_stok_durum_bilgi(l.stok_kodu) f on true
  where l.sthar_aciklama = carkods and l.sthar_ftirsip = '6' and l.sthar_gckod = 'C' and l.sthar_htur = 'H'
    and coalesce(l.c_yedek6, '') <> 'P' and l.sthar_gcmik > l.firma_dovtut
    and l.sthar_tarih between ilktarih and sontarih
  order by l.sthar_tarih, l.fisno, l.stra_sipkont;
end $$;

comment on function sirket.ap_msiparisbak(text, date, date) is 'The customer''s open ERP order lines between two dates.';
grant execute on function sirket.ap_msiparisbak(text, date, date) to bayi_client;
