-- Placing an order: the marked basket lines of a scope become an order (header and lines)
-- in one transaction, priced by the one price function, and leave the basket. A line keeps
-- the list price and the rates that give its net price; a price no chain of rates gives
-- (special price, net-price campaign) is stored as its net price without rates. The header
-- is the sum of the stored lines (af_siparis_toplam_yenile).
--
-- Saves an order from the marked lines of a basket scope and answers the message for the
-- user (MESAJ) and the new order's number. Refusals raise an error whose text the client
-- shows; nothing is written then. Checked here, whatever the client checked before:
--  * the caller may act for the customer; the customer is active;
--  * the customer's lock: "B" when the company locks invoicing, "C" when it locks everything;
--  * a customer user's right to order on its terminal (representatives and staff may);
--  * a customer user's minimum order amount; the freight flag below the free-freight limit;
--  * the shipping place (branch and warehouse) exists; the branch code is taken whole;
--  * at least one marked line, none without a price.
-- Two calls for the same customer run one after the other; the second finds the lines
-- already ordered, creates nothing and says which order took them.
create or replace function sirket.ap_sipariskaydetdepo(
    carikod text, plasiyermi text, plasiyerkodu text, terminalno integer, tumu boolean,
    siparisnot text, sevktipi text, sevkfirma text, nakliye boolean, subekodu text, depokodu integer,
    inout mesaj text, gonderenid text, out siparis_no integer)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog set jit = off
