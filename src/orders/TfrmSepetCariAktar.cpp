/*
 * Moves the basket's marked lines, or the whole basket as the caller decides, from the session
 * customer to another customer. yeniKodDenetle checks the new code whenever the field is left,
 * after a pick from the lookup, and again in Degistir before the confirmation question. A code
 * passes only when aktarimHedefi returns a name for it. Degistir then calls
 * CariDeposu::sepetCariDegistir, stores the moved line count for aktarilan() and accepts; any
 * refusal or database error leaves the dialog open.
 */
#include "orders/TfrmSepetCariAktar.h"

#include "orders/CariDeposu.h"

#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"
#include "orders/CariSecimi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"
#include "support/TRehber.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The first message covers an empty code or the current customer's own code; the second covers a
// code the check rejects.
const QString kYeniKodGir = QStringLiteral("Yeni cari Kod girmelisiniz.");
const QString kHedefYok = QStringLiteral("Girilen cari kodu bulunamadı ya da bu cari için yetkiniz yok.");
} // namespace

TfrmSepetCariAktar::TfrmSepetCariAktar(const QSqlDatabase &db, const TProgramUser &user, bool tumSepet, QWidget *parent)
    : QDialog(parent), m_db(db), m_user(user), m_tumSepet(tumSepet)
{
    setObjectName(QStringLiteral("TfrmSepetCariAktar"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));

    edtEskiKod = new QLineEdit(user.CariKodu, this);
    edtEskiIsim = new QLineEdit(user.Cariisim, this);
    edtEskiKod->setReadOnly(true);
    edtEskiIsim->setReadOnly(true);
    chkTumSepet = new QCheckBox(QStringLiteral("Tüm Sepet"), this);
    chkTumSepet->setChecked(tumSepet);
    // The checkbox only displays the scope fixed by the caller; the user cannot change it.
    chkTumSepet->setEnabled(false);
    auto *eski = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    auto *eskiForm = new QFormLayout(eski);
    eskiForm->addRow(QStringLiteral("Cari Kod"), edtEskiKod);
    eskiForm->addRow(QStringLiteral("Cari İsim"), edtEskiIsim);
    eskiForm->addRow(QString(), chkTumSepet);

    edtYeniKod = new QLineEdit(this);
    edtYeniKod->setObjectName(QStringLiteral("edtYeniKod"));
    // Leaving the field (or Enter) checks the code.
    connect(edtYeniKod, &QLineEdit::editingFinished, this, [this] {
        // The check can take focus and show an error, so it runs only while the dialog is visible.
        if (isVisible())
            yeniKodDenetle();
    });
    btnRehber = new QPushButton(QStringLiteral("..."), this);
    // The lookup button takes no focus, so clicking it does not first end editing of the code
    // field and fire a check of a half-typed code.
    btnRehber->setAutoDefault(false);
    btnRehber->setFocusPolicy(Qt::NoFocus);
    lblYeniIsim = new QLabel(this);
    auto *kodSatiri = new QHBoxLayout;
    kodSatiri->addWidget(edtYeniKod, 1);
    kodSatiri->addWidget(btnRehber);
    auto *yeni = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    auto *yeniForm = new QFormLayout(yeni);
    yeniForm->addRow(QStringLiteral("Cari Kod"), kodSatiri);
    yeniForm->addRow(QStringLiteral("Cari İsim"), lblYeniIsim);

    btnDegistir = new QPushButton(QStringLiteral("Değiştir"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    // The bottom buttons are not auto-default, so Enter in the code field only ends editing and
    // runs the check instead of also clicking "Değiştir".
    btnDegistir->setAutoDefault(false);
    btnIptal->setAutoDefault(false);
    connect(btnRehber, &QPushButton::clicked, this, &TfrmSepetCariAktar::rehberAc);
    connect(btnDegistir, &QPushButton::clicked, this, &TfrmSepetCariAktar::Degistir);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmSepetCariAktar::reject);
    auto *butonlar = new QHBoxLayout;
    butonlar->addStretch();
    butonlar->addWidget(btnDegistir);
    butonlar->addWidget(btnIptal);

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(eski);
    yerlesim->addWidget(yeni);
    yerlesim->addLayout(butonlar);
    resize(420, sizeHint().height());
}

bool TfrmSepetCariAktar::yeniKodDenetle()
{
    // The name is cleared first, so a failed check never leaves the previous target's name on
    // show.
    lblYeniIsim->clear();
    const QString kod = edtYeniKod->text().trimmed();
    if (kod.isEmpty()) {
        edtYeniKod->setFocus();
        return false;
    }
    QString isim;
    try {
        isim = aktarimHedefi(m_db, m_user, kod);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
    }
    if (isim.isEmpty()) {
        edtYeniKod->setFocus();
        return false;
    }
    lblYeniIsim->setText(isim);
    return true;
}

void TfrmSepetCariAktar::rehberAc()
{
    QString kod;
    // A cancelled lookup changes nothing. A picked code is written and checked at once, because
    // setText does not fire editingFinished.
    if (!TRehber::RehberCreate(m_db, rbCari, true, kod, CariSecimi::plasiyerKisitlari(m_user), this))
        return;
    edtYeniKod->setText(kod);
    yeniKodDenetle();
}

void TfrmSepetCariAktar::Degistir()
{
    const QString yeni = edtYeniKod->text().trimmed();
    // An empty code and the current customer's own code are refused with the same message.
    if (yeni.isEmpty() || yeni == m_user.CariKodu) {
        MesajGoster(kYeniKodGir, mtDikkat);
        edtYeniKod->setFocus();
        return;
    }
    // The check of leaving the field again: the click may come without leaving it.
    if (!yeniKodDenetle()) {
        MesajGoster(kHedefYok, mtDikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
        return;
    try {
        // The move is called with the old code, the new code, the user code and the scope; its
        // result is the count returned by aktarilan().
        m_aktarilan = CariDeposu::sepetCariDegistir(m_db, m_user.CariKodu, yeni, m_user.KullaniciKodu, m_tumSepet);
    } catch (const db::DbError &e) {
        // On error the dialog stays open and aktarilan() stays 0.
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
        return;
    }
    accept();
}
