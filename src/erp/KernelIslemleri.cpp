/*
 * Wraps the ERP kernel's opening, company, numbering, printing and closing calls, so each failure
 * is shown once and mostly turned into SessizDurdurma. Two process-wide callbacks, a call listener
 * and a waiting-window hider, are installed by callers and consulted by the wrappers.
 * oturumCalistir chains the opening calls, the caller's work and the closing calls. It makes the
 * closes run whichever step fails, then rethrows the first failure.
 */
#include "erp/KernelIslemleri.h"

#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

namespace {

// Both start empty and every use checks them first, so with nothing installed no call is reported
// and no window is hidden.
std::function<void(const QString &)> g_izleyici;
std::function<void()> g_gizleyici;

void iz(const QString &cagri)
{
    if (g_izleyici)
        g_izleyici(cagri);
}

// The ERP database as the company settings name it; the company connection gives what they
// leave open (the server when no address is set, its port, the TLS mode).
erp::KernelAyarlari ayarlardan()
{
    // Both singletons must be loaded before a kernel can be made. Otherwise the erp::Hata raised
    // here reaches KernelCreate's handler and is reported like a kernel failure.
    const TProperties *p = TProperties::instance();
    const TDataListeModul *dm = TDataListeModul::instance();
    if (!p || !dm)
        throw erp::Hata(QStringLiteral("Program ayarları yüklenmemiş"));
    erp::KernelAyarlari a;
    a.baglanti = dm->BannerConnection();
    // Only a non-blank host setting overrides the address taken from the company connection; a
    // blank one keeps the connection's host.
    if (!p->vtHostName.trimmed().isEmpty())
        netsisAdresiCoz(p->vtHostName, a.baglanti.host, a.baglanti.port, a.baglanti.port);
    a.baglanti.user = p->vtUserName;
    a.baglanti.password = p->vtPassword;
    a.baglanti.database = p->AktarimSirketi;
    a.baglanti.applicationName = QStringLiteral("ERP");
    return a;
}

} // namespace

void KernelIslemleri::izleyiciKur(std::function<void(const QString &)> izleyici)
{
    g_izleyici = std::move(izleyici);
}

void KernelIslemleri::bekleyenPencereGizleyiciKur(std::function<void()> gizleyici)
{
    g_gizleyici = std::move(gizleyici);
}

std::unique_ptr<erp::Kernel> KernelIslemleri::KernelCreate(bool &ARun)
{
    try {
        // The settings are built first; if that throws, the other overload is never entered, so
        // the listener is told of KernelCreate here instead.
        return KernelCreate(ARun, ayarlardan());
    } catch (const erp::Hata &e) {
        iz(QStringLiteral("KernelCreate"));
        ARun = false;
        HataMesaji(QStringLiteral("NetopenX ayarları bulunamıyor...") + e.mesaj(), mtUyari, QStringLiteral("KernelIslemleri"), {});
        if (g_gizleyici)
            g_gizleyici();
        throw SessizDurdurma();
    }
}

std::unique_ptr<erp::Kernel> KernelIslemleri::KernelCreate(bool &ARun, const erp::KernelAyarlari &ayarlar)
{
    iz(QStringLiteral("KernelCreate"));
    try {
        // ARun becomes true only after construction succeeds. On failure it is false, the message
        // is shown, the waiting window is hidden, and SessizDurdurma lets callers stop without a
        // second message.
        auto kernel = std::make_unique<erp::Kernel>(ayarlar);
        ARun = true;
        return kernel;
    } catch (const erp::Hata &e) {
        ARun = false;
        HataMesaji(QStringLiteral("NetopenX ayarları bulunamıyor...") + e.mesaj(), mtUyari, QStringLiteral("KernelIslemleri"), {});
        if (g_gizleyici)
            g_gizleyici();
        throw SessizDurdurma();
    }
}

std::unique_ptr<erp::Sirket> KernelIslemleri::SirketCreate(erp::Kernel *AKernel, int ASubeKodu)
{
    const TProgramUser *u = TProgramUser::instance();
    // With no logged-in user, both credentials are passed as empty QStrings.
    return SirketCreate(AKernel, ASubeKodu, u ? u->TicarisetUser : QString(), u ? u->TicarisetPassword : QString());
}

std::unique_ptr<erp::Sirket> KernelIslemleri::SirketCreate(erp::Kernel *AKernel, int ASubeKodu,
                                                           const QString &kullanici, const QString &sifre)
{
    iz(QStringLiteral("SirketCreate"));
    try {
        // A null kernel is raised as erp::Hata so it takes the same message-and-stop path as a
        // kernel failure.
        if (!AKernel)
            throw erp::Hata(QStringLiteral("ERP çekirdeği oluşturulmadı"));
        return AKernel->sirketAc(ASubeKodu, kullanici, sifre);
    } catch (const erp::Hata &e) {
        // Without a company nothing further can work: the operation stops here.
        HataMesaji(QStringLiteral("Netsis Hata : ") + e.mesaj(), mtUyari, QStringLiteral("KernelIslemleri"), {});
        throw SessizDurdurma();
    }
}

