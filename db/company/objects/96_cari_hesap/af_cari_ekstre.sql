-- One customer's account movements of a period as the statements show them: first a carried-
-- over row ("DEVİR") when the movements before the period leave a balance, then the period's
-- movements in the order they were booked, each with the running balance; SIRA numbers the
-- rows in that order. The last row's balance is the balance of every movement up to the end
-- of the period. Internal: the statement functions check the caller before they call it.
create or replace function sirket.af_cari_ekstre(p_cari_kod text, p_bas date, p_bit date)
returns table (sira bigint, tarih date, belge_no text, aciklama text, plasiyer_kodu text, vade_tarihi date,
               borc numeric(18,2), alacak numeric(18,2), bakiye numeric(18,2), hareket_turu text,
               ebelge_uuid text, ebelge_tip text, kargo_no text)
language sql stable set search_path = sirket, pg_catalog
as $$
  with devir as (
    select sum(h.borc) - sum(h.alacak) as net
    from erp.tblcahar h
    where h.cari_kod = p_cari_kod and h.tarih < p_bas
  ), satirlar as (
    select 0 as grup, p_bas as tarih, null::timestamp as kayit, 0 as inckeyno, 'DEVİR'::text as belge_no,
           'Önceki dönemden devir'::text as aciklama, null::text as plasiyer_kodu, p_bas as vade_tarihi,
           greatest(d.net, 0)::numeric(18,2) as borc, greatest(-d.net, 0)::numeric(18,2) as alacak,
           'A'::text as hareket_turu, null::text as ebelge_uuid, null::text as ebelge_tip, null::text as kargo_no
    from devir d
    where d.net <> 0
    union all
    select 1, h.tarih, h.kayittarihi, h.inckeyno, h.belge_no::text, h.aciklama, h.plasiyer_kodu, h.vade_tarihi,
           h.borc, h.alacak, h.hareket_turu::text, h.ebelge_uuid, h.ebelge_tip, h.kargo_no
    from erp.tblcahar h
    where h.cari_kod = p_cari_kod and h.tarih >= p_bas and (p_bit is null or h.tarih <= p_bit)
  ), sirali as (
    select s.*, row_number() over (order by s.grup, s.tarih, s.kayit, s.inckeyno) as sira
    from satirlar s
  )
  select s.sira, s.tarih, s.belge_no, s.aciklama, s.plasiyer_kodu, s.vade_tarihi, s.borc, s.alacak,
         (sum(s.borc - s.alacak) over (order by s.sira))::numeric(18,2), s.hareket_turu,
         s.ebelge_uuid, s.ebelge_tip, s.kargo_no
  from sirali s
  order by s.sira;
$$;

comment on function sirket.af_cari_ekstre(text, date, date) is 'A customer''s movements of a period with a carried-over row and running balances (internal).';
