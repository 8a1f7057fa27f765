// The batch transfer "Netsis'e Aktar ve Yazdır" over the waiting orders of veri.sql, and as the
// baseline the ERP kernel alone saving the same documents (one kernel session per order, as
// the batch does). One measurement per process (run.sh runs them one after the other on fresh
// data):
//
//   bench_aktarim --mod taban|toplu|toplu_baski
//
// Prints the total time, the orders per second, how long the busy window was up, and the
// longest the window's event loop went without a turn during the batch.
// Connection: PGC_SOCK, PGC_PORT, PGC_OWNER_PASSWORD, PGC_ERP_PASSWORD, BENCH_DB and the staff
// installation's login BENCH_USER, BENCH_PASSWORD (run.sh makes it).
#include "common/db/Baglanti.h"
#include "common/db/SqlSorgu.h"
#include "config/MesajKapisi.h"
#include "config/TfrmPreloader.h"
#include "erp/KernelIslemleri.h"
#include "erp/SiparisAktarimi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Answers every question with "Evet", remembers when the batch's question came, prints the
// messages.
class Dinleyici : public MesajDinleyici {
public:
    void mesaj(const QString &text, int) override { std::fprintf(stderr, "mesaj: %s\n", qPrintable(text)); }
    bool onay(const QString &) override
    {
        soruZamani = saat.nsecsElapsed();
        return true;
    }
    QElapsedTimer saat;
    qint64 soruZamani = 0;
};

db::BaglantiAyarlari ayar(const QString &kullanici, const QString &sifre, const QString &yol)
{
    const QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    db::BaglantiAyarlari a;
    a.host = e.value(QStringLiteral("PGC_SOCK"));
    a.port = e.value(QStringLiteral("PGC_PORT")).toInt();
    a.database = e.value(QStringLiteral("BENCH_DB"));
    a.user = kullanici;
    a.password = e.value(sifre);
    a.sslmode = QStringLiteral("disable");
    a.searchPath = yol;
    a.statementTimeoutMs = 0;
    return a;
}

