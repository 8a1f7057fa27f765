// The main window's work areas after the login: the context each area works in, and the
// connections between the areas (search → basket → order, customer changes).
#include "shell/TfrmListeMain.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/CalismaAlani.h"
#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/AramaSorgulamaSayfasi.h"
#include "shell/GorunumDegistirici.h"
#include "orders/CariKartPaneli.h"
#include "orders/CariSecimi.h"
#include "orders/SepetAlani.h"
#include "orders/SevkiyatYeriSecici.h"
#include "orders/SiparisEkle.h"
#include "orders/SiparisGonder.h"

#include <QGroupBox>
#include <QLayout>
#include <QTextEdit>

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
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
    m_aramaSorgulama->hazirla(b);
    m_cariSecimi->hazirla(b);
    m_kartPaneli->hazirla(b);
}

void TfrmListeMain::alanYetkileriniBildir()
{
    for (CalismaAlani *area : std::as_const(m_areas))
        area->yetkilerDegisti(m_yetkiler);
}

// ---------------------------------------------------------------------------------------------
// Column layout of the grids (GetGridValues) and its dialog

void TfrmListeMain::GetGridValues()
{
    if (!m_user || !m_properties)
        return;
    PencereKolonHedefi hedef(findChildren<grid::VeriGrid *>(), this);
    ::GetGridValues(alanBaglami().db, kolonAyarSahibi(*m_user), kolonDuzeniAyarlari(m_properties.get()), hedef);
    alanRolKurallari(m_roles);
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
    sepetBaglantilariniKur();
    cariBaglantilariniKur();
}

// An action of the window made to run `work` (actions start disabled until their feature
// connects them).
template <typename F>
void TfrmListeMain::eylemBagla(const QString &actionName, F &&work)
{
    QAction *a = findChild<QAction *>(actionName);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, std::forward<F>(work));
}

void TfrmListeMain::aramaBaglantilariniKur()
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    eylemBagla(QStringLiteral("actTemizle"), [arama] { arama->temizle(); });
    eylemBagla(QStringLiteral("ackHizliArama"), [arama] { arama->hizliAramayaOdaklan(); });
    // Enter or a double click on a result: the one add operation.
    connect(arama, &AramaAlani::urunEkleIstendi, this,
            [this](const QString &stokKodu) { SiparisEkle(alanBaglami(), stokKodu, skListe, this); });
    connect(arama, &AramaAlani::aramaSayfasiIstendi, this, [this] { calismaAlaniAc(QStringLiteral("tabArama")); });
    connect(arama, &AramaAlani::kolonDuzeniDegisti, this, [this] { GetGridValues(); });
    arama->menuBagla(findChild<QMenu *>(QStringLiteral("pmArama")));

    // The representative's search-log report.
    auto *sorgulama = new AramaSorgulamaSayfasi;
    m_areas.value(QStringLiteral("tabPlasiyer"))->icerikKur(QStringLiteral("Arama Sorgulama"), sorgulama);
    m_aramaSorgulama = sorgulama;
}

void TfrmListeMain::sepetBaglantilariniKur()
{
    SepetAlani *sepet = alan<SepetAlani>(QStringLiteral("tabSepet"));
    sepetKontroluKur([sepet] { return sepet->sepetteSatirVar(); });

    m_sevkiyat = new SevkiyatYeriSecici;
    sepet->sevkiyatYeriGrubu()->layout()->addWidget(m_sevkiyat);

    m_siparisGonder = new SiparisGonder(this);
    SiparisSepeti s;
    s.tumSepet = [sepet] { return sepet->tumSepet(); };
    s.notlar = [sepet] { return sepet->siparisNotu(); };
    s.sevkiyatYeri = [this] { return m_sevkiyat->secili(); };
    s.notlariTemizle = [sepet] { sepet->notAlani()->clear(); };
    s.sepetiYenile = [sepet] { sepet->sepetiYenile(); };
    m_siparisGonder->sepetKur(s);
    connect(sepet, &SepetAlani::siparisGonderIstendi, this, [this] { m_siparisGonder->calistir(alanBaglami(), this); });
}

