/*
 * Builds a read-only dialog with two columns of labelled boxes from one row of a SatirModeli. Each
 * entry of kSol and kSag gives a caption, a field and a kind. deger turns the row's value into
 * text according to that kind. Each box is kept with its caption so kutu can find it. Values are
 * read once, at construction.
 */
#include "catalog/TFrmStokHareketDetay.h"

#include "common/grid/SatirModeli.h"
#include "common/grid/SayiBicimi.h"
#include "config/TProperties.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum class Tur { Metin, Fiyat, Oran, Tarih, Tamsayi };

// Caption (UTF-8), field name (Latin-1) and formatting kind of one box.
struct Alan {
    const char *baslik;
    const char *alan;
    Tur tur;
};

// Left column, in display order.
const Alan kSol[] = {
    {"Net Fiyat", "STHAR_NF", Tur::Fiyat},
    {"Brüt Fiyat", "STHAR_BF", Tur::Fiyat},
    {"KDV Oranı", "STHAR_KDV", Tur::Oran},
    {"Plasiyer Kodu", "PLASIYER_KODU", Tur::Metin},
    {"Har.Açıklama", "STHAR_ACIKLAMA", Tur::Metin},
    {"Har.Tipi", "STHAR_HTUR", Tur::Metin},
    {"Fiş No", "FISNO", Tur::Metin},
    {"İrsaliye No", "IRSALIYE_NO", Tur::Metin},
    {"İrsaliye Tarihi", "IRSALIYE_TARIH", Tur::Tarih},
};
// Right column. kutu matches captions exactly, so the first entry is found only with its trailing
// space.
const Alan kSag[] = {
    {"Sat. İsk.1 ", "STHAR_SATISK1", Tur::Oran},
    {"Sat. İsk.2", "STHAR_SATISK2", Tur::Oran},
    {"Sat. İsk.3", "STRA_SATISK3", Tur::Oran},
    {"Sat. İsk.4", "STRA_SATISK4", Tur::Oran},
    {"Sat. İsk.5", "STRA_SATISK5", Tur::Oran},
    {"Sat. İsk.6", "STRA_SATISK6", Tur::Oran},
    {"Mal Fazlası İsk.", "STHAR_MALFISK", Tur::Oran},
    {"Ödeme Günü", "STHAR_ODEGUN", Tur::Tamsayi},
    {"Dagıtıcı Kodu", "S_YEDEK2", Tur::Metin},
};

QString deger(const grid::SatirModeli &m, int satir, const Alan &a)
{
    const int i = m.alanIndeksi(QString::fromLatin1(a.alan));
    // A field the result set lacks, or a null value, shows as an empty box rather than 0.
    if (i < 0 || m.bos(satir, i))
        return QString();
    // Built once and shared by every call. Each pattern has two sections, the second one for
    // negatives: prices always show two decimals, rates up to two.
    static const grid::SayiBicimi fiyat(QStringLiteral(",0.00;-,0.00"));
    static const grid::SayiBicimi oran(QStringLiteral(",0.##;-,0.##"));
    switch (a.tur) {
    case Tur::Fiyat:
        return fiyat.bicimle(m.sayi(satir, i));
    case Tur::Oran:
        return oran.bicimle(m.sayi(satir, i));
    // Rounded to the nearest whole number: 30.6 shows as 31.
    case Tur::Tamsayi:
        return QString::number(qRound64(m.sayi(satir, i)));
    case Tur::Tarih:
        // Day first, with leading zeros and dots between the parts.
        return m.deger(satir, i).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case Tur::Metin:
        break;
    }
    return m.metin(satir, i);
}

} // namespace

TFrmStokHareketDetay::TFrmStokHareketDetay(const grid::SatirModeli &m, int satir, const TProperties *ayarlar,
                                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    // Without settings the default palette is kept.
    if (ayarlar) {
        QPalette p = palette();
        p.setColor(QPalette::Window, renk(ayarlar->FP_FormColor));
        setPalette(p);
        setAutoFillBackground(true);
    }
    auto *ust = new QHBoxLayout;
    // kSol is handled first, so it becomes the left form.
    for (const auto *grup : {&kSol, &kSag}) {
        auto *form = new QFormLayout;
        for (const Alan &a : *grup) {
            auto *kutu = new QLineEdit(deger(m, satir, a), this);
            kutu->setObjectName(QStringLiteral("edt") + QString::fromLatin1(a.alan));
            kutu->setReadOnly(true);
            // The cursor goes to the start so long texts show their beginning.
            kutu->setCursorPosition(0);
            form->addRow(QString::fromUtf8(a.baslik), kutu);
            // With a repeated caption, kutu would answer the first box that has it.
            m_kutular.append({QString::fromUtf8(a.baslik), kutu});
        }
        ust->addLayout(form);
    }
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(tamam);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addLayout(alt);
}

QLineEdit *TFrmStokHareketDetay::kutu(const QString &baslik) const
{
    for (const auto &[b, k] : m_kutular) {
        if (b == baslik)
            return k;
    }
    return nullptr;
}
