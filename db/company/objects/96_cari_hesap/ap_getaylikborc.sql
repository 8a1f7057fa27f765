-- The customer's debits per month over the last twelve months, newest first: the month as a
-- date range (SURE, "01.11.2026 - 30.11.2026") and the sum of its debit movements (BORCT).
-- Months without debits are left out. Only for a customer the caller may serve.
create or replace function sirket.ap_getaylikborc(carikod text)
returns table (sure text, borct numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(carikod, 1000, 'carikod');
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select to_char(a.ay, 'DD.MM.YYYY') || ' - ' || to_char(a.ay + interval '1 month' - interval '1 day', 'DD.MM.YYYY'),
         a.toplam::numeric(18,2)
  from (select date_trunc('month', h.tarih)::date as ay, sum(h.borc) as toplam
        from erp.tblcahar h
        where h.cari_kod = carikod
          and h.tarih >= (date_trunc('month', current_date) - interval '11 months')::date
          and h.tarih <= current_date
        group by 1
        having sum(h.borc) > 0) a
  order by a.ay desc;
end $$;

comment on function sirket.ap_getaylikborc(text) is 'The customer''s debits per month over the last twelve months.';
grant execute on function sirket.ap_getaylikborc(text) to bayi_client;