void TfrmListeMain::cariBaglantilariniKur()
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    SepetAlani *sepet = alan<SepetAlani>(QStringLiteral("tabSepet"));
    m_cariSecimi = new CariSecimi(this);
    CariSecimKancalari k;
    k.aramaKriterleriniTemizle = [arama] { arama->temizle(); };
    m_cariSecimi->kancalariKur(k);
    // The search and the basket follow a new customer through MusteriYukle's own refresh.
    connect(m_cariSecimi, &CariSecimi::musteriDegisti, this, [this] {
        for (CalismaAlani *area : std::as_const(m_areas)) {
            if (area->objectName() != QLatin1String("tabArama") && area->objectName() != QLatin1String("tabSepet"))
                area->musteriDegisti();
        }
    });
    connect(m_cariSecimi, &CariSecimi::sepetYenilenmeli, sepet, &SepetAlani::sepetiYenile);

    // ackCariSecim is enabled and shown by the role rules.
    connect(findChild<QAction *>(QStringLiteral("ackCariSecim")), &QAction::triggered, this,
            [this] { m_cariSecimi->ackCariSecim(this); });
    eylemBagla(QStringLiteral("ackSepetSecim"), [this] { m_cariSecimi->ackSepetSecim(this); });
    eylemBagla(QStringLiteral("ackTumSepetSecim"), [this] { m_cariSecimi->ackTumSepetSecim(this); });
    eylemBagla(QStringLiteral("ackMusteriSepetSecim"), [this] { m_cariSecimi->ackMusteriSepetSecim(this); });
    eylemBagla(QStringLiteral("actMusteriBilgileri"), [this] { m_cariSecimi->musteriBilgileri(this); });
    for (const char *dugme : {"btnMusteriBilgileri", "btnCariRehber"}) {
        QToolButton *b = findChild<QToolButton *>(QString::fromLatin1(dugme));
        b->setEnabled(true);
        const bool bilgi = qstrcmp(dugme, "btnMusteriBilgileri") == 0;
        connect(b, &QToolButton::clicked, this, [this, bilgi] {
            if (bilgi)
                m_cariSecimi->musteriBilgileri(this);
            else
                m_cariSecimi->ackCariSecim(this);
        });
    }
    QAction *aktar = sepet->farkliCariyeAktarEylemi();
    aktar->setEnabled(true);
    connect(aktar, &QAction::triggered, this, [this, sepet] {
        m_cariSecimi->sepetSatirlariniAktar(sepet->tumSepet(), sepet->satirSayisi() > 0, this);
    });

    // The quick customer panel on the basket page.
    m_kartPaneli = new CariKartPaneli;
    m_kartPaneli->setVisible(false);
    sepet->solPanelYeri()->layout()->addWidget(m_kartPaneli);
    connect(m_kartPaneli, &CariKartPaneli::cariSecildi, this,
            [this](const QString &kod) { m_cariSecimi->musteriDegistir(kod); });
    // Its list follows the basket page each time the page is shown.
    connect(m_pgcWorkArea, &QStackedWidget::currentChanged, this, [this, sepet] {
        if (m_pgcWorkArea->currentWidget() == sepet && m_roles.hizliCariPaneli)
            m_kartPaneli->yenile();
    });
}

// The mandatory customer choice of a representative (step "Müşteri seçimi"): without a
// customer the program ends.
AdimSonucu TfrmListeMain::zorunluCariSecimi()
{
    m_cariSecimi->hazirla(alanBaglami());
    return m_cariSecimi->zorunluCariSecimi(this) == ZorunluCariSonucu::Secilmedi ? programiBitir()
                                                                                  : AdimSonucu::Devam;
}

// The settings row's effects on the search list and the basket (step "Şirket ayarları").
void TfrmListeMain::alanAyarEtkileri(const AyarEtkileri &e)
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    arama->sonucGridi()->satirRenkleriAyarla(e.renk1, e.renk2, e.renk3);
    if (e.katalogGorunum)
        arama->gorunumDegistirici()->katalogGorunumuneGec();

    SepetAlani *sepet = alan<SepetAlani>(QStringLiteral("tabSepet"));
    grid::GridRenkleri r = sepet->sepetGridi()->model()->renkler();
    r.renk1 = e.renk1;
    r.renk2 = e.renk2;
    r.renk3 = e.renk3;
    sepet->sepetGridi()->renkleriAyarla(r);
    sepet->karsilanabilirGoster(e.karsilanabilirToplamlar);
    sepet->sevkiyatYeriGrubu()->setVisible(e.cokluSube);
    try {
        m_sevkiyat->doldur(sevkiyatYerleriOku(alanBaglami().db, e.cokluSube));
    } catch (const db::DbError &err) {
        MesajGoster(QStringLiteral("Sevkiyat yerleri okunamadı:\n%1").arg(err.mesaj()), mtUyari);
    }
}

// The role rules' part on the work areas: the quick customer panel, and the columns that the
// customer's rights and the user's role hide in the search and basket grids. Applied after the
// column layout too, which would show them again.
void TfrmListeMain::alanRolKurallari(const RolSonucu &r)
{
    if (m_kartPaneli)
        m_kartPaneli->setVisible(r.hizliCariPaneli);
    PencereKolonHedefi hedef(findChildren<grid::VeriGrid *>(), this);
    rolKolonlariniUygula(r, hedef);
}

// What a change of customer refreshes on the search list.
void TfrmListeMain::musteriGorunumuAlanlari(MusteriGorunumu &view)
{
    AramaAlani *arama = alan<AramaAlani>(QStringLiteral("tabArama"));
    view.aramaKriteriVar = [arama] { return arama->aramaKriteriVar(); };
    view.aramayiYenile = [arama] { arama->bul(); };
    view.sonuclariTemizle = [arama] { arama->temizle(); };
    SepetAlani *sepet = alan<SepetAlani>(QStringLiteral("tabSepet"));
    view.sepetiYenile = [sepet] { sepet->sepetiYenile(); };
}