as $$
#variable_conflict use_column
declare
  o         record;
  c         sirket.tb_carisabit;
  a         sirket.tb_ayarlar;
  v_yetki   boolean;
  v_sube    integer;
  v_depo    integer := depokodu;
  v_anahtar integer[];
  v_brut    numeric := 0;
  v_isk     numeric := 0;
  v_net     numeric := 0;
  v_kdv     numeric := 0;
  v_adet    integer;
  v_sonraki integer;
  v_yazan   text;
  v_sipno   integer;
  v_nakliye boolean := coalesce(nakliye, false);
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  select * into o from sirket.af_oturum();
  v_yazan := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
  -- One order at a time per customer: a repeated call waits for the first and then sees
  -- what it left.
  perform pg_advisory_xact_lock(hashtextextended('siparis:' || carikod, 0));

  select * into c from sirket.tb_carisabit x where x.cari_kod = carikod;
  select * into a from sirket.tb_ayarlar order by id limit 1;
  if not c.aktif or c.kilitli then
    raise exception 'Müşteri hesabı sipariş almaya kapalı.' using errcode = 'P0001';
  end if;
  if c.cari_durumu = 'B' and coalesce(a.fatura_kilit, false) then
    raise exception '%', coalesce(nullif(a.fatura_mesaj, ''), 'Müşteri Fatura işlemlerine kilitli')
      using errcode = 'P0001';
  end if;
  if c.cari_durumu = 'C' and coalesce(a.tum_kilit, false) then
    raise exception '%', coalesce(nullif(a.tum_mesaj, ''), 'Müşteri Tüm işlemlere Kilitli')
      using errcode = 'P0001';
  end if;
  if o.kullanici_tipi = 0 then
    select y.siparis_gecme into v_yetki from sirket.af_cari_yetki(carikod, o.terminal_no) y;
    if v_yetki is not null and not v_yetki then
      raise exception 'Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..'
        using errcode = '42501';
    end if;
  end if;

  if char_length(coalesce(siparisnot, '')) > 280 then
    raise exception 'Sipariş notu en fazla 280 karakter olabilir.' using errcode = '22001';
  end if;
  if coalesce(sevktipi, '') not in ('', 'BVAR', 'BYOK') then
    raise exception 'Bakiye takibi seçimi geçersiz: %', sevktipi using errcode = '22023';
  end if;
  if btrim(coalesce(subekodu, '')) !~ '^-?[0-9]{1,9}$' or v_depo is null then
    raise exception 'Sevkiyat yeri geçersiz.' using errcode = '22023';
  end if;
  v_sube := btrim(subekodu)::integer;
  if not exists (select 1 from sirket.tb_subeler s where s.sube_kodu = v_sube and s.depo_kodu = v_depo)
     and not (v_sube = a.sube_kodu and v_depo = a.depo_kodu) then
    raise exception 'Sevkiyat yeri bulunamadı (şube %, depo %).', v_sube, v_depo using errcode = '22023';
  end if;

  -- The marked lines of the scope, locked until the order is saved.
  select array_agg(s.inckeyno order by s.inckeyno) into v_anahtar
  from (select s.inckeyno from sirket.tb_sepet s
        where s.cari_kodu = carikod and s.sp_onay = 1
          and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no,
                                     ap_sipariskaydetdepo.plasiyermi, plasiyerkodu, terminalno, tumu)
        order by s.inckeyno
        for update) s;
  if v_anahtar is null then
    select x.siparis_no into v_sonraki from sirket.tb_siparis x
    where x.cari_kodu = carikod and x.gonderen_id = v_yazan and x.tarih > localtimestamp - interval '15 minutes'
    order by x.siparis_no desc limit 1;
    if v_sonraki is not null then
      raise exception 'Sepette işaretli ürün kalmadı; işaretli ürünler % numaralı siparişe kaydedildi.', v_sonraki
        using errcode = 'P0001';
    end if;
    raise exception 'Sipariş geçmek için en az bir tane stok işaretlemelisiniz...' using errcode = 'P0001';
  end if;

  create temp table if not exists pg_temp.siparis_kalem (
    sira integer, inckeyno integer, stok_kodu text, miktar numeric, cep_isk numeric, ozelfiyat numeric,
    sp_not text, kayit_id text, terminal_no integer, kdv_orani numeric, doviz_tipi integer,
    liste_fiat numeric, netmaliyet numeric, oranlar numeric[], brut_tutar numeric, iskonto_tutar numeric,
    net_tutar numeric, kdv_tutar numeric) on commit drop;
  truncate pg_temp.siparis_kalem;
  insert into pg_temp.siparis_kalem
  select f.sira, s.inckeyno, s.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat, s.sp_not, s.kayit_id, s.terminal_no,
         f.kdv_orani, f.doviz_tipi, f.liste_fiat, f.netmaliyet,
         array[f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7],
         f.brut_tutar, f.iskonto_tutar, f.net_tutar, f.kdv_tutar
  from (select array_agg(s.stok_kodu order by s.inckeyno) as kodlar,
               array_agg(s.miktar order by s.inckeyno) as miktarlar,
               array_agg(s.ozelfiyat order by s.inckeyno) as ozeller,
               array_agg(s.cep_isk order by s.inckeyno) as cepler
        from sirket.tb_sepet s where s.inckeyno = any (v_anahtar)) g
  cross join lateral sirket.af_fiyat_toplu(carikod, g.kodlar, g.miktarlar, g.ozeller, g.cepler) f
  join sirket.tb_sepet s on s.inckeyno = v_anahtar[f.sira];

  get diagnostics v_adet = row_count;
  if v_adet <> cardinality(v_anahtar) then
    raise exception 'Sepetteki bazı ürünler fiyatlandırılamadı.' using errcode = 'P0001';
  end if;
  perform 1 from pg_temp.siparis_kalem k where k.liste_fiat = 0;
  if found then
    raise exception 'Fiyatı Sıfır olan ürün sipariş geçilemez: %',
      (select string_agg(k.stok_kodu, ', ' order by k.sira) from pg_temp.siparis_kalem k where k.liste_fiat = 0)
      using errcode = 'P0001';
  end if;

  select sum(k.brut_tutar), sum(k.iskonto_tutar), sum(k.net_tutar), sum(k.kdv_tutar)
  into v_brut, v_isk, v_net, v_kdv from pg_temp.siparis_kalem k;

  if o.kullanici_tipi = 0 and coalesce(a.is_siparislimit, false) and v_net + v_kdv < a.siparis_limittutar then
    raise exception '%', coalesce(nullif(a.siparis_limitmesaj, ''),
                                  'Sipariş tutarı en az ' || to_char(a.siparis_limittutar, 'FM999G999G990D00') || ' olmalı.')
      using errcode = 'P0001';
  end if;
  if c.is_kargolimit and v_net + v_kdv < a.kargo_limittutar then
    v_nakliye := true;
  end if;

  insert into sirket.tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, kosul_kodu, siparis_not,
      sevktipi, sevkfirma, isnakliye, sube_kodu, depo_kodu, brut_toplam, iskonto, kdv, genel_toplam,
      gonderen_id, terminal_no, kalem_adedi)
  values (carikod, carikod, case when o.kullanici_tipi = 0 then 'H' else 'E' end,
      case when o.kullanici_tipi = 0 then '' else coalesce(o.plasiyer_kodu, '') end,
      coalesce(c.kosul_kodu, ''), coalesce(siparisnot, ''), coalesce(sevktipi, ''), coalesce(sevkfirma, ''),
      v_nakliye, v_sube, v_depo, v_brut, v_isk, v_kdv, v_net + v_kdv,
      coalesce(v_yazan, ''), coalesce(o.terminal_no, 0), v_adet)
  returning tb_siparis.siparis_no into v_sipno;

  insert into sirket.tb_siparisdetay (siparis_no, sira, stok_kodu, miktar, netfiyat, brutfiyat, kdv_orani,
      isk1, isk2, isk3, isk4, isk5, isk6, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu,
      kayit_id, gonderen_id, terminal_no, sp_not)
  select v_sipno, k.sira, k.stok_kodu, k.miktar, k.netmaliyet,
         case when i = array[0, 0, 0, 0, 0, 0]::numeric[] then k.netmaliyet else k.liste_fiat end, k.kdv_orani,
         i[1], i[2], i[3], i[4], i[5], i[6], k.liste_fiat, k.doviz_tipi, carikod, coalesce(c.kosul_kodu, ''),
         k.kayit_id, coalesce(v_yazan, ''), k.terminal_no, k.sp_not
  from pg_temp.siparis_kalem k
  cross join lateral (select sirket.af_siparis_iskontolari(k.liste_fiat, k.netmaliyet, k.oranlar, k.cep_isk) as i) x
  order by k.sira;

  -- The header is the sum of the lines as stored.
  perform sirket.af_siparis_toplam_yenile(v_sipno);

  delete from sirket.tb_sepet s where s.inckeyno = any (v_anahtar);

  siparis_no := v_sipno;
  mesaj := ' Sipariş No : ' || v_sipno;
end $$;

comment on function sirket.ap_sipariskaydetdepo(text, text, text, integer, boolean, text, text, text, boolean, text, integer, text, text) is 'Saves an order from the marked basket lines of a scope.';
grant execute on function sirket.ap_sipariskaydetdepo(text, text, text, integer, boolean, text, text, text, boolean, text, integer, text, text) to bayi_client;
