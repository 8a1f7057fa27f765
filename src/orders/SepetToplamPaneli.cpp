#include "orders/SepetToplamPaneli.h"

#include "common/grid/SayiBicimi.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

QLineEdit *tutarKutusu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString tutarMetni(qint64 kurus)
{
    static const grid::SayiBicimi bicim(QStringLiteral(",0.00;-,0.00"));
    return bicim.bicimleOndalik(kurus, 2);
}

} // namespace

SepetToplamPaneli::SepetToplamPaneli(QWidget *parent) : QWidget(parent)
{
    QWidget *alan = this;
    alan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *l = new QHBoxLayout(alan);
    l->setContentsMargins(0, 0, 0, 0);

    auto *alt = new QGroupBox(QStringLiteral("Alt Toplamlar"), alan);
    alt->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *f = new QFormLayout(alt);
    m_brut = tutarKutusu(QStringLiteral("edtBrutTutar"), alt);
    m_iskonto = tutarKutusu(QStringLiteral("edtIskonto"), alt);
    m_ara = tutarKutusu(QStringLiteral("edtAraToplam"), alt);
    m_kdv = tutarKutusu(QStringLiteral("edtKdv"), alt);
    m_genel = tutarKutusu(QStringLiteral("edtGenelToplam"), alt);
    m_satirIskonto = tutarKutusu(QStringLiteral("edtSatirIskonto"), alt);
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
    m_karToplam = tutarKutusu(QStringLiteral("edtKarsilanabilirToplam"), m_karsilanabilirGrup);
    m_karKdv = tutarKutusu(QStringLiteral("edtKarsilanabilirKdv"), m_karsilanabilirGrup);
    m_karGenel = tutarKutusu(QStringLiteral("edtKarsilanabilirGenelToplam"), m_karsilanabilirGrup);
    k->addRow(QStringLiteral("Toplam"), m_karToplam);
    k->addRow(QStringLiteral("KDV"), m_karKdv);
    k->addRow(QStringLiteral("Genel Toplam"), m_karGenel);
    m_karsilanabilirGrup->hide();
    l->addWidget(m_karsilanabilirGrup);

    goster({}, {});
}

void SepetToplamPaneli::goster(const SepetToplamlari &t, const KarsilanabilirToplam &k)
{
    m_brut->setText(tutarMetni(t.brut));
    m_iskonto->setText(tutarMetni(t.iskonto));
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
    return m_karsilanabilirGrup->isVisibleTo(this);
}
