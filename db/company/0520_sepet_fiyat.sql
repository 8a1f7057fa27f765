set client_min_messages = warning;
-- The basket as the client shows it: lines with their product facts, stock states and prices
-- (always from the one price function, af_fiyat_toplu), the totals of the marked lines, the
-- part the stock can cover, and the facts the add dialog starts from.

-- Product facts the add dialog reads: the highest extra discount a limited representative may
-- give on the product, and a question to ask before the product is added.
alter table sirket.tb_stoksabit
  add column if not exists iskonto_kisit numeric(18,4) not null default 0,
  add column if not exists uyari text not null default '';

-- Stock facts of one product as the search grid shows them: picture, equivalents, the state
-- and balance of each warehouse column, the supplier's stock, the campaign, the row colour.
create or replace function sirket.af_stok_durum_bilgi(p_stok_kodu text)
returns table (img integer, muadil integer, muadil_kod text,
               stok_durum text, stok_durum1 text, stok_durum2 text, stok_durum3 text,
               stok_bakiye numeric, stok_bakiye1 numeric, stok_bakiye2 numeric, stok_bakiye3 numeric,
               tstokdurum integer, kampanya integer, renk1 integer)
language sql stable rows 1 set search_path = sirket, pg_catalog
as $$
  select (exists (select 1 from sirket.tb_stok_resim r where r.stok_kodu = s.stok_kodu))::integer,
         coalesce(mu.muadil, 0), coalesce(nullif(s.muadilid, 0), 0)::text,
         bk.durum0, bk.durum1, bk.durum2, bk.durum3,
         bk.bakiye0, bk.bakiye1, bk.bakiye2, bk.bakiye3,
         (s.tedarikci_stok > 0)::integer,
         coalesce((select k.kampanya_tipi from sirket.af_gecerli_kampanya(s.stok_kodu) k), 0)::integer,
         s.renk::integer
  from sirket.tb_stoksabit s
  cross join lateral (
    select max(z.durum) filter (where z.sutun = 0) as durum0, max(z.durum) filter (where z.sutun = 1) as durum1,
           max(z.durum) filter (where z.sutun = 2) as durum2, max(z.durum) filter (where z.sutun = 3) as durum3,
           max(z.bakiye) filter (where z.sutun = 0) as bakiye0, max(z.bakiye) filter (where z.sutun = 1) as bakiye1,
           max(z.bakiye) filter (where z.sutun = 2) as bakiye2, max(z.bakiye) filter (where z.sutun = 3) as bakiye3
    from (select d.sutun, coalesce(b.bakiye, 0) as bakiye,
                 sirket.af_durum_kodu(coalesce(b.bakiye, 0), coalesce(b.asgari_stok, 0),
                   coalesce(b.yoldaki_mik, 0), coalesce(b.mal_kabul_mik, 0), s.tedarikci_stok > 0,
                   s.arayiniz, s.siparis_ile, d.sutun = 0) as durum
          from sirket.tb_depo d
          left join sirket.tb_stok_bakiye b on b.depo_kodu = d.depo_kodu and b.stok_kodu = s.stok_kodu) z) bk
  left join lateral (
    select case when bool_or(coalesce(b.bakiye, 0) > 0) then 1 when count(*) > 0 then 2 else 0 end as muadil
    from sirket.tb_stoksabit m
    left join sirket.tb_stok_bakiye b on b.stok_kodu = m.stok_kodu
      and b.depo_kodu = (select d.depo_kodu from sirket.tb_depo d where d.sutun = 0)
    where coalesce(s.muadilid, 0) <> 0 and m.muadilid = s.muadilid and m.stok_kodu <> s.stok_kodu and m.aktif) mu on true
  where s.stok_kodu = p_stok_kodu
$$;

-- The lines of a basket scope with their prices. Every line is priced by af_fiyat_toplu
-- with its quantity, special price and extra discount. Internal: the callers check access.
create or replace function sirket.af_sepet_fiyatli(p_carikod text, p_plasiyermi text, p_plasiyerkodu text,
    p_terminalno integer, p_tumu boolean)
returns table (inckeyno integer, sp_onay integer, stok_kodu text, miktar numeric, cep_isk numeric,
               ozelfiyat numeric, sp_not text, kayit_id text, plasiyermi text, plasiyer_kodu text,
               terminal_no integer, kayit_zamani timestamp, kdv_orani numeric, liste_fiat numeric,
               oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric, oran6 numeric,
               oran7 numeric, ozel_fiyat_gorunen numeric, netmaliyet numeric, kdvnetmaliyet numeric,
               brut_tutar numeric, iskonto_tutar numeric, net_tutar numeric, kdv_tutar numeric,
               kdvli_tutar numeric)
