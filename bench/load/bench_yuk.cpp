// Load generator: many dealers, representatives and staff at once, each on a connection of
// its own through an installation login of its own, playing the statements of the program's
// repository classes (recorded from them through KayitSurucusu, sent through non-blocking
// libpq). A few threads each drive many connections.
//
// Environment: BENCH_OWNER_DSN (the owner's libpq connection string: makes the installations,
// reads the statistics), BENCH_HOST, BENCH_PORT, BENCH_DB. Options: see yardim() below.

#include "KayitSurucusu.h"

#include "catalog/AramaDeposu.h"
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "orders/CariDeposu.h"
#include "orders/SepetDeposu.h"
#include "orders/SiparisDeposu.h"
#include "orders/SiparisOnayDeposu.h"
#include "session/GirisDeposu.h"
#include "session/KurulumDeposu.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Saat = std::chrono::steady_clock;
// Milliseconds from t0 to now, with fractions.
double simdiMs(Saat::time_point t0) { return std::chrono::duration<double, std::milli>(Saat::now() - t0).count(); }

// ---------------------------------------------------------------- options
struct Secenekler {
    // Counts of each kind of simulated user; their sum is the number of connections and
    // installations. bosta users are dealers that log in, search once and then stay idle.
    int bayi = 50, temsilci = 0, personel = 0, bosta = 0;
    int threadler = 2;
    std::string senaryo = "karma";   // karma | arama | siparis | bosta
    bool acik = false;               // open loop (think times) instead of closed loop
    double katilma = 0;              // s over which users join
    double sure = 30;                // s of work after joining
    double dusunme = 10;             // s, mean time from one round's start to the next (open loop)
    double isinma = 0;               // s after the start before ops count (closed loop)
    int siparisHer = 5;              // a dealer orders every n-th round (karma)
    int kalem = 10;                  // lines per order (siparis)
    QStringList kelimeler = {QStringLiteral("FREN"), QStringLiteral("FİLTRE"), QStringLiteral("AMORTİSÖR"),
                             QStringLiteral("BALATA ÖN"), QStringLiteral("RULMAN"), QStringLiteral("DEBRİYAJ SETİ"),
                             QStringLiteral("KAYIŞ"), QStringLiteral("CONTA")};
    QString genisKelime = QStringLiteral("FREN");
    bool kurulumYap = true;
    int istatistik = 15;             // top statements of pg_stat_statements to print
    bool bellek = false;             // memory of the server processes once everybody is in
};

// Printed when main meets an unknown option; main then exits with code 2.
void yardim()
{
    std::puts("bench_yuk [--bayi N] [--temsilci N] [--personel N] [--bosta N] [--thread N]\n"
              "          [--senaryo karma|arama|siparis] [--acik] [--katilma S] [--sure S] [--dusunme S]\n"
              "          [--isinma S] [--siparis-her N] [--kalem N] [--kelimeler A,B,..] [--genis KELIME]\n"
              "          [--kurulum-yok] [--istatistik N] [--bellek]");
}

// ---------------------------------------------------------------- statements
// A statement ready for libpq: "$n" placeholders and text values (null: SQL NULL).
struct Cumle {
    std::string sql;
    std::vector<std::optional<std::string>> degerler;
};

// A null value becomes nullopt, which gonder passes to libpq as a null pointer, i.e. SQL NULL.
// Bools become "t"/"f". Doubles use 17 significant digits so the text reads back as the same
// double. Everything else goes through toString.
std::optional<std::string> metinHali(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return std::string(v.toBool() ? "t" : "f");
    case QMetaType::Double:
        return QByteArray::number(v.toDouble(), 'g', 17).toStdString();
    default:
        return v.toString().toStdString();
    }
}

// ":NAME" placeholders (outside quotes, not "::") become $1, $2, … in order of first
// appearance, as SqlSorgu finds them; "?" placeholders take the values in order.
Cumle cevir(const QString &sqlHam, const QHash<QString, QVariant> &degerler, const QList<QVariant> &sirali = {})
{
    // Statements that begin with exec are first rewritten by execCevir, then scanned like any
    // other statement.
    const QString sql = sqlHam.trimmed().startsWith(QLatin1String("exec"), Qt::CaseInsensitive)
        ? db::SqlSorgu::execCevir(sqlHam) : sqlHam;
    // A name's position in this list gives its number: index k becomes $k+1, so the same name
    // always maps to the same $n.
    const QStringList adlar = db::SqlSorgu::yerTutucular(sql);
    QString out;
    QChar tirnak;
    int soru = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Inside quotes, characters are copied unchanged until the matching quote, so ":x" or "?"
        // in a literal is left alone. A doubled quote closes and reopens the literal with the same
        // output.
        if (!tirnak.isNull()) {
            out += c;
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            tirnak = c;
            out += c;
            continue;
        }
        // "?" is turned into $n only when positional values were recorded. Otherwise it is copied
        // as it is.
        if (c == QLatin1Char('?') && !sirali.isEmpty()) {
            out += QLatin1Char('$') + QString::number(++soru);
            continue;
        }
        if (c != QLatin1Char(':')) {
            out += c;
            continue;
        }
        // A "::" cast is copied whole and both characters are skipped, so its type name is not
        // read as a placeholder.
        if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out += QLatin1String("::");
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        // A placeholder name runs over letters, digits and underscores. A colon followed by none
        // of these is copied as it is.
        while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
            ++j;
        const QString ad = sql.mid(i + 1, j - i - 1);
        if (ad.isEmpty()) {
            out += c;
            continue;
        }
        qsizetype n = -1;
        // Names are matched without regard to case, e.g. ":KOD" and ":kod" get the same number.
        for (qsizetype k = 0; k < adlar.size(); ++k)
            if (adlar[k].compare(ad, Qt::CaseInsensitive) == 0)
                n = k;
        out += QLatin1Char('$') + QString::number(n + 1);
        // i jumps to the last character of the name, and the loop's ++i continues after it.
        i = j - 1;
    }
    Cumle c;
    c.sql = out.toStdString();
    // Values follow the $n order. Named values are looked up by upper-case name, and a name with
    // no recorded value gets SQL NULL. After them come the "?" values, only as many as there were
    // "?" marks.
    for (const QString &ad : adlar)
        c.degerler.push_back(metinHali(degerler.value(ad.toUpper(), QVariant())));
    for (int i = 0; i < soru && i < sirali.size(); ++i)
        c.degerler.push_back(metinHali(sirali.at(i)));
    return c;
}

