-- "Stok SepetListesi": the basket lines holding a product, newest first, with the customer's
-- name, for representatives and staff (customers are refused): a representative sees the
-- lines of the customers he may serve, staff all.
create or replace function sirket.ap_stoksepetlistesi(p_stokkodu text)
returns table (kayit_zamani timestamp, stok_kodu text, stok_adi text, cari_isim text, miktar numeric,
               terminal_no integer, kayit_id text, plasiyermi text, sp_not text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_oturum record;
begin
  perform sirket.af_metin_siniri(p_stokkodu, 1000, 'stokkodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  return query
    select sp.kayit_zamani::timestamp, sp.stok_kodu, s.stok_adi, c.cari_isim, sp.miktar, sp.terminal_no,
           sp.kayit_id, sp.plasiyermi, sp.sp_not
    from sirket.tb_sepet sp
    join sirket.tb_stoksabit s on s.stok_kodu = sp.stok_kodu
    join sirket.tb_carisabit c on c.cari_kod = sp.cari_kodu
    where sp.stok_kodu = sirket.af_turkce(btrim(coalesce(p_stokkodu, '')))
      and (v_oturum.kullanici_tipi = 2 or sirket.af_cari_erisim(sp.cari_kodu))
    order by sp.kayit_zamani desc, sp.inckeyno desc;
end $$;

comment on function sirket.ap_stoksepetlistesi(text) is 'The basket lines holding a product (representatives and staff).';
grant execute on function sirket.ap_stoksepetlistesi(text) to bayi_client;
