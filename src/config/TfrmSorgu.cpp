/*
 * Builds the yes/no confirmation dialog: a question picture beside a bold, wrapped message, with
 * Evet accepting and Hayır rejecting the dialog. Hayır is the default button and starts with the
 * focus.
 */
#include "config/TfrmSorgu.h"

#include "config/PencereYardimci.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSorgu::TfrmSorgu(QWidget *parent) : QDialog(parent)
{
    pencere::aracPenceresi(*this);
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(326, 220);

    imgSoru = new QLabel(this);
    imgSoru->setPixmap(pencere::standartResim(QStyle::SP_MessageBoxQuestion, 48));
    imgSoru->setAlignment(Qt::AlignCenter);
    imgSoru->setFixedWidth(72);

    lblMesaj = new QLabel(this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setFont(pencere::kalinYazi(15));
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    // Plain text only, so any markup in a question is shown exactly as typed.
    lblMesaj->setTextFormat(Qt::PlainText);

    btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    // Tabbing to Evet does not make it the Enter button, so Enter keeps answering Hayır.
    btnEvet->setAutoDefault(false);
    btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    // Every question here deletes, sends or ends something: Enter answers "Hayır".
    btnHayir->setDefault(true);
    btnHayir->setAutoDefault(true);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QHBoxLayout;
    body->addWidget(imgSoru);
    body->addWidget(lblMesaj, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    btnHayir->setFocus();
}

void TfrmSorgu::setMesaj(const QString &text) { lblMesaj->setText(text); }
