/*
 * Holds the logged-in user and the current customer in one registered instance, and pushes the
 * customer onto the main window through callbacks that can be swapped out. The instance and the
 * installed callbacks are kept in file-level variables. MusteriYukle runs the query, fills the
 * customer fields and then calls musteriGorunumunuYenile. That function builds the texts with
 * musteriDurumMetinleri, picks the follow-up with musteriYenilemeSecimi and runs only the
 * callbacks that are present. temizle resets the user fields but leaves the registration and the
 * callbacks alone.
 */
#include "session/TProgramUser.h"

#include "common/db/SqlSorgu.h"
#include "session/TDataListeModul.h"

#include <stdexcept>

namespace {
// Set by each constructor. Only the destructor of the instance stored here clears it.
TProgramUser *g_instance = nullptr;
// A default-constructed view holds no functions, so a refresh before musteriGorunumuKur shows
// nothing but still returns a choice.
MusteriGorunumu g_view;
} // namespace

// A later construction replaces the registration. The earlier object stays alive, but instance()
// no longer returns it.
TProgramUser::TProgramUser() { g_instance = this; }

TProgramUser::~TProgramUser()
{
    // Without this check, an older instance destroyed after a newer one would unregister the newer
    // one.
    if (g_instance == this)
        g_instance = nullptr;
}

TProgramUser *TProgramUser::instance() { return g_instance; }

// TerninalNo also goes back to 0, so the terminal number the login window copies from the
// installation is lost until it is set again.
void TProgramUser::temizle()
{
    KullaniciTipi = 0;
    KullaniciKodu.clear();
    CariKodu.clear();
    PlasiyerKodu.clear();
    Plasiyermi.clear();
    CariPlasiyerKodu.clear();
    Durumu.clear();
    TerninalNo = 0;
    KosulKodu.clear();
    CepIsk = false;
    CepIskKisit = false;
    SiparisGecebilme = false;
    Aramayapsin = false;
    KargoLimitAktif = false;
    SiparisMessage = false;
    PosMessage = false;
    CariStokKisit.clear();
    PlasiyerCariKisit.clear();
    TicarisetUser.clear();
    TicarisetPassword.clear();
    Cariisim.clear();
    CariAdres.clear();
    CariIl.clear();
    CariIlce.clear();
    CariTel.clear();
    AyniCari.clear();
    FYedek = 0;
    SYedek.clear();
    bYedek = false;
    IsOzelFiyat = false;
    IadeYetki.clear();
}

// Throws logic_error before any field changes when the data module is missing. The customer is
// read on that module's company connection.
void TProgramUser::MusteriYukle(const QString &Cari_kod, int /*Terminalno*/)
{
    TDataListeModul *data = TDataListeModul::instance();
    if (!data)
        throw std::logic_error("MusteriYukle: the data module does not exist");
    MusteriYukle(data->dbSirket(), Cari_kod);
}

// The code is bound as a parameter rather than pasted into the SQL text. CariKodu is assigned only
// after ac(), so if opening throws, no field has changed yet. Fields the view does not supply,
// such as CariPlasiyerKodu, keep their values.
void TProgramUser::MusteriYukle(const QSqlDatabase &db, const QString &Cari_kod)
{
    db::SqlSorgu q(db, QStringLiteral("select * from VW_CARI") + QStringLiteral(" where cari_kod=:cari_kod"));
    q.bagla(QStringLiteral("cari_kod"), Cari_kod);
    q.ac();
    CariKodu = Cari_kod;
    // Without a row every column reads as empty text / false.
    Cariisim = q.metin(QStringLiteral("cari_isim"));
    CariAdres = q.metin(QStringLiteral("adres1"));
    CariIl = q.metin(QStringLiteral("il"));
    CariIlce = q.metin(QStringLiteral("ilce"));
    CariTel = q.metin(QStringLiteral("tel1"));
    Durumu = q.metin(QStringLiteral("cari_durumu"));
    AyniCari = q.metin(QStringLiteral("AYNICARI"));
    KargoLimitAktif = q.mantiksal(QStringLiteral("IS_KARGOLIMIT"));
    KosulKodu = q.metin(QStringLiteral("KOSUL_KODU"));
    // The refresh runs even when no row matched. The window then shows the requested code with an
    // empty name.
    musteriGorunumunuYenile(*this);
}

// The panels always come in this fixed order. For example, code "120.01" with terminal 3 gives
// "Kodu : 120.01" first and "Terminal No: 3" third.
MusteriDurumMetinleri musteriDurumMetinleri(const TProgramUser &user)
{
    MusteriDurumMetinleri t;
    t.musteriAdi = user.Cariisim;
    t.paneller = {QStringLiteral("Kodu : ") + user.CariKodu,
                  QStringLiteral("Ünvanı : ") + user.Cariisim,
                  QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo),
                  QStringLiteral("K1 : ") + user.KosulKodu,
                  QStringLiteral("Tel: ") + user.CariTel};
    return t;
}

// The basket takes priority over the search: (true, true) gives Sepet, (false, true) gives Arama
// and (false, false) gives Temizle.
MusteriYenileme musteriYenilemeSecimi(bool sepetSayfasiAktif, bool aramaKriteriVar)
{
    if (sepetSayfasiAktif)
        return MusteriYenileme::Sepet;
    return aramaKriteriVar ? MusteriYenileme::Arama : MusteriYenileme::Temizle;
}

// Stores a copy, so the caller's struct may go away afterwards.
void musteriGorunumuKur(const MusteriGorunumu &view) { g_view = view; }

MusteriYenileme musteriGorunumunuYenile(const TProgramUser &user)
{
    const MusteriGorunumu view = g_view;  // a hook may install another view
    const MusteriDurumMetinleri texts = musteriDurumMetinleri(user);
    if (view.musteriAdiGoster)
        view.musteriAdiGoster(texts.musteriAdi);
    if (view.durumPanelleriGoster)
        view.durumPanelleriGoster(texts.paneller);
    // A missing question function counts as false through the short-circuit, so with no callbacks
    // installed the choice is Temizle.
    const MusteriYenileme choice = musteriYenilemeSecimi(view.sepetSayfasiAktif && view.sepetSayfasiAktif(),
                                                         view.aramaKriteriVar && view.aramaKriteriVar());
    // The reference points into the local copy and is valid until the return. If the chosen action
    // is missing, nothing runs, but the choice is still reported.
    const std::function<void()> &work = choice == MusteriYenileme::Sepet   ? view.sepetiYenile
                                        : choice == MusteriYenileme::Arama ? view.aramayiYenile
                                                                           : view.sonuclariTemizle;
    if (work)
        work();
    return choice;
}