QString KernelIslemleri::GetFaturaNo(erp::Kernel *, erp::Sirket *ASirket, const QString &sSeri)
{
    iz(QStringLiteral("GetFaturaNo"));
    try {
        if (!ASirket)
            throw erp::Hata(QStringLiteral("Şirket açık değil"));
        return ASirket->belgeNumarasiAl(erp::BelgeTipi::Siparis, sSeri);
    } catch (const erp::Hata &e) {
        // The kernel's text is kept inside the new message; callers receive erp::Hata, not
        // SessizDurdurma, and choose their own reaction.
        throw erp::Hata(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(e.mesaj()));
    }
}

bool KernelIslemleri::KosulKontrol(erp::Kernel *, erp::Sirket *ASirket, int ASubeKodu)
{
    iz(QStringLiteral("KosulKontrol"));
    if (!ASirket)
        throw erp::Hata(QStringLiteral("Şirket açık değil"));
    return ASirket->kosulModu(ASubeKodu);
}

void KernelIslemleri::SiparisBas(erp::Kernel *, erp::Sirket *ASirket, const QString &sCariKodu,
                                 const QString &sSiparisNo)
{
    iz(QStringLiteral("SiparisBas"));
    try {
        if (!ASirket)
            throw erp::Hata(QStringLiteral("Şirket açık değil"));
        ASirket->yazdir(erp::BelgeTipi::Siparis, sSiparisNo, sCariKodu);
    } catch (const erp::Hata &e) {
        // Print failures are shown and swallowed, so they never interrupt or undo what was done
        // before the print.
        HataMesaji(QStringLiteral("Hata: ") + e.mesaj(), mtUyari, QStringLiteral("KernelIslemleri"), {});
    }
}

void KernelIslemleri::SirketClose(std::unique_ptr<erp::Sirket> &ASirket)
{
    iz(QStringLiteral("SirketClose"));
    // A null pointer is accepted, so SirketClose can be called after a failed SirketCreate too.
    if (ASirket)
        ASirket->kapat();
    ASirket.reset();
}

void KernelIslemleri::KernelClose(std::unique_ptr<erp::Kernel> &AKernel)
{
    iz(QStringLiteral("KernelClose"));
    if (!AKernel)
        return;
    try {
        AKernel->kapat();
        // The pointer is reset on both paths, so the kernel object is destroyed even when kapat
        // fails.
        AKernel.reset();
    } catch (const erp::Hata &e) {
        AKernel.reset();
        HataMesaji(QStringLiteral("NetopenX Hata...") + e.mesaj(), mtUyari, QStringLiteral("KernelIslemleri"), {});
        throw SessizDurdurma();
    }
}

namespace {

void oturumCalistir(const std::function<std::unique_ptr<erp::Kernel>(bool &)> &kernelAc,
                    const std::function<std::unique_ptr<erp::Sirket>(erp::Kernel *)> &sirketAc,
                    const std::function<void(erp::Kernel &, erp::Sirket &)> &is)
{
    bool calis = true;
    std::unique_ptr<erp::Kernel> kernel;
    std::unique_ptr<erp::Sirket> sirket;
    // Holds the first failure so the closing calls can run before it is rethrown.
    std::exception_ptr hata;
    try {
        kernel = kernelAc(calis);
        sirket = sirketAc(kernel.get());
        is(*kernel, *sirket);
    } catch (...) {
        hata = std::current_exception();
    }
    // Company before kernel. Either pointer is null here if its opening call threw, and both close
    // functions accept that.
    KernelIslemleri::SirketClose(sirket);
    try {
        KernelIslemleri::KernelClose(kernel);
    } catch (...) {
        // A closing failure is kept only when nothing failed earlier, so a failed `is` reaches the
        // caller instead of a later KernelClose stop.
        if (!hata)
            hata = std::current_exception();
    }
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace

void KernelIslemleri::oturum(int subeKodu, const std::function<void(erp::Kernel &, erp::Sirket &)> &is)
{
    oturumCalistir([](bool &calis) { return KernelCreate(calis); },
                   [subeKodu](erp::Kernel *k) { return SirketCreate(k, subeKodu); }, is);
}

void KernelIslemleri::oturum(const erp::KernelAyarlari &ayarlar, int subeKodu, const QString &kullanici,
                             const QString &sifre, const std::function<void(erp::Kernel &, erp::Sirket &)> &is)
{
    // The lambdas capture by reference; they run only inside oturumCalistir, while the arguments
    // are still alive.
    oturumCalistir([&ayarlar](bool &calis) { return KernelCreate(calis, ayarlar); },
                   [&](erp::Kernel *k) { return SirketCreate(k, subeKodu, kullanici, sifre); }, is);
}
