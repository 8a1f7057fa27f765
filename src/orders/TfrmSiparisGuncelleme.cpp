/*
 * Builds the edit dialog for one order line from a Satir and, on "Güncelle", turns each editor's
 * text into the value to send before writing the line through SiparisDetayDeposu. The constructor
 * fills read-only facts, the gross price and six rate editors, making price and rates read-only
 * when the lock flag is set, and records whether the user typed into the price. guncelle asks
 * SiparisDetayKurallari for the value to send for each field and for a blocking message. If there
 * is a message, it shows a warning and stops; otherwise it writes the line. A database error is
 * reported, and the dialog is accepted either way.
 */
#include "orders/TfrmSiparisGuncelleme.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "orders/SiparisDetayKurallari.h"
#include "shell/HataIsleyici.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kural = SiparisDetayKurallari;

namespace {

// Makes a line edit for facts the dialog shows but never sends back.
QLineEdit *salt(const QString &metin, QWidget *parent)
{
    auto *e = new QLineEdit(metin, parent);
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmSiparisGuncelleme::TfrmSiparisGuncelleme(const QSqlDatabase &db, const Satir &satir, bool fiyatDegistirilemez,
                                             QWidget *parent)
    : QDialog(parent), m_db(db), m_satir(satir), m_fiyatKilitli(fiyatDegistirilemez)
{
    setObjectName(QStringLiteral("frmSiparisGuncelleme"));
    setWindowTitle(QStringLiteral("Sipariş Güncelleme"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stok Kodu"), salt(satir.stokKodu, this));
    form->addRow(QStringLiteral("Ürün Adı"), salt(satir.stokAdi, this));
    form->addRow(QStringLiteral("Stok Bakiye"), salt(kural::oranMetni(satir.stokBakiye), this));
    form->addRow(QStringLiteral("Koli Adedi"), salt(kural::oranMetni(satir.koliAdedi), this));
    m_fiyat = new QLineEdit(kural::oranMetni(satir.brutFiyat), this);
    m_fiyat->setObjectName(QStringLiteral("edtBrutFiyat"));
    m_fiyat->setReadOnly(m_fiyatKilitli);
    // textEdited fires only on user typing, not on the text given to the constructor, so a price
    // the user never touched is not counted as changed even if oranMetni reformatted it.
    connect(m_fiyat, &QLineEdit::textEdited, this, [this] { m_fiyatDegisti = true; });
    form->addRow(QStringLiteral("Brüt Fiyat"), m_fiyat);
    m_miktar = new QLineEdit(kural::oranMetni(satir.miktar), this);
    m_miktar->setObjectName(QStringLiteral("edtMiktar"));
    form->addRow(QStringLiteral("Miktar"), m_miktar);

    auto *oranlar = new QGridLayout;
    // Six rate editors: index i is labelled "İsk i+1" and named edtIsk1 … edtIsk6, in one grid
    // column each.
    for (int i = 0; i < 6; ++i) {
        m_isk[i] = new QLineEdit(kural::oranMetni(satir.iskontolar[i]), this);
        m_isk[i]->setObjectName(QStringLiteral("edtIsk%1").arg(i + 1));
        m_isk[i]->setReadOnly(m_fiyatKilitli);
        m_isk[i]->setMaximumWidth(70);
        oranlar->addWidget(new QLabel(QStringLiteral("İsk %1").arg(i + 1), this), 0, i);
        oranlar->addWidget(m_isk[i], 1, i);
    }

    m_guncelle = new QPushButton(QStringLiteral("Güncelle"), this);
    m_guncelle->setObjectName(QStringLiteral("btnGuncelle"));
    m_guncelle->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(m_guncelle, &QPushButton::clicked, this, &TfrmSiparisGuncelleme::guncelle);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_guncelle);
    dugmeler->addWidget(iptal);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(oranlar);
    l->addLayout(dugmeler);
    // The quantity starts focused and selected, so typing replaces it.
    m_miktar->setFocus();
    m_miktar->selectAll();
}

void TfrmSiparisGuncelleme::guncelle()
{
    // The optionals below are dereferenced only after guncellemeEngeli returns an empty string, so
    // that check must reject every empty one.
    const std::optional<QString> miktar = kural::gonderilecek(m_satir.miktar, m_miktar->text());
    std::optional<QString> oranlar[6];
    // With rates locked, the stored strings go back unchanged, whatever the read-only editors
    // show.
    for (int i = 0; i < 6; ++i)
        oranlar[i] = m_fiyatKilitli ? std::optional<QString>(m_satir.iskontolar[i])
                                    : kural::gonderilecek(m_satir.iskontolar[i], m_isk[i]->text());
    // Without a user edit, or when locked, the stored price still goes to the check, but
    // g.brutFiyat is left unset.
    const bool fiyatGider = m_fiyatDegisti && !m_fiyatKilitli;
    const std::optional<QString> fiyat = fiyatGider ? kural::gonderilecek(m_satir.brutFiyat, m_fiyat->text())
                                                    : std::optional<QString>(m_satir.brutFiyat);
    const QString engel = kural::guncellemeEngeli(miktar, oranlar, fiyat);
    if (!engel.isEmpty()) {
        MesajGoster(engel, mtDikkat);
        return;
    }
    SatirGuncellemesi g;
    g.inckeyno = m_satir.inckeyno;
    g.miktar = *miktar;
    for (int i = 0; i < 6; ++i)
        g.iskontolar[i] = *oranlar[i];
    if (fiyatGider)
        g.brutFiyat = *fiyat;
    try {
        // m_guncellendi takes satirGuncelle's result and stays false when it throws.
        m_guncellendi = SiparisDetayDeposu(m_db).satirGuncelle(g);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("İşlem Tamamlanamadı..") + QStringLiteral("\n") + db::hataMetni(e), mtDikkat, e);
    }
    // Reached after both success and a caught error, so the caller reads guncellendi() to learn
    // whether the line was written.
    accept();
}
