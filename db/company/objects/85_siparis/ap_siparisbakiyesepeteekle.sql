-- Puts the open balance of an order line back into the customer's basket and records the
-- cancellation of that balance, both or neither. Answers 0 when done, 1 when the basket
-- already holds the product (then nothing is written). The quantity is checked like every
-- basket quantity (af_miktar_denetle) before anything is written. Definer, so that it can
-- take the basket's lock (af_kilitle); the caller must be allowed to act for the customer,
-- and the writer columns of both rows come from the session (their triggers).
create or replace function sirket.ap_siparisbakiyesepeteekle(carikod text, stokkodu text, fisno text,
    kalanmik numeric)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp set lock_timeout = '10s'
as $$
declare
  v_miktar numeric;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(stokkodu, 50, 'Stok kodu');
  perform sirket.af_metin_siniri(fisno, 50, 'Sipariş numarası');
  perform sirket.af_cari_erisim_gerekli(carikod);
  if coalesce(kalanmik, 0) <= 0 then
    raise exception 'Kalan miktar sıfırdan büyük olmalı.' using errcode = '22023';
  end if;
  v_miktar := sirket.af_miktar_denetle(kalanmik, (select s.birim from sirket.tb_stoksabit s where s.stok_kodu = stokkodu),
                                       stokkodu);
  perform sirket.af_kilitle('sepet:' || carikod);
  if exists (select 1 from sirket.tb_sepet s where s.cari_kodu = carikod and s.stok_kodu = stokkodu) then
    return 1;
  end if;
  insert into sirket.tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,
                                            islem, aciklama, durum)
  values (carikod, current_date, stokkodu, coalesce(fisno, ''), v_miktar, 'IPTAL', 'Sepete eklendi.', 'A');
  insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, ozelfiyat)
  values (carikod, stokkodu, v_miktar, 0, 'Sipariş Bakiyeden', 0);
  return 0;
end $$;

comment on function sirket.ap_siparisbakiyesepeteekle(text, text, text, numeric) is 'Puts an order line''s open balance back into the basket and records its cancellation.';
grant execute on function sirket.ap_siparisbakiyesepeteekle(text, text, text, numeric) to bayi_client;
