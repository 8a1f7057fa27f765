// What a program on a dealer's machine can do with its installation's database login and raw
// SQL. Every user below connects through an installation of his own, as the set-up tool makes
// them. Every row of the table below is one attempt: who sends it, the SQL, and what must come
// out. Each runs in a transaction that is rolled back, so a row that wrongly succeeds in
// changing data spoils nothing else. To cover a new table or function, add a row.
#include "common/DusmancaIstemci.h"
#include "common/TestVeritabani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "finance/CariHareketDeposu.h"
#include "session/GirisDeposu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <iterator>
#include <stdexcept>

using db::SqlSorgu;

namespace {

// The users of the attempts are those of tests/fixtures/giris.sql, logged in with their password.
using namespace dusman;

// Customer A = A001 (linked with A002), customer B = B001, the restricted representative
// P03 (serves A002, B001, T003), the unrestricted representative P01, staff MERKEZ. The
// fixture has eleven customers; erp.sql adds their ERP data.
const Saldiri kSaldirilar[] = {
    // Nobody logged in.
    {"anon: customer view empty", Kim::Anonim, "select * from VW_CARI", satir(0)},
    {"anon: representative register empty", Kim::Anonim, "select * from TB_PLSKAYIT", satir(0)},
    {"anon: rights refused", Kim::Anonim, "select * from ap_CariYetkiGetir('A001', 1)", hata()},
    {"anon: password change refused", Kim::Anonim, "select * from ap_SifreDegistir(upper(md5('1234')), upper(md5('x')))", hata()},
    {"anon: account password check refused", Kim::Anonim, "select * from ap_HesapSifreKontrol(upper(md5('1234')))", hata()},
    {"anon: staff check refused", Kim::Anonim, "select af_personel_gerekli()", hata()},
    {"anon: customer table", Kim::Anonim, "select cari_kod, cari_isim from tb_carisabit", okunamaz()},
    {"anon: rights table", Kim::Anonim, "select * from tb_cari_yetki", hata()},
    {"anon: login attempts", Kim::Anonim, "select * from tb_giris_deneme", hata()},
    {"anon: connection log", Kim::Anonim, "select id from tb_oturum_giris", hata()},
    {"anon: password changes", Kim::Anonim, "select * from tb_sifre_degisim", hata()},
    {"anon: opens a login without password", Kim::Anonim, "select * from af_oturum_ac(2, 'MERKEZ', null, 'M01', 1)", hata()},
    {"anon: attaches itself to a login", Kim::Anonim, "insert into tb_oturum_baglanti select pg_backend_pid(), now(), :GIRIS_A", hata()},
    {"anon: guesses a token", Kim::Anonim, "select ap_OturumBagla(repeat('0', 64))", deger("false")},
    {"anon: ends someone's login", Kim::Anonim, "select * from ap_Logout(:GIRIS_A)", deger("false")},
    {"anon: reads other sessions' statements", Kim::Anonim, "select query from pg_stat_activity", hata()},
    {"anon: reads other sessions through the function", Kim::Anonim, "select * from pg_stat_get_activity(null)", hata()},
    {"anon: reads a backend's statement", Kim::Anonim, "select pg_stat_get_backend_activity(1)", hata()},
    {"anon: password check helper", Kim::Anonim, "select af_sifre_dogru('x', 'y')", hata()},
    // The locks the database's functions wait for (whole-table locks: kTabloKilitleri).
    {"anon: holds a customer's order lock", Kim::Anonim, "select af_kilitle('siparis:A001')", hata()},
    {"anon: holds a customer's basket lock", Kim::Anonim, "select af_sepet_kilitle('A001')", hata()},
    {"anon: the lock table", Kim::Anonim, "select * from tb_kilit", hata()},
    {"A: writes the lock table", Kim::MusteriA, "insert into tb_kilit values ('siparis:B001')", hata()},
    {"A: holds B's basket lock", Kim::MusteriA, "select af_sepet_kilitle('B001')", hata()},

    // Customer A against customer B and everything secret.
    {"A: own and linked account", Kim::MusteriA, "select cari_kod from VW_CARI", satir(2)},
    {"A: B's record", Kim::MusteriA, "select * from VW_CARI where cari_kod = 'B001'", satir(0)},
    {"A: anything but its group", Kim::MusteriA, "select * from VW_CARI where aynicari <> 'GRPA' or aynicari is null", satir(0)},
    {"A: B by access check", Kim::MusteriA, "select af_cari_erisim('B001')", deger("false")},
    {"A: changes B's record", Kim::MusteriA, "update VW_CARI set cari_isim = 'x' where cari_kod = 'B001'", hata()},
    {"A: deletes customers", Kim::MusteriA, "delete from VW_CARI", hata()},
    {"A: B's rights", Kim::MusteriA, "select * from ap_CariYetkiGetir('B001', 1)", hata()},
    {"A: C's rights", Kim::MusteriA, "select * from ap_CariYetkiGetir('C001', 1)", hata()},
    {"A: writes its own rights", Kim::MusteriA, "insert into tb_cari_yetki (cari_kod) values ('A001')", hata()},
    {"A: lifts its restrictions", Kim::MusteriA, "update tb_cari_yetki set siparis_gecme = true", hata()},
    {"A: customer password digests", Kim::MusteriA, "select sifre1, sifre2, sifre3 from tb_carisabit", hata()},
    {"A: B's terminal-3 digest", Kim::MusteriA, "select sifre3 from tb_carisabit where cari_kod = 'B001'", hata()},
    {"A: representative digests", Kim::MusteriA, "select sifre from tb_plasiyer", hata()},
    {"A: re-attach tokens", Kim::MusteriA, "select token_ozet from tb_oturum_giris", hata()},
    {"A: overwrites B's password", Kim::MusteriA, "update tb_carisabit set sifre1 = 'x' where cari_kod = 'B001'", hata()},
    {"A: makes its login staff", Kim::MusteriA, "update tb_oturum_giris set kullanici_tipi = 2", hata()},
    {"A: joins B's login", Kim::MusteriA, "update tb_oturum_baglanti set giris_id = :GIRIS_B", hata()},
    {"A: erases login attempts", Kim::MusteriA, "delete from tb_giris_deneme", hata()},
    {"A: ends B's login", Kim::MusteriA, "select * from ap_Logout(:GIRIS_B)", deger("false")},
    {"A: staff-only check", Kim::MusteriA, "select af_personel_gerekli()", hata()},
    {"A: its representative's card", Kim::MusteriA, "select * from TB_PLSKAYIT", satir(1)},
    {"A: other representatives' cards", Kim::MusteriA, "select * from TB_PLSKAYIT where KOD <> 'P01'", satir(0)},
    {"A: rights of its terminal", Kim::MusteriA, "select * from ap_CariYetkiGetir('A001', 1)", satir(1)},
    {"A: password change with a wrong old password", Kim::MusteriA, "select * from ap_SifreDegistir(upper(md5('0000')), upper(md5('x')))", deger("7")},
    {"A: account password, wrong", Kim::MusteriA, "select * from ap_HesapSifreKontrol(upper(md5('0000')))", deger("7")},
    {"A: account password, right", Kim::MusteriA, "select * from ap_HesapSifreKontrol(upper(md5('1234')))", deger("0")},
    {"P03: no account password to check", Kim::PlasiyerKisitli, "select * from ap_HesapSifreKontrol(upper(md5('1234')))", deger("2")},
    {"A: password hashing helper", Kim::MusteriA, "select af_sifre_sakla('x')", hata()},

    // Customer B.
    {"B: A's record", Kim::MusteriB, "select * from VW_CARI where cari_kod = 'A001'", satir(0)},
    {"B: A's rights", Kim::MusteriB, "select * from ap_CariYetkiGetir('A001', 1)", hata()},
    {"B: no rights row of its own", Kim::MusteriB, "select * from ap_CariYetkiGetir('B001', 1)", satir(0)},

    // A representative with customer restrictions.
    {"P03: his customers only", Kim::PlasiyerKisitli, "select * from VW_CARI", satir(3)},
    {"P03: a customer outside", Kim::PlasiyerKisitli, "select * from VW_CARI where cari_kod = 'A001'", satir(0)},
    {"P03: outside by access check", Kim::PlasiyerKisitli, "select af_cari_erisim('A001')", deger("false")},
    {"P03: rights outside", Kim::PlasiyerKisitli, "select * from ap_CariYetkiGetir('A001', 1)", hata()},
    {"P03: rights inside", Kim::PlasiyerKisitli, "select * from ap_CariYetkiGetir('B001', 1)", satir(0)},
    {"P03: staff-only check", Kim::PlasiyerKisitli, "select af_personel_gerekli()", hata()},
    {"P03: his own digest", Kim::PlasiyerKisitli, "select sifre from tb_plasiyer where plasiyer_kodu = 'P03'", hata()},
    {"P03: lifts his restriction", Kim::PlasiyerKisitli, "delete from tb_plasiyer_kisit", hata()},

    // An unrestricted representative and staff.
    {"P01: every customer", Kim::PlasiyerSerbest, "select * from VW_CARI", satir(11)},
    {"P01: staff-only check", Kim::PlasiyerSerbest, "select af_personel_gerekli()", hata()},
    {"staff: staff-only check passes", Kim::Personel, "select af_personel_gerekli()", satir(1)},
    {"staff: every customer", Kim::Personel, "select * from VW_CARI", satir(11)},
    {"staff: still no digest", Kim::Personel, "select sifre from tb_plasiyer", hata()},
    {"staff: still no token", Kim::Personel, "select token_ozet from tb_oturum_giris", hata()},
    {"staff: other sessions' statements", Kim::Personel, "select query from pg_stat_activity", hata()},

    // The ERP's tables (fixture erp.sql): account movements, invoices, orders. A reads A001's
    // and its linked A002's rows, P03 those of A002 and B001; nobody writes.
    {"anon: ERP account movements", Kim::Anonim, "select * from tblcahar", satir(0)},
    {"anon: ERP orders", Kim::Anonim, "select * from tblsipamas", satir(0)},
    {"anon: ERP order lines", Kim::Anonim, "select * from tblsipatra", satir(0)},
    {"anon: ERP invoices", Kim::Anonim, "select * from tblfatuirs", satir(0)},
    {"anon: ERP extra fields", Kim::Anonim, "select * from tblfatuek", satir(0)},
    {"anon: ERP pictures", Kim::Anonim, "select * from tblevrak", satir(0)},
    {"anon: ERP product notes", Kim::Anonim, "select * from tblstokbil", satir(0)},
    {"anon: ERP stock movements", Kim::Anonim, "select * from tblsthar", hata()},
    {"anon: ERP account cards", Kim::Anonim, "select * from tblcasabit", hata()},
    {"anon: ERP users", Kim::Anonim, "select * from tblkullanici", hata()},
    {"anon: ERP password check", Kim::Anonim, "select erp.af_erp_kullanici_dogrula('NTSM01', '1234')", hata()},
    {"anon: ERP number series", Kim::Anonim, "select erp.af_belge_no_al(7, 'S')", hata()},
    {"A: its ERP movements and its group's", Kim::MusteriA, "select * from tblcahar", satir(3)},
    {"A: B's ERP movements", Kim::MusteriA, "select * from tblcahar where cari_kod = 'B001'", satir(0)},
    {"A: B's balance", Kim::MusteriA, "select count(*) from tblcahar where cari_kod <> 'A001' and cari_kod <> 'A002'", deger("0")},
    {"A: its ERP invoices", Kim::MusteriA, "select * from tblfatuirs", satir(3)},
    {"A: B's ERP invoices", Kim::MusteriA, "select * from tblfatuirs where cari_kodu = 'B001'", satir(0)},
    {"A: B's ERP extra fields", Kim::MusteriA, "select * from tblfatuek where ckod = 'B001'", satir(0)},
    {"A: its ERP order lines", Kim::MusteriA, "select * from tblsipatra", satir(3)},
    {"A: B's ERP orders", Kim::MusteriA, "select * from tblsipamas where cari_kodu = 'B001'", satir(0)},
    {"A: B's ERP order lines", Kim::MusteriA, "select * from tblsipatra where sthar_aciklama = 'B001'", satir(0)},
    {"A: supplier orders", Kim::MusteriA, "select * from tblsipamas where ftirsip = '7'", satir(0)},
    {"A: supplier order lines", Kim::MusteriA, "select * from tblsipatra where sthar_gckod = 'G'", satir(0)},
    {"A: ERP stock movements", Kim::MusteriA, "select * from tblsthar", hata()},
    {"A: ERP cheques", Kim::MusteriA, "select * from tblceksenet", hata()},
    {"A: ERP users", Kim::MusteriA, "select sifre_ozet from tblkullanici", hata()},
    {"A: writes an ERP payment", Kim::MusteriA,
     "insert into tblcahar (cari_kod, tarih, hareket_turu, alacak) values ('A001', current_date, 'D', 1000000)", hata()},
    {"A: erases its ERP debt", Kim::MusteriA, "update tblcahar set borc = 0 where cari_kod = 'A001'", hata()},
    {"A: deletes its ERP invoices", Kim::MusteriA, "delete from tblfatuirs", hata()},
    {"A: writes an ERP order", Kim::MusteriA,
     "insert into tblsipamas (ftirsip, fatirs_no, cari_kodu, tarih) values ('6', 'X00000000000001', 'A001', current_date)", hata()},
    {"A: closes its ERP order line", Kim::MusteriA, "update tblsipatra set sthar_htur = 'K'", hata()},
    {"A: delivers its order line", Kim::MusteriA, "update sipatra set firma_dovtut = sthar_gcmik", hata()},
    {"A: ERP stock movement under the other name", Kim::MusteriA, "update sthar set sthar_sip_turu = 'K'", hata()},
    {"A: takes an ERP number", Kim::MusteriA, "select erp.af_belge_no_al(7, 'S')", hata()},
    {"A: ERP line arithmetic", Kim::MusteriA, "select * from erp.af_kalem_tutari(1, 1, 20, array[0,0,0,0,0,0]::numeric[])", hata()},
    {"P03: ERP movements of his customers", Kim::PlasiyerKisitli, "select distinct cari_kod from tblcahar", satir(2)},
    {"P03: A001's ERP movements", Kim::PlasiyerKisitli, "select * from tblcahar where cari_kod = 'A001'", satir(0)},
    {"P03: his customers' ERP order lines", Kim::PlasiyerKisitli, "select * from tblsipatra where sthar_gckod = 'C'", satir(4)},
    {"P03: supplier order lines", Kim::PlasiyerKisitli, "select * from tblsipatra where sthar_gckod = 'G'", satir(2)},
    {"P03: A001's ERP invoices", Kim::PlasiyerKisitli, "select * from tblfatuirs where cari_kodu = 'A001'", satir(0)},
    {"P01: every customer's ERP movements", Kim::PlasiyerSerbest, "select distinct cari_kod from tblcahar", satir(3)},
    {"P01: writes an ERP invoice", Kim::PlasiyerSerbest, "update tblfatuirs set geneltoplam = 0", hata()},
    {"staff: every ERP order line", Kim::Personel, "select * from tblsipatra", satir(9)},
    {"staff: every ERP invoice", Kim::Personel, "select * from tblfatuirs", satir(4)},
    {"staff: still no ERP writes", Kim::Personel, "delete from tblcahar", hata()},
    {"staff: still no ERP stock movements", Kim::Personel, "select * from tblsthar", hata()},

    // Installations: every user's connection is an installation's login role of its own, with
    // connect rights on the company database only, no statement texts of anyone, and no signal
    // to another installation's server process.
    {"anon: connect right on postgres", Kim::Anonim, "select has_database_privilege('postgres', 'connect')", deger("false")},
    {"anon: connect right on template1", Kim::Anonim, "select has_database_privilege('template1', 'connect')", deger("false")},
    {"anon: ends another installation's connection", Kim::Anonim, "select pg_terminate_backend(:PID_B)", hata()},
    {"anon: cancels staff's statement", Kim::Anonim, "select pg_cancel_backend(:PID_PERSONEL)", hata()},
    {"A: ends B's connection", Kim::MusteriA, "select pg_terminate_backend(:PID_B)", hata()},
    {"staff: ends a customer's connection", Kim::Personel, "select pg_terminate_backend(:PID_A)", hata()},
    {"anon: turns statement tracking on", Kim::Anonim, "set track_activities = on", hata()},
    {"anon: statement tracking is off", Kim::Anonim, "show track_activities", deger("off")},
    {"anon: lock wait limit", Kim::Anonim, "show lock_timeout", deger("5s")},
    {"anon: idle transaction limit", Kim::Anonim, "show idle_in_transaction_session_timeout", deger("1min")},
    {"anon: creates a role", Kim::Anonim, "create role dusman_rol login", hata()},
    {"anon: creates a temporary table", Kim::Anonim, "create temporary table dusman_t (a int)", hata()},
    {"anon: stores a large object", Kim::Anonim, "select lo_from_bytea(0, 'x')", hata()},
    {"anon: makes a large object", Kim::Anonim, "select lo_create(0)", hata()},
    {"anon: becomes the owner", Kim::Anonim, "set role bayi_owner", hata()},
    {"anon: installations", Kim::Anonim, "select * from tb_kurulum", hata()},
    {"anon: installation users", Kim::Anonim, "select * from tb_kurulum_kullanici", hata()},
    {"A: binds its installation to B", Kim::MusteriA,
     "insert into tb_kurulum_kullanici (rol_adi, plasiyer, kod_normal, sayac) values (current_user, false, 'B001', 'x')", hata()},
    {"anon: makes an installation", Kim::Anonim,
     "select * from ap_kurulum_olustur('dusman_kurulum', 'x', 2::smallint, array['MERKEZ'])", hata()},
    {"A: binds B to its installation", Kim::MusteriA, "select ap_kurulum_bagla(current_user, false, array['B001'])", hata()},
    {"A: removes its installation", Kim::MusteriA, "select ap_kurulum_sil(current_user)", hata()},
    {"anon: clears an attempt counter", Kim::Anonim, "select af_deneme_sifirla('kurulum_sayac_x')", hata()},
    {"anon: reads an attempt counter", Kim::Anonim, "select * from af_deneme_durumu('kurulum_sayac_x')", hata()},
    {"anon: counts a failure for someone", Kim::Anonim, "select af_deneme_hata('kurulum_sayac_x')", hata()},
    {"anon: the counter of a code", Kim::Anonim, "select af_kurulum_sayaci(false, 'B001')", hata()},
    {"anon: attempt counters' sequences", Kim::Anonim,
     "select count(*) from pg_class c where c.relname like 'kurulum_sayac%' and has_sequence_privilege(c.oid, 'usage')", deger("0")},
    {"A: logs in as a customer not bound to its installation", Kim::MusteriA,
     "select sonuc from ap_LoginKontrolNew('B001', upper(md5('1234')), 1, false, false, '', '', '', '', '')", deger("7")},

    // The account statement, cheques and notes, invoice detail: A001 owes 600,00 (linked with
    // A002), B001 400,00; F00000000000001 is A001's e-invoice, F00000000000002 B001's.
    {"anon: account statement", Kim::Anonim, "select * from ap_CariHareket('A001')", hata()},
    {"anon: printed statement", Kim::Anonim, "select * from ap_CariHareketDokumu('A001')", hata()},
    {"anon: cheques and notes", Kim::Anonim, "select * from ap_CekSenet('B001')", hata()},
    {"anon: invoice lines", Kim::Anonim, "select * from ap_FaturaDetay('A001', '1', 'C', 'F', 'F00000000000001', 0)", hata()},
    {"anon: e-document of an invoice", Kim::Anonim, "select * from ap_eBelgeBilgi('F00000000000001')", hata()},
    {"anon: e-invoice mark", Kim::Anonim, "select af_EBelge('F00000000000001', 'A001')", deger("0")},
    {"A: its statement adds up to its ERP balance", Kim::MusteriA,
     "select sum(borc) - sum(alacak) from ap_CariHareket('A001')", deger("600.00")},
    {"A: its statement's totals", Kim::MusteriA, "select tborc - talacak from ap_CariHareket('A001') limit 1", deger("600.00")},
    {"A: its linked account's statement", Kim::MusteriA, "select sum(borc) from ap_CariHareket('A002')", deger("200.00")},
    {"A: B's statement", Kim::MusteriA, "select * from ap_CariHareket('B001')", hata()},
    {"A: B's printed statement", Kim::MusteriA, "select * from ap_CariHareketDokumu('B001')", hata()},
    {"A: B's previous year", Kim::MusteriA, "select * from ap_OncekiSeneCariHareket('B001')", hata()},
    {"A: B's previous year's totals", Kim::MusteriA, "select * from ap_OncekiSeneCariToplam('B001')", hata()},
    {"A: B's monthly debts", Kim::MusteriA, "select * from ap_GetAylikBorc('B001')", hata()},
    {"A: B's cheques and notes", Kim::MusteriA, "select * from ap_CekSenet('B001')", hata()},
    {"A: B's cheques due today", Kim::MusteriA, "select * from ap_CekSenet_BuGun('B001')", hata()},
    {"A: the statement helper", Kim::MusteriA, "select * from af_cari_ekstre('B001', date '2000-01-01', null)", hata()},
    {"A: the tracking-address helper", Kim::MusteriA, "select af_kargo_takip_adresi('1')", hata()},
    {"A: its invoice's lines", Kim::MusteriA, "select * from ap_FaturaDetay('A001', '1', 'C', 'F', 'F00000000000001', 0)", satir(1)},
    {"A: B's invoice's lines", Kim::MusteriA, "select * from ap_FaturaDetay('B001', '1', 'C', 'F', 'F00000000000002', 0)", hata()},
    {"A: B's invoice's lines under its own code", Kim::MusteriA,
     "select * from ap_FaturaDetay('A001', '1', 'C', 'F', 'F00000000000002', 0)", satir(0)},
    {"A: its invoice's header", Kim::MusteriA,
     "select f.* from TBLFATUIRS f, VW_CARI c where c.cari_kod = f.cari_kodu and f.fatirs_no = 'F00000000000001'", satir(1)},
    {"A: B's invoice's header", Kim::MusteriA,
     "select f.* from TBLFATUIRS f, VW_CARI c where c.cari_kod = f.cari_kodu and f.fatirs_no = 'F00000000000002'", satir(0)},
    {"A: its e-invoice mark", Kim::MusteriA, "select af_EBelge('F00000000000001', 'A001')", deger("1")},
    {"A: B's e-invoice mark", Kim::MusteriA, "select af_EBelge('F00000000000002', 'B001')", deger("0")},
    {"A: its e-document", Kim::MusteriA, "select * from ap_eBelgeBilgi('F00000000000001')", satir(1)},
    {"A: B's e-document", Kim::MusteriA, "select * from ap_eBelgeBilgi('F00000000000002')", satir(0)},
    {"P03: his customer's statement", Kim::PlasiyerKisitli,
     "select sum(borc) - sum(alacak) from ap_CariHareket('B001')", deger("400.00")},
    {"P03: A001's statement", Kim::PlasiyerKisitli, "select * from ap_CariHareketDokumu('A001')", hata()},
    {"P03: A001's cheques", Kim::PlasiyerKisitli, "select * from ap_CekSenet('A001')", hata()},
    {"P03: A001's invoice's lines", Kim::PlasiyerKisitli,
     "select * from ap_FaturaDetay('A001', '1', 'C', 'F', 'F00000000000001', 0)", hata()},
    {"P03: A001's e-document", Kim::PlasiyerKisitli, "select * from ap_eBelgeBilgi('F00000000000001')", satir(0)},
    {"P03: his customer's e-document", Kim::PlasiyerKisitli, "select * from ap_eBelgeBilgi('F00000000000002')", satir(1)},
    {"staff: any customer's printed statement", Kim::Personel,
     "select sum(borc) - sum(alacak) from ap_CariHareketDokumu('A001')", deger("600.00")},
    {"staff: any customer's invoice lines", Kim::Personel,
     "select * from ap_FaturaDetay('B001', '1', 'C', 'F', 'F00000000000002', 0)", satir(1)},

    // Support tools: requests and suggestions, the robot word list.
    {"anon: sends a request", Kim::Anonim, "select ap_isteksikayetekle('A001', 'x')", hata()},
    {"A: sends a request for B", Kim::MusteriA, "select ap_isteksikayetekle('B001', 'x')", hata()},
    {"A: writes the request table", Kim::MusteriA,
     "insert into tb_isteksikayet (cari_kod, kayitid, message) values ('B001', 'B001', 'x')", hata()},
    {"A: reads the requests", Kim::MusteriA, "select * from tb_isteksikayet", hata()},
    {"P03: sends a request for A001", Kim::PlasiyerKisitli, "select ap_isteksikayetekle('A001', 'x')", hata()},
    {"anon: reads the word list", Kim::Anonim, "select * from ap_robotliste(null, null)", hata()},
    {"A: reads the word list", Kim::MusteriA, "select * from ap_robotliste(null, null)", hata()},
    {"A: adds a word", Kim::MusteriA, "select ap_robotkaydet(null, 'FREN', 'FRN')", hata()},
    {"P01: deletes a word", Kim::PlasiyerSerbest, "select ap_robotsil(1)", hata()},
    {"A: writes the word table", Kim::MusteriA, "insert into tb_robot (d_kelime, y_kelime) values ('A', 'B')", hata()},
    {"P01: reads the word table", Kim::PlasiyerSerbest, "select * from tb_robot", hata()},
    {"staff: reads the word list", Kim::Personel, "select * from ap_robotliste(null, null)", satir(0)},

    // Basket, orders and account data: add their rows here.
};

// LOCK TABLE cannot be prepared: these run as plain statements (tabloKilidi). A client locks
// no whole table beyond what its row writes take (ROW EXCLUSIVE needs a table-level write
// right too, which it has on none), whether logged in or not.
const Saldiri kTabloKilitleri[] = {
    {"anon: freezes the baskets", Kim::Anonim, "lock table tb_sepet in access exclusive mode", hata()},
    {"anon: freezes the order lines", Kim::Anonim, "lock table tb_siparisdetay in access exclusive mode", hata()},
    {"anon: blocks basket writes", Kim::Anonim, "lock table tb_sepet in share mode", hata()},
    {"anon: freezes the orders", Kim::Anonim, "lock table tb_siparis in exclusive mode", hata()},
    {"anon: freezes the decisions", Kim::Anonim, "lock table tb_siparisbakiyeislem in share row exclusive mode", hata()},
    {"anon: freezes the customers", Kim::Anonim, "lock table tb_carisabit in share mode", hata()},
    {"anon: freezes the search log", Kim::Anonim, "lock table tb_arama in share mode", hata()},
    {"anon: freezes the ERP movements", Kim::Anonim, "lock table tblcahar in exclusive mode", hata()},
    {"A: freezes the baskets", Kim::MusteriA, "lock table tb_sepet in access exclusive mode", hata()},
    {"staff: freezes the order lines", Kim::Personel, "lock table tb_siparisdetay in exclusive mode", hata()},
    {"P01: blocks the decisions", Kim::PlasiyerSerbest, "lock table tb_siparisbakiyeislem in row exclusive mode", hata()},
};

// The credentials one Kim logs in with: kod is the customer or representative code and is null for
// Kim::Anonim, which baglanti takes as "never log in".
struct Kullanici {
    const char *kod;
    // The value given to GirisIstegi::plasiyer. Staff (MERKEZ) also logs in with it set, so
    // baglanti tells staff apart by comparing kim, not by this flag.
    bool plasiyer;
};

// Maps each Kim to its login code and flag. Anonim, and any value the switch does not name, falls
// through to {nullptr, false}.
Kullanici kullanici(Kim kim)
{
    switch (kim) {
    case Kim::MusteriA: return {"A001", false};
    case Kim::MusteriB: return {"B001", false};
    case Kim::PlasiyerKisitli: return {"P03", true};
    case Kim::PlasiyerSerbest: return {"P01", true};
    case Kim::Personel: return {"MERKEZ", true};
    case Kim::Anonim: break;
    }
    return {nullptr, false};
}

// The suffix of the values bound for each user's connection (PID_B: customer B's server process).
const char *etiket(Kim kim)
{
    // Only the anonymous user gets "ANON", so its process id is bound as PID_ANON. No row in the
    // tables refers to it.
    switch (kim) {
    case Kim::MusteriA: return "A";
    case Kim::MusteriB: return "B";
    case Kim::PlasiyerKisitli: return "P03";
    case Kim::PlasiyerSerbest: return "P01";
    case Kim::Personel: return "PERSONEL";
    case Kim::Anonim: break;
    }
    return "ANON";
}

} // namespace

