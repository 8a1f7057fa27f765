/*
 * Builds the program-wide error handler and ties it to the rest of the program through hooks. The
 * hooks hide the busy window, check the database connection, show the error window with the report
 * values and mail settings, and register secrets to keep out of logs and reports. Setup also
 * registers the settings file's passwords at once and sends guarded-timer exceptions to
 * hataBildir. It starts the retries of queued error mail on a timer owned by the handler, so the
 * retries stop when the handler is destroyed. hataIsleyicisiniKapat is the shutdown call that
 * comes before that.
 */
#include "app/HataKurulumu.h"

#include "config/GizliDegerler.h"
#include "config/IniDosyasi.h"
#include "config/ModalYardimci.h"
#include "config/Sistem.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"
#include "shell/KorunanZamanlayici.h"
#include "shell/TfrmListeMain.h"
#include "support/HataPostasi.h"
#include "support/TfrmHata.h"

#include <QFile>
#include <QTimer>

namespace {

// Retry period of the error-mail queue: 15 × 60 × 1000 = 900000 ms.
constexpr int kPostaTekrarMs = 15 * 60 * 1000;

// The secrets of the settings file, so they never reach the log or a report.
void ayarSirlariniKaydet()
{
    const TProperties *p = TProperties::instance();
    if (!p)
        return;
    // Only this call is guarded, so a throw here still lets the mail passwords below be
    // registered.
    try {
        gizliDegerEkle(p->VeritabaniSifresi());
    } catch (...) {
        // A damaged value: the login reports it; there is nothing to hide then.
    }
    gizliDegerEkle(p->EmailSifresi());
    gizliDegerEkle(p->FPassword);   // the enciphered forms too
    gizliDegerEkle(p->FEmailPass);
}

// Sends queued error mail in the background, but only when the mail settings are complete and
// something is waiting. A send error is only passed to hataKaydet under "HataPostasi", so a retry
// opens no window.
void kuyruguDene(QObject *owner)
{
    const PostaAyarlari mail = postaAyarlari();
    if (!mail.tamam() || HataPostasi(mail).bekleyenler().isEmpty())
        return;
    postaGonderArkaPlanda(mail, HataPostasi::varsayilanKuyruk(), {}, owner, [](bool, const QString &error) {
        if (!error.isEmpty())
            hataKaydet(QStringLiteral("HataPostasi"), error);
    });
}

} // namespace

QString kurulumAyari(const TProperties &p, const QString &key)
{
    // Reads the [Kurulum] section of the properties' ini file. A missing key gives an empty
    // string, and surrounding spaces are trimmed.
    return IniOku(p.iniDosyasi(), ayar::Kurulum, key, QString()).trimmed();
}

PostaAyarlari postaAyarlari()
{
    PostaAyarlari m;
    const TProperties *p = TProperties::instance();
    // With no settings object, the settings are returned as default-constructed.
    if (!p)
        return m;
    m.sunucu = kurulumAyari(*p, QStringLiteral("MailSunucu"));
    bool ok = false;
    // A MailPort that does not parse or falls outside 1..65535 becomes 587. For example, "70000"
    // and "abc" both give 587, while "465" stays 465.
    const int port = kurulumAyari(*p, QStringLiteral("MailPort")).toInt(&ok);
    m.port = ok && port >= 1 && port <= 65535 ? port : 587;
    m.kullanici = kurulumAyari(*p, QStringLiteral("MailKullanici"));
    m.sifre = p->EmailSifresi();
    m.alici = kurulumAyari(*p, QStringLiteral("MailAlici"));
    m.caDosyasi = kurulumAyari(*p, QStringLiteral("MailCaDosyasi"));
    m.gonderenAdi = p->Company + QStringLiteral(" - ") + urunAdi();
    return m;
}

HataRaporBilgisi raporBilgisi(const HataBilgisi &error)
{
    HataRaporBilgisi r;
    if (const TProperties *p = TProperties::instance())
        r.firma = p->Company;
    r.urun = urunAdi();
    if (const TProgramUser *u = TProgramUser::instance()) {
        r.musteriKodu = u->CariKodu;
        r.musteriAdi = u->Cariisim;
    }
    r.surum = SurumMetni();
    if (QWidget *main = anaPencere())
        r.baslik = main->windowTitle();
    r.sinif = error.sinif;
    r.gonderen = error.gonderen;
    // The description goes through the handler's window-text conversion instead of using the raw
    // message.
    r.aciklama = HataIsleyici::pencereMetni(error.mesaj);
    r.zaman = error.zaman;
    return r;
}

std::unique_ptr<HataIsleyici> hataIsleyicisiniKur(TfrmListeMain &main)
{
    auto handler = std::make_unique<HataIsleyici>();
    ayarSirlariniKaydet();
    HataIsleyici::Kancalar hooks;
    // Runs before an error is shown, so the busy window cannot cover the error window.
    hooks.mesgulKapat = [] {
        if (TfrmPreloader *p = TfrmPreloader::instance())
            p->hide();
    };
    hooks.baglantiKontrol = [] {
        TDataListeModul *dm = TDataListeModul::instance();
        return dm && dm->BaglantiKontrol();
    };
    hooks.pencereGoster = [](const HataBilgisi &error) {
        TfrmHata window(raporBilgisi(error), postaAyarlari(), anaPencere());
        ModalCalistir(window);
    };
    // The secrets that come with the login and the company settings (ERP passwords).
    hooks.sirlariKaydet = [] {
        if (const TProgramUser *u = TProgramUser::instance())
            gizliDegerEkle(u->TicarisetPassword);
        if (const TProperties *p = TProperties::instance())
            gizliDegerEkle(p->vtPassword);
    };
    handler->kancalariKur(std::move(hooks));
    // The exit path captures the main window by reference, so the main window must outlive any use
    // of it.
    TfrmHata::cikisKur([&main] { main.programiBitir(); });
    KorunanZamanlayici::istisnaIsleyiciKur([](const QString &timer, std::exception_ptr e) { hataBildir(timer, e); });

    // Mail that could not go earlier is tried again at start and every quarter of an hour.
    auto *retry = new QTimer(handler.get());
    retry->setInterval(kPostaTekrarMs);
    QObject *owner = handler.get();
    QObject::connect(retry, &QTimer::timeout, owner, [owner] { kuyruguDene(owner); });
    retry->start();
    // The first try comes 30000 ms after setup instead of after a full 15-minute period.
    QTimer::singleShot(30000, owner, [owner] { kuyruguDene(owner); });
    return handler;
}

void hataIsleyicisiniKapat(HataIsleyici *handler)
{
    // The handler is marked as closing first; the timers' exception hook is then cleared, and any
    // mail still being sent gets at most 3000 ms.
    if (handler)
        handler->setKapaniyor(true);
    // An empty handler detaches the lambda that reports into the error handler, which is about to
    // be destroyed.
    KorunanZamanlayici::istisnaIsleyiciKur({});
    postaIsleriniBekle(3000);
}
