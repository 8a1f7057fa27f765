/*
 * Asks for the password of a fixed user code and lets the injected denetle function judge it;
 * hesapSifresiSonucu turns the function's integer answer into either acceptance or a message.
 * Tamam runs the check, and İptal rejects without one. A refused check keeps the dialog open with
 * the password box emptied.
 */
#include "finance/TfrmHesapSifresi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "config/MesajKapisi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

HesapSifresiSonucu hesapSifresiSonucu(int sonuc)
{
    // 0 is the only answer that accepts. 5, 2 and every other value keep the dialog open, each
    // with its own non-empty text.
    switch (sonuc) {
    case 0:
        return {true, QString()};
    case 5:
        return {false, QStringLiteral("Çok sayıda hatalı şifre denendi. Bir süre bekleyip tekrar deneyiniz.")};
    case 2:
        return {false, QStringLiteral("Bu terminal için tanımlı bir şifre yok. Satıcınızı arayın.")};
    default:
        return {false, QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")};
    }
}

TfrmHesapSifresi::TfrmHesapSifresi(const QString &kullaniciKodu, std::function<int(const QString &)> denetle,
                                   QWidget *parent)
    : QDialog(parent), m_denetle(std::move(denetle))
{
    setObjectName(QStringLiteral("frmHesapSifresi"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setModal(true);

    edtKullanici = new QLineEdit(kullaniciKodu, this);
    edtKullanici->setObjectName(QStringLiteral("edtKullanici"));
    // The user code is shown but cannot be edited or tabbed into, so focus stays on the password.
    edtKullanici->setReadOnly(true);
    edtKullanici->setFocusPolicy(Qt::NoFocus);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    edtSifre->setMaxLength(50);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullanici);
    form->addRow(QStringLiteral("Şifre"), edtSifre);

    auto *dugmeler = new QDialogButtonBox(this);
    btnTamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // As the default button, Tamam is pressed by Enter in the password box, which runs tamam.
    btnTamam->setDefault(true);
    btnIptal = dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnTamam, &QPushButton::clicked, this, &TfrmHesapSifresi::tamam);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(dugmeler);
    setMinimumWidth(320);
    edtSifre->setFocus();
}

void TfrmHesapSifresi::tamam()
{
    int sonuc = 7;
    try {
        sonuc = m_denetle(edtSifre->text());
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Şifre denetlenemedi: ") + db::hataMetni(e), mtUyari);
        return;
    }
    const HesapSifresiSonucu s = hesapSifresiSonucu(sonuc);
    if (s.kabul) {
        accept();
        return;
    }
    // A refused password is wiped and focus returns to the box for a new try.
    edtSifre->clear();
    edtSifre->setFocus();
    // Every refusing code has a text in hesapSifresiSonucu, so this check passes for each of them.
    if (!s.mesaj.isEmpty())
        MesajGoster(s.mesaj, mtDikkat);
}