language sql stable security definer rows 30 set search_path = sirket, public, pg_catalog
as $$
  with satir as (
    select s.*, row_number() over (order by s.inckeyno) as sira
    from sirket.tb_sepet s
    where s.cari_kodu = p_carikod
      and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no, p_plasiyermi, p_plasiyerkodu,
                                 p_terminalno, p_tumu)),
  dizi as (
    select array_agg(stok_kodu order by sira) as kodlar, array_agg(miktar order by sira) as miktarlar,
           array_agg(ozelfiyat order by sira) as ozeller, array_agg(cep_isk order by sira) as cepler
    from satir)
  select s.inckeyno, s.sp_onay, s.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat, s.sp_not, s.kayit_id,
         s.plasiyermi, s.plasiyer_kodu, s.terminal_no, s.kayit_zamani, f.kdv_orani, f.liste_fiat,
         f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7, f.ozel_fiyat,
         f.netmaliyet, f.kdvnetmaliyet, f.brut_tutar, f.iskonto_tutar, f.net_tutar, f.kdv_tutar, f.kdvli_tutar
  from dizi d
  cross join lateral sirket.af_fiyat_toplu(p_carikod, d.kodlar, d.miktarlar, d.ozeller, d.cepler) f
  join satir s on s.sira = f.sira
  where d.kodlar is not null
  order by s.inckeyno
$$;

-- The basket of a customer in a scope: one row per line, and on every row the totals of the
-- marked lines (gross, line discounts, all discounts, VAT). An empty scope has no rows.
-- KAYIT_ID is accepted for the call's shape and not used.
create or replace function sirket.ap_sepet(carikod text, plasiyermi text, plasiyerkodu text,
    terminalno integer, tumu boolean, kayit_id text default null)
