/*
 * Builds the short-cut summary dialog. The actions found under the root window are split by their
 * temsilci flag into a left and a right read-only box, and the right box is shown only for
 * representatives. kutu gives each box a tab stop of eight 'x' widths so the tabbed columns line
 * up, and kutuGenisligi measures each line with those same stops. The dialog's fixed width is
 * computed only after the texts are set, so the constructor's steps must stay in this order.
 */
#include "support/TfrmTusBilgi.h"

#include "support/KisayolOzeti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

namespace {
QPlainTextEdit *kutu(QWidget *parent, const QString &name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab stops are eight widths of 'x' apart, which keeps tab-separated columns aligned.
    m->setTabStopDistance(m->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8);
    return m;
}

// The width a box needs to show its longest line (tabs at their stops) without a horizontal
// scroll bar.
int kutuGenisligi(const QPlainTextEdit *m)
{
    const QFontMetrics fm = m->fontMetrics();
    const qreal sekme = m->tabStopDistance();
    qreal enGenis = 0;
    for (const QString &satir : m->toPlainText().split(QLatin1Char('\n'))) {
        qreal x = 0;
        const QStringList parcalar = satir.split(QLatin1Char('\t'));
        for (int i = 0; i < parcalar.size(); ++i) {
            if (i > 0)
                x = (qFloor(x / sekme) + 1) * sekme;
            x += fm.horizontalAdvance(parcalar.at(i));
        }
        enGenis = qMax(enGenis, x);
    }
    // The document margin and the frame each count on both sides.
    const int kenar = qCeil(2 * m->document()->documentMargin()) + 2 * m->frameWidth();
    // Room is kept for the vertical scroll bar, plus 8 pixels of slack.
    return qCeil(enGenis) + kenar + m->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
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
    // The boxes' usual width, wider where the longest line needs it (never cut, never a
    // horizontal scroll bar).
    int gerekli = kutuGenisligi(mmSol) + (temsilci ? kutuGenisligi(mmSag) + kutular->spacing() : 0);
    gerekli += grup->contentsMargins().left() + grup->contentsMargins().right() + kutular->contentsMargins().left()
               + kutular->contentsMargins().right() + l->contentsMargins().left() + l->contentsMargins().right();
    // The width is clamped between 235 (541 when the right box shows) and 1200, and the height is
    // fixed at 371. Example: without temsilci and gerekli 300, the width is 300; with temsilci and
    // gerekli 400, it is 541.
    setFixedSize(qMin(qMax(temsilci ? 541 : 235, gerekli), 1200), 371);
}
