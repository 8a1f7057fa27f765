-- The printed aging of one customer: its open debts oldest first (af_yaslandirma_kalemleri),
-- each with the open amount (TUTAR), the days since its due date (GUN, negative when not due
-- yet), amount × days (ADAT) and the running total of the open amounts (TOPLAM; on the last
-- row the customer's debt). The output values repeat on every row: GECIKMEGUN, the days the
-- open debt is late on average (weighted by amount, rounded to whole days; negative when it
-- is not due yet on average), ODEMEVADE, the day on which paying the whole debt at once
-- equals paying each debt on its due date (p_tarih - GECIKMEGUN), and the customer's card.
-- No open debt: no rows.
--
-- With p_tarih the aging as it stood at the end of that day: movements dated later (debts
-- and payments) are left out and the days count to that day. Without it: today.
create or replace function sirket.ap_getyaslandirma(p_carikod text, p_tarih date)
returns table (fisno text, aciklama text, vade timestamp, tutar numeric(18,2), adat numeric(18,2), gun integer,
               toplam numeric(18,2), tarih timestamp, gecikmegun integer, odemevade date, cariisim text,
               cariadres text, caril text, cariilce text, caritel text, carikosulkod text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_tarih date := coalesce(p_tarih, current_date);
begin
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(p_carikod);
  return query
    with k as (
      select * from sirket.af_yaslandirma_kalemleri(array[p_carikod], v_tarih)
    ), ozet as (
      select round(sum(k.tutar * k.gun) / sum(k.tutar))::integer as gun from k
    )
    select k.belge_no, k.aciklama, k.vade::timestamp, k.tutar, (k.tutar * k.gun)::numeric(18,2), k.gun,
           (sum(k.tutar) over (order by k.sira))::numeric(18,2), k.tarih::timestamp,
           o.gun, v_tarih - o.gun,
           c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, coalesce(c.kosul_kodu, '')
    from k
    cross join ozet o
    left join sirket.tb_carisabit c on c.cari_kod = p_carikod
    order by k.sira;
end $$;

-- The aging of today.
create or replace function sirket.ap_getyaslandirma(p_carikod text)
returns table (fisno text, aciklama text, vade timestamp, tutar numeric(18,2), adat numeric(18,2), gun integer,
               toplam numeric(18,2), tarih timestamp, gecikmegun integer, odemevade date, cariisim text,
               cariadres text, caril text, cariilce text, caritel text, carikosulkod text)
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select * from sirket.ap_getyaslandirma(p_carikod, current_date)
$$;

comment on function sirket.ap_getyaslandirma(text, date) is
  'Aging of one customer as it stood at the end of a day: open debts, days late, running total, average delay.';
comment on function sirket.ap_getyaslandirma(text) is 'Aging of one customer today.';
grant execute on function sirket.ap_getyaslandirma(text, date) to bayi_client;
grant execute on function sirket.ap_getyaslandirma(text) to bayi_client;
