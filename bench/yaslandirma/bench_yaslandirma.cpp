// Aging benchmark: the aging of one customer with 10 000 movements and the regional list of
// 300 customers as the program asks for them (one statement; the database matches payments
// to invoices in one pass), against a per-invoice loop from the client: the invoices are read,
// then for every invoice one statement asks how much of the debt before it the payments
// covered. Both read every row; the times are medians over the repetitions.
//
//   bench_yaslandirma [--tekrar N] [--taban-tekrar M]
//   bench_yaslandirma --pdf FILE --cari CODE      (the printed aging of a customer as PDF)
//
// Connection: PGC_SOCK, PGC_PORT, PGC_OWNER_PASSWORD, BENCH_DB (see run.sh).
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "config/TProperties.h"
#include "finance/YaslandirmaDeposu.h"
#include "finance/YaslandirmaRaporu.h"
#include "reports/RaporCizici.h"
#include "reports/VeriKaynagi.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

struct Sonuc {
    int satir = 0;
    QString toplam;   // open debt as the loop or the statement sums it
};

double medyan(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

template <typename F>
QList<double> olc(int tekrar, Sonuc &son, F &&f)
{
    QList<double> sureler;
    f();   // warm-up
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        son = f();
        sureler << t.nsecsElapsed() / 1e6;
    }
    return sureler;
}

// The program's way: one call, every row read; the open debt summed over the given columns.
Sonuc tekCagri(const QSqlDatabase &db, const QString &sql, const QString &ad, const QVariant &deger,
               const QString &toplamAlani)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(db, sql);
    q.bagla(ad, deger);
    q.ileriYalniz();
    q.ac();
    Sonuc s;
    double toplam = 0;
    const QStringList alanlar = toplamAlani.split(QLatin1Char(','));
    while (q.sonraki()) {
        ++s.satir;
        for (const QString &a : alanlar)
            toplam += q.ondalik(a);
    }
    s.toplam = QString::number(toplam, 'f', 2);
    return s;
}

// The baseline for one customer: its invoices oldest first, its payments, then one
// statement per invoice for the debt before it; open amounts and days in the client.
Sonuc faturaDongusu(const QSqlDatabase &db, const QString &cari, double &toplam)
{
    Sonuc s;
    db::SqlSorgu odenen(db, QStringLiteral("select coalesce(sum(alacak - borc), 0) from erp.tblcahar "
                                           "where cari_kod = :C and alacak > borc"));
    odenen.bagla(QStringLiteral("C"), cari);
    odenen.ac();
    const double odeme = odenen.deger(0).toString().toDouble();
    db::SqlSorgu f(db, QStringLiteral("select inckeyno, tarih, coalesce(vade_tarihi, tarih) as vade, borc - alacak as tutar "
                                      "from erp.tblcahar where cari_kod = :C and borc > alacak order by 2, 3, 1"));
    f.bagla(QStringLiteral("C"), cari);
    f.ac();
    struct Fatura { int no; QDate tarih, vade; double tutar; };
    QList<Fatura> faturalar;
    while (f.sonraki())
        faturalar.append({f.deger(0).toInt(), f.deger(1).toDate(), f.deger(2).toDate(), f.deger(3).toString().toDouble()});
    const QDate bugun = QDate::currentDate();
    for (const Fatura &ft : faturalar) {
        db::SqlSorgu once(db, QStringLiteral("select coalesce(sum(borc - alacak), 0) from erp.tblcahar "
                                             "where cari_kod = :C and borc > alacak "
                                             "and (tarih, coalesce(vade_tarihi, tarih), inckeyno) < (:T, :V, :N)"));
        once.bagla(QStringLiteral("C"), cari).bagla(QStringLiteral("T"), ft.tarih).bagla(QStringLiteral("V"), ft.vade)
            .bagla(QStringLiteral("N"), ft.no);
        once.ac();
        const double oncekiBorc = once.deger(0).toString().toDouble();
        const double acik = std::min(ft.tutar, std::max(0.0, oncekiBorc + ft.tutar - odeme));
        if (acik > 0.004) {
            ++s.satir;
            toplam += acik;
            (void)ft.vade.daysTo(bugun);
        }
    }
    return s;
}

