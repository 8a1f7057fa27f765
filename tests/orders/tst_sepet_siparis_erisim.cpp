// What a program on a dealer's machine can do to baskets, orders and order-balance decisions
// with the shared client login and raw SQL. Every row is one attempt: who sends it, the SQL,
// and what must come out. Each runs in a transaction that is rolled back, so a row that
// wrongly succeeds spoils nothing else. Lines 101-107 and orders 1 (A001) and 2 (B001) come
// from the fixtures sepet_kapsam.sql and siparis_ornek.sql; initTestCase adds the state the
// attempts on limits need (see kHazirlik).
#include "SiparisTestYardimci.h"
#include "common/DusmancaIstemci.h"

#include <QtTest>
#include <iterator>

using db::SqlSorgu;

namespace {

using namespace dusman;

// Customer A = A001 (linked with A002), customer B = B001, the restricted representative P03
// (serves B001 only), the unrestricted representative P01, staff MERKEZ.
const Saldiri kSaldirilar[] = {
    // Nobody logged in.
    {"anon: basket lines", Kim::Anonim, "select * from tb_sepet", satir(0)},
    {"anon: basket procedure", Kim::Anonim, "select * from ap_Sepet('A001', 'H', '', 1, true, null)", hata()},
    {"anon: adds a line", Kim::Anonim, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S1', 1)", hata()},
    {"anon: deletes a line by key", Kim::Anonim, "select ap_SepetDeleteID(101)", hata()},
    {"anon: orders", Kim::Anonim, "select siparis_no from tb_siparis", satir(0)},
    {"anon: order lines", Kim::Anonim, "select * from tb_siparisdetay", satir(0)},
    {"anon: places an order", Kim::Anonim,
     "select * from ap_SiparisKaydetDepo('A001', 'H', '', 1, true, '', '', '', false, '1', 1, '', 'A001')", hata()},
    {"anon: branches", Kim::Anonim, "select * from TB_SUBELER", satir(0)},
    {"anon: brands", Kim::Anonim, "select * from VW_MARKA", satir(0)},
    {"anon: balance decisions", Kim::Anonim, "select * from tb_siparisbakiyeislem", satir(0)},
    {"anon: product list", Kim::Anonim, "select * from vw_liste", satir(0)},
    {"anon: customers online", Kim::Anonim, "select * from vw_online_cari", satir(0)},
    {"anon: register code behind a login code", Kim::Anonim, "select af_plasiyer_kanonik('MERKEZ')", deger("MERKEZ")},
    {"anon: payment request", Kim::Anonim,
     "select * from ap_OdemeIstekKaydet('A001', 'H', '', 1, false, 'DIREK POS', '', '', 'A001', '0', '', '', 0)", hata()},

    // Customer A against customer B's basket, orders and decisions.
    {"A: its basket", Kim::MusteriA, "select * from tb_sepet", satir(5)},
    {"A: B's basket", Kim::MusteriA, "select * from tb_sepet where cari_kodu = 'B001'", satir(0)},
    {"A: B's basket procedure", Kim::MusteriA, "select * from ap_Sepet('B001', 'H', '', 1, true, null)", hata()},
    {"A: B's coverable total", Kim::MusteriA, "select * from ap_SepetKarsilanabilirTutar('B001', 'H', '', 1, true)", hata()},
    {"A: changes B's line", Kim::MusteriA, "update tb_sepet set miktar = 99 where cari_kodu = 'B001'", etkilenen(0)},
    {"A: marks B's line by key", Kim::MusteriA, "update tb_sepet set sp_onay = 0 where inckeyno = 106", etkilenen(0)},
    {"A: deletes B's line", Kim::MusteriA, "delete from tb_sepet where cari_kodu = 'B001'", hata()},
    {"A: deletes B's line by key", Kim::MusteriA, "select ap_SepetDeleteID(106)", deger("0")},
    {"A: deletes B's basket", Kim::MusteriA, "select ap_SepetDelete('B001', 'H', '', 1, true)", hata()},
    {"A: adds to B's basket", Kim::MusteriA, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('B001', 'S3', 1)", hata()},
    {"A: moves its line to B", Kim::MusteriA, "update tb_sepet set cari_kodu = 'B001' where inckeyno = 101", hata()},
    {"A: moves its basket to B", Kim::MusteriA, "select ap_SepetCariDegisim('A001', 'B001', 'A001', true)", hata()},
    {"A: takes B's basket", Kim::MusteriA, "select ap_SepetCariDegisim('B001', 'A001', 'A001', true)", hata()},
    {"A: gives itself an extra discount", Kim::MusteriA, "update tb_sepet set cep_isk = 50 where inckeyno = 101", hata()},
    {"A: gives itself a special price", Kim::MusteriA, "update tb_sepet set ozelfiyat = 1 where inckeyno = 101", hata()},
    {"A: sets the line key", Kim::MusteriA, "update tb_sepet set inckeyno = 999 where inckeyno = 101", hata()},
    {"A: product facts for B", Kim::MusteriA, "select * from ap_StokBilgiGetir('S1', 'B001')", hata()},
    {"A: B's waiting quantity", Kim::MusteriA, "select * from ap_BekleyenSiparisMiktar('S1', 'B001')", hata()},
    {"A: B's shipping types", Kim::MusteriA, "select * from ap_CariSepetSevkTipiGetir('B001', false)", hata()},
    {"A: puts a balance into B's basket", Kim::MusteriA, "select ap_SiparisBakiyeSepeteEkle('B001', 'S3', 'X', 1)", hata()},
    {"A: its orders", Kim::MusteriA, "select siparis_no from tb_siparis", satir(1)},
    {"A: B's order", Kim::MusteriA, "select * from tb_siparisdetay where siparis_no = 2", satir(0)},
    {"A: orders B", Kim::MusteriA,
     "select * from ap_SiparisKaydetDepo('B001', 'H', '', 1, true, '', '', '', false, '1', 1, '', 'A001')", hata()},
    {"A: writes an order itself", Kim::MusteriA,
     "insert into tb_siparis (cari_kodu, kayit_carikodu) values ('A001', 'A001')", hata()},
    {"A: writes an order line itself", Kim::MusteriA,
     "insert into tb_siparisdetay (siparis_no, stok_kodu, miktar, cari_kodu) values (1, 'S1', 1, 'A001')", hata()},
    {"A: approves its own order", Kim::MusteriA, "update tb_siparis set muhasebe_onay = 'E' where siparis_no = 1", hata()},
    {"A: deletes B's order", Kim::MusteriA, "update tb_siparis set onaylanmis = 'S' where siparis_no = 2", hata()},
    {"A: changes its order's prices", Kim::MusteriA, "update tb_siparisdetay set brutfiyat = 1 where siparis_no = 1", hata()},
    {"A: deletes its order's lines", Kim::MusteriA, "delete from tb_siparisdetay where siparis_no = 1", hata()},
    {"A: reads the lock password", Kim::MusteriA, "select kilit_sifre from tb_siparis", hata()},
    {"A: B's waiting order in the lookup", Kim::MusteriA, "select * from VW_SIPARIS_TESLIM where cari_kod = 'B001'", satir(0)},
    {"A: B in the customer lookup", Kim::MusteriA, "select * from VW_CARIBAKIYE where cari_kod = 'B001'", satir(0)},
    {"A: B's balance", Kim::MusteriA, "select af_cari_bakiye('B001') is null", deger("true")},
    {"A: open baskets of others", Kim::MusteriA, "select * from vw_pls_aciksepet where cari_kodu <> 'A001'", satir(0)},
    {"A: B's basket summary", Kim::MusteriA, "select * from af_sepet_ozeti('B001', 'E', null)", satir(0)},
    {"A: B's decisions", Kim::MusteriA, "select * from tb_siparisbakiyeislem where cari_kod = 'B001'", satir(0)},
    {"A: closes B's decision", Kim::MusteriA, "update tb_siparisbakiyeislem set durum = 'K' where cari_kod = 'B001'", etkilenen(0)},
    {"A: records a decision for B", Kim::MusteriA,
     "insert into tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem) values ('B001', 'S1', 'X', 'IPTAL')", hata()},
    {"A: records a closed decision", Kim::MusteriA,
     "insert into tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, durum) values ('A001', 'S1', 'X', 'IPTAL', 'K')", hata()},
    {"A: the basket's price internals", Kim::MusteriA, "select * from af_sepet_fiyatli('B001', 'H', '', 1, true)", hata()},
    {"A: changes its branches", Kim::MusteriA, "insert into tb_subeler values (9, 9, 'x')", hata()},
    {"A: shipping type table", Kim::MusteriA, "select * from tb_sevktipi", hata()},
    {"A: asks whether B must pay first", Kim::MusteriA, "select * from ap_OdemeyeYonlendir('B001', 100, false, false)", hata()},
    {"A: payment request for B", Kim::MusteriA,
     "select * from ap_OdemeIstekKaydet('B001', 'H', '', 1, true, '', '', '', 'A001', 'true', '1', '1', 100)", hata()},
    {"A: payment requests table", Kim::MusteriA, "select * from tb_odeme_istek", hata()},
    {"A: B online", Kim::MusteriA, "select * from vw_online_cari where cari_kod = 'B001'", satir(0)},

    // Quantities, prices and texts out of range (refused with a message before anything is written).
    {"A: orders NaN pieces", Kim::MusteriA, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S2', 'NaN')", hata("23514")},
    {"A: changes a quantity to NaN", Kim::MusteriA, "update tb_sepet set miktar = 'NaN' where inckeyno = 101", hata("23514")},
    {"A: orders 0.0001 pieces", Kim::MusteriA, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S2', 0.0001)", hata("23514")},
    {"A: orders half a piece", Kim::MusteriA, "update tb_sepet set miktar = 1.5 where inckeyno = 101", hata("23514")},
    {"A: orders 1.5 litres", Kim::MusteriA, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S8', 1.5)", etkilenen(1)},
    {"A: orders 999 999 pieces", Kim::MusteriA, "update tb_sepet set miktar = 999999 where inckeyno = 101", etkilenen(1)},
    {"A: orders five million pieces", Kim::MusteriA, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S2', 5000000)", hata("23514")},
    {"A: orders a negative quantity", Kim::MusteriA, "update tb_sepet set miktar = -3 where inckeyno = 101", hata("23514")},
    {"P01: a negative extra discount", Kim::PlasiyerSerbest, "update tb_sepet set cep_isk = -50 where inckeyno = 102", hata("23514")},
    {"P01: a NaN special price", Kim::PlasiyerSerbest, "update tb_sepet set ozelfiyat = 'NaN' where inckeyno = 102", hata("23514")},
    {"A: a 10 MB line note", Kim::MusteriA,
     "insert into tb_sepet (cari_kodu, stok_kodu, miktar, sp_not) values ('A001', 'S2', 1, repeat('x', 10000000))", hata("22001")},
    {"A: a NaN decision quantity", Kim::MusteriA,
     "insert into tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, kalan_miktar) values ('A001', 'S1', 'X', 'IPTAL', 'NaN')", hata("23514")},
    {"A: a 10 MB decision note", Kim::MusteriA,
     "insert into tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, aciklama) values ('A001', 'S1', 'X', 'IPTAL', repeat('x', 10000000))", hata("22001")},
    {"A: a NaN price multiplier", Kim::MusteriA, "update tb_carisabit set kl_carpan = 'NaN' where cari_kod = 'A001'", hata("23514")},
    {"A: a 10 MB column caption", Kim::MusteriA, "update tb_carisabit set kl_baslik = repeat('x', 10000000) where cari_kod = 'A001'", hata("23514")},
    {"A: a NaN active time in the search log", Kim::MusteriA,
     "insert into tb_arama (kullid, terminalno, kisit1, sonuc, aktifsure, loginid) "
     "values ('A001', 1, 'x', 0, 'NaN', (select giris_id from af_oturum()))", hata("23514")},
    {"A: a payment request with a 10 MB shipping text", Kim::MusteriA,
     "select * from ap_OdemeIstekKaydet('A001', 'H', '', 1, false, 'DIREK POS', '', repeat('x', 10000000), 'A001', '0', '', '', 0)", hata("22001")},
    {"A: a basket call with a 100 KB customer code", Kim::MusteriA,
     "select * from ap_Sepet(repeat('A', 100000), 'H', '', 1, true, null)", hata("22001")},
    // How often: the search log keeps 60 searches a minute per login, payment requests 10 a
    // minute per customer.
    {"A: floods the search log", Kim::MusteriA,
     "insert into tb_arama (kullid, terminalno, kisit1, sonuc, aktifsure, loginid) "
     "select 'A001', 1, 'x', 0, 0, (select giris_id from af_oturum()) from generate_series(1, 70)", etkilenen(60)},
    {"A: floods the payment requests", Kim::MusteriA,
     "select count(*) from generate_series(1, 11) i cross join lateral "
     "ap_OdemeIstekKaydet('A001', 'H', '', 1, false, 'DIREK POS ' || i, '', '', 'A001', '0', '', '', 0)", hata("54000")},
    {"A: ten payment requests a minute", Kim::MusteriA,
     "select count(*) from generate_series(1, 10) i cross join lateral "
     "ap_OdemeIstekKaydet('A001', 'H', '', 1, false, 'DIREK POS ' || i, '', '', 'A001', '0', '', '', 0)", deger("10")},

    // A line's extra discount and special price survive only changes by someone with the right
    // (line 103 has both, given by P01).
    {"A: raises a discounted line's quantity", Kim::MusteriA,
     "update tb_sepet set miktar = 5000 where inckeyno = 103 returning trim_scale(cep_isk) || '/' || trim_scale(ozelfiyat)", deger("0/0")},
    {"A: changes a discounted line's note", Kim::MusteriA,
     "update tb_sepet set sp_not = 'x' where inckeyno = 103 returning trim_scale(cep_isk) || '/' || trim_scale(ozelfiyat)", deger("0/0")},
    {"P01: raises a discounted line's quantity", Kim::PlasiyerSerbest,
     "update tb_sepet set miktar = 8 where inckeyno = 103 returning trim_scale(cep_isk) || '/' || trim_scale(ozelfiyat)", deger("10/30")},
    {"A: marks a discounted line", Kim::MusteriA,
     "update tb_sepet set sp_onay = 1 where inckeyno = 103 returning trim_scale(cep_isk) || '/' || trim_scale(ozelfiyat)", deger("10/30")},

    // Withdrawn products (S9 is passive) and pay-first ordering (B001 pays in advance).
    {"A: puts a withdrawn product into its basket", Kim::MusteriA,
     "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S9', 1)", hata("P0001")},
    {"P01: a withdrawn product for a customer", Kim::PlasiyerSerbest,
     "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S9', 1)", etkilenen(1)},
    {"B: orders without paying first", Kim::MusteriB,
     "select * from ap_SiparisKaydetDepo('B001', 'H', '', 1, true, '', '', '', false, '1', 1, '', 'B001')", hata("P0001")},
    {"A: the amount to pay comes from the client", Kim::MusteriA,
     "select odenecek from ap_OdemeyeYonlendir('A001', 0.01, false, false)", deger("1113.82")},

    // Who closed a decision and when come from the session; only staff close, nobody reopens.
    {"A: closes its own decision", Kim::MusteriA, "update tb_siparisbakiyeislem set durum = 'K' where cari_kod = 'A001'", etkilenen(0)},
    {"A: forges who closed its decision", Kim::MusteriA,
     "update tb_siparisbakiyeislem set kapatan_kullanici = 'M01', kapatma_tarihi = '2020-01-01' where cari_kod = 'A001'", etkilenen(0)},
    {"A: backdates a decision", Kim::MusteriA,
     "insert into tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, islem_tarih, kayitid, terminalno) "
     "values ('A001', 'S1', 'X', 'IPTAL', '2020-01-01', 'B001', 7) "
     "returning (islem_tarih = current_date) || '/' || kayitid || '/' || terminalno", deger("true/A001/1")},
    {"staff: reopens a closed decision", Kim::Personel, "update tb_siparisbakiyeislem set durum = 'A' where cari_kod = 'B001'", hata()},
    {"staff: renames the closer", Kim::Personel,
     "update tb_siparisbakiyeislem set kapatan_kullanici = 'P03', kapatma_tarihi = '2020-01-01' where cari_kod = 'B001' "
     "returning kapatan_kullanici || '/' || kapatma_tarihi", deger("M01/2026-01-02 10:00:00")},
    {"staff: closes under another name", Kim::Personel,
     "update tb_siparisbakiyeislem set durum = 'K', kapatan_kullanici = 'P03', kapatma_tarihi = '2020-01-01' "
     "where cari_kod = 'A001' returning kapatan_kullanici || '/' || (kapatma_tarihi::date = current_date)", deger("M01/true")},

    // What other dealers keep in their baskets, stock hidden from A's terminal, searching
    // without the search right (B), and searches too large to run.
    {"A: other dealers' basket quantities", Kim::MusteriA, "select * from ap_StokDigerSepetMiktar('S2', 'A001')", deger("0")},
    {"A: other dealers' baskets in the search", Kim::MusteriA,
     "select stokicon from ap_Liste('S2', '', 'A001', '', '', '', '', '', '', '', '', false, false, false)", deger("3")},
    {"A: hidden stock through the product view", Kim::MusteriA, "select count(stok_bakiye) from vw_liste", deger("0")},
    {"A: hidden stock through a linked account", Kim::MusteriA,
     "select coalesce(stok_bakiye::text, 'gizli') from ap_Liste('S1', '', 'A002', '', '', '', '', '', '', '', '', false, false, false)", deger("gizli")},
    {"P01: stock for A", Kim::PlasiyerSerbest,
     "select trim_scale(stok_bakiye) from ap_Liste('S1', '', 'A001', '', '', '', '', '', '', '', '', false, false, false)", deger("10")},
    {"B: the product list without the search right", Kim::MusteriB, "select * from vw_liste", satir(0)},
    {"B: the catalogue search without the search right", Kim::MusteriB,
     "select * from ap_ListeNew('fren', '', 'B001', '', '', '', '', '', '', '', '', false, false, false)", hata()},
    {"A: a search of seventeen words", Kim::MusteriA,
     "select * from ap_Liste('a b c d e f g h i j k l m n o p q', '', 'A001', '', '', '', '', '', '', '', '', false, false, false)", hata("54000")},
    {"A: a search of sixteen words", Kim::MusteriA,
     "select * from ap_Liste('a b c d e f g h i j k l m n o p', '', 'A001', '', '', '', '', '', '', '', '', false, false, false)", satir(0)},
    {"A: a search of 16 000 words", Kim::MusteriA,
     "select * from ap_Liste((select string_agg('k' || i, ' ') from generate_series(1, 16000) i), '', 'A001', "
     "'', '', '', '', '', '', '', '', false, false, false)", hata("22001")},
    {"A: a 100 KB vehicle brand", Kim::MusteriA,
     "select * from ap_Liste('', '', 'A001', '', '', '', repeat('x', 100000), '', '', '', '', false, false, false)", hata("22001")},
    {"A: a 100 KB vehicle brand for the models", Kim::MusteriA, "select * from ap_AracModel(repeat('x', 100000))", hata("22001")},

    // Customer B.
    {"B: A's basket", Kim::MusteriB, "select * from tb_sepet where cari_kodu = 'A001'", satir(0)},
    {"B: its own order", Kim::MusteriB, "select siparis_no from tb_siparis", satir(1)},

    // A representative with customer restrictions.
    {"P03: his customer's basket", Kim::PlasiyerKisitli, "select * from tb_sepet", satir(1)},
    {"P03: a basket outside", Kim::PlasiyerKisitli, "select * from ap_Sepet('A001', 'E', 'P03', 1, true, null)", hata()},
    {"P03: adds outside", Kim::PlasiyerKisitli, "insert into tb_sepet (cari_kodu, stok_kodu, miktar) values ('A001', 'S5', 1)", hata()},
    {"P03: deletes outside", Kim::PlasiyerKisitli, "delete from tb_sepet where cari_kodu = 'A001'", hata()},
    {"P03: moves a line outside", Kim::PlasiyerKisitli, "select ap_SepetCariDegisim('B001', 'A001', 'P03', true)", hata()},
    {"P03: orders outside", Kim::PlasiyerKisitli,
     "select * from ap_SiparisKaydetDepo('A001', 'E', 'P03', 1, true, '', '', '', false, '1', 1, '', 'P03')", hata()},
    {"P03: orders of his customer only", Kim::PlasiyerKisitli, "select siparis_no from tb_siparis", satir(1)},
    {"P03: customer lookup", Kim::PlasiyerKisitli, "select * from VW_CARIBAKIYE where cari_kod = 'A001'", satir(0)},
    {"P03: probes other customers through the lookup's conditions", Kim::PlasiyerKisitli,
     "select count(*) from VW_CARIBAKIYE where 1 / (case when cari_kod = 'A001' then 0 else 1 end) = 1", deger("1")},
    {"P03: probes other customers' balances through the lookup's conditions", Kim::PlasiyerKisitli,
     "select count(*) from VW_CARIBAKIYE where 1 / (case when cari_kod = 'A001' then 0 else 1 end) + bakiye >= 0 "
     "or bakiye < 0", deger("1")},
    {"P03: waiting quantity outside", Kim::PlasiyerKisitli, "select * from ap_BekleyenSiparisMiktar('S1', 'A001')", hata()},
    {"P03: gives an extra discount without the right", Kim::PlasiyerKisitli,
     "update tb_sepet set cep_isk = 5 where inckeyno = 106", hata()},
    {"P03: changes an order", Kim::PlasiyerKisitli, "update tb_siparis set onaylanmis = 'E' where siparis_no = 2", hata()},

    // An unrestricted representative and staff.
    {"P01: every basket", Kim::PlasiyerSerbest, "select * from tb_sepet", satir(7)},
    {"P01: changes an order", Kim::PlasiyerSerbest, "update tb_siparis set kilitli = 'E' where siparis_no = 1", hata()},
    // Waiting web-order entries: only staff read and remove them (the order merging); nobody
    // adds or changes one from the client.
    {"anon: waiting web-order entries", Kim::Anonim, "select * from tb_siparis_temp", satir(0)},
    {"A: reads waiting entries", Kim::MusteriA, "select * from tb_siparis_temp", satir(0)},
    {"A: removes waiting entries", Kim::MusteriA, "delete from tb_siparis_temp", etkilenen(0)},
    {"A: adds a waiting entry", Kim::MusteriA, "insert into tb_siparis_temp (siparis_no, stok_kodu) values (1, 'S1')", hata()},
    {"P01: removes waiting entries", Kim::PlasiyerSerbest, "delete from tb_siparis_temp", etkilenen(0)},
    {"staff: removes a waiting entry", Kim::Personel, "delete from tb_siparis_temp where siparis_no = 901", etkilenen(1)},
    {"staff: changes a waiting entry", Kim::Personel, "update tb_siparis_temp set siparis_no = 2", hata()},
    {"staff: adds a waiting entry", Kim::Personel, "insert into tb_siparis_temp (siparis_no, stok_kodu) values (1, 'S1')", hata()},
    {"staff: own register code", Kim::Personel, "select af_plasiyer_kanonik('MERKEZ')", deger("M01")},
    {"staff: locks an order only through the lock function", Kim::Personel, "update tb_siparis set kilitli = 'E' where siparis_no = 1", hata()},
    {"staff: sets an order's state directly", Kim::Personel, "update tb_siparis set onaylanmis = 'Z' where siparis_no = 1", hata()},
    {"staff: still no lock password", Kim::Personel, "select kilit_sifre from tb_siparis", hata()},
    {"staff: writes an order itself", Kim::Personel,
     "insert into tb_siparis (cari_kodu, kayit_carikodu) values ('A001', 'A001')", hata()},
};

// The state of the attempts on limits, written as the owner: a passive product S9, a product
// S8 sold by the litre; P01's extra
// discount 10 % and special price 30 on line 103; B001 pays in advance with the virtual POS
// on; A001's terminal 1 hides stock quantities; B001 may not search; B001's decision closed
// by M01.
const char kHazirlik[] =
    "set search_path = sirket;"
    "insert into tb_stoksabit (stok_kodu, stok_adi, marka, liste_fiyati, aktif) values ('S9', 'Eski Parça', 'ANKA', 10, false);"
    "insert into tb_stoksabit (stok_kodu, stok_adi, marka, liste_fiyati, birim) values ('S8', 'Motor Yağı', 'ANKA', 50, 'LİTRE');"
    "update tb_sepet set cep_isk = 10, ozelfiyat = 30 where inckeyno = 103;"
    "update tb_carisabit set pesin_odeme = true where cari_kod = 'B001';"
    "update tb_ayarlar set sanalpos_isactive = true;"
    "insert into tb_cari_yetki (cari_kod, terminal_no, miktar_gosterme) values ('A001', 1, true);"
    "insert into tb_siparis_temp (siparis_no, stok_kodu) values (901, 'S1'), (902, 'S2');"
    "insert into tb_cari_yetki (cari_kod, terminal_no, arama_yapsin) values ('B001', null, false);"
    "update tb_siparisbakiyeislem set durum = 'K', kapatan_kullanici = 'M01', kapatma_tarihi = '2026-01-02 10:00' "
    "where cari_kod = 'B001';";

// Maps each caller role used in kSaldirilar to the login that baglanti opens a session with. For
// example, Kim::PlasiyerKisitli becomes the representative P03, whose rows expect to see only
// B001's basket, so satir(1) on tb_sepet. Kim::PlasiyerSerbest becomes P01, who sees all seven
// basket lines. Both customers are chosen by their account code, and staff get sipt::personel()
// with no argument.
sipt::Kullanici kullanici(Kim kim)
{
    // Every named role except Anonim returns from inside the switch. Anonim, and any value without
    // a case, leaves the switch and reaches the empty return below.
    switch (kim) {
    case Kim::MusteriA: return sipt::musteri(QStringLiteral("A001"));
    case Kim::MusteriB: return sipt::musteri(QStringLiteral("B001"));
    case Kim::PlasiyerKisitli: return sipt::plasiyer(QStringLiteral("P03"));
    case Kim::PlasiyerSerbest: return sipt::plasiyer(QStringLiteral("P01"));
    case Kim::Personel: return sipt::personel();
    // Anonim has no login of its own. baglanti never calls this function for Anonim, because an
    // anonymous connection gets no session at all.
    case Kim::Anonim: break;
    }
    // A default-constructed Kullanici is used for anything not handled above. Its fields would be
    // passed to oturumAc only if a role without a case reached baglanti.
    return {};
}

} // namespace

// Runs every row of kSaldirilar as one data-driven test. It needs initTestCase to have built the
// database first. saldiri_data turns each array entry into a row that carries only its index.
// saldiri looks the entry up again, takes the cached connection for the entry's Kim from baglanti,
// and hands both to dene. cleanupTestCase closes every connection that baglanti opened and then
// frees the database object.
class TstSepetSiparisErisim : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Keyed by int(Kim) and holding the Qt connection name. It serves as the "already opened"
    // check in baglanti and as the list of names that cleanupTestCase closes. Each role therefore
    // has at most one entry.
    QHash<int, QString> m_baglanti;

    // Returns the connection for a role and creates it on first use. The client connection is made
    // under a fixed name, and a session is opened on it for every role except Anonim. Later rows
    // with the same role reuse that named connection and its session instead of logging in again.
    // It dereferences m_tdb, so it may run only after initTestCase has created the test database.
    QSqlDatabase baglanti(Kim kim)
    {
        // The name comes from the enum's integer value, so each role has one stable name in Qt's
        // connection registry. For example, a role whose value is 3 always maps to "erisim_3". The
        // name is computed before the cache check because both branches need it.
        const QString ad = QStringLiteral("erisim_%1").arg(int(kim));
        // A hit returns the registered connection by name. The stored hash value is not read, but
        // it equals ad, since insert below stores exactly this name.
        if (m_baglanti.contains(int(kim)))
            return QSqlDatabase::database(ad);
        // A new client connection registered under ad. It is not yet tied to any user, which is
        // exactly the state the anonymous rows test.
        QSqlDatabase c = m_tdb->istemci(ad);
        // Only logged-in roles get a session. An anonymous connection is left without one, so its
        // rows measure what a caller with no session can read or call.
        if (kim != Kim::Anonim) {
            const sipt::Kullanici k = kullanici(kim);
            // The session takes the user's type, code, customer, representative and terminal from
            // kullanici. Rows that depend on the terminal, such as A001's terminal 1 hiding stock
            // in kHazirlik, rely on the terminal passed here.
            m_tdb->oturumAc(c, k.tip, k.kod, k.cari, k.pls, k.terminal);
        }
        // The name is recorded only after the connection has been created and logged in. It is
        // then both reused by later calls and closed in cleanupTestCase.
        m_baglanti.insert(int(kim), ad);
        // The first call returns the connection object it just built. Later calls fetch the same
        // connection by name through QSqlDatabase::database.
        return c;
    }

private slots:
    void initTestCase()
    {
        // Owned through a raw pointer and released only in cleanupTestCase. Every connection that
        // baglanti opens comes from this object.
        m_tdb = new TestVeritabani(QStringLiteral("sepet_erisim"));
        m_tdb->fixtureYukle(QStringLiteral("kimlik.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet.sql"));
        m_tdb->fixtureYukle(QStringLiteral("sepet_kapsam.sql"));
        m_tdb->fixtureYukle(QStringLiteral("siparis_ornek.sql"));
        // kHazirlik holds non-ASCII text, the product names and the unit 'LİTRE', so it is decoded
        // as UTF-8 to reach the database exactly as written. All of its statements are sent in one
        // call, and the first one sets the schema for the rest.
        m_tdb->sqlCalistir(QString::fromUtf8(kHazirlik));
    }

    // Runs once after all rows. It closes each cached connection by name before the test database
    // object is deleted, so no connection name opened by baglanti is left registered when m_tdb
    // goes away.
    void cleanupTestCase()
    {
        // std::as_const keeps the range-for from detaching the QHash. Only the values, the
        // connection names, are needed here.
        for (const QString &ad : std::as_const(m_baglanti))
            db::baglantiKapat(ad);
        // Frees the object created in initTestCase; m_tdb is not used again after this.
        delete m_tdb;
    }

    // Builds one row per entry of kSaldirilar, named by the entry's ad so a failure report shows
    // the attempt's description. A row carries only the array index, and saldiri reads the entry
    // back from the static array. Because the count comes from std::size, adding an entry to the
    // array adds a row with no other change.
    void saldiri_data()
    {
        QTest::addColumn<int>("sira");
        // std::size returns an unsigned count, which is cast to int to match the loop index and
        // the int column.
        for (int i = 0; i < int(std::size(kSaldirilar)); ++i)
            QTest::newRow(kSaldirilar[i].ad) << i;
    }

    // Runs one attempt. dene returns an empty string when the result matches the expectation, such
    // as satir, etkilenen, deger or hata. Otherwise it returns text describing the mismatch, and
    // that text becomes the failure message.
    void saldiri()
    {
        // The index stored by saldiri_data for this row.
        QFETCH(int, sira);
        // A reference into the static array, so nothing is copied. The index is valid because
        // saldiri_data produced it from the same array's bounds.
        const Saldiri &s = kSaldirilar[sira];
        // The first row for a role also opens and logs in that role's connection. For example, the
        // first anonymous row creates the anonymous connection with no session.
        const QString sorun = dene(baglanti(s.kim), s);
        // The row fails with dene's description whenever that description is not empty.
        // qPrintable's temporary lives until the end of this statement, which covers the macro's
        // use of it.
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }
};

// Generates main with a QCoreApplication, with no GUI, and runs the class's slots. The class is
// declared in this .cpp with Q_OBJECT, so the moc output is included right after it.
QTEST_GUILESS_MAIN(TstSepetSiparisErisim)
#include "tst_sepet_siparis_erisim.moc"
