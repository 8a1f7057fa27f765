-- Demo orders, placed the way the program places them: a customer or its representative
-- logs in, fills the basket and sends it (ap_SiparisKaydetDepo prices and saves it). Orders the
-- database refuses (locked customers, no right to order, below the minimum) are simply not
-- there. Afterwards the orders are spread over the last two months and put into every state:
-- waiting, transferred to the ERP, failed to transfer, deleted.
\set ON_ERROR_STOP 1
set search_path = sirket, public;

select set_config('demo.seed', :'seed', false);
create or replace function pg_temp.rnd(i bigint, purpose text) returns double precision
language sql stable as $$
  select ('x' || substr(md5(current_setting('demo.seed') || ':' || purpose || ':' || i), 1, 8))::bit(32)::bigint / 4294967296.0
$$;

create temp table demo_urun as
select row_number() over (order by stok_kodu) as n, stok_kodu
from tb_stoksabit where liste_fiyati > 0 and aktif;
create temp table demo_giris (giris_id bigint);

do $$
declare
  v_urun_sayisi integer := (select count(*) from demo_urun);
  v_subeler record;
  c record;
  v_tip integer;
  v_giris bigint;
  v_sevk text;
  v_sube integer;
  v_depo integer;
  i integer;
begin
  for i in 1 .. 70 loop
    select * into c from sirket.tb_carisabit where cari_kod = 'C' || lpad((19 + i)::text, 5, '0');
    continue when not found;
    v_tip := case when i % 3 = 0 then 0 else 1 end;
    if v_tip = 0 then
      select o.giris_id into v_giris from sirket.af_oturum_ac(0, c.cari_kod, c.cari_kod, null, 1) o;
    else
      select o.giris_id into v_giris
      from sirket.tb_plasiyer p, sirket.af_oturum_ac(p.kullanici_tipi, p.plasiyer_giris_kodu, null, p.plasiyer_kodu, 1) o
      where p.plasiyer_kodu = c.plasiyer_kodu;
    end if;
    insert into demo_giris values (v_giris);

    select s.sevk_tipi into v_sevk from sirket.tb_sevktipi s
    where not s.yalniz_plasiyer or v_tip = 1
    order by s.sira offset (i % 4) limit 1;
    select s.sube_kodu, s.depo_kodu into v_sube, v_depo from sirket.tb_subeler s
    order by s.sube_kodu, s.depo_kodu offset (i % 3) limit 1;

    begin
      insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, ozelfiyat)
      select c.cari_kod, u.stok_kodu, 1 + floor(pg_temp.rnd(i * 100 + j, 'sip_mik') * 10)::int, 0,
             case when j = 1 and i % 5 = 0 then 'Kutulu gönderilsin' else '' end, 0
      from generate_series(1, 2 + i % 6) j
      join demo_urun u on u.n = 1 + floor(pg_temp.rnd(i * 100 + j, 'sip_urun') * v_urun_sayisi)::int;
      perform sirket.ap_sipariskaydetdepo(
        carikod => c.cari_kod, plasiyermi => case when v_tip = 0 then 'H' else 'E' end,
        plasiyerkodu => case when v_tip = 0 then '' else c.plasiyer_kodu end, terminalno => 1, tumu => true,
        siparisnot => case when i % 4 = 0 then 'Öğleden önce teslim edilirse sevinirim.' else '' end,
        sevktipi => case when i % 2 = 0 then 'BVAR' else 'BYOK' end, sevkfirma => coalesce(v_sevk, ''),
        nakliye => false, subekodu => v_sube::text, depokodu => v_depo, mesaj => '',
        gonderenid => case when v_tip = 0 then c.cari_kod else c.plasiyer_kodu end);
    exception when sqlstate 'P0001' or sqlstate '42501' then
      -- Refused by the database (lock, right, minimum amount): the basket lines go too.
      null;
    end;
  end loop;
end $$;

-- The demo logins are not part of the connection log.
select sirket.af_oturum_kapat(giris_id, 'demo') from demo_giris;
delete from tb_oturum_giris g using demo_giris d where g.id = d.giris_id;

-- Dates over the last two months, states by number.
update tb_siparis s set tarih = localtimestamp(0) - make_interval(days => (s.siparis_no * 7) % 60,
                                                                  mins => (s.siparis_no * 37) % 600)
where true;
update tb_siparisdetay d set kayit_tarih = s.tarih from tb_siparis s where s.siparis_no = d.siparis_no;

update tb_siparis set onaylanmis = 'E', muhasebe_onay = 'E', entegre = 'E',
       entegre_no = 'SP' || lpad(siparis_no::text, 13, '0'), aktaran = 'M01', onaylayan = 'M01',
       onay_tarih = tarih + interval '3 hours', siparis_yanit = 'Siparişiniz hazırlanıyor.'
where siparis_no % 3 = 1 and tarih < localtimestamp - interval '2 days';
update tb_siparis set onaylanmis = 'X', hataack = 'ERP: Cari hesabın risk limiti aşıldı.'
where siparis_no % 7 = 2 and onaylanmis = 'H';
update tb_siparis set onaylanmis = 'S', onaylayan = 'M01', onay_tarih = tarih + interval '1 day'
where siparis_no % 11 = 5 and onaylanmis = 'H';
update tb_siparis set muhasebe_onay = 'E', onaylayan = 'M02'
where siparis_no % 5 = 0 and onaylanmis = 'H';
