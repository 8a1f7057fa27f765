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

comment on function sirket.af_stok_durum_bilgi(text) is 'Stock facts of one product as the grids show them.';