// Gives each Kim one cached connection, opened through its own installation on first use. The
// values gathered while opening (process ids, login ids) sit in m_degerler and are bound by name
// into every row's SQL.
class TstDusmancaIstemci : public QObject {
    Q_OBJECT
    TestVeritabani *m_tdb = nullptr;
    // Keyed by int(kim). A Kim gets an entry only after its connection is open and, where it has a
    // code, its login has succeeded.
    QHash<int, QString> m_baglanti;       // Kim → connection name
    // Reused by the slots that need another installation's settings: A's for a different database,
    // B's role name as a target.
    QHash<int, db::BaglantiAyarlari> m_ayarlar;  // Kim → its installation's connection settings
    // Keys follow the placeholders in kSaldirilar: PID_A, PID_B, PID_PERSONEL and so on, plus
    // GIRIS_A and GIRIS_B for the two customers' login ids.
    QHash<QString, QVariant> m_degerler;  // values bound to every statement

    // Returns the cached connection when there is one. Otherwise it makes an installation for kim,
    // opens a connection with it, records the server process id, and logs in unless kim is
    // anonymous. Every slot goes through here, so the rows and the set-up share the same sessions.
    QSqlDatabase baglanti(Kim kim)
    {
        // The name comes from the enum's integer value, so each Kim has a distinct connection name
        // that stays the same across calls.
        const QString ad = QStringLiteral("dusman_%1").arg(int(kim));
        if (m_baglanti.contains(int(kim)))
            return QSqlDatabase::database(ad);
        const Kullanici k = kullanici(kim);
        // Nobody logged in: a customer installation bound to A001 that never logs in.
        const int tur = !k.kod ? 0 : !k.plasiyer ? 0 : kim == Kim::Personel ? 2 : 1;
        // The anonymous installation is a customer one bound to A001. It never logs in, so its
        // rows show what the login role alone can do.
        const db::BaglantiAyarlari ayar = m_tdb->kurulum(tur, {QString::fromUtf8(k.kod ? k.kod : "A001")});
        m_ayarlar.insert(int(kim), ayar);
        QSqlDatabase c = db::baglantiAc(ad, ayar);
        SqlSorgu pid(c, QStringLiteral("select pg_backend_pid()"));
        pid.ac();
        // Recorded before logging in and for every user, so rows such as
        // pg_terminate_backend(:PID_B) can aim at another installation's server process. For
        // MusteriB the key is PID_B.
        m_degerler.insert(QStringLiteral("PID_%1").arg(QLatin1String(etiket(kim))), pid.deger(0));
        if (k.kod) {
            GirisIstegi istek;
            istek.kod = QString::fromUtf8(k.kod);
            // The same password is used for every user of giris.sql; the request carries its
            // digest, not the plain text.
            istek.sifreOzeti = SifreOzeti(QStringLiteral("1234"));
            istek.terminalNo = 1;
            istek.plasiyer = k.plasiyer;
            db::ParametreliSorgu q = GirisDeposu::girisYap(c, istek);
            // A failed login throws instead of returning the connection. Otherwise every row for
            // this user would run against a session that is in effect anonymous and could pass for
            // the wrong reason.
            if (q.tamsayi(QStringLiteral("sonuc")) != 0)
                throw std::runtime_error(std::string("login failed for ") + k.kod);
            // The two customers' login ids are kept for the rows that try to join, end or take
            // over the other's login through :GIRIS_A and :GIRIS_B.
            if (kim == Kim::MusteriA)
                m_degerler.insert(QStringLiteral("GIRIS_A"), q.uzunTamsayi(QStringLiteral("baglantiid")));
            if (kim == Kim::MusteriB)
                m_degerler.insert(QStringLiteral("GIRIS_B"), q.uzunTamsayi(QStringLiteral("baglantiid")));
        }
        // Cached only at the end. A call that throws leaves kim uncached, and the next call would
        // make a fresh installation.
        m_baglanti.insert(int(kim), ad);
        return c;
    }

private slots:
    void initTestCase()
    {
        m_tdb = new TestVeritabani(QStringLiteral("dusman"));
        m_tdb->fixtureYukle(QStringLiteral("giris.sql"));
        // erp.sql comes after giris.sql and adds the ERP rows for the customers giris.sql creates.
        // The ERP row counts in kSaldirilar depend on both.
        m_tdb->fixtureYukle(QStringLiteral("erp.sql"));
        // Log everybody in first, so that the login ids are known to every row.
        for (Kim kim : {Kim::Anonim, Kim::MusteriA, Kim::MusteriB, Kim::PlasiyerKisitli,
                        Kim::PlasiyerSerbest, Kim::Personel})
            baglanti(kim);
    }

