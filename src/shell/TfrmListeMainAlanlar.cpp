// The main window's work areas after the login: the context each area works in, and the
// connections between the areas (search → basket → order, customer changes).
#include "shell/TfrmListeMain.h"

#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/CalismaAlani.h"
#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/AramaSorgulamaSayfasi.h"
#include "shell/GorunumDegistirici.h"

#include <QAction>
#include <QMenu>
#include "shell/KolonDuzeni.h"

#include "common/grid/VeriGrid.h"

#include <algorithm>

AlanBaglami TfrmListeMain::alanBaglami() const
{
    AlanBaglami b;
    if (TDataListeModul *dm = TDataListeModul::instance())
        b.db = dm->dbSirket();
    b.kullanici = m_user.get();
    b.ayarlar = m_properties.get();
    b.yetkiler = m_yetkiler;
    b.baglantiId = m_baglantiID;
    b.aktifSure = [this] { return aktifSure(); };
    return b;
}

void TfrmListeMain::alanlariHazirla()
{
    const AlanBaglami b = alanBaglami();
    for (CalismaAlani *area : std::as_const(m_areas))
        area->hazirla(b);
    if (m_aramaSorgulama)
        m_aramaSorgulama->hazirla(b);
}

void TfrmListeMain::alanYetkileriniBildir()
{
    for (CalismaAlani *area : std::as_const(m_areas))
        area->yetkilerDegisti(m_yetkiler);
}

// ---------------------------------------------------------------------------------------------
// Column layout of the grids (GetGridValues) and its dialog

KolonAyarSahibi TfrmListeMain::kolonAyarSahibi() const
{
    KolonAyarSahibi s;
    if (m_user) {
        s.kullaniciTipi = m_user->KullaniciTipi;
        s.cariKodu = m_user->CariKodu;
        s.girisKodu = m_user->KullaniciKodu;
    }
    return s;
}

void TfrmListeMain::GetGridValues()
{
    if (!m_user || !m_properties)
        return;
    const KolonDuzeniAyarlari ayarlar{std::clamp(m_properties->StokDurum, 1, 3), m_properties->PuanUygulamasi,
                                      m_properties->PuanDeger};
    PencereKolonHedefi hedef(findChildren<grid::VeriGrid *>(), this);
    ::GetGridValues(alanBaglami().db, kolonAyarSahibi(), ayarlar, hedef);
}

// ---------------------------------------------------------------------------------------------
// Connections between the areas and the window (once, at creation)

template <typename T>
T *TfrmListeMain::alan(const QString &name) const
{
    return qobject_cast<T *>(m_areas.value(name));
}

void TfrmListeMain::alanBaglantilariniKur()
{
    aramaBaglantilariniKur();
}

void TfrmListeMain::aramaBaglantilariniKur()
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    auto baglaEtkin = [this](const QString &actionName, auto work) {
        QAction *a = findChild<QAction *>(actionName);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, work);
    };
    baglaEtkin(QStringLiteral("actTemizle"), [arama] { arama->temizle(); });
    baglaEtkin(QStringLiteral("ackHizliArama"), [arama] { arama->hizliAramayaOdaklan(); });
    connect(arama, &AramaAlani::aramaSayfasiIstendi, this, [this] { calismaAlaniAc(QStringLiteral("tabArama")); });
    connect(arama, &AramaAlani::kolonDuzeniDegisti, this, [this] { GetGridValues(); });
    arama->menuBagla(findChild<QMenu *>(QStringLiteral("pmArama")));

    // The representative's search-log report.
    auto *sorgulama = new AramaSorgulamaSayfasi;
    m_areas.value(QStringLiteral("tabPlasiyer"))->icerikKur(QStringLiteral("Arama Sorgulama"), sorgulama);
    m_aramaSorgulama = sorgulama;
}

// The settings row's effects on the search list (step "Şirket ayarları").
void TfrmListeMain::aramaAyarEtkileri(const AyarEtkileri &e)
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    arama->sonucGridi()->satirRenkleriAyarla(e.renk1, e.renk2, e.renk3);
    if (e.katalogGorunum)
        arama->gorunumDegistirici()->katalogGorunumuneGec();
}

// What a change of customer refreshes on the search list.
void TfrmListeMain::musteriGorunumuAlanlari(MusteriGorunumu &view)
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    view.aramaKriteriVar = [arama] { return arama->aramaKriteriVar(); };
    view.aramayiYenile = [arama] { arama->bul(); };
    view.sonuclariTemizle = [arama] { arama->temizle(); };
}
