/*
 * Runs the Finans work area: it builds the Cari Hareket, Beklemedeki Evrak Listesi and aging
 * pages, plus a tab-bar corner holding an aging date and button, and hands the context from
 * hazirla on to each page. It guards Cari Hareket behind an account password. Opening the area or
 * changing page queues hesapSifresiSor through the event loop, and m_hesapKilidiAcik keeps a given
 * password until acilirken or a non-spontaneous hide clears it. The aging page stays hidden until
 * ozelYaslandirma shows it. Showing it re-reads it, unless yaslandirmaSayfasinaGec is the one
 * selecting it.
 */
#include "finance/FinansAlani.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "finance/TfrmHesapSifresi.h"
#include "finance/YaslandirmaHesapSayfasi.h"
#include "finance/YaslandirmaRaporu.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QDateEdit>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString yaslandirmaSayfaAdi = QStringLiteral("Yaşlandırma Hesaplama");
}

FinansAlani::FinansAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabFinans"), QStringLiteral("Finans"),
                   {QStringLiteral("Cari Hareket"), yaslandirmaSayfaAdi, QStringLiteral("Beklemedeki Evrak Listesi"),
                    QStringLiteral("BA / BS"), QStringLiteral("Banka Hesapları"), QStringLiteral("Kazanılan Puanlar")},
                   parent)
{
    m_cariHareketSayfasi = new CariHareketSayfasi;
    icerikKur(QStringLiteral("Cari Hareket"), m_cariHareketSayfasi);
    m_evrakSayfasi = new EvrakListesiSayfasi;
    icerikKur(QStringLiteral("Beklemedeki Evrak Listesi"), m_evrakSayfasi);
    m_yaslandirma = new YaslandirmaHesapSayfasi;
    icerikKur(yaslandirmaSayfaAdi, m_yaslandirma);
    // Hidden from the start; in this file only ozelYaslandirma shows it again.
    icSayfaGorunur(yaslandirmaSayfaAdi, false);
    icSayfaGorunur(QStringLiteral("Kazanılan Puanlar"), false);
    // Each page change runs icSayfaDegisti, which both refills the aging page when it becomes
    // current and rechecks the password.
    connect(icSayfalar(), &QTabWidget::currentChanged, this, &FinansAlani::icSayfaDegisti);

    // "Yaşlandırma Hesapla" with the day of the aging (today unless another is chosen), beside
    // the page tabs.
    m_yaslandirmaKosesi = new QWidget(this);
    // Starts as today; yaslandirmaHesapla turns today back into an empty QDate, so only another
    // chosen day is passed on as a date.
    m_yaslandirmaTarihi = new QDateEdit(QDate::currentDate(), m_yaslandirmaKosesi);
    m_yaslandirmaTarihi->setObjectName(QStringLiteral("edtYaslandirmaTarihi"));
    m_yaslandirmaTarihi->setCalendarPopup(true);
    m_yaslandirmaTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_yaslandirmaTarihi->setToolTip(QStringLiteral("Yaşlandırmanın tarihi: bu günün sonundaki durum"));
    m_btnYaslandirma = new QPushButton(QStringLiteral("Yaşlandırma Hesapla"), m_yaslandirmaKosesi);
    m_btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    connect(m_btnYaslandirma, &QPushButton::clicked, this, &FinansAlani::yaslandirmaHesapla);
    auto *l = new QHBoxLayout(m_yaslandirmaKosesi);
    l->setContentsMargins(4, 0, 4, 2);
    l->addWidget(m_yaslandirmaTarihi);
    l->addWidget(m_btnYaslandirma);
    // The corner sits beside the page tabs; rolUygula can hide it as a whole through
    // yaslandirmaDugmesiGorunur.
    icSayfalar()->setCornerWidget(m_yaslandirmaKosesi, Qt::TopRightCorner);
}

void FinansAlani::hazirla(const AlanBaglami &baglam)
{
    CalismaAlani::hazirla(baglam);
    m_cariHareketSayfasi->hazirla(baglam);
    m_evrakSayfasi->hazirla(baglam);
    m_yaslandirma->hazirla(baglam);
}

void FinansAlani::acilirken()
{
    // Every opening starts locked, so the password is asked on each visit where
    // hesapSifresiGerekli holds.
    m_hesapKilidiAcik = false;
    // m_cariHareket mirrors the role's tabCariHareket, so a role without that page lands on Banka
    // Hesapları, where hesapSifresiSor asks nothing.
    icSayfaSec(m_cariHareket ? QStringLiteral("Cari Hareket") : QStringLiteral("Banka Hesapları"));
    // Asked once the area is on screen (the page may have been current already).
    QTimer::singleShot(0, this, &FinansAlani::hesapSifresiSor);
}