// Turns a grid binding list into the name-to-value map the main overload expects, with names
// upper-cased.
Cumle cevir(const QString &sql, const QList<grid::SatirModeli::Baglama> &baglar)
{
    QHash<QString, QVariant> d;
    for (const auto &b : baglar)
        d.insert(b.ad.toUpper(), b.deger);
    return cevir(sql, d);
}

// Converts a whole recording, keeping the order in which the statements were sent.
std::vector<Cumle> cevir(const QList<KayitliCumle> &kayitlar)
{
    std::vector<Cumle> out;
    for (const KayitliCumle &k : kayitlar)
        out.push_back(cevir(k.sql, k.degerler, k.sirali));
    return out;
}

// ---------------------------------------------------------------- users and operations
enum class Tur { Bayi, Temsilci, Personel };

struct Kullanici;
// A step whose uret returns no statements is skipped. isle may be empty; when set, it gets only
// the last good result of the step's last statement.
struct Adim {
    // The statements of this step, made when the step starts (they may use earlier results).
    std::function<std::vector<Cumle>(Kullanici &)> uret;
    // The last result of the step's statements.
    std::function<void(Kullanici &, const PGresult *)> isle;
};
// ad is also the key under which the operation's durations and errors are counted.
struct Islem {
    std::string ad;
    std::vector<Adim> adimlar;
};

// One simulated user, driven as a state machine by the thread's Calistirici. durum says what its
// socket is waiting for, and the indexes below point into kuyruk.
struct Kullanici {
    int no = 0;
    Tur tur = Tur::Bayi;
    QString kod;            // customer code or login code
    QString rol, sifre;     // the installation's login
    bool calisir = true;    // false: logs in, searches once, then stays idle
    PGconn *conn = nullptr;
    // who the program thinks it is after the login
    QString cariKodu, plasiyermi, plasiyerKodu;
    int terminalNo = 1;
    qlonglong girisId = 0;
    QString subeKodu;
    int depoKodu = 0;
    // results the next steps use
    QStringList bulunanlar;      // product codes of the last search
    std::vector<double> birimler; // their minimum quantities
    QString secilen;
    double secilenMiktar = 1;
    int sepetKey = 0;
    int sonucSatir = 0;
    QStringList cariler;
    int tur_sayaci = 0;
    bool ilkArama = true;
    // the plan
    std::vector<Islem> kuyruk;
    // The cursor: current operation in kuyruk, current step of that operation, current statement
    // in cumleler.
    size_t islem = 0, adim = 0, cumle = 0;
    std::vector<Cumle> cumleler;
    // islemBasi is the start of the current operation, used for its duration. uyan is when a
    // waiting user is next started.
    Saat::time_point islemBasi, uyan;
    enum class Durum { Bekliyor, Baglaniyor, Yaziyor, Okuyor, Bitti } durum = Durum::Bekliyor;
    bool hata = false;
    // Before the first PQconnectPoll, libpq expects the caller to wait for the socket to be
    // writable.
    PostgresPollingStatusType pollDurum = PGRES_POLLING_WRITING;
    // Each user's generator is seeded from main's fixed seed, so a run repeats the same word,
    // product and customer choices.
    std::mt19937 rnd;
};

// ---------------------------------------------------------------- recorded statements
thread_local std::unique_ptr<KayitBaglantisi> t_kayit;
// One recording connection per thread, made on first use. Qt connection names are process-wide, so
// a shared atomic counter gives each thread its own name ("kayit_0", "kayit_1", …).
KayitBaglantisi &kayit()
{
    if (!t_kayit) {
        static std::atomic<int> n{0};
        t_kayit = std::make_unique<KayitBaglantisi>(QStringLiteral("kayit_%1").arg(n++));
    }
    return *t_kayit;
}

// Records what f sends through the repository code and returns it as libpq-ready statements.
std::vector<Cumle> kaydet(const std::function<void(const QSqlDatabase &)> &f) { return cevir(kayit().kaydet(f)); }

SepetKapsami kapsam(const Kullanici &k) { return {k.cariKodu, k.plasiyermi, k.plasiyerKodu, k.terminalNo, true}; }

// Column index by name, compared without regard to case; -1 when the result has no such column.
int kolon(const PGresult *r, const char *ad)
{
    for (int i = 0; i < PQnfields(r); ++i)
        if (qstricmp(PQfname(r, i), ad) == 0)
            return i;
    return -1;
}

// Returns an empty string when the column is missing or the row is beyond the result, e.g. a login
// result with no rows.
QString deger(const PGresult *r, int satir, const char *ad)
{
    const int c = kolon(r, ad);
    if (c < 0 || satir >= PQntuples(r))
        return {};
    return QString::fromUtf8(PQgetvalue(r, satir, c));
}

Adim aramaAdimi(const QString &kelime, bool temsilciCarisi)
{
    return {[kelime, temsilciCarisi](Kullanici &k) {
                AramaParametreleri p;
                p.metin = kelime;
                // A representative searches on behalf of a random customer from its last customer
                // search, or with an empty code if that search found none.
                p.cariKod = temsilciCarisi ? (k.cariler.isEmpty() ? QString() : k.cariler.at(k.rnd() % k.cariler.size()))
                                           : k.cariKodu;
                p.isPlasiyer = k.plasiyermi == QLatin1String("E");
                // The search query is built and opened on the recording driver. Its text and
                // bindings become the statements that are actually sent.
                return kaydet([&](const QSqlDatabase &db) { AramaDeposu::listeSorgusu(db, QStringLiteral("ap_Liste"), p).ac(); });
            },
            [](Kullanici &k, const PGresult *r) {
                k.bulunanlar.clear();
                k.birimler.clear();
                const int ck = kolon(r, "stok_kodu"), cb = kolon(r, "br1_payda"), cf = kolon(r, "liste_fiat");
                // sonucSatir counts every returned row, including products that are skipped below;
                // the search log reports this number.
                k.sonucSatir = PQntuples(r);
                for (int i = 0; i < PQntuples(r); ++i) {
                    if (cf >= 0 && (PQgetisnull(r, i, cf) || std::atof(PQgetvalue(r, i, cf)) <= 0))
                        continue;   // the add dialog refuses a product without list price
                    k.bulunanlar << QString::fromUtf8(PQgetvalue(r, i, ck));
                    // A missing or non-positive br1_payda becomes 1, so every kept product has a
                    // positive quantity to add.
                    const double b = cb >= 0 ? std::atof(PQgetvalue(r, i, cb)) : 1;
                    k.birimler.push_back(b > 0 ? b : 1);
                }
            }};
}

