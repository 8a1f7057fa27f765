/*
 * Shows a product's list price, seven discount rates, net cost, net cost with VAT and a note in a
 * fixed-height box. goster formats each value with a two-decimal pattern and leaves null values
 * blank. temizle reuses goster with a default Degerler and also clears the note. Rate headers can
 * be renamed, and each rate can be hidden by its number from 1 to 7. The note is read-only, and an
 * event filter on it and on its viewport swallows the copy, cut, select-all and Ctrl+Insert keys.
 */
#include "catalog/UrunBilgiPaneli.h"

#include "common/grid/SayiBicimi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

// The number boxes are read-only and never take focus, so Tab skips them and nothing can be typed
// into them. Their width is at most 90; the rate boxes are narrowed further to 60.
QLineEdit *sayiKutusu(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(90);
    return e;
}

QString bicimle(const QVariant &v)
{
    // The formatter is static, so it is built once and shared by every panel.
    static const grid::SayiBicimi b(QStringLiteral(",0.00;-,0.00"));
    // A null or invalid value gives an empty box, not a formatted zero, so temizle blanks every
    // field.
    return v.isNull() || !v.isValid() ? QString() : b.bicimle(v.toDouble());
}

// These are the default rate headers; oranBasliklari can replace them.
const char *const kOranBasliklari[7] = {"İSK1 %", "İSK2 %", "İSK3 %", "İSK4 %", "İSK5 %", "İSK6 %", "İSK7 %"};

} // namespace

UrunBilgiPaneli::UrunBilgiPaneli(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlIskonto"));
    setFixedHeight(90);
    auto *kutu = new QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), this);
    auto *g = new QGridLayout;
    m_liste = sayiKutusu(kutu, QStringLiteral("edtListeFiat"));
    g->addWidget(new QLabel(QStringLiteral("Liste Fiyatı"), kutu), 0, 0);
    g->addWidget(m_liste, 1, 0);
    // Row 0 holds the headers and row 1 the boxes. Column 0 is the list price, columns 1 to 7 hold
    // rates 1 to 7, column 8 is the net cost and column 9 the net cost with VAT.
    for (int i = 0; i < 7; ++i) {
        m_oranBasliklari[i] = new QLabel(QString::fromUtf8(kOranBasliklari[i]), kutu);
        m_oranBasliklari[i]->setObjectName(QStringLiteral("lblOran%1").arg(i + 1));
        m_oranlar[i] = sayiKutusu(kutu, QStringLiteral("edtOran%1").arg(i + 1));
        m_oranlar[i]->setMaximumWidth(60);
        g->addWidget(m_oranBasliklari[i], 0, i + 1);
        g->addWidget(m_oranlar[i], 1, i + 1);
    }
    m_net = sayiKutusu(kutu, QStringLiteral("edtNetMaliyet"));
    m_kdvNet = sayiKutusu(kutu, QStringLiteral("edtKdvNetMaliyet"));
    g->addWidget(new QLabel(QStringLiteral("Net Maliyet"), kutu), 0, 8);
    g->addWidget(m_net, 1, 8);
    g->addWidget(new QLabel(QStringLiteral("Kdvli Net Maliyet"), kutu), 0, 9);
    g->addWidget(m_kdvNet, 1, 9);

    m_not = new QPlainTextEdit(kutu);
    m_not->setObjectName(QStringLiteral("mmBilgi"));
    m_not->setReadOnly(true);
    // The note is read, not taken: no selection, no copy, no context menu.
    m_not->setTextInteractionFlags(Qt::NoTextInteraction);
    m_not->setContextMenuPolicy(Qt::NoContextMenu);
    m_not->installEventFilter(this);
    // Both the editor and its viewport are filtered, and the filter checks either one as the
    // target.
    m_not->viewport()->installEventFilter(this);

    auto *h = new QHBoxLayout(kutu);
    h->setContentsMargins(6, 2, 6, 4);
    h->addLayout(g);
    h->addWidget(m_not, 1);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kutu);
}

void UrunBilgiPaneli::goster(const Degerler &d)
{
    m_liste->setText(bicimle(d.listeFiat));
    m_net->setText(bicimle(d.netMaliyet));
    m_kdvNet->setText(bicimle(d.kdvNetMaliyet));
    for (int i = 0; i < 7; ++i)
        m_oranlar[i]->setText(bicimle(d.oranlar[i]));
}

void UrunBilgiPaneli::notGoster(const QString &bilgi)
{
    m_not->setPlainText(bilgi);
}

void UrunBilgiPaneli::temizle()
{
    goster(Degerler{});
    m_not->clear();
}

void UrunBilgiPaneli::oranBasliklari(const QStringList &basliklar)
{
    // The loop stops at 7 or at the end of the list. An empty entry keeps the current header, so
    // {"", "X"} renames only the second rate.
    for (int i = 0; i < 7 && i < basliklar.size(); ++i) {
        if (!basliklar.at(i).isEmpty())
            m_oranBasliklari[i]->setText(basliklar.at(i));
    }
}

void UrunBilgiPaneli::oranGorunur(int oran, bool gorunur)
{
    // oran counts from 1: 0 or 8 is ignored, and 3 shows or hides the header and box at index 2.
    if (oran < 1 || oran > 7)
        return;
    m_oranBasliklari[oran - 1]->setVisible(gorunur);
    m_oranlar[oran - 1]->setVisible(gorunur);
}

QLineEdit *UrunBilgiPaneli::kutu(const QString &ad) const
{
    // Finds a box by its object name, for example "edtOran3" or "edtNetMaliyet". It returns
    // nullptr when no such box exists.
    return findChild<QLineEdit *>(ad);
}

bool UrunBilgiPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if ((nesne == m_not || nesne == m_not->viewport()) && olay->type() == QEvent::KeyPress) {
        auto *t = static_cast<QKeyEvent *>(olay);
        // These key presses are consumed before the editor sees them. All other keys are passed
        // on.
        if (t->matches(QKeySequence::Copy) || t->matches(QKeySequence::Cut) || t->matches(QKeySequence::SelectAll)
            || (t->key() == Qt::Key_Insert && (t->modifiers() & Qt::ControlModifier)))
            return true;
    }
    return QWidget::eventFilter(nesne, olay);
}
