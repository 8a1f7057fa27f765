-- Puts the open balance of an order line back into the customer's basket and records the
-- cancellation of that balance, both or neither. Answers 0 when done, 1 when the basket
-- already holds the product (then nothing is written).
create or replace function sirket.ap_siparisbakiyesepeteekle(carikod text, stokkodu text, fisno text,
    kalanmik numeric)
returns integer
language plpgsql volatile set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  if coalesce(kalanmik, 0) <= 0 then
    raise exception 'Kalan miktar sıfırdan büyük olmalı.' using errcode = '22023';
  end if;
  perform pg_advisory_xact_lock(hashtextextended('tb_sepet:' || carikod || chr(31) || stokkodu, 0));
  if exists (select 1 from sirket.tb_sepet s where s.cari_kodu = carikod and s.stok_kodu = stokkodu) then
    return 1;
  end if;
  insert into sirket.tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,
                                            islem, aciklama, durum)
  values (carikod, current_date, stokkodu, coalesce(fisno, ''), kalanmik, 'IPTAL', 'Sepete eklendi.', 'A');
  insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, ozelfiyat)
  values (carikod, stokkodu, kalanmik, 0, 'Sipariş Bakiyeden', 0);
  return 0;
end $$;

comment on function sirket.ap_siparisbakiyesepeteekle(text, text, text, numeric) is 'Puts an order line''s open balance back into the basket and records its cancellation.';
grant execute on function sirket.ap_siparisbakiyesepeteekle(text, text, text, numeric) to bayi_client;