Islem aramaIslemi(Kullanici &k, const QString &kelime, bool temsilciCarisi = false)
{
    // A user's first search is timed as "ilk_arama" and later ones as "arama". islemBitti always
    // counts "ilk_arama", even during the warm-up.
    Islem i{k.ilkArama ? "ilk_arama" : "arama", {aramaAdimi(kelime, temsilciCarisi)}};
    k.ilkArama = false;
    return i;
}

Islem aramaKaydi(const QString &kelime)
{
    return {"arama_kaydi", {{[kelime](Kullanici &k) {
                                 AramaLogKaydi l;
                                 // The log is written under the representative's code when the
                                 // user is a representative, otherwise under the customer code.
                                 // The active time is the fixed value 0.2.
                                 l.kullId = k.plasiyermi == QLatin1String("E") ? k.plasiyerKodu : k.cariKodu;
                                 l.terminalNo = k.terminalNo;
                                 l.kisit = kelime;
                                 l.sonuc = k.sonucSatir;
                                 l.aktifSure = 0.2;
                                 l.loginId = k.girisId;
                                 return kaydet([&](const QSqlDatabase &db) { AramaDeposu::logYaz(db, l); });
                             },
                             nullptr}}};
}

// The add dialog's facts of one found product, then the add (or the change of its line).
std::vector<Islem> ekleIslemleri()
{
    Islem bilgi{"urun_bilgisi",
                {{[](Kullanici &k) {
                      if (k.bulunanlar.isEmpty())
                          return std::vector<Cumle>{};
                      // A random found product and its minimum quantity become the product and
                      // quantity of this add.
                      const size_t n = k.rnd() % k.bulunanlar.size();
                      k.secilen = k.bulunanlar.at(static_cast<qsizetype>(n));
                      k.secilenMiktar = k.birimler[n];
                      SepetDeposu d(kayit().db());
                      return kaydet([&](const QSqlDatabase &db) { SepetDeposu(db).stokBilgisi(k.secilen, k.cariKodu); });
                  },
                  nullptr},
                 {[](Kullanici &k) {
                      if (k.secilen.isEmpty())
                          return std::vector<Cumle>{};
                      return kaydet([&](const QSqlDatabase &db) { SepetDeposu(db).bekleyenSiparis(k.secilen, k.cariKodu); });
                  },
                  nullptr},
                 {[](Kullanici &k) {
                      // sepetKey is reset first, so when no basket line is found the add step
                      // inserts. A found line gives its key, and its quantity is added, e.g. an
                      // existing 4 plus a minimum of 2 is written back as 6.
                      k.sepetKey = 0;
                      if (k.secilen.isEmpty())
                          return std::vector<Cumle>{};
                      return kaydet([&](const QSqlDatabase &db) { SepetDeposu(db).sepetSatiri(k.secilen, k.cariKodu); });
                  },
                  [](Kullanici &k, const PGresult *r) {
                      if (PQntuples(r) > 0) {
                          k.sepetKey = deger(r, 0, "inckeyno").toInt();
                          k.secilenMiktar += deger(r, 0, "miktar").toDouble();
                      }
                  }}}};
    Islem ekle{"sepete_ekle",
               {{[](Kullanici &k) {
                     if (k.secilen.isEmpty())
                         return std::vector<Cumle>{};
                     SepetYazimi y;
                     y.cariKodu = k.cariKodu;
                     y.stokKodu = k.secilen;
                     y.miktar = k.secilenMiktar;
                     y.plasiyermi = k.plasiyermi;
                     y.plasiyerKodu = k.plasiyerKodu;
                     y.terminalNo = k.terminalNo;
                     // The key is copied before the recording call, which chooses between changing
                     // an existing line and adding a new one.
                     const int key = k.sepetKey;
                     return kaydet([&](const QSqlDatabase &db) {
                         if (key > 0)
                             SepetDeposu(db).guncelle(y, key);
                         else
                             SepetDeposu(db).ekle(y);
                     });
                 },
                 nullptr}}};
    return {bilgi, ekle};
}

Islem sepetIslemi()
{
    return {"sepet", {{[](Kullanici &k) {
                           // The basket read is built straight from the repository's SQL and
                           // bindings, with no recording.
                           return std::vector<Cumle>{cevir(SepetDeposu::sepetSql(), SepetDeposu::sepetBaglamalari(kapsam(k)))};
                       },
                       nullptr}}};
}

Islem siparisIslemi()
{
    return {"siparis",
            {{[](Kullanici &k) { return kaydet([&](const QSqlDatabase &db) { SepetDeposu(db).ozet(kapsam(k)); }); }, nullptr},
             {[](Kullanici &k) {
                  SiparisIstegi i;
                  i.cariKodu = k.cariKodu;
                  i.plasiyermi = k.plasiyermi;
                  i.plasiyerKodu = k.plasiyerKodu;
                  i.terminalNo = k.terminalNo;
                  i.tumu = true;
                  i.gonderenId = k.plasiyermi == QLatin1String("H") ? k.cariKodu : k.plasiyerKodu;
                  i.subeKodu = k.subeKodu;
                  i.depoKodu = k.depoKodu;
                  return kaydet([&](const QSqlDatabase &db) { SiparisDeposu::siparisKaydet(db, i); });
              },
              nullptr}}};
}

