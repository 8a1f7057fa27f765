/*
 * Shows the quick customer panel: a list view over a SatirModeli in which each row is painted as a
 * card of captions and values. The mode buttons and the search box store a mode, and yenile builds
 * the statement through CariDeposu and reopens the model. Double-clicking a card emits cariSecildi
 * with its CARI_KOD. hazirla must give a context with a user and settings in which
 * SepetRehber_HizliCari is on; otherwise the mode changes and refreshes do nothing.
 */
#include "orders/CariKartPaneli.h"

#include "orders/CariDeposu.h"

#include "common/db/HataMetni.h"
#include "common/grid/SatirModeli.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "orders/CariSecimi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct KartSatiri {
    QString baslik;
    QString alan;
    bool para;
};

const QList<KartSatiri> &kartSatirlari()
{
    // Money rows are formatted as currency. GECIKME appears only when the query asked for the
    // delay, and the delegate skips a row whose column the result lacks.
    static const QList<KartSatiri> s{{QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), false},
                                     {QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), false},
                                     {QStringLiteral("Koşul Kodu"), QStringLiteral("Kosul_Kodu"), false},
                                     {QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), true},
                                     {QStringLiteral("Vadesi Geçmiş"), QStringLiteral("GECIKME"), true}};
    return s;
}

// One card per customer: caption and value per row; rows whose column the result lacks
// are left out.
class KartDelegesi : public QStyledItemDelegate {
public:
    KartDelegesi(grid::SatirModeli *satirlar, QObject *parent) : QStyledItemDelegate(parent), m_satirlar(satirlar) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const int satir = option.fontMetrics.height() + 2;
        // Without a known width the hint uses 200. The height is the visible row count times the
        // line height, plus 10. For example, a 14-pixel font gives lines of 16 and five rows give
        // 90.
        return {option.rect.width() > 0 ? option.rect.width() : 200, satir * gorunenSatirSayisi() + 10};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        // The card is inset by 2 on every side, which leaves a gap between neighbouring cards.
        const QRect kart = option.rect.adjusted(2, 2, -2, -2);
        const bool secili = option.state & QStyle::State_Selected;
        p->fillRect(kart, secili ? option.palette.highlight() : option.palette.base());
        p->setPen(option.palette.mid().color());
        p->drawRect(kart);
        const int yukseklik = option.fontMetrics.height() + 2;
        QFont kalin = option.font;
        kalin.setBold(true);
        // The captions' column as wide as the widest bold caption.
        const QFontMetrics kalinOlcu(kalin);
        int baslikGenisligi = 0;
        // The width is measured over all captions, so the value column starts at the same place on
        // every card.
        for (const KartSatiri &s : kartSatirlari())
            baslikGenisligi = std::max(baslikGenisligi, kalinOlcu.horizontalAdvance(s.baslik));
        int y = kart.top() + 4;
        const grid::SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
        for (const KartSatiri &s : kartSatirlari()) {
            const int alan = m_satirlar->alanIndeksi(s.alan);
            if (alan < 0)
                continue;
            // Empty money values fall back to their text instead of being formatted as a number.
            const QString deger = s.para && !m_satirlar->bos(index.row(), alan)
                                      ? para.bicimle(m_satirlar->sayi(index.row(), alan))
                                      : m_satirlar->metin(index.row(), alan);
            p->setPen(secili ? option.palette.highlightedText().color() : option.palette.text().color());
            p->setFont(kalin);
            p->drawText(QRect(kart.left() + 4, y, baslikGenisligi, yukseklik), Qt::AlignVCenter, s.baslik);
            p->setFont(option.font);
            // The value starts 8 past the card edge plus the caption width, and the 12 taken off
            // leaves margins on both sides. Values that are too long are elided at the right.
            const QRect degerAlani(kart.left() + 8 + baslikGenisligi, y, kart.width() - baslikGenisligi - 12, yukseklik);
            p->drawText(degerAlani, Qt::AlignVCenter,
                        option.fontMetrics.elidedText(deger, Qt::ElideRight, degerAlani.width()));
            y += yukseklik;
        }
        p->restore();
    }

