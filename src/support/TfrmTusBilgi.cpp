#include "support/TfrmTusBilgi.h"

#include "support/KisayolOzeti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPlainTextEdit *kutu(QWidget *parent, const QString &name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setTabStopDistance(m->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8);
    return m;
}
} // namespace

TfrmTusBilgi::TfrmTusBilgi(const QWidget *root, bool temsilci, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *grup = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    mmSol = kutu(grup, QStringLiteral("mmSol"));
    mmSag = kutu(grup, QStringLiteral("mmSag"));
    auto *kutular = new QHBoxLayout(grup);
    kutular->addWidget(mmSol);
    kutular->addWidget(mmSag);

    QList<KisayolSatiri> sol, sag;
    for (const KisayolSatiri &r : kisayollar(root))
        (r.temsilci ? sag : sol) << r;
    mmSol->setPlainText(kisayolMetni(sol));
    mmSag->setPlainText(kisayolMetni(sag));
    mmSag->setVisible(temsilci);

    auto *alt = new QWidget(this);
    alt->setAutoFillBackground(true);
    QPalette pal = alt->palette();
    pal.setColor(QPalette::Window, Qt::white);
    alt->setPalette(pal);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), alt);
    btnTamam->setDefault(true);
    auto *altDuzen = new QHBoxLayout(alt);
    altDuzen->addStretch(1);
    altDuzen->addWidget(btnTamam);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *l = new QVBoxLayout(this);
    l->addWidget(grup, 1);
    l->addWidget(alt);
    setFixedSize(temsilci ? 541 : 235, 371);
}