// After the login: the session settings, then the shipping place the order window offers.
std::vector<Islem> girisIslemleri()
{
    Islem giris{"giris",
                {{[](Kullanici &k) {
                      db::BaglantiAyarlari a;
                      // The session settings statements are recorded from oturumAyarla with
                      // default connection settings and are sent before the login.
                      auto v = kaydet([&](const QSqlDatabase &db) { db::oturumAyarla(db, a); });
                      GirisIstegi g;
                      g.kod = k.kod;
                      // Every simulated user logs in with the hash of the fixed password "1234"
                      // and terminal 1. The disk id is unique per user, e.g. "yuk-7".
                      g.sifreOzeti = SifreOzeti(QStringLiteral("1234"));
                      g.terminalNo = 1;
                      g.plasiyer = k.tur != Tur::Bayi;
                      g.hddId = QStringLiteral("yuk-%1").arg(k.no);
                      Cumle c;
                      // The login statement is sent as girisSql returns it, with girisDegerleri's
                      // values in order, without going through cevir.
                      c.sql = GirisDeposu::girisSql().toStdString();
                      for (const QVariant &d : GirisDeposu::girisDegerleri(g))
                          c.degerler.push_back(metinHali(d));
                      v.push_back(c);
                      return v;
                  },
                  [](Kullanici &k, const PGresult *r) {
                      // A login with no row, or with a sonuc other than "0", is reported and
                      // flagged. oku then ends the operation as failed with "refused".
                      if (PQntuples(r) == 0 || deger(r, 0, "sonuc") != QLatin1String("0")) {
                          std::fprintf(stderr, "giris reddedildi: %s sonuc=%s\n", k.kod.toUtf8().constData(),
                                       deger(r, 0, "sonuc").toUtf8().constData());
                          k.hata = true;
                      }
                      k.girisId = deger(r, 0, "baglantiid").toLongLong();
                      // After the login, a dealer acts as its own customer with plasiyermi "H". A
                      // representative or staff member gets "E" and uses its login code as
                      // representative code.
                      if (k.tur == Tur::Bayi) {
                          k.cariKodu = k.kod;
                          k.plasiyermi = QStringLiteral("H");
                      } else {
                          k.plasiyermi = QStringLiteral("E");
                          k.plasiyerKodu = k.kod;
                      }
                  }}}};
    Islem yer{"sevkiyat_yeri",
              {{[](Kullanici &) { return kaydet([](const QSqlDatabase &db) { SiparisDeposu::sevkiyatYerleri(db, false); }); },
                [](Kullanici &k, const PGresult *r) {
                    // The first row's branch and depot are kept and used by every later order of
                    // this user.
                    k.subeKodu = deger(r, 0, "sube_kodu");
                    k.depoKodu = deger(r, 0, "depo_kodu").toInt();
                }}}};
    return {giris, yer};
}

// One round of work of a user.
std::vector<Islem> tur(Kullanici &k, const Secenekler &o)
{
    // Builds one round of operations from the scenario. With "siparis" and kalem 10, a round is up
    // to 1 + 10 × 2 + 1 = 22 operations.
    std::vector<Islem> v;
    ++k.tur_sayaci;
    if (o.senaryo == "arama") {
        v.push_back(aramaIslemi(k, o.genisKelime));
        return v;
    }
    if (o.senaryo == "siparis") {
        if (k.bulunanlar.isEmpty())
            v.push_back(aramaIslemi(k, o.genisKelime));
        for (int i = 0; i < o.kalem; ++i)
            for (Islem &e : ekleIslemleri())
                v.push_back(e);
        v.push_back(siparisIslemi());
        return v;
    }
    // In the mixed scenario each round draws one word from the list.
    const QString kelime = o.kelimeler.at(static_cast<qsizetype>(k.rnd() % o.kelimeler.size()));
    switch (k.tur) {
    case Tur::Bayi:
        v.push_back(aramaIslemi(k, kelime));
        v.push_back(aramaKaydi(kelime));
        for (Islem &e : ekleIslemleri())
            v.push_back(e);
        v.push_back(sepetIslemi());
        // Dealers order every siparisHer-th round; with 5, that is rounds 5, 10, 15 and so on.
        if (k.tur_sayaci % o.siparisHer == 0)
            v.push_back(siparisIslemi());
        break;
    case Tur::Temsilci: {
        // Representatives first search customers with the fixed text "OTO", then search products
        // for one of the customers found.
        const QString parca = QStringLiteral("OTO");
        v.push_back({"cari_arama", {{[parca](Kullanici &) {
                                         const RehberSorgusu s = CariDeposu::kartSorgusu(KartModu::Arama, parca, false, 0, {});
                                         return std::vector<Cumle>{cevir(s.sql, s.baglar)};
                                     },
                                     [](Kullanici &k, const PGresult *r) {
                                         k.cariler.clear();
                                         for (int i = 0; i < PQntuples(r); ++i)
                                             k.cariler << deger(r, i, "cari_kod");
                                     }}}});
        Islem a = aramaIslemi(k, kelime, true);
        a.ad = "temsilci_arama";
        v.push_back(a);
        break;
    }
    case Tur::Personel:
        // Staff read the list of waiting orders, built straight from the repository's SQL and
        // bindings.
        v.push_back({"bekleyen_siparisler", {{[](Kullanici &) {
                                                   return std::vector<Cumle>{cevir(SiparisOnayDeposu::listeSql(),
                                                                                   SiparisOnayDeposu::listeBaglamalari(false))};
                                               },
                                               nullptr}}});
        break;
    }
    return v;
}

// ---------------------------------------------------------------- measurement
struct Olcumler {
    // Durations in milliseconds per operation name, error counts per name, and the last error text
    // seen for each name.
    std::map<std::string, std::vector<double>> sureler;
    std::map<std::string, int> hatalar;
    std::map<std::string, std::string> ornekHata;
    // Merges one thread's figures: duration lists are concatenated, error counts added, and later
    // sample texts replace earlier ones.
    void birlestir(const Olcumler &o)
    {
        for (auto &[k, v] : o.sureler)
            sureler[k].insert(sureler[k].end(), v.begin(), v.end());
        for (auto &[k, v] : o.hatalar)
            hatalar[k] += v;
        for (auto &[k, v] : o.ornekHata)
            ornekHata[k] = v;
    }
};

// Nearest-rank percentile. The vector is sorted in place, which main relies on to read the maximum
// with back(). The index is ceil(p·n) − 1, capped at n − 1: for n = 200 and p = 0.95 that is 189.
// An empty list gives 0.
double yuzdelik(std::vector<double> &v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())) - 1));
    return v[i];
}

// ---------------------------------------------------------------- the event loop of one thread
struct Calistirici {
    // One per thread, each with its own users and figures. The figures are merged after the
    // threads are joined. Only girenler is shared between threads, which is why it is atomic.
    const Secenekler &o;
    std::string conninfoTemel;
    std::vector<Kullanici *> kullanicilar;
    Olcumler olcum;
    Saat::time_point t0, bitis, sayacBasi;
    std::atomic<int> *girenler;

