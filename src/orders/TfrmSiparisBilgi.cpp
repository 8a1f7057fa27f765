/*
 * Asks for the order's shipping type and, when the company tracks balances, whether this order is
 * tracked. The shipping types fill a three-column model. The combo's popup shows that model as a
 * table and the combo text is the type. Choosing a row copies its detail and description into two
 * read-only fields. Loading happens once, from sor before the modal run or from the first
 * showEvent, and then widens those fields to their longest texts. Tamam accepts only a real
 * choice, and bilgi turns the combo text and radio buttons into a SiparisBilgisi.
 */
#include "orders/TfrmSiparisBilgi.h"

#include "orders/SiparisDeposu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Columns of m_tipler: the combo shows KolonTip, and the two fields take KolonAciklama and
// KolonDetay.
enum Kolon { KolonTip = 0, KolonAciklama = 1, KolonDetay = 2 };
}

TfrmSiparisBilgi::TfrmSiparisBilgi(const QSqlDatabase &db, const QString &cariKodu, bool temsilci, bool bakiyeTakibi,
                                   QWidget *parent)
    : QDialog(parent), m_db(db), m_cariKodu(cariKodu), m_temsilci(temsilci), m_bakiyeTakibi(bakiyeTakibi)
{
    setObjectName(QStringLiteral("TfrmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));

    m_tipler = new QStandardItemModel(0, 3, this);
    m_tipler->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    cmbSevkTipi = new QComboBox(this);
    cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    cmbSevkTipi->setModel(m_tipler);
    cmbSevkTipi->setModelColumn(KolonTip);
    cmbSevkTipi->setMaxVisibleItems(20);
    cmbSevkTipi->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A table serves as the popup so all three columns of every type are visible while choosing;
    // the combo owns it.
    auto *liste = new QTableView(cmbSevkTipi);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->verticalHeader()->hide();
    liste->horizontalHeader()->setStretchLastSection(true);
    liste->setMinimumWidth(420);
    cmbSevkTipi->setView(liste);
    connect(cmbSevkTipi, &QComboBox::currentIndexChanged, this, &TfrmSiparisBilgi::secimDegisti);

    edtSonSiparis = new QLineEdit(this);
    edtAciklama = new QLineEdit(this);
    edtSonSiparis->setReadOnly(true);
    edtAciklama->setReadOnly(true);
    auto *sevk = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    auto *sevkForm = new QFormLayout(sevk);
    sevkForm->addRow(QStringLiteral("Sevk Tipi"), cmbSevkTipi);
    sevkForm->addRow(QStringLiteral("Son sipariş"), edtSonSiparis);
    sevkForm->addRow(QStringLiteral("Açıklama"), edtAciklama);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    rbBakiyeVar = new QRadioButton(QStringLiteral("BAKİYE TAKİBİ VAR"), grpBakiyeTakibi);
    rbBakiyeYok = new QRadioButton(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), grpBakiyeTakibi);
    // "BAKİYE TAKİBİ VAR" is preselected. The group is visible only with balance tracking, and
    // bilgi reads it only in that case.
    rbBakiyeVar->setChecked(true);
    auto *bakiye = new QVBoxLayout(grpBakiyeTakibi);
    bakiye->addWidget(rbBakiyeVar);
    bakiye->addWidget(rbBakiyeYok);
    grpBakiyeTakibi->setVisible(bakiyeTakibi);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmSiparisBilgi::Tamam);
    auto *butonlar = new QHBoxLayout;
    butonlar->addStretch();
    butonlar->addWidget(btnTamam);

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(sevk);
    yerlesim->addWidget(grpBakiyeTakibi);
    yerlesim->addLayout(butonlar);
    // The layout decides the size: the fields grow to their longest text once loaded.
    yerlesim->setSizeConstraint(QLayout::SetMinimumSize);
}

std::optional<SiparisBilgisi> TfrmSiparisBilgi::sor(const QSqlDatabase &db, const QString &cariKodu, bool temsilci,
                                                    bool bakiyeTakibi, QWidget *parent)
{
    // Loading before the modal run lets a DbError leave sor before any window appears. m_yuklendi
    // then stops showEvent from loading a second time.
    TfrmSiparisBilgi pencere(db, cariKodu, temsilci, bakiyeTakibi, parent);
    pencere.yukle();
    if (ModalCalistir(pencere) != QDialog::Accepted)
        return std::nullopt;
    return pencere.bilgi();
}

