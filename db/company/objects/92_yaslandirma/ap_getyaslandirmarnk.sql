-- The on-screen aging of one customer today: the open debts of ap_getyaslandirma, oldest
-- first (the screen reads the first row's mark), with
--   ORTALAMA  the amount-weighted average days late of the open debts up to this row;
--   telafi    the days this debt is late (0 while it is not due);
--   KirmiziMi the debt is due (its due date is today or earlier): the screen paints it red.
-- The output values repeat on every row: those of ap_getyaslandirma and the card's free
-- fields KULL2S, KULL3S, KULL4S, KULL6S, KULL8S and KULL8N. No open debt: no rows.
create or replace function sirket.ap_getyaslandirmarnk(p_carikod text)
returns table (tarih timestamp, fisno text, aciklama text, vade timestamp, tutar numeric(18,2), gun integer,
               toplam numeric(18,2), ortalama numeric(18,2), telafi integer, kirmizimi boolean,
               gecikmegun integer, odemevade timestamp, cariisim text, cariadres text, caril text, cariilce text,
               caritel text, carikosulkod text, kull2s text, kull3s text, kull4s text, kull6s text, kull8s text,
               kull8n numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_bugun date := current_date;
begin
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(p_carikod);
  return query
    with k as (
      select * from sirket.af_yaslandirma_kalemleri(array[p_carikod], v_bugun)
    ), ozet as (
      select round(sum(k.tutar * k.gun) / sum(k.tutar))::integer as gun from k
    )
    select k.tarih::timestamp, k.belge_no, k.aciklama, k.vade::timestamp, k.tutar, k.gun,
           (sum(k.tutar) over w)::numeric(18,2),
           round(sum(k.tutar * k.gun) over w / sum(k.tutar) over w, 2)::numeric(18,2),
           greatest(k.gun, 0), k.vade <= v_bugun,
           o.gun, (v_bugun - o.gun)::timestamp,
           c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, coalesce(c.kosul_kodu, ''),
           c.kull2s, c.kull3s, c.kull4s, c.kull6s, c.kull8s, c.kull8n
    from k
    cross join ozet o
    left join sirket.tb_carisabit c on c.cari_kod = p_carikod
    window w as (order by k.sira)
    order by k.sira;
end $$;

comment on function sirket.ap_getyaslandirmarnk(text) is
  'On-screen aging of one customer today: open debts with running average, days late and the due mark.';
grant execute on function sirket.ap_getyaslandirmarnk(text) to bayi_client;