    void islemBitti(Kullanici &k, bool basarili, const std::string &hata)
    {
        const std::string ad = k.kuyruk[k.islem].ad;
        // Operations started before the warm-up ends are not counted, except connecting, login and
        // the first search. Those three always happen at the start and would otherwise be missing.
        if (k.islemBasi >= sayacBasi || ad == "baglanti" || ad == "giris" || ad == "ilk_arama") {
            if (basarili)
                olcum.sureler[ad].push_back(std::chrono::duration<double, std::milli>(Saat::now() - k.islemBasi).count());
            else {
                ++olcum.hatalar[ad];
                olcum.ornekHata[ad] = hata;
            }
        }
        // Successful logins are counted across threads. The memory thread waits until this count
        // reaches the total.
        if (ad == "giris" && basarili)
            girenler->fetch_add(1);
        ++k.islem;
        k.adim = 0;
        islemBaslat(k);
    }

    void yeniTur(Kullanici &k)
    {
        k.kuyruk.clear();
        k.islem = 0;
        // When the run's end has passed, no new round is made and the user is finished.
        if (Saat::now() >= bitis) {
            k.durum = Kullanici::Durum::Bitti;
            return;
        }
        k.kuyruk = tur(k, o);
        k.durum = Kullanici::Durum::Bekliyor;
    }

    // Starts the current operation of the user (or the next round / the pause).
    void islemBaslat(Kullanici &k)
    {
        if (k.islem >= k.kuyruk.size()) {
            // An idle user runs one broad search the first time its queue runs out. After that it
            // is finished, with its connection kept open.
            if (!k.calisir) {
                if (k.ilkArama) {
                    k.kuyruk = {aramaIslemi(k, o.genisKelime)};
                    k.islem = 0;
                    k.islemBasi = Saat::now();
                    k.adim = 0;
                    adimBaslat(k);
                } else {
                    k.kuyruk.clear();
                    k.durum = Kullanici::Durum::Bitti;   // stays connected, idle
                }
                return;
            }
            yeniTur(k);
            if (k.durum == Kullanici::Durum::Bitti)
                return;
            if (o.acik) {
                // In open loop, the pause before the round is drawn from an exponential
                // distribution with mean dusunme, e.g. 10 s on average. In closed loop, the next
                // round starts at once.
                std::exponential_distribution<double> e(1.0 / o.dusunme);
                k.uyan = Saat::now() + std::chrono::microseconds(static_cast<long long>(e(k.rnd) * 1e6));
            } else {
                k.uyan = Saat::now();
            }
            return;
        }
        k.islemBasi = Saat::now();
        k.adim = 0;
        adimBaslat(k);
    }

    void adimBaslat(Kullanici &k)
    {
        Islem &is = k.kuyruk[k.islem];
        // Steps with no statements are skipped. If every step is skipped, the operation ends as
        // successful with nothing sent.
        while (k.adim < is.adimlar.size()) {
            k.cumleler = is.adimlar[k.adim].uret(k);
            k.cumle = 0;
            if (!k.cumleler.empty()) {
                gonder(k);
                return;
            }
            ++k.adim;
        }
        islemBitti(k, true, {});
    }

    void gonder(Kullanici &k)
    {
        const Cumle &c = k.cumleler[k.cumle];
        std::vector<const char *> d;
        for (const auto &v : c.degerler)
            d.push_back(v ? v->c_str() : nullptr);
        // Values are sent as text with no types given, and a null pointer is sent as NULL. If the
        // query cannot be queued, the operation fails with libpq's message.
        if (!PQsendQueryParams(k.conn, c.sql.c_str(), static_cast<int>(d.size()), nullptr, d.data(), nullptr, nullptr, 0)) {
            islemBitti(k, false, PQerrorMessage(k.conn));
            return;
        }
        k.durum = Kullanici::Durum::Yaziyor;
        yaz(k);
    }

    void yaz(Kullanici &k)
    {
        // PQflush returns 0 once everything is sent, so the user moves on to waiting for the
        // reply. It returns 1 while data is left, keeping the user in Yaziyor so poll waits for
        // POLLOUT, and -1 on failure.
        const int f = PQflush(k.conn);
        if (f == 0)
            k.durum = Kullanici::Durum::Okuyor;
        else if (f < 0)
            islemBitti(k, false, PQerrorMessage(k.conn));
    }

