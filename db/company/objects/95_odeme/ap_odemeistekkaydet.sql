-- Payment before the order: customers the distributor serves only against payment in
-- advance pay the marked basket on the virtual POS first. The request records what is to be
-- paid (and, for an order, the basket lines it pays for); the payment site takes it from
-- there by its number.
--
-- Registers a payment request and answers its number (ODEMENO). With an amount (the order
-- flow) the request holds the marked basket lines of the scope, priced now by the one price
-- function, and the amount to pay is their grand total, whatever TUTAR says. Without an
-- amount (a direct payment on the POS page) the customer enters the amount on the payment
-- site. The writer is the session's user. NAKLIYE arrives as a boolean from the order flow
-- and as a number from the POS page, so it is taken as text. Limits: the texts' lengths (the
-- note 280 characters, codes 50), and at most 10 requests a minute per customer.
create or replace function sirket.ap_odemeistekkaydet(carikod text, plasiyermi text, plasiyerkodu text,
    terminalno integer, tumu boolean, siparisnot text, sevktipi text, sevkfirma text, gonderenid text,
    nakliye text, subekodu text, depokodu text, tutar double precision, out odemeno integer)
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
#variable_conflict use_column
declare
  o        record;
  v_toplam numeric := 0;
  v_adet   integer := 0;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(plasiyermi, 5, 'Plasiyer mi');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  perform sirket.af_metin_siniri(siparisnot, 280, 'Sipariş notu');
  perform sirket.af_metin_siniri(sevktipi, 50, 'Sevk tipi');
  perform sirket.af_metin_siniri(sevkfirma, 100, 'Sevk şekli');
  perform sirket.af_metin_siniri(gonderenid, 50, 'Gönderen');
  perform sirket.af_metin_siniri(nakliye, 20, 'Nakliye');
  perform sirket.af_metin_siniri(subekodu, 20, 'Şube kodu');
  perform sirket.af_metin_siniri(depokodu, 20, 'Depo kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  select * into o from sirket.af_oturum();
  if (select count(*) from sirket.tb_odeme_istek r
      where r.cari_kodu = carikod and r.tarih > localtimestamp - interval '1 minute') >= 10 then
    raise exception 'Bu müşteri için çok sık ödeme isteği kaydediliyor; bir dakika sonra tekrar deneyiniz.'
      using errcode = '54000';
  end if;

  insert into sirket.tb_odeme_istek (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, siparis_not,
      sevktipi, sevkfirma, gonderen_id, nakliye, sube_kodu, depo_kodu)
  values (carikod, case when o.kullanici_tipi = 0 then 'H' else 'E' end,
      case when o.kullanici_tipi = 0 then '' else coalesce(o.plasiyer_kodu, '') end,
      coalesce(o.terminal_no, 0), coalesce(tumu, false), coalesce(siparisnot, ''), coalesce(sevktipi, ''),
      coalesce(sevkfirma, ''), case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end,
      sirket.af_evet(nakliye), coalesce(subekodu, ''), coalesce(depokodu, ''))
  returning tb_odeme_istek.odeme_no into odemeno;

  if coalesce(ap_odemeistekkaydet.tutar > 0 and ap_odemeistekkaydet.tutar <= 1e15, false) then
    insert into sirket.tb_odeme_istek_satir (odeme_no, sira, stok_kodu, miktar, cep_isk, ozelfiyat, sp_not,
        kayit_id, netfiyat, net_tutar, kdv_tutar)
    select odemeno, f.sira, f.stok_kodu, s.miktar, s.cep_isk, s.ozelfiyat, s.sp_not, s.kayit_id,
           f.netmaliyet, f.net_tutar, f.kdv_tutar
    from (select array_agg(s.inckeyno order by s.inckeyno) as anahtar,
                 array_agg(s.stok_kodu order by s.inckeyno) as kodlar, array_agg(s.miktar order by s.inckeyno) as miktarlar,
                 array_agg(s.ozelfiyat order by s.inckeyno) as ozeller, array_agg(s.cep_isk order by s.inckeyno) as cepler
          from sirket.tb_sepet s
          where s.cari_kodu = carikod and s.sp_onay = 1
            and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no,
                                       ap_odemeistekkaydet.plasiyermi, plasiyerkodu, terminalno, tumu)) g
    cross join lateral sirket.af_fiyat_toplu(carikod, g.kodlar, g.miktarlar, g.ozeller, g.cepler) f
    join sirket.tb_sepet s on s.inckeyno = g.anahtar[f.sira];
    get diagnostics v_adet = row_count;
    if v_adet = 0 then
      raise exception 'Sipariş geçmek için en az bir tane stok işaretlemelisiniz...' using errcode = 'P0001';
    end if;
    select sum(x.net_tutar + x.kdv_tutar) into v_toplam from sirket.tb_odeme_istek_satir x where x.odeme_no = odemeno;
    update sirket.tb_odeme_istek set tutar = v_toplam where tb_odeme_istek.odeme_no = odemeno;
  end if;
end $$;

comment on function sirket.ap_odemeistekkaydet(text, text, text, integer, boolean, text, text, text, text, text, text, text, double precision) is 'Registers a payment request and answers its number.';
grant execute on function sirket.ap_odemeistekkaydet(text, text, text, integer, boolean, text, text, text, text, text, text, text, double precision) to bayi_client;
