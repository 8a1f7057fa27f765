/*
 * Lets the logged-in user change their password. tamam first checks the three masked fields with
 * sifreAlanlariniDenetle and stops at the first problem, putting the focus on the field it names.
 * Only then is GirisDeposu::sifreDegistir called, and its result code becomes a message through
 * sifreSonucMesaji. Code 0 accepts the dialog; in mandatory mode reject refuses to close until
 * that success clears Zorunlu. The event filter on each field turns Enter into a move to the next
 * control instead of a submit.
 */
#include "session/TfrmUserPasswordChange.h"

#include "common/db/DbError.h"
#include "session/GirisDeposu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/PencereYardimci.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
const QString kDegistirilemedi = QStringLiteral("Şifre değiştirilemedi. Daha sonra tekrar deneyiniz...");
} // namespace

// The checks run in a fixed order and the first failure is returned. With an empty old field and
// mismatched new ones, the user sees the empty-field message and the focus goes to the old field.
SifreDenetimi sifreAlanlariniDenetle(const QString &eski, const QString &yeni, const QString &tekrar)
{
    const QString bos = QStringLiteral("Şifre Boş Bırakılamaz");
    if (eski.isEmpty())
        return {bos, SifreDenetimi::Eski};
    if (yeni.isEmpty())
        return {bos, SifreDenetimi::Yeni};
    if (tekrar.isEmpty())
        return {bos, SifreDenetimi::Tekrar};
    // The repeat is compared before old and new, so a mistyped repeat is reported even when the
    // new password also equals the old one.
    if (tekrar != yeni)
        return {QStringLiteral("Şifreler Uyuşmuyor...."), SifreDenetimi::Tekrar};
    if (eski == yeni)
        return {QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), SifreDenetimi::Yeni};
    // A character outside the Turkish code page would reach the digest as "?", so different
    // passwords would become the same one.
    bool whole = true;
    // Only the completeness flag is used here; the converted bytes are discarded.
    Windows1254Bayt(yeni, &whole);
    if (!whole)
        return {QStringLiteral("Şifrede kullanılamayan bir karakter var. Farklı şifre yazınız..."),
                SifreDenetimi::Yeni};
    return {};
}

SifreSonucMesaji sifreSonucMesaji(int sonuc)
{
    // Codes without their own case fall through to the generic failure text, shown as mtUyari.
    switch (sonuc) {
    case 0:
        return {QStringLiteral("Şifreniz başarıyla değiştirildi...."), mtOlumlu};
    case 2:
        return {QStringLiteral("Bu terminal için şifre tanımlanamaz (terminal numarası 1-12 olmalı). "
                               "Satıcınızı arayın"),
                mtDikkat};
    case 4:
        return {QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), mtDikkat};
    case 5:
        return {QStringLiteral("Çok sayıda hatalı şifre denendi. Lütfen biraz bekleyip tekrar deneyiniz..."), mtDikkat};
    case 7:
        return {QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), mtDikkat};
    default:
        return {kDegistirilemedi, mtUyari};
    }
}

TfrmUserPasswordChange::TfrmUserPasswordChange(QWidget *parent, bool zorunlu) : QDialog(parent), Zorunlu(zorunlu)
{
    setObjectName(QStringLiteral("TfrmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    pencere::aracPenceresi(*this);
    setFixedSize(340, 142);
    // The window colour comes from the configuration only when a TProperties instance exists;
    // otherwise the default palette stays.
    if (const TProperties *properties = TProperties::instance()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, renk(properties->FP_FormColor));
        setPalette(pal);
        setAutoFillBackground(true);
    }

    auto makeField = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // Every field is masked: a password never shows on the screen.
        edit->setEchoMode(QLineEdit::Password);
        // Each field's keys pass through this dialog's eventFilter, which is how Enter becomes a
        // focus move.
        edit->installEventFilter(this);
        return edit;
    };
    edtEskiSifre = makeField("edtEskiSifre");
    edtYeniSifre = makeField("edtYeniSifre");
    edtSifreTekrar = makeField("edtSifreTekrar");
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::tamam);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmUserPasswordChange::reject);

    auto *form = new QFormLayout;
    form->setVerticalSpacing(3);
    form->addRow(QStringLiteral("Eski Şifre"), edtEskiSifre);
    form->addRow(QStringLiteral("Yeni Şifre"), edtYeniSifre);
    form->addRow(QStringLiteral("Şifre Tekrarı"), edtSifreTekrar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(edtEskiSifre, edtYeniSifre);
    setTabOrder(edtYeniSifre, edtSifreTekrar);
    setTabOrder(edtSifreTekrar, btnTamam);
    setTabOrder(btnTamam, btnIptal);
}

void TfrmUserPasswordChange::ac(QWidget *parent)
{
    // With zorunlu false, reject closes at once; zorunluAc below differs only in passing true.
    TfrmUserPasswordChange window(parent, false);
    ModalCalistir(window);
}

void TfrmUserPasswordChange::zorunluAc(QWidget *parent)
{
    TfrmUserPasswordChange window(parent, true);
    ModalCalistir(window);
}

void TfrmUserPasswordChange::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edtEskiSifre->setFocus();
}

bool TfrmUserPasswordChange::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in a field is swallowed and follows the tab order, so from Şifre Tekrarı it lands
        // on Tamam. A second Enter there is not filtered, because the buttons carry no filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QLineEdit *TfrmUserPasswordChange::alan(SifreDenetimi::Alan which) const
{
    switch (which) {
    case SifreDenetimi::Eski:
        return edtEskiSifre;
    case SifreDenetimi::Yeni:
        return edtYeniSifre;
    case SifreDenetimi::Tekrar:
        return edtSifreTekrar;
    default:
        // Yok maps to no field. tamam asks for a field only after a failed check, and every
        // failing return of sifreAlanlariniDenetle names Eski, Yeni or Tekrar.
        return nullptr;
    }
}

void TfrmUserPasswordChange::tamam()
{
    const SifreDenetimi check = sifreAlanlariniDenetle(edtEskiSifre->text(), edtYeniSifre->text(),
                                                       edtSifreTekrar->text());
    if (!check.gecerli()) {
        MesajGoster(check.mesaj, mtDikkat);
        alan(check.alan)->setFocus();
        return;
    }
    // -1 is only a starting value: either sifreDegistir overwrites it or the catch returns before
    // it is read.
    int sonuc = -1;
    try {
        TDataListeModul *data = TDataListeModul::instance();
        if (!data)
            throw db::DbError(QStringLiteral("no data module"), QString(), true);
        sonuc = GirisDeposu::sifreDegistir(data->dbSirket(), edtEskiSifre->text(), edtYeniSifre->text());
    } catch (const db::DbError &) {
        MesajGoster(kDegistirilemedi, mtUyari);
        return;
    }
    const SifreSonucMesaji message = sifreSonucMesaji(sonuc);
    MesajGoster(message.mesaj, message.tur);
    // Only a wrong old password (7) sends the focus back to the old field; the message for every
    // code has already been shown.
    if (sonuc == 7)
        edtEskiSifre->setFocus();
    if (sonuc != 0)
        return;
    // Clearing the flag lifts the mandatory block before the dialog closes as accepted.
    Zorunlu = false;
    accept();
}

void TfrmUserPasswordChange::reject()
{
    // Cancel, Escape and the window's close button all reach reject. In mandatory mode each of
    // them only repeats the warning, and the window stays open.
    if (Zorunlu) {
        MesajGoster(kZorunlu, mtDikkat);
        return;
    }
    QDialog::reject();
}
