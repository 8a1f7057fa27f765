-- The open debts of customers as they stood at the end of a day, from the ERP's account
-- movements (erp.tblcahar) dated up to that day. Every movement is a debt or a payment by its
-- sign (debit minus credit); the payments of a customer close its debts oldest first (by
-- date, due date, entry), so what stays open is the newest part of the debt and the open
-- amounts add up to the balance when it is a debit. One pass over the movements with window
-- functions: the running debt of each debt against the customer's total payments.
--
-- Rows: customer, the debt's place among its open debts (sira, oldest first), its movement,
-- document date, due date (the date when none), document number, description, the open
-- amount and the days since the due date at p_tarih (negative: not due yet).
-- Internal: it checks nobody; the callers check the caller and the customers.
create or replace function sirket.af_yaslandirma_kalemleri(p_cariler text[], p_tarih date)
returns table (cari_kod text, sira bigint, inckeyno integer, tarih date, vade date, belge_no text,
               aciklama text, tutar numeric(18,2), gun integer)
language sql stable
as $$
  with hareket as (
    select h.cari_kod, h.inckeyno, h.tarih, coalesce(h.vade_tarihi, h.tarih) as vade, h.belge_no::text as belge_no,
           h.aciklama, h.borc - h.alacak as net
    from erp.tblcahar h
    where h.cari_kod = any (p_cariler) and h.tarih <= p_tarih
  ), birikim as (
    select hr.*,
           sum(greatest(-hr.net, 0)) over (partition by hr.cari_kod) as odenen,
           sum(greatest(hr.net, 0)) over (partition by hr.cari_kod order by hr.tarih, hr.vade, hr.inckeyno
                                          rows between unbounded preceding and current row) as borc_birikimi
    from hareket hr
  )
  select b.cari_kod,
         row_number() over (partition by b.cari_kod order by b.tarih, b.vade, b.inckeyno),
         b.inckeyno, b.tarih, b.vade, b.belge_no, b.aciklama,
         least(b.net, b.borc_birikimi - b.odenen)::numeric(18,2),
         p_tarih - b.vade
  from birikim b
  where b.net > 0 and b.borc_birikimi > b.odenen
$$;

comment on function sirket.af_yaslandirma_kalemleri(text[], date) is
  'Open debts of customers at the end of a day, payments closing the oldest debts first. Internal; checks nobody.';
