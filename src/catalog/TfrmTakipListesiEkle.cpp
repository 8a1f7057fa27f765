/*
 * Shows a product's stock code and name without allowing edits, and asks for a whole-number
 * quantity. takibeEkle asks TakipDeposu::takipteVar whether the current customer already tracks
 * the product. It calls TakipDeposu::ekle only when the product is not tracked and the quantity is
 * above zero. m_eklendi records whether that add happened, and takibeEkle returns it. The dialog
 * is accepted on every path.
 */
#include "catalog/TfrmTakipListesiEkle.h"

#include "catalog/TakipDeposu.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The same text is shown whether the existing entry is found by the check or reported by the
// insert's error.
const QString kDahaOnce = QStringLiteral("Daha önce Takip listesine eklemişsiniz.");
}

TfrmTakipListesiEkle::TfrmTakipListesiEkle(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi,
                                           QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglam(baglam), m_stokKodu(stokKodu)
{
    setObjectName(QStringLiteral("TfrmTakipListesiEkle"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    resize(429, 197);

    auto *urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    urun->setObjectName(QStringLiteral("grpUrunBilgileri"));
    // The group is disabled, so the code and name are shown only. The value actually used is
    // m_stokKodu.
    urun->setEnabled(false);
    auto *uf = new QFormLayout(urun);
    auto *kod = new QLineEdit(stokKodu, urun);
    kod->setObjectName(QStringLiteral("edtStokKodu"));
    auto *ad = new QLineEdit(stokAdi, urun);
    ad->setObjectName(QStringLiteral("edtUrunAdi"));
    ad->setCursorPosition(0);
    uf->addRow(QStringLiteral("Stok Kodu"), kod);
    uf->addRow(QStringLiteral("Ürün Adı"), ad);

    auto *siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    auto *sf = new QFormLayout(siparis);
    m_miktar = new QSpinBox(siparis);
    m_miktar->setObjectName(QStringLiteral("edtMiktar"));
    // The quantity starts at 0, so the user must raise it before anything can be added.
    m_miktar->setRange(0, 9999999);
    m_miktar->setGroupSeparatorShown(true);
    m_miktar->setValue(0);
    sf->addRow(QStringLiteral("Miktar"), m_miktar);

    auto *ekle = new QPushButton(QStringLiteral("Takibe Ekle"), this);
    ekle->setObjectName(QStringLiteral("btnTakibeEkle"));
    ekle->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    connect(ekle, &QPushButton::clicked, this, [this] { takibeEkle(); });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(iptal);
    auto *l = new QVBoxLayout(this);
    l->addWidget(urun);
    l->addWidget(siparis);
    l->addLayout(dugmeler);
    m_miktar->setFocus();
}

bool TfrmTakipListesiEkle::takibeEkle()
{
    const QString cari = m_baglam.kullanici ? m_baglam.kullanici->CariKodu : QString();
    // Commits text that was typed but not yet taken in, such as "25" entered just before pressing
    // Enter, so value() below sees it.
    m_miktar->interpretText();
    try {
        if (TakipDeposu::takipteVar(m_baglam.db, cari, m_stokKodu)) {
            MesajGoster(kDahaOnce, mtDikkat);
        } else if (m_miktar->value() > 0) {
            TakipDeposu::ekle(m_baglam.db, cari, m_stokKodu, m_miktar->value());
            m_eklendi = true;
        } else {
            // For a quantity of 0 the focus goes back to the field, but accept below still closes
            // the dialog.
            m_miktar->setFocus();
        }
    } catch (const db::DbError &e) {
        // Added at the same moment from another machine: the same refusal.
        if (e.sqlState() == QLatin1String("23505"))
            MesajGoster(kDahaOnce, mtDikkat);
        else
            HataMesaji(QStringLiteral("Takip listesine eklenemedi: ") + db::hataMetni(e), mtUyari, e);
    }
    // Reached after a refusal, a zero quantity and an error alike; the returned value tells the
    // caller whether a row was added.
    accept();
    return m_eklendi;
}
