-- The basket of a customer in a scope: one row per line, and on every row the totals of the
-- marked lines (gross, line discounts, all discounts, VAT). An empty scope has no rows.
-- KAYIT_ID is accepted for the call's shape and not used.
create or replace function sirket.ap_sepet(carikod text, plasiyermi text, plasiyerkodu text,
    terminalno integer, tumu boolean, kayit_id text default null)
returns table (
  inckeyno integer, sp_onay integer, stok_kodu text, stok_adi text, img integer, sp_not text,
  sepet_kayit text, uretici_kodu text, kayit_zamani timestamp, marka text, muadil integer, muadil_kod text,
  miktar numeric, stok_durum text, stok_durum1 text, stok_durum2 text, stok_durum3 text, tstokdurum integer,
  stok_bakiye numeric, stok_bakiye1 numeric, stok_bakiye2 numeric, stok_bakiye3 numeric, olcu_br1 text,
  liste_fiat numeric, oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric,
  oran6 numeric, oran7 numeric, cep_isk numeric, ozelfiyat numeric, netmaliyet numeric,
  kdvnetmaliyet numeric, nettoplam numeric, kdvlinettoplam numeric, raf_kodu text, kampanya integer,
  renk1 integer, bruttutar numeric, satirisk numeric, toplamisk numeric, kdv numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
#variable_conflict use_column
declare
  v_miktar_gorur boolean;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(plasiyermi, 5, 'Plasiyer mi');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  perform sirket.af_metin_siniri(kayit_id, 50, 'Kayıt kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  v_miktar_gorur := sirket.af_miktar_gorur(carikod);
  return query
  select f.inckeyno, f.sp_onay, f.stok_kodu, s.stok_adi, d.img, f.sp_not,
         f.kayit_id || case when f.plasiyermi = 'E' then coalesce(' - ' || p.plasiyer_adi, '')
                            else ' - Terminal ' || f.terminal_no end,
         s.uretici_kodu, f.kayit_zamani, s.marka, d.muadil, d.muadil_kod, f.miktar,
         d.stok_durum, d.stok_durum1, d.stok_durum2, d.stok_durum3, d.tstokdurum,
         case when v_miktar_gorur then d.stok_bakiye end, case when v_miktar_gorur then d.stok_bakiye1 end,
         case when v_miktar_gorur then d.stok_bakiye2 end, case when v_miktar_gorur then d.stok_bakiye3 end,
         s.birim, f.liste_fiat, f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7,
         f.cep_isk, f.ozel_fiyat_gorunen, f.netmaliyet, f.kdvnetmaliyet, f.net_tutar, f.kdvli_tutar,
         s.rafkodu, d.kampanya, d.renk1,
         coalesce(sum(f.brut_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.iskonto_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.iskonto_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.kdv_tutar) filter (where f.sp_onay = 1) over (), 0)
  from sirket.af_sepet_fiyatli(ap_sepet.carikod, ap_sepet.plasiyermi, ap_sepet.plasiyerkodu,
                               ap_sepet.terminalno, ap_sepet.tumu) f
  join sirket.tb_stoksabit s on s.stok_kodu = f.stok_kodu
  left join sirket.tb_plasiyer p on p.plasiyer_kodu = f.plasiyer_kodu
  cross join lateral sirket.af_stok_durum_bilgi(f.stok_kodu) d
  order by f.inckeyno;
end $$;

comment on function sirket.ap_sepet(text, text, text, integer, boolean, text) is 'The basket of a customer in a scope, with the totals of the marked lines.';
grant execute on function sirket.ap_sepet(text, text, text, integer, boolean, text) to bayi_client;
