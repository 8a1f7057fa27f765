// The product search as the customer sees it: logs in as a demo customer the way the program
// does, opens the search page, and for every case times "Bul" until the first rows are
// painted and until the whole result is in the grid, and how long the window went without
// handling events while the rest of the result was read.
//
//   bench_arama_istemci --kod KOD --sifre SIFRE [--tekrar N] --durum "tür|ad|metin" ...
//
// Every case runs once to warm up and then N times (11); the figures are the median and the
// 90th percentile. Connection: PGC_SOCK, PGC_PORT, BENCH_DB and the installation's login
// BENCH_USER, BENCH_PASSWORD (istemci.sh makes it).
#include "catalog/AramaAlani.h"
#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/VeriGrid.h"
#include "config/IniDosyasi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/AlanBaglami.h"
#include "shell/SirketAyarlari.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Messages must not wait for a click: they are kept and printed with the case they came in.
class MesajListesi : public MesajDinleyici {
public:
    void mesaj(const QString &text, int) override { metinler << text; }
    bool onay(const QString &text) override
    {
        metinler << QStringLiteral("(onay) ") + text;
        return false;
    }
    QStringList metinler;
};

struct Durum {
    QString tur, ad, metin;
};

struct Olcum {
    double ilkMs = 0;      // "Bul" to the first painted rows
    double tamMs = 0;      // "Bul" to the whole result in the grid
    double donmaMs = 0;    // longest time without events while the rest was read
    int satir = 0;
};