void TfrmSiparisBilgi::yukle()
{
    // The flag is set before the query, so a load that throws is not retried on show.
    m_yuklendi = true;
    const QList<SevkTipi> tipler = SiparisDeposu::sevkTipleri(m_db, m_cariKodu, m_temsilci);
    // Old rows are removed so that a second call replaces the list instead of appending to it.
    m_tipler->removeRows(0, m_tipler->rowCount());
    for (const SevkTipi &t : tipler) {
        QList<QStandardItem *> satir;
        for (const QString &metin : {t.tip, t.aciklama, t.detay}) {
            auto *hucre = new QStandardItem(metin);
            hucre->setEditable(false);
            satir << hucre;
        }
        m_tipler->appendRow(satir);
    }
    // Without shipping types the type is typed.
    const bool satirVar = m_tipler->rowCount() > 0;
    // With rows the combo is a plain choice. Without rows it becomes editable and starts empty, so
    // the type is typed as free text.
    cmbSevkTipi->setEditable(!satirVar);
    cmbSevkTipi->setCurrentIndex(satirVar ? 0 : -1);
    if (!satirVar)
        cmbSevkTipi->setEditText(QString());
    // secimDegisti is called directly because currentIndexChanged does not fire when the index
    // stays the same, yet the fields must still match the current row.
    secimDegisti(cmbSevkTipi->currentIndex());
    alanlariGenislet();
}

void TfrmSiparisBilgi::alanlariGenislet()
{
    // Wide enough for the longest detail and description of the list, within the screen.
    const QRect ekran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const int enFazla = ekran.width() * 3 / 4;
    for (const auto &[alan, kolon] : {std::pair{edtSonSiparis, int(KolonDetay)}, std::pair{edtAciklama, int(KolonAciklama)}}) {
        const QFontMetrics fm(alan->font());
        int metin = 0;
        for (int i = 0; i < m_tipler->rowCount(); ++i)
            metin = qMax(metin, fm.horizontalAdvance(m_tipler->item(i, kolon)->text()));
        // What the field adds around its text, as its own size hint counts it (17 characters).
        const int kenar = alan->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
        // A field never shrinks below its own hint. For example, a hint of 150 with an 'x' 7
        // pixels wide gives a margin of 150 - 119 = 31, so a longest text of 400 asks for 431,
        // capped at enFazla.
        alan->setMinimumWidth(qMin(enFazla, qMax(alan->sizeHint().width(), metin + kenar)));
    }
    // The dialog grows to fit the widened fields.
    adjustSize();
}

void TfrmSiparisBilgi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog shown without sor loads on its first show; a DbError from yukle is not caught here.
    if (!m_yuklendi)
        yukle();
}

void TfrmSiparisBilgi::secimDegisti(int satir)
{
    // Index -1 (the editable combo without rows), or an index past the model's rows, clears both
    // fields.
    const bool gecerli = satir >= 0 && satir < m_tipler->rowCount();
    edtSonSiparis->setText(gecerli ? m_tipler->item(satir, KolonDetay)->text() : QString());
    edtAciklama->setText(gecerli ? m_tipler->item(satir, KolonAciklama)->text() : QString());
    // A text longer than the screen allows stays readable in full as the hint.
    edtSonSiparis->setToolTip(edtSonSiparis->text());
    edtAciklama->setToolTip(edtAciklama->text());
    // The cursor moves to the start so the beginning of the text shows when the field is narrower
    // than the text.
    edtSonSiparis->setCursorPosition(0);
    edtAciklama->setCursorPosition(0);
}

void TfrmSiparisBilgi::Tamam()
{
    const bool satirVar = m_tipler->rowCount() > 0;
    // With rows, index 0 is the prompt row and counts as no choice, as does -1. Without rows, only
    // a non-blank typed text counts.
    const bool secilmedi = satirVar ? cmbSevkTipi->currentIndex() <= 0 : cmbSevkTipi->currentText().trimmed().isEmpty();
    if (secilmedi) {
        MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), mtDikkat);
        return;
    }
    accept();
}

SiparisBilgisi TfrmSiparisBilgi::bilgi() const
{
    SiparisBilgisi b;
    // sevkFirma is the shown type from KolonTip, or the typed text, trimmed.
    b.sevkFirma = cmbSevkTipi->currentText().trimmed();
    // sevkTipi is set only with balance tracking: "BYOK" when tracking is declined, otherwise
    // "BVAR". Without tracking it keeps SiparisBilgisi's default.
    if (m_bakiyeTakibi)
        b.sevkTipi = rbBakiyeYok->isChecked() ? QStringLiteral("BYOK") : QStringLiteral("BVAR");
    return b;
}
