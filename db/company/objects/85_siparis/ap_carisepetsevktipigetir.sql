-- The shipping types offered for an order of the customer. The first row is the prompt to
-- choose (it cannot be taken): its detail names the shipping type of the customer's last
-- order. Every other row's detail tells when the customer last ordered with that type.
-- TIP true: the user is a representative, who also sees the representatives' types.
create or replace function sirket.ap_carisepetsevktipigetir(carikod text, tip boolean)
returns table (sevk_tipi text, sevk_aciklama text, sevk_detay text)
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
#variable_conflict use_column
declare
  v_temsilci boolean;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  -- A customer cannot ask for the representatives' list.
  select coalesce(ap_carisepetsevktipigetir.tip, false) and o.kullanici_tipi in (1, 2)
  into v_temsilci from sirket.af_oturum() o;

  return query
  select 'SEÇİNİZ'::text, 'Sevk şeklini seçiniz'::text,
         coalesce((select 'Son sipariş: ' || s.sevkfirma || ' (' || to_char(s.tarih, 'DD.MM.YYYY') || ')'
                   from sirket.tb_siparis s
                   where s.cari_kodu = carikod and s.onaylanmis <> 'S' and s.sevkfirma <> ''
                   order by s.tarih desc, s.siparis_no desc limit 1), '');

  return query
  select t.sevk_tipi, t.sevk_aciklama,
         coalesce((select 'Son sipariş ' || to_char(max(s.tarih), 'DD.MM.YYYY')
                   from sirket.tb_siparis s
                   where s.cari_kodu = carikod and s.onaylanmis <> 'S' and s.sevkfirma = t.sevk_tipi
                   having count(*) > 0), '')
  from sirket.tb_sevktipi t
  where t.aktif and (v_temsilci or not t.yalniz_plasiyer)
  order by t.sira, t.sevk_tipi;
end $$;

comment on function sirket.ap_carisepetsevktipigetir(text, boolean) is 'The shipping types offered for an order of the customer.';
grant execute on function sirket.ap_carisepetsevktipigetir(text, boolean) to bayi_client;
