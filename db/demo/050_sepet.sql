-- Demo baskets, branches and shipping types: the first customers have baskets with lines put
-- in by the customer itself (on its terminals 1 and 2) and by two representatives, some lines
-- unmarked, some with an extra discount or a special price.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(i bigint, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || i), 1, 8))::bit(32)::bigint / 4294967296.0
$$;

-- Branches and their warehouses. The company ships from several branches.
insert into tb_subeler (sube_kodu, depo_kodu, sube_adi) values
  (0, 1, 'Merkez Depo'),
  (12, 3, 'İzmir Şube'),
  (12, 4, 'İzmir Şube Yedek Depo'),
  (34, 5, 'Ankara Şube')
on conflict do nothing;
update tb_ayarlar set is_coklusube = true where id = 1;

insert into tb_sevktipi (sevk_tipi, sevk_aciklama, sira, yalniz_plasiyer) values
  ('ARAS KARGO', 'Aras Kargo ile gönderilir, ertesi gün teslim', 1, false),
  ('YURTİÇİ KARGO', 'Yurtiçi Kargo ile gönderilir', 2, false),
  ('MNG KARGO', 'MNG Kargo ile gönderilir', 3, false),
  ('AMBAR', 'Şehirlerarası ambar ile gönderilir, alıcı ödemeli', 4, false),
  ('MÜŞTERİ TESLİM ALACAK', 'Müşteri depodan kendisi teslim alır', 5, false),
  ('PLASİYER TESLİM', 'Plasiyer araçla teslim eder', 6, true)
on conflict do nothing;

-- Products that may be ordered (a list price), numbered for picking.
create temp table demo_urun as
select row_number() over (order by stok_kodu) as n, stok_kodu
from tb_stoksabit where liste_fiyati > 0 and aktif;

-- Lines of the first fifteen customers. Writer by line number: 1 the customer (terminal 1
-- or 2), 2 the customer's own representative, 3 another representative, then alternating.
insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
                      kayit_id, sp_not, ozelfiyat, sp_onay, kayit_zamani)
select c.cari_kod, u.stok_kodu,
       1 + floor(pg_temp.rnd(i * 100 + j, 'sepet_mik') * 12)::int,
       w.plasiyermi, w.plasiyer_kodu, w.terminal_no,
       case when w.plasiyer_kodu in ('P01', 'P02', 'P04') and j = 3 then 5 else 0 end,
       case when w.plasiyermi = 'H' then c.cari_kod else w.plasiyer_kodu end,
       case when j = 2 then 'Acil' when j = 5 then 'Rafta kontrol edilecek' else '' end,
       case when w.plasiyer_kodu = 'P02' and j = 2
            then round((select s.liste_fiyati from tb_stoksabit s where s.stok_kodu = u.stok_kodu) * 0.6, 2)
            else 0 end,
       case when j = 4 then 0 else 1 end,
       localtimestamp(0) - make_interval(hours => (i * 7 + j * 3) % 90)
from generate_series(1, 15) i
join tb_carisabit c on c.cari_kod = 'C' || lpad(i::text, 5, '0')
cross join generate_series(1, 3 + i % 4) j
cross join lateral (
  select case when j = 1 then 'H' else 'E' end as plasiyermi,
         case when j = 1 then ''
              when j % 2 = 0 then c.plasiyer_kodu
              else 'P0' || (1 + (substr(c.plasiyer_kodu, 3)::int) % 5) end as plasiyer_kodu,
         case when j = 1 then 1 + i % 2 else 1 end as terminal_no
) w
join demo_urun u on u.n = 1 + floor(pg_temp.rnd(i * 100 + j, 'sepet_urun') * (select count(*) from demo_urun))::int
on conflict do nothing;

-- A customer served only against payment in advance (asked to pay on the virtual POS before
-- its order is taken, once the POS is switched on).
update tb_carisabit set pesin_odeme = true where cari_kod = 'C00011';