private:
    int gorunenSatirSayisi() const
    {
        int n = 0;
        for (const KartSatiri &s : kartSatirlari())
            if (m_satirlar->alanIndeksi(s.alan) >= 0 || m_satirlar->alanSayisi() == 0)
                ++n;
        return n;
    }

    grid::SatirModeli *m_satirlar;
};

} // namespace

CariKartPaneli::CariKartPaneli(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlCari"));
    m_satirlar = new grid::SatirModeli(this);
    m_liste = new QListView(this);
    m_liste->setObjectName(QStringLiteral("lstCariKart"));
    m_liste->setModel(m_satirlar);
    m_liste->setItemDelegate(new KartDelegesi(m_satirlar, m_liste));
    // Uniform sizes are consistent with the hint, which depends only on the model's fields and not
    // on the row.
    m_liste->setUniformItemSizes(true);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_liste, &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        // Nothing is emitted when the result has no CARI_KOD column or the index is invalid.
        const int alan = m_satirlar->alanIndeksi(QStringLiteral("CARI_KOD"));
        if (i.isValid() && alan >= 0)
            emit cariSecildi(m_satirlar->metin(i.row(), alan));
    });

    btnTumu = new QPushButton(QStringLiteral("Tümü"), this);
    btnSepet = new QPushButton(QStringLiteral("Sepet"), this);
    btnOnline = new QPushButton(QStringLiteral("Online"), this);
    btnAra = new QPushButton(QStringLiteral("Ara"), this);
    edtAra = new QLineEdit(this);
    edtAra->setObjectName(QStringLiteral("edtCariAra"));
    connect(btnTumu, &QPushButton::clicked, this, &CariKartPaneli::tumu);
    connect(btnSepet, &QPushButton::clicked, this, &CariKartPaneli::sepet);
    connect(btnOnline, &QPushButton::clicked, this, &CariKartPaneli::online);
    connect(btnAra, &QPushButton::clicked, this, &CariKartPaneli::ara);
    connect(edtAra, &QLineEdit::returnPressed, this, &CariKartPaneli::ara);

    auto *modlar = new QHBoxLayout;
    modlar->addWidget(btnTumu);
    modlar->addWidget(btnSepet);
    modlar->addWidget(btnOnline);
    auto *arama = new QHBoxLayout;
    arama->addWidget(edtAra, 1);
    arama->addWidget(btnAra);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(2, 2, 2, 2);
    yerlesim->addLayout(modlar);
    yerlesim->addLayout(arama);
    yerlesim->addWidget(m_liste, 1);
}

void CariKartPaneli::hazirla(const AlanBaglami &baglam)
{
    m_baglam = baglam;
}

void CariKartPaneli::yenile()
{
    // A refresh needs both the user, for the representative restrictions, and the settings, for
    // the switch and the day threshold.
    if (!m_baglam.kullanici || !m_baglam.ayarlar || !m_baglam.ayarlar->SepetRehber_HizliCari)
        return;
    // The wait cursor is restored on both the error path and the normal path, so the override
    // count stays balanced.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const RehberSorgusu s = CariDeposu::kartSorgusu(m_mod, m_aranan, m_gecikme, m_baglam.ayarlar->Vade_GecmisGun,
                                      CariSecimi::plasiyerKisitlari(*m_baglam.kullanici));
        m_satirlar->ac(m_baglam.db, s.sql, s.baglar);
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void CariKartPaneli::modAyarla(Mod mod)
{
    // While the panel is switched off, the mode is not stored either.
    if (!m_baglam.ayarlar || !m_baglam.ayarlar->SepetRehber_HizliCari)
        return;
    m_mod = mod;
    yenile();
}

void CariKartPaneli::tumu() { modAyarla(Mod::Tumu); }
void CariKartPaneli::sepet() { modAyarla(Mod::Sepet); }
void CariKartPaneli::online() { modAyarla(Mod::Online); }

void CariKartPaneli::ara()
{
    const QString metin = edtAra->text();
    // Empty text is ignored, so the previous mode and its list stay. The search text is stored
    // before the mode switch, so yenile runs the search with it.
    if (metin.isEmpty() || !m_baglam.ayarlar || !m_baglam.ayarlar->SepetRehber_HizliCari)
        return;
    m_aranan = metin;
    modAyarla(Mod::Arama);
}
