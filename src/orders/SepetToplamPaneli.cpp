/*
 * Builds and fills the basket's totals panel: the constructor lays out the discount-rate strip
 * above the "Alt Toplamlar" group and the normally hidden "Karşılanabilir Toplamlar" group. After
 * that, goster writes both sets of totals, iskontolariGoster writes the focused line's seven
 * rates, and iskontoBasliklari renames their captions. The rate labels and boxes sit in two
 * parallel lists filled in the same order, so index i always names one caption and its box.
 * sutunGenisligi keeps each pair the same width.
 */
#include "orders/SepetToplamPaneli.h"

#include "common/grid/SayiBicimi.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>

namespace {

// The common shape of every amount and rate box: display only, skipped by Tab focus, right
// aligned.
QLineEdit *tutarKutusu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// An amount box never narrower than a seven-figure amount.
QLineEdit *paraKutusu(const QString &ad, QWidget *parent)
{
    QLineEdit *e = tutarKutusu(ad, parent);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-9.999.999,99")) + 16);
    return e;
}

// Formats an integer amount with two decimal places through SayiBicimi. The pattern's second
// section covers negative amounts. Being static, the formatter is built once and shared by every
// call.
QString tutarMetni(qint64 kurus)
{
    static const grid::SayiBicimi bicim(QStringLiteral(",0.00;-,0.00"));
    return bicim.bicimleOndalik(kurus, 2);
}

} // namespace

SepetToplamPaneli::SepetToplamPaneli(QWidget *parent) : QWidget(parent)
{
    QWidget *alan = this;
    // Maximum vertical policy keeps the panel no taller than its contents need.
    alan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The discounts of the focused line above the two totals groups, so that the amounts keep
    // their width beside the customer card, the shipping place and the buttons at 1280 pixels.
    auto *dikey = new QVBoxLayout(alan);
    dikey->setContentsMargins(0, 0, 0, 0);
    auto *l = new QHBoxLayout;

    auto *alt = new QGroupBox(QStringLiteral("Alt Toplamlar"), alan);
    alt->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *f = new QFormLayout(alt);
    m_brut = paraKutusu(QStringLiteral("edtBrutTutar"), alt);
    m_iskonto = paraKutusu(QStringLiteral("edtIskonto"), alt);
    m_ara = paraKutusu(QStringLiteral("edtAraToplam"), alt);
    m_kdv = paraKutusu(QStringLiteral("edtKdv"), alt);
    m_genel = paraKutusu(QStringLiteral("edtGenelToplam"), alt);
    // This box is created and filled by goster but never added to a form row, and it stays hidden.
    m_satirIskonto = paraKutusu(QStringLiteral("edtSatirIskonto"), alt);
    m_satirIskonto->hide();
    f->addRow(QStringLiteral("Brüt Tutar"), m_brut);
    f->addRow(QStringLiteral("İskonto"), m_iskonto);
    f->addRow(QStringLiteral("Ara Toplam"), m_ara);
    f->addRow(QStringLiteral("KDV"), m_kdv);
    f->addRow(QStringLiteral("Genel Toplam"), m_genel);
    l->addWidget(alt);

    m_karsilanabilirGrup = new QGroupBox(QStringLiteral("Karşılanabilir Toplamlar"), alan);
    m_karsilanabilirGrup->setObjectName(QStringLiteral("grpKarsilanabilirToplamlar"));
    auto *k = new QFormLayout(m_karsilanabilirGrup);
    m_karToplam = paraKutusu(QStringLiteral("edtKarsilanabilirToplam"), m_karsilanabilirGrup);
    m_karKdv = paraKutusu(QStringLiteral("edtKarsilanabilirKdv"), m_karsilanabilirGrup);
    m_karGenel = paraKutusu(QStringLiteral("edtKarsilanabilirGenelToplam"), m_karsilanabilirGrup);
    k->addRow(QStringLiteral("Toplam"), m_karToplam);
    k->addRow(QStringLiteral("KDV"), m_karKdv);
    k->addRow(QStringLiteral("Genel Toplam"), m_karGenel);
    // Hidden until karsilanabilirGoster(true); the company setting decides this.
    m_karsilanabilirGrup->hide();
    l->addWidget(m_karsilanabilirGrup);

    // Discount rates of the focused line: captions above, values below, in one column each.
    auto *isk = new QGroupBox(QStringLiteral("İskontolar"), alan);
    isk->setObjectName(QStringLiteral("grpIskontolar"));
    auto *il = new QVBoxLayout(isk);
    // Indexed by rate number minus one. The general group takes entries 0-2 and the line group
    // takes entries 3-6.
    const QStringList varsayilan = {QStringLiteral("İsk1 %"), QStringLiteral("İsk2 %"), QStringLiteral("İsk3 %"),
                                    QStringLiteral("İsk1 %"), QStringLiteral("Kmp %"),  QStringLiteral("KMP %"),
                                    QStringLiteral("İsk7 %")};
    // The first pass builds the general discounts, the second the line discounts. Both append to
    // the same two lists, so list positions 0-6 follow ORAN1..ORAN7.
    for (const bool genel : {true, false}) {
        const QString tur = genel ? QStringLiteral("Genel") : QStringLiteral("Satir");
        auto *basliklar = new QWidget(isk);
        basliklar->setObjectName(QStringLiteral("pnl%1Iskonto1").arg(tur));
        auto *bl = new QHBoxLayout(basliklar);
        bl->setContentsMargins(0, 0, 0, 0);
        auto *alanlar = new QWidget(isk);
        alanlar->setObjectName(QStringLiteral("pnl%1Iskonto2").arg(tur));
        auto *al = new QHBoxLayout(alanlar);
        al->setContentsMargins(0, 0, 0, 0);
        const int adet = genel ? 3 : 4;
        for (int i = 1; i <= adet; ++i) {
            // Object names count from 1 within each group, while rates continue across groups. For
            // example, the line pass with i=2 gives rate 5, caption varsayilan[4] and names
            // lblSatirIsk2/edtSatirIsk2.
            const int oran = genel ? i : i + 3;
            auto *etiket = new QLabel(varsayilan.at(oran - 1), basliklar);
            etiket->setObjectName(QStringLiteral("lbl%1Isk%2").arg(tur).arg(i));
            etiket->setAlignment(Qt::AlignCenter);
            bl->addWidget(etiket);
            QLineEdit *e = tutarKutusu(QStringLiteral("edt%1Isk%2").arg(tur).arg(i), alanlar);
            al->addWidget(e);
            m_oranBasliklari << etiket;
            m_oranlar << e;
            // This must come after both appends, because sutunGenisligi indexes the label list and
            // the box list at the same position.
            sutunGenisligi(static_cast<int>(m_oranlar.size()) - 1);
        }
        bl->addStretch();
        al->addStretch();
        il->addWidget(basliklar);
        il->addWidget(alanlar);
    }
    il->addStretch();
    dikey->addWidget(isk);
    l->addStretch(1);
    dikey->addLayout(l);

    // Starts every amount box at the default-constructed totals rather than blank.
    goster({}, {});
}