returns table (
  inckeyno integer, sp_onay integer, stok_kodu text, stok_adi text, img integer, sp_not text,
  sepet_kayit text, uretici_kodu text, kayit_zamani timestamp, marka text, muadil integer, muadil_kod text,
  miktar numeric, stok_durum text, stok_durum1 text, stok_durum2 text, stok_durum3 text, tstokdurum integer,
  stok_bakiye numeric, stok_bakiye1 numeric, stok_bakiye2 numeric, stok_bakiye3 numeric, olcu_br1 text,
  liste_fiat numeric, oran1 numeric, oran2 numeric, oran3 numeric, oran4 numeric, oran5 numeric,
  oran6 numeric, oran7 numeric, cep_isk numeric, ozelfiyat numeric, netmaliyet numeric,
  kdvnetmaliyet numeric, nettoplam numeric, kdvlinettoplam numeric, raf_kodu text, kampanya integer,
  renk1 integer, bruttutar numeric, satirisk numeric, toplamisk numeric, kdv numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog set jit = off
as $$
#variable_conflict use_column
declare
  v_miktar_gorur boolean;
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  v_miktar_gorur := sirket.af_miktar_gorur(carikod);
  return query
  select f.inckeyno, f.sp_onay, f.stok_kodu, s.stok_adi, d.img, f.sp_not,
         f.kayit_id || case when f.plasiyermi = 'E' then coalesce(' - ' || p.plasiyer_adi, '')
                            else ' - Terminal ' || f.terminal_no end,
         s.uretici_kodu, f.kayit_zamani, s.marka, d.muadil, d.muadil_kod, f.miktar,
         d.stok_durum, d.stok_durum1, d.stok_durum2, d.stok_durum3, d.tstokdurum,
         case when v_miktar_gorur then d.stok_bakiye end, case when v_miktar_gorur then d.stok_bakiye1 end,
         case when v_miktar_gorur then d.stok_bakiye2 end, case when v_miktar_gorur then d.stok_bakiye3 end,
         s.birim, f.liste_fiat, f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7,
         f.cep_isk, f.ozel_fiyat_gorunen, f.netmaliyet, f.kdvnetmaliyet, f.net_tutar, f.kdvli_tutar,
         s.rafkodu, d.kampanya, d.renk1,
         coalesce(sum(f.brut_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.iskonto_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.iskonto_tutar) filter (where f.sp_onay = 1) over (), 0),
         coalesce(sum(f.kdv_tutar) filter (where f.sp_onay = 1) over (), 0)
  from sirket.af_sepet_fiyatli(ap_sepet.carikod, ap_sepet.plasiyermi, ap_sepet.plasiyerkodu,
                               ap_sepet.terminalno, ap_sepet.tumu) f
  join sirket.tb_stoksabit s on s.stok_kodu = f.stok_kodu
  left join sirket.tb_plasiyer p on p.plasiyer_kodu = f.plasiyer_kodu
  cross join lateral sirket.af_stok_durum_bilgi(f.stok_kodu) d
  order by f.inckeyno;
end $$;

-- The part of the marked lines of a scope that the main warehouse's stock covers: net total
-- and VAT of min(quantity, balance) of each line, priced by the one price function.
create or replace function sirket.ap_sepetkarsilanabilirtutar(carikod text, plasiyermi text,
    plasiyerkodu text, terminalno integer, tumu boolean)
returns table (toplamtutar numeric, kdvtutar numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog set jit = off
as $$
#variable_conflict use_column
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  with karsilanan as (
    select s.inckeyno, s.stok_kodu, s.ozelfiyat, s.cep_isk,
           least(s.miktar, greatest(coalesce(b.bakiye, 0), 0)) as miktar
    from sirket.tb_sepet s
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu
      and b.depo_kodu = (select d.depo_kodu from sirket.tb_depo d where d.sutun = 0)
    where s.cari_kodu = carikod and s.sp_onay = 1
      and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no, ap_sepetkarsilanabilirtutar.plasiyermi,
                                 plasiyerkodu, terminalno, tumu)),
  dizi as (
    select array_agg(k.stok_kodu order by k.inckeyno) as kodlar, array_agg(k.miktar order by k.inckeyno) as miktarlar,
           array_agg(k.ozelfiyat order by k.inckeyno) as ozeller, array_agg(k.cep_isk order by k.inckeyno) as cepler
    from karsilanan k where k.miktar > 0)
  select coalesce(sum(f.net_tutar), 0)::numeric(18,2), coalesce(sum(f.kdv_tutar), 0)::numeric(18,2)
  from dizi d
  left join lateral sirket.af_fiyat_toplu(carikod, d.kodlar, d.miktarlar, d.ozeller, d.cepler) f
    on d.kodlar is not null;
end $$;

-- The facts of one product for a customer that the add dialog starts from. No row for an
-- unknown product. A minimum order quantity of 0 or less reads as 1: the dialog divides by it.
create or replace function sirket.ap_stokbilgigetir(stok_kodu text, carikod text)
returns table (stok_adi text, liste_fiat numeric, netmaliyet numeric, kdvnetmaliyet numeric,
               stok_durum text, stok_durum1 text, stok_durum2 text, tstokdurum integer,
               br1_payda numeric, img integer, br2_payda numeric, olcu_br1 text, kisit numeric, uyari text)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog set jit = off
as $$
#variable_conflict use_column
declare
  v_kod text := sirket.af_turkce(ap_stokbilgigetir.stok_kodu);
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  return query
  select s.stok_adi, f.liste_fiat, f.netmaliyet, f.kdvnetmaliyet, d.stok_durum, d.stok_durum1, d.stok_durum2,
         d.tstokdurum, case when coalesce(s.min_siparis, 0) <= 0 then 1 else s.min_siparis end, d.img, s.koli_miktari, s.birim,
         s.iskonto_kisit, s.uyari
  from sirket.tb_stoksabit s
  cross join lateral sirket.af_fiyat(carikod, s.stok_kodu) f
  cross join lateral sirket.af_stok_durum_bilgi(s.stok_kodu) d
  where s.stok_kodu = v_kod;
end $$;

-- How much of a product the customer has ordered that is not yet in the ERP (orders waiting
-- or failed to transfer).
create or replace function sirket.ap_bekleyensiparismiktar(stokkodu text, carikodu text)
returns table (miktar numeric)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog set jit = off
as $$
begin
  perform sirket.af_cari_erisim_gerekli(carikodu);
  return query
  select coalesce(sum(d.miktar), 0)
  from sirket.tb_siparis s
  join sirket.tb_siparisdetay d on d.siparis_no = s.siparis_no
  where s.cari_kodu = carikodu and s.onaylanmis in ('H', 'X') and d.stok_kodu = sirket.af_turkce(stokkodu);
end $$;

grant execute on function
  sirket.ap_sepet(text, text, text, integer, boolean, text),
  sirket.ap_sepetkarsilanabilirtutar(text, text, text, integer, boolean),
  sirket.ap_stokbilgigetir(text, text),
  sirket.ap_bekleyensiparismiktar(text, text)
  to bayi_client;

-- A limited representative's extra discount stays within the product's limit.
create or replace function sirket.af_sepet_iskonto_kisiti() returns trigger
language plpgsql security definer set search_path = sirket, pg_catalog
as $$
declare
  v_kisit numeric;
begin
  if new.cep_isk = 0 or (tg_op = 'UPDATE' and new.cep_isk is not distinct from old.cep_isk) then
    return new;
  end if;
  if not coalesce((select h.cep_isk_kisitli from sirket.af_sepet_haklari() h), false) then
    return new;
  end if;
  select s.iskonto_kisit into v_kisit from sirket.tb_stoksabit s where s.stok_kodu = new.stok_kodu;
  if new.cep_isk > coalesce(v_kisit, 0) then
    raise exception 'En Fazla Yapabileceğiniz iskonto % dır.', trim_scale(coalesce(v_kisit, 0))
      using errcode = '42501';
  end if;
  return new;
end $$;

drop trigger if exists tb_sepet_iskonto_kisiti on sirket.tb_sepet;
create trigger tb_sepet_iskonto_kisiti before insert or update on sirket.tb_sepet
  for each row execute function sirket.af_sepet_iskonto_kisiti();

-- A customer's basket as the open-basket lookups show it: number of lines, net total of the
-- lines (every line, marked or not) and when the last line was put in.
create or replace function sirket.af_sepet_ozeti(p_cari_kod text, p_yazan_plasiyermi text, p_yazan text)
returns table (kalemadet integer, tutar numeric, kayittarih timestamp)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog set jit = off
as $$
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return;
  end if;
  return query
  with satir as (
    select s.* from sirket.tb_sepet s
    where s.cari_kodu = p_cari_kod and s.plasiyermi = p_yazan_plasiyermi
      and (p_yazan is null or s.plasiyer_kodu = p_yazan)),
  dizi as (
    select array_agg(stok_kodu order by inckeyno) as kodlar, array_agg(miktar order by inckeyno) as miktarlar,
           array_agg(ozelfiyat order by inckeyno) as ozeller, array_agg(cep_isk order by inckeyno) as cepler,
           count(*)::integer as adet, max(kayit_zamani) as son
    from satir)
  select d.adet, coalesce((select sum(f.net_tutar) from sirket.af_fiyat_toplu(p_cari_kod, d.kodlar, d.miktarlar,
                                                                             d.ozeller, d.cepler) f), 0)::numeric(18,2),
         d.son
  from dizi d where d.adet > 0;
end $$;
grant execute on function sirket.af_sepet_ozeti(text, text, text) to bayi_client;

-- Open baskets filled by representatives: one row per customer and representative.
create or replace view sirket.vw_pls_aciksepet with (security_barrier) as
select g.cari_kodu, c.cari_isim, c.ilce, c.il, g.plasiyer_kodu, o.kalemadet, o.tutar, o.kayittarih
from (select distinct s.cari_kodu, s.plasiyer_kodu from sirket.tb_sepet s
      where s.plasiyermi = 'E' and sirket.af_cari_erisim(s.cari_kodu)) g
join sirket.tb_carisabit c on c.cari_kod = g.cari_kodu
cross join lateral sirket.af_sepet_ozeti(g.cari_kodu, 'E', g.plasiyer_kodu) o;

-- Open baskets filled by the customers themselves: one row per customer, with the
-- customer's own representative (the one a representative's restriction names).
create or replace view sirket.vw_musteri_aciksepet with (security_barrier) as
select g.cari_kodu, c.cari_isim, c.ilce, c.il, c.plasiyer_kodu, c.grubu, o.kayittarih, o.kalemadet, o.tutar
from (select distinct s.cari_kodu from sirket.tb_sepet s
      where s.plasiyermi = 'H' and sirket.af_cari_erisim(s.cari_kodu)) g
join sirket.tb_carisabit c on c.cari_kod = g.cari_kodu
cross join lateral sirket.af_sepet_ozeti(g.cari_kodu, 'H', null) o;

revoke all on sirket.vw_pls_aciksepet, sirket.vw_musteri_aciksepet from public;
grant select on sirket.vw_pls_aciksepet, sirket.vw_musteri_aciksepet to bayi_client;
