// bayibekci: the statement watchdog of a company database. A client may lift the time limits
// its login role starts with (SET statement_timeout = 0); this program, running beside the
// database server, cancels an installation session's work that goes on longer than the limit
// and ends the session when that does not help (a transaction left open).
//
//   bayibekci --yonetici DSN [--sinir SN] [--ek SN] [--aralik MS]
//
// DSN is the owner's libpq connection string ("-": the first line of the standard input, so
// that the password need not appear on a command line). --sinir: the longest work in seconds
// (default 150, above the longest time-out the program itself asks for); --ek: seconds after
// a cancel before the session is ended (default 10); --aralik: milliseconds between rounds
// (default 1000). Every action is written to the standard output, without statement texts.
// A lost connection is opened again; SIGTERM or SIGINT ends the program.

#include "common/db/DbError.h"
#include "session/KurulumDeposu.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

std::atomic<bool> g_dur{false};

void durSinyali(int) { g_dur = true; }

void yaz(const QString &text)
{
    std::printf("%s bayibekci: %s\n", QDateTime::currentDateTime().toString(Qt::ISODate).toLocal8Bit().constData(),
                text.toLocal8Bit().constData());
    std::fflush(stdout);
}

std::optional<int> sayi(const QString &text, int low, int high)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

// Sleeps `ms` milliseconds, waking early when the program is to end.
void bekle(int ms)
{
    for (int gecen = 0; gecen < ms && !g_dur; gecen += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(100, ms - gecen)));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Kurulum oturumlarının uzun süren işlerini durdurur."));
    p.addHelpOption();
    const QCommandLineOption yonetici(QStringLiteral("yonetici"), QStringLiteral("Sahip bağlantısı (libpq; - : standart girdiden)."), QStringLiteral("DSN"));
    const QCommandLineOption sinir(QStringLiteral("sinir"), QStringLiteral("En uzun iş süresi, saniye (varsayılan 150)."), QStringLiteral("SN"), QStringLiteral("150"));
    const QCommandLineOption ek(QStringLiteral("ek"), QStringLiteral("İptalden sonra oturumu sonlandırmadan önce beklenen süre, saniye (varsayılan 10)."), QStringLiteral("SN"), QStringLiteral("10"));
    const QCommandLineOption aralik(QStringLiteral("aralik"), QStringLiteral("Turlar arası süre, milisaniye (varsayılan 1000)."), QStringLiteral("MS"), QStringLiteral("1000"));
    p.addOptions({yonetici, sinir, ek, aralik});
    p.process(app);

    const auto sinirSn = sayi(p.value(sinir), 1, 86400);
    const auto ekSn = sayi(p.value(ek), 0, 3600);
    const auto aralikMs = sayi(p.value(aralik), 50, 60000);
    if (!p.isSet(yonetici) || !sinirSn || !ekSn || !aralikMs) {
        std::fprintf(stderr, "bayibekci: --yonetici gerekli; --sinir 1-86400, --ek 0-3600, --aralik 50-60000 olmalı\n");
        return 2;
    }
    QString dsn = p.value(yonetici);
    if (dsn == QLatin1String("-"))
        dsn = QTextStream(stdin).readLine();

    std::signal(SIGTERM, durSinyali);
    std::signal(SIGINT, durSinyali);
    yaz(QStringLiteral("başladı: sınır %1 sn, ek %2 sn").arg(*sinirSn).arg(*ekSn));

    PGconn *conn = nullptr;
    bool hataYazildi = false;
    while (!g_dur) {
        if (!conn || PQstatus(conn) != CONNECTION_OK) {
            PQfinish(conn);
            conn = PQconnectdb(dsn.toUtf8().constData());
            if (PQstatus(conn) != CONNECTION_OK) {
                if (!hataYazildi)
                    yaz(QStringLiteral("veritabanına bağlanılamadı, yeniden denenecek: %1")
                            .arg(QString::fromUtf8(PQerrorMessage(conn)).trimmed()));
                hataYazildi = true;
                bekle(5000);
                continue;
            }
            if (hataYazildi)
                yaz(QStringLiteral("veritabanına yeniden bağlanıldı"));
            hataYazildi = false;
        }
        try {
            for (const BekciIslemi &i : KurulumDeposu::bekciTuru(conn, *sinirSn, *ekSn))
                yaz(QStringLiteral("süreç %1 (%2): %3, %4 sn")
                        .arg(i.pid).arg(i.rol, i.islem).arg(i.saniye, 0, 'f', 1));
        } catch (const db::DbError &e) {
            if (!hataYazildi)
                yaz(QStringLiteral("tur yapılamadı: %1").arg(e.mesaj()));
            hataYazildi = true;
        }
        bekle(*aralikMs);
    }
    PQfinish(conn);
    yaz(QStringLiteral("durdu"));
    return 0;
}