    void oku(Kullanici &k)
    {
        if (!PQconsumeInput(k.conn)) {
            islemBitti(k, false, PQerrorMessage(k.conn));
            return;
        }
        PGresult *son = nullptr;
        std::string hata;
        // Results are read only while libpq can hand them out without blocking. The last good one
        // is kept, and an error result is remembered while reading continues until the null that
        // ends the statement.
        while (!PQisBusy(k.conn)) {
            PGresult *r = PQgetResult(k.conn);
            if (!r) {
                // the statement is done
                Islem &is = k.kuyruk[k.islem];
                if (!hata.empty()) {
                    if (son)
                        PQclear(son);
                    islemBitti(k, false, hata);
                    return;
                }
                // When the step has more statements, the next one is sent and the held result is
                // dropped. Only the last statement's result reaches isle.
                if (k.cumle + 1 < k.cumleler.size()) {
                    if (son)
                        PQclear(son);
                    ++k.cumle;
                    gonder(k);
                    return;
                }
                if (son && is.adimlar[k.adim].isle)
                    is.adimlar[k.adim].isle(k, son);
                if (son)
                    PQclear(son);
                ++k.adim;
                // A flag set by isle (the login refusal) turns the step's success into a failed
                // operation.
                if (k.hata) {
                    k.hata = false;
                    islemBitti(k, false, "refused");
                    return;
                }
                if (k.adim < is.adimlar.size())
                    adimBaslat(k);
                else
                    islemBitti(k, true, {});
                return;
            }
            const ExecStatusType s = PQresultStatus(r);
            if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
                const char *st = PQresultErrorField(r, PG_DIAG_SQLSTATE);
                hata = std::string(st ? st : "") + " " + PQresultErrorMessage(r);
                while (!hata.empty() && (hata.back() == '\n'))
                    hata.pop_back();
                PQclear(r);
                continue;
            }
            if (son)
                PQclear(son);
            son = r;
        }
        if (son)
            PQclear(son);   // more to come: only the last result of a statement matters
    }

    void baglan(Kullanici &k)
    {
        // Connecting is timed from here to PGRES_POLLING_OK and counted as the operation
        // "baglanti". Each user connects with its own installation role and password.
        k.islemBasi = Saat::now();
        const std::string ci = conninfoTemel + " user=" + k.rol.toStdString() + " password=" + k.sifre.toStdString();
        k.conn = PQconnectStart(ci.c_str());
        // When the start fails at once, the error is counted and the user is finished without ever
        // joining the loop's sockets.
        if (!k.conn || PQstatus(k.conn) == CONNECTION_BAD) {
            ++olcum.hatalar["baglanti"];
            olcum.ornekHata["baglanti"] = k.conn ? PQerrorMessage(k.conn) : "no memory";
            k.durum = Kullanici::Durum::Bitti;
            return;
        }
        k.pollDurum = PGRES_POLLING_WRITING;
        k.durum = Kullanici::Durum::Baglaniyor;
    }

    void baglanmaIlerle(Kullanici &k)
    {
        k.pollDurum = PQconnectPoll(k.conn);
        if (k.pollDurum == PGRES_POLLING_OK) {
            // Once connected, the connection is switched to non-blocking so that sending never
            // stalls the thread. The login operations are then queued and started.
            PQsetnonblocking(k.conn, 1);
            olcum.sureler["baglanti"].push_back(std::chrono::duration<double, std::milli>(Saat::now() - k.islemBasi).count());
            k.kuyruk = girisIslemleri();
            k.islem = 0;
            islemBaslat(k);
        } else if (k.pollDurum == PGRES_POLLING_FAILED) {
            ++olcum.hatalar["baglanti"];
            olcum.ornekHata["baglanti"] = PQerrorMessage(k.conn);
            k.durum = Kullanici::Durum::Bitti;
        }
    }

    void calis()
    {
        std::vector<pollfd> fds;
        std::vector<Kullanici *> sahipler;
        // Each pass starts waiting users that are due, polls the sockets of users that are
        // connecting, writing or reading, and then handles the ready ones. The loop ends when
        // every user of the thread is finished.
        for (;;) {
            const auto simdi = Saat::now();
            bool bekleyenVar = false;
            auto enYakin = simdi + std::chrono::milliseconds(50);
            for (Kullanici *k : kullanicilar) {
                // A connected user whose next start falls after the end of the run is finished now
                // instead of waking later.
                if (k->durum == Kullanici::Durum::Bekliyor && k->conn && k->uyan >= bitis)
                    k->durum = Kullanici::Durum::Bitti;   // the run ends during its pause
                if (k->durum == Kullanici::Durum::Bekliyor) {
                    if (k->uyan <= simdi) {
                        if (!k->conn)
                            baglan(*k);
                        else
                            islemBaslat(*k);
                    } else {
                        enYakin = std::min(enYakin, k->uyan);
                    }
                }
                if (k->durum != Kullanici::Durum::Bitti)
                    bekleyenVar = true;
            }
            if (!bekleyenVar)
                break;
            fds.clear();
            sahipler.clear();
            for (Kullanici *k : kullanicilar) {
                short ev = 0;
                if (k->durum == Kullanici::Durum::Baglaniyor)
                    ev = k->pollDurum == PGRES_POLLING_READING ? POLLIN : POLLOUT;
                else if (k->durum == Kullanici::Durum::Yaziyor)
                    ev = POLLIN | POLLOUT;
                else if (k->durum == Kullanici::Durum::Okuyor)
                    ev = POLLIN;
                if (ev) {
                    fds.push_back({PQsocket(k->conn), ev, 0});
                    sahipler.push_back(k);
                }
            }
            // poll waits until the nearest start time, at most 50 ms, never a negative time.
            const int bekle = static_cast<int>(std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(enYakin - Saat::now()).count()));
            const int n = poll(fds.data(), fds.size(), bekle);
            // On a timeout or a poll error, the loop simply runs again.
            if (n <= 0)
                continue;
            for (size_t i = 0; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                Kullanici &k = *sahipler[i];
                if (k.durum == Kullanici::Durum::Baglaniyor)
                    baglanmaIlerle(k);
                else if (k.durum == Kullanici::Durum::Yaziyor) {
                    // Incoming data is consumed while writing, so the server's output is read
                    // while the rest of the query is flushed.
                    if (fds[i].revents & POLLIN)
                        PQconsumeInput(k.conn);
                    yaz(k);
                } else if (k.durum == Kullanici::Durum::Okuyor)
                    oku(k);
            }
        }
    }
};

// ---------------------------------------------------------------- helpers on the owner connection
PGresult *sahipSorgu(PGconn *c, const std::string &sql)
{
    // Returns the result, or prints the statement with the error, frees the result and returns
    // null.
    PGresult *r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "bench_yuk: %s\n%s\n", sql.c_str(), PQresultErrorMessage(r));
        PQclear(r);
        return nullptr;
    }
    return r;
}

// The first column of every row as text; empty when the query fails.
QStringList kodlar(PGconn *c, const std::string &sql)
{
    QStringList out;
    if (PGresult *r = sahipSorgu(c, sql)) {
        for (int i = 0; i < PQntuples(r); ++i)
            out << QString::fromUtf8(PQgetvalue(r, i, 0));
        PQclear(r);
    }
    return out;
}

