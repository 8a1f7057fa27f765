set client_min_messages = warning;
-- Row sources of the lookup windows (customers, orders, brands) and the letter folding their
-- searches compare with. Every customer-bound source shows only the customers the caller may
-- serve (af_cari_erisim); the restriction text a representative's client appends narrows it
-- further but is not what protects the data.

-- Search text and column values compared without regard to letter case and Turkish letters,
-- folded the way the product search folds them (af_arama_normal). "%", "_" and "\" stay as
-- they are, so a bound pattern keeps its wildcards and escapes. The second argument is the
-- old function's fill character and has no effect.
create or replace function sirket.af_engchange(p text, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select sirket.af_arama_normal(p) $$;

-- Numbers, dates and times are searched in the form the lookup grid shows them.
create or replace function sirket.af_engchange(p numeric, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select trim_scale(p)::text $$;
create or replace function sirket.af_engchange(p double precision, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p bigint, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p integer, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select p::text $$;
create or replace function sirket.af_engchange(p date, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select to_char(p, 'DD.MM.YYYY') $$;
create or replace function sirket.af_engchange(p timestamp, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select to_char(p, 'DD.MM.YYYY HH24:MI') $$;
create or replace function sirket.af_engchange(p boolean, p_dolgu text) returns text
language sql immutable parallel safe set search_path = sirket, pg_catalog
as $$ select case when p then 'E' else 'H' end $$;

-- The lookups run the folding in the client's own statements.
grant execute on function sirket.af_arama_normal(text) to bayi_client;
grant execute on function
  sirket.af_engchange(text, text), sirket.af_engchange(numeric, text),
  sirket.af_engchange(double precision, text), sirket.af_engchange(bigint, text),
  sirket.af_engchange(integer, text), sirket.af_engchange(date, text),
  sirket.af_engchange(timestamp, text), sirket.af_engchange(boolean, text)
  to bayi_client;

-- The balance of a customer's account: debit minus credit of its account movements in the
-- ERP. Without an ERP account-movement table the account has no movements. Null for a
-- customer the caller may not serve.
create or replace function sirket.af_cari_bakiye(p_cari_kod text) returns numeric
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v numeric;
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return null;
  end if;
  if to_regclass('erp.tblcahar') is null then
    return 0;
  end if;
  execute 'select coalesce(sum(borc), 0) - coalesce(sum(alacak), 0) from erp.tblcahar where cari_kod = $1'
    into v using p_cari_kod;
  return coalesce(v, 0);
end $$;

-- Customer lookup with the account balance.
create or replace view sirket.vw_caribakiye with (security_barrier) as
select c.cari_kod, c.cari_isim, c.tel1, c.il, c.ilce, c.plasiyer_kodu,
       coalesce(c.kosul_kodu, '') as kosul_kodu, c.grubu, c.aynicari, c.cari_durumu,
       round(b.bakiye, 2)::numeric(18,2) as bakiye_r, b.bakiye::numeric(18,2) as bakiye
from sirket.tb_carisabit c
cross join lateral (select sirket.af_cari_bakiye(c.cari_kod) as bakiye) b
where c.aktif and sirket.af_cari_erisim(c.cari_kod);

-- Orders not yet in the ERP (waiting or failed to transfer).
create or replace view sirket.vw_siparis_teslim with (security_barrier) as
select s.siparis_no as sipno, s.cari_kodu as cari_kod, c.cari_isim, s.tarih
from sirket.tb_siparis s
join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
where s.onaylanmis in ('H', 'X') and sirket.af_cari_erisim(s.cari_kodu);

-- Orders transferred into the ERP, by their ERP order number.
create or replace view sirket.vw_musteri_siparis with (security_barrier) as
select s.entegre_no as fatirs_no, s.cari_kodu as cari_kod, c.cari_isim, s.tarih, s.siparis_no
from sirket.tb_siparis s
join sirket.tb_carisabit c on c.cari_kod = s.cari_kodu
where s.onaylanmis = 'E' and coalesce(s.entegre_no, '') <> '' and sirket.af_cari_erisim(s.cari_kodu);

-- Brands (suppliers) of the price list.
create or replace view sirket.vw_marka with (security_barrier) as
select m.marka
from sirket.tb_marka m
where exists (select 1 from sirket.af_oturum());

grant execute on function sirket.af_cari_bakiye(text) to bayi_client;
revoke all on sirket.vw_caribakiye, sirket.vw_siparis_teslim, sirket.vw_musteri_siparis,
  sirket.vw_marka from public;
grant select on sirket.vw_caribakiye, sirket.vw_siparis_teslim, sirket.vw_musteri_siparis,
  sirket.vw_marka to bayi_client;

-- The product list of the stock and equivalence lookups (and of the order closing lists):
-- the active products with the main warehouse's state and balance. Created here only while
-- the catalogue has not created its own.
do $$
begin
  if to_regclass('sirket.vw_liste') is null then
    create view sirket.vw_liste with (security_barrier) as
    select s.stok_kodu, s.stok_adi, s.marka, s.uretici_kodu, s.grup_kodu, s.kod_1, s.kod_2,
           nullif(s.muadilid, 0)::text as muadil_grup,
           sirket.af_durum_kodu(coalesce(b.bakiye, 0), coalesce(b.asgari_stok, 0), coalesce(b.yoldaki_mik, 0),
                                coalesce(b.mal_kabul_mik, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile,
                                true) as stok_durum,
           coalesce(b.bakiye, 0) as stok_bakiye
    from sirket.tb_stoksabit s
    left join sirket.tb_depo d on d.sutun = 0
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu and b.depo_kodu = d.depo_kodu
    where s.aktif and exists (select 1 from sirket.af_oturum());
    revoke all on sirket.vw_liste from public;
    grant select on sirket.vw_liste to bayi_client;
    -- The state code is computed in the caller's statements over the view.
    grant execute on function sirket.af_durum_kodu(numeric, numeric, numeric, numeric, boolean, boolean,
                                                   boolean, boolean) to bayi_client;
  end if;
end $$;

-- Customers whose program is connected right now (the "Online" mode of the customer panel):
-- an open customer login with a live server process. Only customers the caller may serve.
-- The server's process list is the owner's to read, hence the function.
create or replace function sirket.af_online_cariler() returns table (cari_kod text)
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select distinct g.cari_kodu
  from sirket.tb_oturum_giris g
  join sirket.tb_oturum_baglanti b on b.giris_id = g.id
  join pg_catalog.pg_stat_activity a on a.pid = b.pid and a.backend_start = b.backend_start
  where g.kapanis is null and g.kullanici_tipi = 0 and sirket.af_cari_erisim(g.cari_kodu)
$$;
create or replace view sirket.vw_online_cari as select o.cari_kod from sirket.af_online_cariler() o;
revoke all on sirket.vw_online_cari from public;
grant execute on function sirket.af_online_cariler() to bayi_client;
grant select on sirket.vw_online_cari to bayi_client;