// Percentile with linear interpolation between neighbours (as percentile_cont).
double yuzdelik(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const double k = p * (v.size() - 1);
    const int a = static_cast<int>(k);
    const int b = std::min<int>(a + 1, static_cast<int>(v.size()) - 1);
    return v[a] + (v[b] - v[a]) * (k - a);
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

Olcum olc(AramaAlani &alan, const QString &metin)
{
    alan.temizle();
    alan.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(metin);
    QCoreApplication::processEvents();

    grid::SatirModeli *m = alan.aramaGridi()->satirlar();
    QElapsedTimer t;
    double bittiMs = -1;
    const QMetaObject::Connection bitti =
        QObject::connect(m, &grid::SatirModeli::yuklemeBitti, [&] { bittiMs = ms(t); });
    Olcum o;
    t.start();
    const bool acildi = alan.bul();
    alan.aramaGridi()->gorunum()->viewport()->repaint();
    o.ilkMs = ms(t);

    if (acildi && m->yukleniyor()) {
        // The rest streams in the background; a timer every 5 ms shows how long the event
        // loop was held between two of its turns.
        QEventLoop dongu;
        QObject::connect(m, &grid::SatirModeli::yuklemeBitti, &dongu, &QEventLoop::quit);
        QTimer tik;
        tik.setInterval(5);
        QElapsedTimer arada;
        arada.start();
        QObject::connect(&tik, &QTimer::timeout, [&] {
            o.donmaMs = std::max(o.donmaMs, ms(arada));
            arada.restart();
        });
        tik.start();
        QTimer::singleShot(600000, &dongu, &QEventLoop::quit);
        dongu.exec();
        o.donmaMs = std::max(o.donmaMs, ms(arada));
    }
    QObject::disconnect(bitti);
    // A result read with its first batch is whole at the first paint.
    o.tamMs = std::max(bittiMs, o.ilkMs);
    o.satir = acildi && !m->yukleniyor() ? m->satirSayisi() : -1;
    return o;
}

QString sutun(const QString &s, int genislik) { return s.leftJustified(genislik, QLatin1Char(' '), true); }
QString sayi(double d, int genislik) { return QString::number(d, 'f', 1).rightJustified(genislik); }

void yaz(const QString &s) { std::printf("%s\n", s.toUtf8().constData()); std::fflush(stdout); }

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const auto secenek = [&](const char *ad, const QString &varsayilan) {
        const int i = a.indexOf(QString::fromLatin1(ad));
        return i >= 0 && i + 1 < a.size() ? a.at(i + 1) : varsayilan;
    };
    const QString kod = secenek("--kod", QString());
    const QString sifre = secenek("--sifre", QString());
    const int tekrar = std::max(1, secenek("--tekrar", QStringLiteral("11")).toInt());
    QList<Durum> durumlar;
    for (int i = 0; i + 1 < a.size(); ++i) {
        if (a.at(i) != QLatin1String("--durum"))
            continue;
        const QStringList p = a.at(i + 1).split(QLatin1Char('|'));
        if (p.size() == 3 && !p[2].isEmpty())
            durumlar << Durum{p[0], p[1], p[2]};
    }
    if (kod.isEmpty() || durumlar.isEmpty()) {
        std::fprintf(stderr, "kullanım: bench_arama_istemci --kod KOD --sifre SIFRE [--tekrar N] --durum \"tür|ad|metin\" ...\n");
        return 2;
    }
    const auto env = QProcessEnvironment::systemEnvironment();

    MesajListesi mesajlar;
    mesajDinleyiciKur(&mesajlar);

    // The installation of a customer's machine: customer login, terminal 1.
    QTemporaryDir dizin;
    const QString ini = dizin.filePath(ayar::Dosya);
    IniYaz(ini, ayar::Kurulum, ayar::GirisSekli, QStringLiteral("1"));
    IniYaz(ini, ayar::Kurulum, ayar::TerminalNo, QStringLiteral("1"));
    TProperties ayarlar(ini);
    TProgramUser kullanici;
    TDataListeModul veri;
    db::BaglantiAyarlari hedef;
    hedef.host = env.value(QStringLiteral("PGC_SOCK"));
    hedef.port = env.value(QStringLiteral("PGC_PORT")).toInt();
    hedef.database = env.value(QStringLiteral("BENCH_DB"), QStringLiteral("bayi_s100"));
    hedef.user = env.value(QStringLiteral("BENCH_USER"));
    hedef.password = env.value(QStringLiteral("BENCH_PASSWORD"));
    hedef.sslmode = QStringLiteral("disable");
    veri.baglantiAyarKurucusuKur([hedef](const TProperties &) { return hedef; });

    const int giris = veri.KullaniciGirisTest(kod, sifre, ayarlar.fGirisSekli, false);
    if (giris != GirisSonucu::Kabul) {
        std::fprintf(stderr, "giriş reddedildi: sonuç %d\n", giris);
        return 1;
    }
    AlanBaglami baglam;
    try {
        kullanici.MusteriYukle(kullanici.KullaniciKodu, kullanici.TerninalNo);
        SirketAyarlari::yukle(veri.dbSirket(), ayarlar);
        baglam.yetkiler = veri.YetkiYukle(kullanici.CariKodu, kullanici.TerninalNo);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "oturum hazırlanamadı: %s\n", e.what());
        return 1;
    }
    baglam.db = veri.dbSirket();
    baglam.kullanici = &kullanici;
    baglam.ayarlar = &ayarlar;
    baglam.baglantiId = veri.BaglantiID();
    baglam.aktifSure = [] { return QTime(0, 1); };

    AramaAlani alan;
    alan.resize(1600, 900);
    alan.show();
    QCoreApplication::processEvents();
    alan.hazirla(baglam);
    try {
        alan.kolonDuzeniniUygula();
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "sütun ayarları okunamadı: %s\n", qPrintable(e.mesaj()));
    }

    yaz(QStringLiteral("Müşteri %1, %2 tekrar (önce bir ısınma); süreler ms, istemcide ölçülmüş")
            .arg(kullanici.CariKodu).arg(tekrar));
    yaz(sutun(QStringLiteral("Tür"), 8) + sutun(QStringLiteral("Durum"), 30) + sutun(QStringLiteral("Metin"), 22)
        + QStringLiteral(" Satır  İlk ekran med    P90  Tamamı med    P90  En uzun bekleme"));
    bool hataVar = false;
    for (const Durum &d : durumlar) {
        mesajlar.metinler.clear();
        olc(alan, d.metin);
        QList<double> ilk, tam, donma;
        int satir = 0;
        for (int i = 0; i < tekrar; ++i) {
            const Olcum o = olc(alan, d.metin);
            ilk << o.ilkMs;
            tam << o.tamMs;
            donma << o.donmaMs;
            satir = o.satir;
        }
        yaz(sutun(d.tur, 8) + sutun(d.ad, 30) + sutun(d.metin, 22) + QString::number(satir).rightJustified(6)
            + sayi(yuzdelik(ilk, 0.5), 15) + sayi(yuzdelik(ilk, 0.9), 7) + sayi(yuzdelik(tam, 0.5), 12)
            + sayi(yuzdelik(tam, 0.9), 7) + sayi(*std::max_element(donma.begin(), donma.end()), 17));
        mesajlar.metinler.removeDuplicates();
        for (const QString &m : std::as_const(mesajlar.metinler))
            yaz(QStringLiteral("    mesaj: ") + m);
        hataVar = hataVar || satir < 0;
    }
    veri.OturumKapat();
    mesajDinleyiciKur(nullptr);
    return hataVar ? 1 : 0;
}