long long kbOku(int pid, const char *alan)
{
    // Reads the kB figure that follows the named field in the process's smaps_rollup, skipping the
    // rest of each line. Returns -1 when the field isn't found, e.g. when the process has exited.
    std::ifstream f("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string ad;
    long long deger = 0;
    std::string birim;
    while (f >> ad) {
        if (ad == alan) {
            f >> deger;
            return deger;
        }
        std::getline(f, birim);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Secenekler o;
    const QStringList a = app.arguments();
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString s = a[i];
        auto sonraki = [&]() { return i + 1 < a.size() ? a[++i] : QString(); };
        if (s == QLatin1String("--bayi")) o.bayi = sonraki().toInt();
        else if (s == QLatin1String("--temsilci")) o.temsilci = sonraki().toInt();
        else if (s == QLatin1String("--personel")) o.personel = sonraki().toInt();
        else if (s == QLatin1String("--bosta")) o.bosta = sonraki().toInt();
        else if (s == QLatin1String("--thread")) o.threadler = std::max(1, sonraki().toInt());
        else if (s == QLatin1String("--senaryo")) o.senaryo = sonraki().toStdString();
        else if (s == QLatin1String("--acik")) o.acik = true;
        else if (s == QLatin1String("--katilma")) o.katilma = sonraki().toDouble();
        else if (s == QLatin1String("--sure")) o.sure = sonraki().toDouble();
        else if (s == QLatin1String("--dusunme")) o.dusunme = sonraki().toDouble();
        else if (s == QLatin1String("--isinma")) o.isinma = sonraki().toDouble();
        else if (s == QLatin1String("--siparis-her")) o.siparisHer = std::max(1, sonraki().toInt());
        else if (s == QLatin1String("--kalem")) o.kalem = std::max(1, sonraki().toInt());
        else if (s == QLatin1String("--kelimeler")) o.kelimeler = sonraki().split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (s == QLatin1String("--genis")) o.genisKelime = sonraki();
        else if (s == QLatin1String("--kurulum-yok")) o.kurulumYap = false;
        else if (s == QLatin1String("--istatistik")) o.istatistik = sonraki().toInt();
        else if (s == QLatin1String("--bellek")) o.bellek = true;
        else { yardim(); return 2; }
    }
    const char *sahipDsn = std::getenv("BENCH_OWNER_DSN");
    const char *host = std::getenv("BENCH_HOST");
    const char *port = std::getenv("BENCH_PORT");
    const char *vt = std::getenv("BENCH_DB");
    // All four variables are required; without them the program exits with code 2.
    if (!sahipDsn || !host || !port || !vt) {
        std::fprintf(stderr, "bench_yuk: BENCH_OWNER_DSN, BENCH_HOST, BENCH_PORT and BENCH_DB are needed\n");
        return 2;
    }
    PGconn *sahip = PQconnectdb(sahipDsn);
    if (PQstatus(sahip) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_yuk: owner connection: %s", PQerrorMessage(sahip));
        return 1;
    }

    // Who works: customers that may search and order, unrestricted representatives, staff.
    const QStringList musteriler = kodlar(sahip,
        "select c.cari_kod from sirket.tb_carisabit c "
        "join sirket.tb_cari_yetki y on y.cari_kod = c.cari_kod and y.terminal_no is null "
        "where c.cari_durumu = '' and c.sifre1 is not null and c.aktif and not c.kilitli "
        "and c.kosul_kodu is not null and c.plasiyer_kodu is not null and y.siparis_gecme and y.arama_yapsin "
        "order by 1");
    const QStringList temsilciler = kodlar(sahip,
        "select p.plasiyer_giris_kodu from sirket.tb_plasiyer p where p.kullanici_tipi = 1 and p.aktif "
        "and not p.kilitli and not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = p.plasiyer_kodu) "
        "order by 1");
    const QStringList personel = kodlar(sahip,
        "select plasiyer_giris_kodu from sirket.tb_plasiyer where kullanici_tipi = 2 and aktif and not kilitli order by 1");
    // At least one suitable customer is always required. Representatives and staff are only
    // required when they are asked for.
    if (musteriler.isEmpty() || (o.temsilci && temsilciler.isEmpty()) || (o.personel && personel.isEmpty())) {
        std::fprintf(stderr, "bench_yuk: the database has no demo users of the kinds asked for\n");
        return 1;
    }

    // One installation per simulated user, made (or renewed) as the set-up tool makes it.
    const int toplam = o.bayi + o.temsilci + o.personel + o.bosta;
    std::vector<std::unique_ptr<Kullanici>> kullanicilar;
    // The fixed seed makes codes, start times and every user's choices repeat from run to run.
    std::mt19937 tohum(20261213);
    for (int i = 0; i < toplam; ++i) {
        auto k = std::make_unique<Kullanici>();
        k->no = i;
        k->rnd.seed(tohum());
        // Users are split by index: dealers first, then representatives, staff and idle users.
        // Codes are reused in turn: with 3 customers and 5 dealers the codes are 0, 1, 2, 0, 1.
        // Idle users continue that count, so idle user j takes customer (bayi + j) mod count.
        if (i < o.bayi) {
            k->tur = Tur::Bayi;
            k->kod = musteriler.at(i % musteriler.size());
        } else if (i < o.bayi + o.temsilci) {
            k->tur = Tur::Temsilci;
            k->kod = temsilciler.at((i - o.bayi) % temsilciler.size());
        } else if (i < o.bayi + o.temsilci + o.personel) {
            k->tur = Tur::Personel;
            k->kod = personel.at((i - o.bayi - o.temsilci) % personel.size());
        } else {
            k->tur = Tur::Bayi;
            k->kod = musteriler.at((i - o.bayi - o.temsilci - o.personel + o.bayi) % musteriler.size());
            k->calisir = false;
        }
        // The role name has a zero-padded four-digit number, e.g. "bayi_k_yuk_0007". The memory
        // thread finds the load backends by this prefix.
        k->rol = QStringLiteral("bayi_k_yuk_%1").arg(i, 4, 10, QLatin1Char('0'));
        kullanicilar.push_back(std::move(k));
    }
    {
        const auto t = Saat::now();
        for (auto &k : kullanicilar) {
            KurulumIstegi ist;
            ist.rol = k->rol;
            ist.tur = static_cast<int>(k->tur);
            ist.kodlar = {k->kod};
            ist.aciklama = QStringLiteral("load benchmark");
            k->sifre = KurulumDeposu::rastgeleSifre();
            try {
                // Each installation gets a fresh random password. Any failure stops the program
                // with exit code 1 before the load starts.
                KurulumDeposu::olustur(sahip, ist, k->sifre);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "bench_yuk: installation %s: %s\n", k->rol.toUtf8().constData(), e.what());
                return 1;
            }
        }
        std::fprintf(stderr, "installations: %d made in %.1f s\n", toplam, simdiMs(t) / 1000);
    }
    if (o.istatistik > 0)
        if (PGresult *r = PQexec(sahip, "select pg_stat_statements_reset()"))
            PQclear(r);

    // Start times: spread over the joining period; the idle ones join with them.
    const std::string conninfo = std::string("host=") + host + " port=" + port + " dbname=" + vt +
        " connect_timeout=5 sslmode=disable application_name=bayiliste";
    std::atomic<int> girenler{0};
    const auto t0 = Saat::now();
    // Work ends at the joining period plus the working time after t0. Counting starts after the
    // warm-up.
    const auto bitis = t0 + std::chrono::milliseconds(static_cast<long long>((o.katilma + o.sure) * 1000));
    const auto sayacBasi = t0 + std::chrono::milliseconds(static_cast<long long>(o.isinma * 1000));
    std::uniform_real_distribution<double> katil(0, o.katilma);
    std::vector<std::unique_ptr<Calistirici>> calisanlar;
    for (int t = 0; t < o.threadler; ++t)
        calisanlar.push_back(std::make_unique<Calistirici>(Calistirici{o, conninfo, {}, {}, t0, bitis, sayacBasi, &girenler}));
    for (size_t i = 0; i < kullanicilar.size(); ++i) {
        Kullanici &k = *kullanicilar[i];
        // Start times are spread evenly over the joining period, or all at t0 when it is 0. Users
        // are dealt to the threads in turn.
        k.uyan = t0 + std::chrono::microseconds(static_cast<long long>((o.katilma > 0 ? katil(tohum) : 0) * 1e6));
        calisanlar[i % calisanlar.size()]->kullanicilar.push_back(&k);
    }

    // Memory of the server processes once everybody has logged in (read from /proc).
    std::thread bellekOlcer;
    std::atomic<bool> bitti{false};
    if (o.bellek) {
        bellekOlcer = std::thread([&] {
            // The thread waits until every user has logged in, or until the run is over when some
            // never do, then waits 2 s more. It then adds up each load backend's PSS, RSS and
            // private memory.
            while (!bitti && girenler.load() < toplam)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::this_thread::sleep_for(std::chrono::seconds(2));
            PGconn *c = PQconnectdb(sahipDsn);
            PGresult *r = sahipSorgu(c, "select pid from pg_stat_activity where usename like 'bayi_k_yuk_%'");
            long long pss = 0, ozel = 0, rss = 0;
            int n = 0;
            for (int i = 0; r && i < PQntuples(r); ++i) {
                const int pid = std::atoi(PQgetvalue(r, i, 0));
                const long long p = kbOku(pid, "Pss:");
                if (p < 0)
                    continue;
                pss += p;
                rss += kbOku(pid, "Rss:");
                // Private memory counts both the dirty and the clean private pages.
                ozel += kbOku(pid, "Private_Dirty:") + kbOku(pid, "Private_Clean:");
                ++n;
            }
            if (r)
                PQclear(r);
            PGresult *o2 = sahipSorgu(c, "select count(*) from sirket.tb_oturum_baglanti");
            std::printf("memory: %d backends logged in; per backend PSS %.1f MB, private %.1f MB, RSS %.1f MB; "
                        "all backends PSS %.0f MB; session rows %s\n",
                        n, n ? pss / 1024.0 / n : 0.0, n ? ozel / 1024.0 / n : 0.0, n ? rss / 1024.0 / n : 0.0,
                        pss / 1024.0, o2 ? PQgetvalue(o2, 0, 0) : "?");
            std::fflush(stdout);
            if (o2)
                PQclear(o2);
            PQfinish(c);
        });
    }

    std::vector<std::thread> threadler;
    for (auto &c : calisanlar)
        threadler.emplace_back([&c] { c->calis(); });
    for (auto &t : threadler)
        t.join();
    const double gecen = simdiMs(t0) / 1000;
    bitti = true;
    if (bellekOlcer.joinable())
        bellekOlcer.join();

    Olcumler hepsi;
    for (auto &c : calisanlar)
        hepsi.birlestir(c->olcum);
    // The rate window is the full elapsed time in open loop. In closed loop it is the elapsed time
    // minus the warm-up, at least 1 ms.
    const double pencere = o.acik ? gecen : std::max(0.001, gecen - o.isinma);
    std::printf("run: %s, %s loop, %d dealers %d representatives %d staff %d idle, join %.0f s, work %.0f s%s, %.1f s\n",
                o.senaryo.c_str(), o.acik ? "open" : "closed", o.bayi, o.temsilci, o.personel, o.bosta, o.katilma, o.sure,
                o.acik ? QStringLiteral(", a round every %1 s").arg(o.dusunme).toUtf8().constData() : "", gecen);
    std::printf("%-20s %7s %6s %8s %8s %8s %8s %8s\n", "operation", "count", "errors", "per s", "p50 ms", "p95 ms", "p99 ms", "max ms");
    std::set<std::string> adlar;
    for (auto &[k, v] : hepsi.sureler)
        adlar.insert(k);
    for (auto &[k, v] : hepsi.hatalar)
        adlar.insert(k);
    for (const std::string &ad : adlar) {
        std::vector<double> &v = hepsi.sureler[ad];
        // yuzdelik sorts the durations, so back() below is the largest one.
        const double p50 = yuzdelik(v, 0.5), p95 = yuzdelik(v, 0.95), p99 = yuzdelik(v, 0.99);
        std::printf("%-20s %7zu %6d %8.1f %8.1f %8.1f %8.1f %8.1f\n", ad.c_str(), v.size(), hepsi.hatalar[ad],
                    static_cast<double>(v.size()) / pencere, p50, p95, p99, v.empty() ? 0.0 : v.back());
    }
    for (auto &[k, v] : hepsi.ornekHata)
        std::printf("error %s: %s\n", k.c_str(), v.substr(0, v.find('\n')).c_str());

    if (o.istatistik > 0) {
        // Statements are grouped by text and by top level across the current database and ordered
        // by total execution time. The mean is total time divided by calls.
        const std::string sql =
            "select sum(calls), round(sum(total_exec_time)::numeric, 0), "
            "round((sum(total_exec_time) / sum(calls))::numeric, 2), round(sum(total_plan_time)::numeric, 0), toplevel, "
            "left(regexp_replace(query, '\\s+', ' ', 'g'), 110) from pg_stat_statements "
            "where dbid = (select oid from pg_database where datname = current_database()) "
            "group by query, toplevel "
            "order by 2 desc limit " + std::to_string(o.istatistik);
        if (PGresult *r = sahipSorgu(sahip, sql)) {
            std::printf("\npg_stat_statements, top %d by total time over all installations (nested statements included):\n", o.istatistik);
            std::printf("%8s %10s %9s %8s %3s  %s\n", "calls", "total ms", "mean ms", "plan ms", "top", "statement");
            for (int i = 0; i < PQntuples(r); ++i)
                std::printf("%8s %10s %9s %8s %3s  %s\n", PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2),
                            PQgetvalue(r, i, 3), PQgetvalue(r, i, 4), PQgetvalue(r, i, 5));
            PQclear(r);
        } else {
            std::printf("\npg_stat_statements is not available in this cluster\n");
        }
    }
    // Every user's connection is closed here, including idle ones that stayed connected until the
    // end.
    for (auto &k : kullanicilar)
        if (k->conn)
            PQfinish(k->conn);
    PQfinish(sahip);
    return 0;
}
