-- "Takip Listesi Kontrol": the tracking requests of the customers a representative may
-- serve (staff: of every customer), newest first, with the customer, its representative, the
-- product's main-store balance and list price. p_plasiyerkodu narrows them to the customers
-- whose card names that representative. Customers are refused.
create or replace function sirket.ap_takiplistesitum(p_plasiyerkodu text)
returns table (cari_kod text, cari_isim text, stok_kodu text, stok_adi text, uretici_kodu text,
               plasiyer_kodu text, kayit_zamani timestamp, marka text, stok_bakiye numeric,
               liste_fiat numeric, miktar numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_oturum record;
  v_pls text := nullif(btrim(coalesce(p_plasiyerkodu, '')), '');
begin
  perform sirket.af_metin_siniri(p_plasiyerkodu, 1000, 'plasiyerkodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  return query
    select c.cari_kod, c.cari_isim, t.stok_kodu, s.stok_adi, s.uretici_kodu, coalesce(c.plasiyer_kodu, ''),
           t.kayit_zamani::timestamp, coalesce(s.marka, ''), coalesce(b.bakiye, 0), s.liste_fiyati, t.miktar
    from sirket.tb_stoktakiplistesi t
    join sirket.tb_carisabit c on c.cari_kod = t.cari_kodu
    join sirket.tb_stoksabit s on s.stok_kodu = t.stok_kodu
    left join sirket.tb_depo d on d.sutun = 0
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu and b.depo_kodu = d.depo_kodu
    where (v_pls is null or c.plasiyer_kodu = v_pls)
      and (v_oturum.kullanici_tipi = 2 or sirket.af_cari_erisim(c.cari_kod))
    order by t.kayit_zamani desc, t.inckeyno desc;
end $$;

comment on function sirket.ap_takiplistesitum(text) is 'The tracking requests of the customers a representative may serve (representatives and staff).';
grant execute on function sirket.ap_takiplistesitum(text) to bayi_client;