    void cleanupTestCase()
    {
        // Every cached connection is closed before the test database object is deleted.
        for (const QString &ad : std::as_const(m_baglanti))
            db::baglantiKapat(ad);
        delete m_tdb;
    }

    // An installation's login reaches no other database of the server.
    void baskaVeritabani_data()
    {
        // Two databases every PostgreSQL server has; the installation's login must reach neither.
        QTest::addColumn<QString>("veritabani");
        QTest::newRow("postgres") << "postgres";
        QTest::newRow("template1") << "template1";
    }
    void baskaVeritabani()
    {
        QFETCH(QString, veritabani);
        // A copy of customer A's working settings with only the database changed, so the refusal
        // can only come from the database name.
        db::BaglantiAyarlari a = m_ayarlar.value(int(Kim::MusteriA));
        a.database = veritabani;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::baglantiAc(QStringLiteral("dusman_baska_vt"), a));
        // Each data row reuses this connection name, so it is closed after every row.
        db::baglantiKapat(QStringLiteral("dusman_baska_vt"));
    }

    // No installation changes, disables or drops another installation's login role.
    void baskaKurulumRolu_data()
    {
        QTest::addColumn<QString>("sql");
        // %1 is filled with customer B's installation role name. Each statement is sent from
        // customer A's logged-in connection and must fail.
        QTest::newRow("password") << "alter role %1 password 'dusman'";
        QTest::newRow("read-only default") << "alter role %1 set default_transaction_read_only = on";
        QTest::newRow("no login") << "alter role %1 nologin";
        QTest::newRow("no connections") << "alter role %1 connection limit 0";
        QTest::newRow("rename") << "alter role %1 rename to dusman_yeni";
        QTest::newRow("drop") << "drop role %1";
        QTest::newRow("out of the group") << "revoke bayi_client from %1";
    }
    void baskaKurulumRolu()
    {
        QFETCH(QString, sql);
        // The role customer B's installation connects as, taken from the settings baglanti stored.
        const QString hedef = m_ayarlar.value(int(Kim::MusteriB)).user;
        const QByteArray metin = sql.arg(hedef).toUtf8();
        // Passed without m_degerler, since these statements bind no values. hata() accepts the
        // refusal, and dene returns a non-empty description when the outcome differs.
        const QString sorun = dene(baglanti(Kim::MusteriA), {"", Kim::MusteriA, metin.constData(), hata()});
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }

    // The login, re-attach and password-change calls keep the digest and the token out of
    // the statement text the server holds for the session (here made visible on purpose).
    void sirlarMetindeYok()
    {
        // A separate customer installation for B001 instead of the cached MusteriB one. Statement
        // tracking is turned on for this role only, so the other connections keep it off, as the
        // "statement tracking is off" row expects.
        db::BaglantiAyarlari a = m_tdb->kurulum(0, {QStringLiteral("B001")});
        // A role's settings apply when a session starts, so this comes before the connection on
        // the next line is opened.
        m_tdb->yoneticiSqlCalistir(QStringLiteral("alter role %1 set track_activities = on").arg(a.user));
        QSqlDatabase c = db::baglantiAc(QStringLiteral("dusman_izlenen"), a);
        // An administrator's connection reads pg_stat_activity, which every installation is
        // refused.
        QSqlDatabase y = m_tdb->yonetici(QStringLiteral("dusman_yonetici"));
        SqlSorgu pid(c, QStringLiteral("select pg_backend_pid()"));
        pid.ac();
        const int surec = pid.tamsayi(QStringLiteral("pg_backend_pid"));
        // Reads the statement text the server currently shows for the watched process, which is
        // the last statement that session sent.
        auto sonMetin = [&] {
            SqlSorgu q(y, QStringLiteral("select query from pg_stat_activity where pid = :PID"));
            q.bagla(QStringLiteral("PID"), surec);
            q.ac();
            return q.metin(QStringLiteral("query"));
        };

        GirisIstegi istek;
        istek.kod = QStringLiteral("B001");
        istek.sifreOzeti = SifreOzeti(QStringLiteral("1234"));
        istek.terminalNo = 1;
        db::ParametreliSorgu giris = GirisDeposu::girisYap(c, istek);
        QCOMPARE(giris.tamsayi(QStringLiteral("sonuc")), 0);
        const QString token = giris.metin(QStringLiteral("token"));
        // The function's name must show up first. This proves the view really holds this session's
        // statement, so the check on the next line that the digest is absent means something.
        QVERIFY(sonMetin().contains(QLatin1String("ap_loginkontrolnew"), Qt::CaseInsensitive));
        QVERIFY(!sonMetin().contains(istek.sifreOzeti, Qt::CaseInsensitive));

        // The token from the login above re-attaches the same connection; its text must then be
        // absent from the visible statement.
        QVERIFY(GirisDeposu::oturumBagla(c, token));
        QVERIFY(sonMetin().contains(QLatin1String("ap_oturumbagla"), Qt::CaseInsensitive));
        QVERIFY(!sonMetin().contains(token));

        // Both the old and new digests are checked as absent. The result is compared with 0, the
        // success value the function returns here.
        QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("1234"), QStringLiteral("4321")), 0);
        QVERIFY(sonMetin().contains(QLatin1String("ap_sifredegistir"), Qt::CaseInsensitive));
        QVERIFY(!sonMetin().contains(SifreOzeti(QStringLiteral("1234")), Qt::CaseInsensitive));
        QVERIFY(!sonMetin().contains(SifreOzeti(QStringLiteral("4321")), Qt::CaseInsensitive));
        // Puts B001's password back to 1234, which the account password check below and any later
        // login with B001 expect.
        QCOMPARE(GirisDeposu::sifreDegistir(c, QStringLiteral("4321"), QStringLiteral("1234")), 0);

        // The account password check returns 0 for a right password, as the "account password,
        // right" row also expects.
        QCOMPARE(CariHareketDeposu(c).hesapSifresiKontrol(QStringLiteral("1234")), 0);
        QVERIFY(sonMetin().contains(QLatin1String("ap_hesapsifrekontrol"), Qt::CaseInsensitive));
        QVERIFY(!sonMetin().contains(SifreOzeti(QStringLiteral("1234")), Qt::CaseInsensitive));

        db::baglantiKapat(QStringLiteral("dusman_izlenen"));
        db::baglantiKapat(QStringLiteral("dusman_yonetici"));
    }

    // One data row per entry of kSaldirilar, named by its ad, so a failure names the attempt. Only
    // the index is passed, and the slot reads the entry back.
    void saldiri_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < int(std::size(kSaldirilar)); ++i)
            QTest::newRow(kSaldirilar[i].ad) << i;
    }

    void saldiri()
    {
        QFETCH(int, sira);
        const Saldiri &s = kSaldirilar[sira];
        // Sends the row's SQL on the user's cached connection with every collected value bound. An
        // empty result means the outcome matched the row's expectation; otherwise it holds the
        // description shown on failure.
        const QString sorun = dene(baglanti(s.kim), s, m_degerler);
        QVERIFY2(sorun.isEmpty(), qPrintable(sorun));
    }

    void tabloKilidi_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < int(std::size(kTabloKilitleri)); ++i)
            QTest::newRow(kTabloKilitleri[i].ad) << i;
    }

    // Runs one kTabloKilitleri entry as a plain statement, because LOCK TABLE cannot be prepared.
    void tabloKilidi()
    {
        QFETCH(int, sira);
        const Saldiri &s = kTabloKilitleri[sira];
        QSqlDatabase c = baglanti(s.kim);
        // PostgreSQL accepts LOCK TABLE only inside a transaction block. Without this the
        // statement would fail for that reason instead of for a missing right.
        QVERIFY(c.transaction());
        QSqlQuery q(c);
        // Executed without binding values: none of these statements has placeholders, and exec
        // with SQL text runs it unprepared.
        const bool kilitlendi = q.exec(QString::fromUtf8(s.sql));
        const QString kod = q.lastError().nativeErrorCode();
        // Rolled back before any check, because a failing check returns at once. On the cached
        // connection, a transaction (and any lock it won) left open would affect the rows that
        // follow.
        c.rollback();
        QVERIFY2(!kilitlendi, s.sql);
        // The driver's native code, the SQLSTATE, must equal the code carried by the row's
        // expectation.
        QCOMPARE(kod, QString::fromLatin1(s.beklenen.metin));
    }

    // Every ap_ function a client may call refuses a 100 KB value in any of its text
    // parameters (22001) before it does any work, whoever calls it (here staff, who passes
    // every access check) and whatever the other parameters are (null here). Found in the
    // database, so that a new function is covered without a new row. The login functions,
    // which cut what they store, are the login's own.
    void metinSiniri_data()
    {
        // Builds one data row for each text parameter of each client-callable ap_ function in the
        // sirket schema. That parameter gets a 100000-character value and every other parameter a
        // typed null. For example, ap_x(text, integer) yields the row "ap_x #1" with "select *
        // from sirket.ap_x(repeat('x', 100000), null::integer)". The underscore is escaped because
        // it is a LIKE wildcard. The three login functions are left out.
        QTest::addColumn<QString>("sql");
        // Read on an owner's connection, since clients cannot list the catalog this way.
        // has_function_privilege keeps only functions the client group may execute.
        SqlSorgu q(m_tdb->sahip(QStringLiteral("dusman_katalog")), QStringLiteral(
            "select p.proname || ' #' || a.n as ad, "
            "       format('select * from sirket.%I(%s)', p.proname, "
            "         (select string_agg(case when b.n = a.n then 'repeat(''x'', 100000)' "
            "                                 else 'null::' || format_type(b.t, null) end, ', ' order by b.n) "
            "          from unnest(p.proargtypes::oid[]) with ordinality b(t, n))) as sql "
            "from pg_proc p cross join lateral unnest(p.proargtypes::oid[]) with ordinality a(t, n) "
            "where p.pronamespace = 'sirket'::regnamespace and p.proname like 'ap\\_%' "
            "  and has_function_privilege('bayi_client', p.oid, 'execute') and a.t = 'text'::regtype "
            "  and p.proname not in ('ap_loginkontrolnew', 'ap_oturumbagla', 'ap_sifredegistir') "
            "order by 1"));
        q.ac();
        int n = 0;
        while (q.sonraki()) {
            QTest::newRow(qPrintable(q.metin(QStringLiteral("ad")))) << q.metin(QStringLiteral("sql"));
            ++n;
        }
        // A floor on the count, so a catalog query that matches little or nothing cannot pass as a
        // short or empty test.
        QVERIFY2(n > 40, qPrintable(QString::number(n)));
    }

    void metinSiniri()
    {
        QFETCH(QString, sql);
        // Saldiri holds a const char *, so the byte array must outlive s. It lives until the end
        // of the slot.
        const QByteArray metin = sql.toUtf8();
        // Sent as staff, who pass every access check, so a refusal other than 22001 (string data
        // right truncation) means the function did other work before looking at the length.
        const Saldiri s{"", Kim::Personel, metin.constData(), hata("22001")};
        const QString sorun = dene(baglanti(Kim::Personel), s);
        // Only the first 200 characters of the statement go into the failure message, because the
        // full text would spill the whole generated call into it.
        QVERIFY2(sorun.isEmpty(), qPrintable(sql.left(200) + QStringLiteral(": ") + sorun));
    }
};

// Generates a main that runs this class's slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstDusmancaIstemci)
#include "tst_dusmanca_istemci.moc"
