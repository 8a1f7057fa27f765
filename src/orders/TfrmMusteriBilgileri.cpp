/*
 * Shows the session customer's title, address, province / district and telephone in read-only
 * fields and closes with "Tamam". The values are copied into the fields once, in the constructor.
 */
#include "orders/TfrmMusteriBilgileri.h"

#include "session/TProgramUser.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMusteriBilgileri::TfrmMusteriBilgileri(const TProgramUser &user, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMusteriBilgileri"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    // Each field is read-only and its cursor is moved to the start, so a long title or address
    // shows its beginning, not its end.
    auto alan = [this](const QString &metin) {
        auto *e = new QLineEdit(metin, this);
        e->setReadOnly(true);
        e->setCursorPosition(0);
        return e;
    };
    edtUnvan = alan(user.Cariisim);
    edtAdres = alan(user.CariAdres);
    // Province and district share one field: province "A" and district "B" give "A / B"; when both
    // are empty it reads " / ".
    edtIlIlce = alan(user.CariIl + QStringLiteral(" / ") + user.CariIlce);
    edtTelefon = alan(user.CariTel);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Müşteri Ünvanı"), edtUnvan);
    form->addRow(QStringLiteral("Müşteri Adresi"), edtAdres);
    form->addRow(QStringLiteral("İl / İlçe"), edtIlIlce);
    form->addRow(QStringLiteral("Telefon"), edtTelefon);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *butonlar = new QHBoxLayout;
    butonlar->addStretch();
    butonlar->addWidget(tamam);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(form);
    yerlesim->addLayout(butonlar);
    // The width is fixed at 460; the height comes from the layout's hint so all four rows fit.
    resize(460, sizeHint().height());
}