void SepetToplamPaneli::iskontoBasliklari(const QStringList &basliklar)
{
    // Stops at the shorter of the two lists, so extra captions are ignored and missing ones keep
    // their current text.
    for (int i = 0; i < m_oranBasliklari.size() && i < basliklar.size(); ++i)
        if (!basliklar.at(i).isEmpty()) {
            m_oranBasliklari.at(i)->setText(basliklar.at(i));
            // A new caption may be wider than the old one, so the pair's width is worked out
            // again.
            sutunGenisligi(i);
        }
}

void SepetToplamPaneli::sutunGenisligi(int i)
{
    // A caption and its box share one width: the caption's, at least the usual 64 pixels.
    const int genislik = qMax(64, m_oranBasliklari.at(i)->sizeHint().width());
    // Fixing the box to the caption's width keeps each value under its caption in the column
    // layout.
    m_oranBasliklari.at(i)->setFixedWidth(genislik);
    m_oranlar.at(i)->setFixedWidth(genislik);
}

void SepetToplamPaneli::iskontolariGoster(const QList<std::optional<double>> &oranlar)
{
    // Formats the rates the same way the amount boxes format money, but from a double.
    static const grid::SayiBicimi bicim(QStringLiteral(",0.00;-,0.00"));
    for (int i = 0; i < m_oranlar.size(); ++i) {
        // QList::value gives an empty optional past the end, so a shorter list blanks the
        // remaining boxes.
        const std::optional<double> o = oranlar.value(i);
        m_oranlar.at(i)->setText(o ? bicim.bicimle(*o) : QString());
    }
}

void SepetToplamPaneli::goster(const SepetToplamlari &t, const KarsilanabilirToplam &k)
{
    m_brut->setText(tutarMetni(t.brut));
    m_iskonto->setText(tutarMetni(t.iskonto));
    // Filled even though the box is hidden.
    m_satirIskonto->setText(tutarMetni(t.satirIskonto));
    m_ara->setText(tutarMetni(t.araToplam()));
    m_kdv->setText(tutarMetni(t.kdv));
    m_genel->setText(tutarMetni(t.genelToplam()));
    m_karToplam->setText(tutarMetni(k.toplam));
    m_karKdv->setText(tutarMetni(k.kdv));
    m_karGenel->setText(tutarMetni(k.genelToplam()));
}

void SepetToplamPaneli::karsilanabilirGoster(bool goster)
{
    m_karsilanabilirGrup->setVisible(goster);
}

bool SepetToplamPaneli::karsilanabilirGorunur() const
{
    // isVisibleTo(this) reports the group's own setting even while the panel itself is hidden or
    // not yet shown.
    return m_karsilanabilirGrup->isVisibleTo(this);
}
