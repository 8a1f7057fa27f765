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
--  * the text parameters' lengths (the note 280 characters, codes 50);
--  * the customer's lock: "B" when the company locks invoicing, "C" when it locks everything;
--  * a customer user's right to order on its terminal (representatives and staff may);
--  * a customer user's minimum order amount; the freight flag below the free-freight limit;
--  * the shipping place (branch and warehouse) exists; the branch code is taken whole;
--  * at least one marked line, none without a price; every quantity in range and whole for
--    a counted unit; a customer user orders no withdrawn (passive) product;
--  * payment first: a customer user whose card says it pays in advance, while the virtual
--    POS is active, orders only against a paid payment request (ap_OdemeIstekKaydet) for
--    exactly these lines (product, quantity, extra discount, special price) whose amount
--    covers the order's grand total as computed here; the request is then bound to the
--    order (tb_odeme_istek.siparis_no) and pays for no other;
--  * at most 10 orders a minute per customer.
-- Two calls for the same customer run one after the other (af_kilitle, a lock the database
-- owns); the second finds the lines already ordered, creates nothing and says which order
-- took them.
create or replace function sirket.ap_sipariskaydetdepo(
    carikod text, plasiyermi text, plasiyerkodu text, terminalno integer, tumu boolean,
    siparisnot text, sevktipi text, sevkfirma text, nakliye boolean, subekodu text, depokodu integer,
    inout mesaj text, gonderenid text, out siparis_no integer)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp set jit = off set lock_timeout = '10s'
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
  v_kalem   jsonb;
  v_brut    numeric := 0;
  v_isk     numeric := 0;
  v_net     numeric := 0;
  v_kdv     numeric := 0;
  v_adet    integer;
  v_fiyatsiz text;
  v_pasif   text;
  v_sonraki integer;
  v_yazan   text;
  v_sipno   integer;
  v_odeme   integer;
  v_nakliye boolean := coalesce(nakliye, false);
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(plasiyermi, 5, 'Plasiyer mi');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  perform sirket.af_metin_siniri(siparisnot, 280, 'Sipariş notu');
  perform sirket.af_metin_siniri(sevktipi, 10, 'Bakiye takibi');
  perform sirket.af_metin_siniri(sevkfirma, 100, 'Sevk şekli');
  perform sirket.af_metin_siniri(subekodu, 20, 'Şube kodu');
  perform sirket.af_metin_siniri(mesaj, 1000, 'Mesaj');
  perform sirket.af_metin_siniri(gonderenid, 50, 'Gönderen');
  perform sirket.af_cari_erisim_gerekli(carikod);
  select * into o from sirket.af_oturum();
  v_yazan := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
  -- One order at a time per customer: a repeated call waits for the first and then sees
  -- what it left.
  perform sirket.af_kilitle('siparis:' || carikod);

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
  if (select count(*) from sirket.tb_siparis x
      where x.cari_kodu = carikod and x.tarih > localtimestamp - interval '1 minute') >= 10 then
    raise exception 'Bu müşteri için çok sık sipariş gönderiliyor; bir dakika sonra tekrar deneyiniz.'
      using errcode = '54000';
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

  -- Quantities (lines written before the limits were checked included), and no withdrawn
  -- product for a customer user.
  perform sirket.af_miktar_denetle(s.miktar, p.birim, s.stok_kodu)
  from sirket.tb_sepet s join sirket.tb_stoksabit p on p.stok_kodu = s.stok_kodu
  where s.inckeyno = any (v_anahtar);
  if o.kullanici_tipi = 0 then
    select string_agg(s.stok_kodu, ', ' order by s.inckeyno) into v_pasif
    from sirket.tb_sepet s join sirket.tb_stoksabit p on p.stok_kodu = s.stok_kodu
    where s.inckeyno = any (v_anahtar) and not p.aktif;
    if v_pasif is not null then
      raise exception 'Satıştan kaldırılmış ürün sipariş edilemez: %', v_pasif using errcode = 'P0001';
    end if;
  end if;

  -- The lines priced once, kept as one value for the checks and the writes below (no
  -- temporary table: its name would be the client's to take first).
  select jsonb_agg(jsonb_build_object(
           'sira', f.sira, 'stok_kodu', s.stok_kodu, 'miktar', s.miktar, 'sp_not', s.sp_not,
           'kayit_id', s.kayit_id, 'terminal_no', s.terminal_no, 'kdv_orani', f.kdv_orani,
           'doviz_tipi', f.doviz_tipi, 'liste_fiat', f.liste_fiat, 'netmaliyet', f.netmaliyet,
           'i1', i[1], 'i2', i[2], 'i3', i[3], 'i4', i[4], 'i5', i[5], 'i6', i[6]) order by f.sira),
         coalesce(sum(f.brut_tutar), 0), coalesce(sum(f.iskonto_tutar), 0), coalesce(sum(f.net_tutar), 0),
         coalesce(sum(f.kdv_tutar), 0), count(*),
         string_agg(s.stok_kodu, ', ' order by f.sira) filter (where f.liste_fiat = 0)
  into v_kalem, v_brut, v_isk, v_net, v_kdv, v_adet, v_fiyatsiz
  from (select array_agg(s.stok_kodu order by s.inckeyno) as kodlar,
               array_agg(s.miktar order by s.inckeyno) as miktarlar,
               array_agg(s.ozelfiyat order by s.inckeyno) as ozeller,
               array_agg(s.cep_isk order by s.inckeyno) as cepler
        from sirket.tb_sepet s where s.inckeyno = any (v_anahtar)) g
  cross join lateral sirket.af_fiyat_toplu(carikod, g.kodlar, g.miktarlar, g.ozeller, g.cepler) f
  join sirket.tb_sepet s on s.inckeyno = v_anahtar[f.sira]
  cross join lateral (select sirket.af_siparis_iskontolari(f.liste_fiat, f.netmaliyet,
                        array[f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7], s.cep_isk) as i) x;

  if v_adet <> cardinality(v_anahtar) then
    raise exception 'Sepetteki bazı ürünler fiyatlandırılamadı.' using errcode = 'P0001';
  end if;
  if v_fiyatsiz is not null then
    raise exception 'Fiyatı Sıfır olan ürün sipariş geçilemez: %', v_fiyatsiz using errcode = 'P0001';
  end if;

  if o.kullanici_tipi = 0 and coalesce(a.is_siparislimit, false) and v_net + v_kdv < a.siparis_limittutar then
    raise exception '%', coalesce(nullif(a.siparis_limitmesaj, ''),
                                  'Sipariş tutarı en az ' || to_char(a.siparis_limittutar, 'FM999G999G990D00') || ' olmalı.')
      using errcode = 'P0001';
  end if;
  if c.is_kargolimit and v_net + v_kdv < a.kargo_limittutar then
    v_nakliye := true;
  end if;

  -- Payment first: a paid request for exactly these lines, covering the total computed here.
  if o.kullanici_tipi = 0 and c.pesin_odeme and coalesce(a.sanalpos_isactive, false) then
    select r.odeme_no into v_odeme
    from sirket.tb_odeme_istek r
    where r.cari_kodu = carikod and r.durum = 'O' and r.siparis_no is null and r.tutar >= v_net + v_kdv
      and exists (select 1 from sirket.tb_odeme_istek_satir x where x.odeme_no = r.odeme_no)
      and not exists (
        (select x.stok_kodu, x.miktar, x.cep_isk, x.ozelfiyat from sirket.tb_odeme_istek_satir x
         where x.odeme_no = r.odeme_no
         except
         select s.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat from sirket.tb_sepet s where s.inckeyno = any (v_anahtar))
        union all
        (select s.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat from sirket.tb_sepet s where s.inckeyno = any (v_anahtar)
         except
         select x.stok_kodu, x.miktar, x.cep_isk, x.ozelfiyat from sirket.tb_odeme_istek_satir x
         where x.odeme_no = r.odeme_no))
    order by r.odeme_no
    limit 1
    for update of r;
    if v_odeme is null then
      raise exception 'Peşin ödemeli müşteri: sipariş, sepetteki işaretli ürünlerin Sanal POS''ta ödenmesinden sonra kaydedilir; bu ürünler ve miktarlar için yapılmış bir ödeme bulunamadı.'
        using errcode = 'P0001';
    end if;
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
         case when array[k.i1, k.i2, k.i3, k.i4, k.i5, k.i6] = array[0, 0, 0, 0, 0, 0]::numeric[]
              then k.netmaliyet else k.liste_fiat end, k.kdv_orani,
         k.i1, k.i2, k.i3, k.i4, k.i5, k.i6, k.liste_fiat, k.doviz_tipi, carikod, coalesce(c.kosul_kodu, ''),
         k.kayit_id, coalesce(v_yazan, ''), k.terminal_no, k.sp_not
  from jsonb_to_recordset(v_kalem) as k(sira integer, stok_kodu text, miktar numeric, sp_not text, kayit_id text,
                                        terminal_no integer, kdv_orani numeric, doviz_tipi integer,
                                        liste_fiat numeric, netmaliyet numeric, i1 numeric, i2 numeric,
                                        i3 numeric, i4 numeric, i5 numeric, i6 numeric)
  order by k.sira;

  if v_odeme is not null then
    update sirket.tb_odeme_istek set siparis_no = v_sipno where odeme_no = v_odeme;
  end if;
  -- The header is the sum of the lines as stored.
  perform sirket.af_siparis_toplam_yenile(v_sipno);

  delete from sirket.tb_sepet s where s.inckeyno = any (v_anahtar);

  siparis_no := v_sipno;
  mesaj := ' Sipariş No : ' || v_sipno;
end $$;

comment on function sirket.ap_sipariskaydetdepo(text, text, text, integer, boolean, text, text, text, boolean, text, integer, text, text) is 'Saves an order from the marked basket lines of a scope.';
grant execute on function sirket.ap_sipariskaydetdepo(text, text, text, integer, boolean, text, text, text, boolean, text, integer, text, text) to bayi_client;