QString deger(const QSqlDatabase &db, const QString &sql)
{
    db::SqlSorgu q(db, sql);
    q.ac();
    return q.deger(0).toString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mod = app.arguments().value(app.arguments().indexOf(QStringLiteral("--mod")) + 1);

    QSqlDatabase sahip = db::baglantiAc(QStringLiteral("sahip"), ayar(QStringLiteral("bayi_owner"),
                                                                      QStringLiteral("PGC_OWNER_PASSWORD"),
                                                                      QStringLiteral("sirket, erp")));
    QSqlDatabase istemci = db::baglantiAc(
        QStringLiteral("istemci"),
        ayar(QProcessEnvironment::systemEnvironment().value(QStringLiteral("BENCH_USER")),
             QStringLiteral("BENCH_PASSWORD"), QStringLiteral("sirket, erp")));
    {
        db::SqlSorgu giris(sahip, QStringLiteral(
            "select * from sirket.af_test_oturum_ac(:PID, 2, 'MERKEZ', null, 'M01', 1)"));
        giris.bagla(QStringLiteral("PID"), deger(istemci, QStringLiteral("select pg_backend_pid()")).toInt());
        giris.ac();
    }

    QTemporaryDir klasor;
    erp::KernelAyarlari kernel;
    kernel.baglanti = ayar(QStringLiteral("bayi_erp"), QStringLiteral("PGC_ERP_PASSWORD"), QStringLiteral("erp"));
    kernel.yazdirmaKlasoru = klasor.path();
    int basilan = 0;
    kernel.belgeAc = [&basilan](const QString &) { ++basilan; };

    SiparisAktarimi::Ayarlar ayarlar;
    ayarlar.seriNo = QStringLiteral("B");
    ayarlar.seriOtomatik = true;
    ayarlar.hatadaDevam = true;
    ayarlar.yazdirma = mod == QLatin1String("toplu_baski");
    AlanBaglami baglam;
    baglam.db = istemci;

    QList<int> siparisler;
    {
        db::SqlSorgu q(istemci, QStringLiteral("select siparis_no from ap_BekleyenSiparis(null) order by siparis_no"));
        q.ac();
        while (q.sonraki())
            siparisler << q.tamsayi(QStringLiteral("siparis_no"));
    }
    const int kalem = deger(sahip, QStringLiteral("select count(*) from sirket.tb_siparisdetay")).toInt();

    Dinleyici dinleyici;
    mesajDinleyiciKur(&dinleyici);
    TfrmPreloader bekleme;
    // The window's event loop: the longest stretch without a turn while the batch runs.
    QElapsedTimer tur;
    qint64 enUzun = 0;
    QTimer nabiz;
    nabiz.setInterval(5);
    QObject::connect(&nabiz, &QTimer::timeout, [&] {
        if (MesgulGostergesi::etkin())
            enUzun = qMax(enUzun, tur.elapsed());
        tur.restart();
    });

    QElapsedTimer saat;
    qint64 sureMs = 0;
    qint64 mesgulMs = 0;
    if (mod == QLatin1String("taban")) {
        // What the ERP itself costs: the same documents, read beforehand, saved by the kernel.
        const SiparisAktarimDeposu depo(istemci);
        QList<QPair<AktarimBasligi, QList<AktarimSatiri>>> belgeler;
        for (int no : siparisler)
            belgeler.append({*depo.baslik(no), depo.satirlar(no)});
        saat.start();
        for (const auto &[h, satirlar] : belgeler) {
            KernelIslemleri::oturum(kernel, h.subeKodu, QStringLiteral("NTSM01"), QStringLiteral("1234"),
                                    [&](erp::Kernel &k, erp::Sirket &s) {
                const QString no = KernelIslemleri::GetFaturaNo(&k, &s, ayarlar.seriNo);
                auto b = s.yeniBelge(erp::BelgeTipi::Siparis);
                SiparisAktarimi::belgeyiKur(*b, h, satirlar, no, QDate::currentDate(), QString(),
                                            KernelIslemleri::KosulKontrol(&k, &s, h.subeKodu) && h.isKosul, ayarlar);
                b->kaydet();
            });
        }
        sureMs = saat.elapsed();
    } else {
        SiparisAktarimi aktarim(baglam, ayarlar);
        aktarim.kernelKur(kernel, QStringLiteral("NTSM01"), QStringLiteral("1234"));
        QList<SiparisAktarimi::TopluSatir> satirlar;
        for (int no : siparisler)
            satirlar.append({no, QStringLiteral("H")});
        nabiz.start();
        tur.start();
        dinleyici.saat.start();
        saat.start();
        const SiparisAktarimi::TopluOzet ozet = aktarim.toplu(satirlar);
        sureMs = saat.elapsed();
        mesgulMs = (dinleyici.saat.nsecsElapsed() - dinleyici.soruZamani) / 1000000;
        nabiz.stop();
        if (ozet.aktarilan.size() != siparisler.size())
            std::fprintf(stderr, "aktarılamayan sipariş: %d\n", int(siparisler.size() - ozet.aktarilan.size()));
    }
    const QString aktarilan = deger(sahip, QStringLiteral("select count(*) from sirket.tb_siparis where onaylanmis = 'E'"));
    const QString belge = deger(sahip, QStringLiteral("select count(*) from erp.tblsipamas where fatirs_no like 'B%'"));
    std::printf("%s siparis=%d satir=%d sure_ms=%lld siparis_sn=%.1f mesgul_ms=%lld en_uzun_tur_ms=%lld aktarilan=%s "
                "belge=%s basilan=%d\n",
                qPrintable(mod), int(siparisler.size()), kalem, sureMs,
                sureMs > 0 ? siparisler.size() * 1000.0 / double(sureMs) : 0.0, mesgulMs, enUzun, qPrintable(aktarilan),
                qPrintable(belge), basilan);
    mesajDinleyiciKur(nullptr);
    return 0;
}