QSqlDatabase baglan()
{
    const QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    db::BaglantiAyarlari a;
    a.host = e.value(QStringLiteral("PGC_SOCK"));
    a.port = e.value(QStringLiteral("PGC_PORT")).toInt();
    a.database = e.value(QStringLiteral("BENCH_DB"));
    a.user = QStringLiteral("bayi_owner");
    a.password = e.value(QStringLiteral("PGC_OWNER_PASSWORD"));
    a.sslmode = QStringLiteral("disable");
    a.statementTimeoutMs = 600000;
    QSqlDatabase db = db::baglantiAc(QStringLiteral("bench"), a);
    // A staff login for this session (the aging checks who asks).
    db::SqlSorgu g(db, QStringLiteral("select * from sirket.af_oturum_ac(2, 'BENCH', null, 'M01', 0)"));
    g.ac();
    return db;
}

int pdfYaz(const QString &dosya, const QString &cari)
{
    QSqlDatabase db = baglan();
    const YaslandirmaSonucu s = YaslandirmaDeposu::yaslandirma(db, cari);
    if (s.bos()) {
        std::printf("%s: %s\n", qPrintable(cari), qPrintable(YaslandirmaRaporu::bosMesaji));
        return 1;
    }
    QTemporaryDir d;
    const TProperties p(d.filePath(QStringLiteral("Ayarlar.ini")));
    rapor::BellekVeriKaynagi k(s.alanlar, s.satirlar);
    const rapor::CiktiSonucu c = rapor::raporuPdfYaz(
        YaslandirmaRaporu::sablon(), k, YaslandirmaRaporu::degiskenler(s, cari, true, p.FirmaUnvan, QDate()), dosya);
    if (!c.tamam) {
        std::fprintf(stderr, "%s\n", qPrintable(c.hata));
        return 1;
    }
    std::printf("%s: %lld rows -> %s\n", qPrintable(cari), static_cast<long long>(s.satirlar.size()), qPrintable(dosya));
    return 0;
}

void yaz(const char *durum, const char *yol, const QList<double> &sureler, const Sonuc &s)
{
    std::printf("%-8s %-10s medyan_ms=%.1f en_az_ms=%.1f tekrar=%lld satir=%d acik_borc=%s\n", durum, yol, medyan(sureler),
                *std::min_element(sureler.begin(), sureler.end()), static_cast<long long>(sureler.size()), s.satir,
                qPrintable(s.toplam));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const auto deger = [&a](const char *ad, const QString &varsayilan) {
        const int i = a.indexOf(QString::fromLatin1(ad));
        return i > 0 && i + 1 < a.size() ? a.at(i + 1) : varsayilan;
    };
    if (a.contains(QStringLiteral("--pdf")))
        return pdfYaz(deger("--pdf", QString()), deger("--cari", QStringLiteral("C00001")));

    const int tekrar = deger("--tekrar", QStringLiteral("11")).toInt();
    const int tabanTekrar = deger("--taban-tekrar", QStringLiteral("3")).toInt();
    QSqlDatabase db = baglan();

    Sonuc s;
    yaz("musteri", "program", olc(tekrar, s, [&] {
            return tekCagri(db, QStringLiteral("EXEC ap_GetYaslandirma :CARIKOD"), QStringLiteral("CARIKOD"),
                            QStringLiteral("B10K"), QStringLiteral("tutar"));
        }), s);
    yaz("musteri", "taban", olc(tabanTekrar, s, [&] {
            double toplam = 0;
            Sonuc r = faturaDongusu(db, QStringLiteral("B10K"), toplam);
            r.toplam = QString::number(toplam, 'f', 2);
            return r;
        }), s);

    yaz("bolge", "program", olc(tekrar, s, [&] {
            return tekCagri(db, QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"), QStringLiteral("PLASIYERKODU"),
                            QStringLiteral("PB"), QStringLiteral("s1,s2,s3,s4,s5,s6"));
        }), s);
    yaz("bolge", "taban", olc(tabanTekrar, s, [&] {
            db::SqlSorgu c(db, QStringLiteral("select cari_kod from sirket.tb_carisabit where plasiyer_kodu = 'PB' order by 1"));
            c.ac();
            QStringList cariler;
            while (c.sonraki())
                cariler << c.deger(0).toString();
            Sonuc r;
            double toplam = 0;
            for (const QString &kod : cariler) {
                faturaDongusu(db, kod, toplam);
                ++r.satir;
            }
            r.toplam = QString::number(toplam, 'f', 2);
            return r;
        }), s);
    return 0;
}