void FinansAlani::hideEvent(QHideEvent *e)
{
    // Leaving the area locks the statement again (minimising the window does not).
    if (!e->spontaneous())
        m_hesapKilidiAcik = false;
    CalismaAlani::hideEvent(e);
}

void FinansAlani::icSayfaDegisti()
{
    yaslandirmaSayfasiAcildi();
    // Queued rather than called, so the dialog does not open inside the tab widget's signal;
    // hesapSifresiSor rechecks the current page when it finally runs.
    QTimer::singleShot(0, this, &FinansAlani::hesapSifresiSor);
}

bool FinansAlani::hesapSifresiGerekli() const
{
    // Needs a user whose Plasiyermi is "H", settings with IsHesapPassword on, and no password
    // given yet; a null user or null settings means no password is asked.
    return m_baglam.kullanici && m_baglam.ayarlar && m_baglam.kullanici->Plasiyermi == QLatin1String("H")
           && m_baglam.ayarlar->IsHesapPassword && !m_hesapKilidiAcik;
}

void FinansAlani::hesapSifresiSor()
{
    // m_sifreSoruluyor stops a second dialog while the modal one runs its own loop and further
    // queued calls arrive; visibility and the current page are rechecked because the call was
    // queued.
    if (m_sifreSoruluyor || !isVisible() || icSayfalar()->currentWidget() != icSayfa(QStringLiteral("Cari Hareket"))
        || !hesapSifresiGerekli())
        return;
    m_sifreSoruluyor = true;
    // The lambda holds depo by reference; depo outlives f, since the dialog is run and destroyed
    // within this function.
    const CariHareketDeposu depo(m_baglam.db);
    TfrmHesapSifresi f(m_baglam.kullanici->KullaniciKodu,
                       [&depo](const QString &sifre) { return depo.hesapSifresiKontrol(sifre); }, this);
    const bool tamam = ModalCalistir(f) == QDialog::Accepted;
    // Cleared before the outcome is handled, so calls made from m_sifreIptal are not skipped by
    // the guard above.
    m_sifreSoruluyor = false;
    if (tamam) {
        m_hesapKilidiAcik = true;
    } else if (m_sifreIptal) {
        // A cancel with no handler set leaves the area on the page, still locked.
        m_sifreIptal();
    }
}

void FinansAlani::musteriDegisti()
{
    // The page belongs to one customer: another customer's figures do not stay on it.
    m_yaslandirma->temizle();
}

void FinansAlani::yaslandirmaDugmesiGorunur(bool gorunur)
{
    m_yaslandirmaKosesi->setVisible(gorunur);
}

void FinansAlani::yaslandirmaHesapla()
{
    // No user or an empty customer code: nothing is printed.
    if (!m_baglam.kullanici || m_baglam.kullanici->CariKodu.isEmpty())
        return;
    const QDate t = m_yaslandirmaTarihi->date();
    // Example: choosing today passes an empty QDate, while a past day is passed as that day.
    YaslandirmaRaporu::gosterHataSoyle(m_baglam, m_baglam.kullanici->CariKodu,
                                       t == QDate::currentDate() ? QDate() : t, this);
}

bool FinansAlani::ozelYaslandirma(const TProperties &p)
{
    // With the company setting off or no user, the page stays hidden and false is returned.
    if (!p.OzelYaslandirma || !m_baglam.kullanici)
        return false;
    icSayfaGorunur(yaslandirmaSayfaAdi, true);
    return yaslandirmaDoldur();
}

bool FinansAlani::yaslandirmaDoldur()
{
    bool kirmizi = false;
    try {
        // Needs a user: ozelYaslandirma and yaslandirmaSayfasiAcildi both check kullanici before
        // calling this.
        kirmizi = m_yaslandirma->YaslandirmaRaporu2(m_baglam.kullanici->CariKodu);
    } catch (const db::DbError &e) {
        // A database error is shown and then counts as false, so the area is not brought forward.
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
    }
    return kirmizi;
}

void FinansAlani::yaslandirmaSayfasinaGec()
{
    // The flag brackets the selection, so a page change raised synchronously by it does not read
    // the just-filled page a second time.
    m_yaslandirmaSeciliyor = true;
    icSayfaSec(yaslandirmaSayfaAdi);
    m_yaslandirmaSeciliyor = false;
}

void FinansAlani::yaslandirmaSayfasiAcildi()
{
    // Showing the page reads it for the current customer (not while the start fills it).
    if (m_yaslandirmaSeciliyor || icSayfalar()->currentWidget() != m_yaslandirma || !m_baglam.kullanici
        || m_baglam.kullanici->CariKodu.isEmpty() || !m_baglam.db.isOpen())
        return;
    // The result is dropped here; only ozelYaslandirma passes it on.
    yaslandirmaDoldur();
}
