/*
 * Builds the shared dialog of the stock movement windows and keeps its state. urunAyarla fills the
 * product fields, and the first showEvent hands over once to the subclass's ilkGosterim.
 * m_hazirlaniyor keeps the year combo from reloading the list while ortakHazirlik refills it.
 * m_gercekKod decides whether sorguKodu answers the current or the previous code, and golgeler
 * marks the box in use.
 */
#include "catalog/StokHareketTemeli.h"

#include "catalog/TFrmStokHareketDetay.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *saltOkunur(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    return e;
}

} // namespace

StokHareketTemeli::StokHareketTemeli(const AlanBaglami &baglam, const QString &gorunumAdi, QWidget *parent)
    : QDialog(parent), m_baglam(baglam)
{
    m_grid = new grid::VeriGrid(gorunumAdi, this);
    m_grid->siralamaAcik(false);
    // A double click opens the detail of that row; the column name is ignored.
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, [this](int satir, const QString &) { detayAc(satir); });

    m_baslik = new QFormLayout;
    m_kod = saltOkunur(this, QStringLiteral("edtStokKodu"));
    m_ad = saltOkunur(this, QStringLiteral("edtStokAdi"));
    m_oncekiKod = saltOkunur(this, QStringLiteral("edtOncekiKodu"));
    m_yil = new QComboBox(this);
    m_yil->setObjectName(QStringLiteral("cmbYil"));
    // The placeholder year has the same value as yilDegeri's fallback, so a failed year read still
    // queries TBLSTHAR.
    m_yil->addItem(QStringLiteral("TBLSTHAR"), QStringLiteral("TBLSTHAR"));
    connect(m_yil, &QComboBox::currentIndexChanged, this, [this] {
        // While ortakHazirlik clears and refills the combo, each change would otherwise start a
        // load.
        if (!m_hazirlaniyor)
            yukle();
    });
    m_oncekiDugme = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    m_oncekiDugme->setObjectName(QStringLiteral("btnOncekiKod"));
    // Not auto-default, so pressing Enter in the dialog does not run the previous-code query.
    m_oncekiDugme->setAutoDefault(false);
    connect(m_oncekiDugme, &QPushButton::clicked, this, &StokHareketTemeli::oncekiKodlaSorgula);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *ust = new QHBoxLayout;
    auto *sol = new QFormLayout;
    sol->addRow(QStringLiteral("Stok Kodu"), m_kod);
    sol->addRow(QStringLiteral("Stok Adı"), m_ad);
    auto *sag = new QFormLayout;
    sag->addRow(QStringLiteral("Önceki Kodu"), m_oncekiKod);
    sag->addRow(QStringLiteral("Yıl"), m_yil);
    auto *dugmeler = new QVBoxLayout;
    dugmeler->addWidget(m_oncekiDugme);
    dugmeler->addWidget(tamam);
    // m_baslik starts empty; subclasses add their rows to it through baslik().
    ust->addLayout(m_baslik);
    ust->addLayout(sol, 2);
    ust->addLayout(sag, 1);
    ust->addLayout(dugmeler);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
    // m_gercekKod starts true, so the current code box gets the first shadow.
    golgeler();
}

void StokHareketTemeli::urunAyarla(const QString &stokKodu, const QString &stokAdi)
{
    m_stokKodu = stokKodu;
    m_stokAdi = stokAdi;
    m_kod->setText(stokKodu);
    m_ad->setText(stokAdi);
}

QString StokHareketTemeli::sorguKodu() const
{
    return m_gercekKod ? m_stokKodu : m_oncekiKod->text().trimmed();
}

QString StokHareketTemeli::yilDegeri() const
{
    const QVariant v = m_yil->currentData();
    // An invalid data value, as on an empty combo, falls back to TBLSTHAR.
    return v.isValid() ? v.toString() : QStringLiteral("TBLSTHAR");
}

QString StokHareketTemeli::plasiyerKodu() const
{
    // No user gives an empty code, which the statement builders send as NULL.
    return m_baglam.kullanici ? m_baglam.kullanici->CariPlasiyerKodu.trimmed() : QString();
}

void StokHareketTemeli::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Only the first show runs ilkGosterim; hiding and showing again does not reload.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    ilkGosterim();
}

void StokHareketTemeli::ortakHazirlik()
{
    m_hazirlaniyor = true;
    try {
        const StokHareketDeposu::Yillar yillar = StokHareketDeposu::yillar(m_baglam.db);
        // An empty year list keeps the existing items, such as the TBLSTHAR placeholder.
        if (!yillar.isEmpty()) {
            m_yil->clear();
            for (const auto &[deger, yil] : yillar)
                m_yil->addItem(yil, deger);
        }
        // This is inside the try, so a failing year query also skips reading the previous code.
        m_oncekiKod->setText(StokHareketDeposu::oncekiKod(m_baglam.db, m_stokKodu));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Yıllar okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    // This runs even after an error, selecting the first year, which is the newest. The change
    // signal it may raise loads nothing, because m_hazirlaniyor is still true.
    m_yil->setCurrentIndex(0);
    m_hazirlaniyor = false;
}

void StokHareketTemeli::oncekiKodlaSorgula()
{
    // Without a previous code there is nothing to switch to, and the list is not reloaded.
    if (m_oncekiKod->text().trimmed().isEmpty())
        return;
    // A toggle: a second click goes back to the current code.
    m_gercekKod = !m_gercekKod;
    golgeler();
    yukle();
}

void StokHareketTemeli::golgeler()
{
    // The code box in use carries a shadow.
    QLineEdit *kullanilan = m_gercekKod ? m_kod : m_oncekiKod;
    QLineEdit *diger = m_gercekKod ? m_oncekiKod : m_kod;
    // A fresh effect each call, parented to the box. setGraphicsEffect deletes the effect the box
    // held before.
    auto *golge = new QGraphicsDropShadowEffect(kullanilan);
    golge->setBlurRadius(8);
    golge->setOffset(2, 2);
    kullanilan->setGraphicsEffect(golge);
    // The dynamic property records which box is in use.
    kullanilan->setProperty("kullaniliyor", true);
    diger->setGraphicsEffect(nullptr);
    diger->setProperty("kullaniliyor", false);
}

void StokHareketTemeli::listeyiAc(const QString &sql, const QList<grid::SatirModeli::Baglama> &baglamalar)
{
    try {
        // A DbError from either ac or tamaminiYukle is reported as a warning and not rethrown.
        m_grid->satirlar()->ac(m_baglam.db, sql, baglamalar);
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Stok hareketleri okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
}

bool StokHareketTemeli::detayAc(int kaynakSatir)
{
    const TProgramUser *u = m_baglam.kullanici;
    // Only representatives (Plasiyermi "E") get the detail, and only for a row inside the model.
    // false tells the caller nothing was opened.
    if (!u || u->Plasiyermi != QLatin1String("E") || kaynakSatir < 0
        || kaynakSatir >= m_grid->satirlar()->satirSayisi())
        return false;
    // The dialog lives on the stack, reads the row from the grid's own model, and is run through
    // ModalCalistir.
    TFrmStokHareketDetay detay(*m_grid->satirlar(), kaynakSatir, m_baglam.ayarlar, this);
    ModalCalistir(detay);
    return true;
}
