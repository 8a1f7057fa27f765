-- Demo data around a search result: the fiscal years of the stock movement windows (the
-- ERP's movements run from the first of January of last year), and equivalence groups that
-- an automotive parts distributor would have: the same part for the same vehicle from
-- different suppliers (products without such a counterpart are in no group).
set search_path = sirket, public;

insert into tb_stoktablo (sirket, yil)
select 'STHAR' || y, y
from generate_series(extract(year from current_date)::int - 1, extract(year from current_date)::int) y
on conflict do nothing;

create temp table demo_muadil as
select stok_adi, row_number() over (order by stok_adi)::int as grup
from tb_stoksabit
group by stok_adi
having count(distinct marka) > 1;
create index on demo_muadil (stok_adi);
analyze demo_muadil;

update tb_stoksabit s set muadilid = m.grup
from demo_muadil m
where m.stok_adi = s.stok_adi and s.muadilid is distinct from m.grup;
update tb_stoksabit s set muadilid = null
where s.muadilid is not null and not exists (select 1 from demo_muadil m where m.stok_adi = s.stok_adi);

-- The makers' prices of the original parts the products replace: one per OEM code and the
-- product's vehicle brand, somewhat above the list price, updated in the last months.
insert into tb_oem_fiyat (oem_kodu, oem, oem_adi, oem_fiat, oem_birim, oem_tarih)
select distinct on (o.oem_kodu, s.kod_1) o.oem_kodu, s.kod_1, s.stok_adi,
       round(s.liste_fiyati * (1.5 + (abs(hashtext(o.oem_kodu)) % 60) / 100.0), 2), s.birim,
       current_date - (abs(hashtext(o.oem_kodu || 't')) % 120)
from tb_stok_oem o join tb_stoksabit s on s.stok_kodu = o.stok_kodu
where s.kod_1 <> '' and s.liste_fiyati > 0
order by o.oem_kodu, s.kod_1, s.stok_kodu
on conflict do nothing;

-- The demo company shows equivalents in their own window, offers them on a double click when
-- the product is out of stock, and lets several be ordered at once.
update tb_ayarlar set muadil_ayriekran = true, yoksa_muadilgoster = true, muadilcokluekleme = true where id = 1;
