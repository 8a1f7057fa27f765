/*
 * Builds the legend strip shown above the search results: one box per mark, each holding an icon
 * and a caption, laid out by a private wrapping layout. The layout answers height-for-width, so a
 * narrower window gets more lines instead of being widened. The constructor creates every box and
 * keeps two captions. The call-us caption is read back by arayinizMetni. The campaign caption's
 * background is recoloured by kampanyaRengi, which relies on m_kampanya having been set by the
 * constructor first.
 */
#include "catalog/AramaLejanti.h"

#include "catalog/AramaIkonlari.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/UrunKurallari.h"
#include "common/grid/StokGostergeleri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

namespace {

// Lays the entries out in a line and goes on in a further line when the width runs out, so
// that a narrow window shows every entry whole instead of widening the window.
class KaydiranYerlesim : public QLayout {
public:
    // The horizontal gap goes between entries on one line and the vertical gap between lines; both
    // are fixed for the layout's lifetime.
    KaydiranYerlesim(QWidget *ust, int yatayAra, int dikeyAra) : QLayout(ust), m_yatay(yatayAra), m_dikey(dikeyAra) {}
    ~KaydiranYerlesim() override
    {
        // The layout owns every item passed to addItem, so it deletes each one here; takeAt
        // returning nullptr past the end stops the loop.
        while (QLayoutItem *o = takeAt(0))
            delete o;
    }

    void addItem(QLayoutItem *oge) override { m_ogeler.append(oge); }
    int count() const override { return static_cast<int>(m_ogeler.size()); }
    QLayoutItem *itemAt(int i) const override { return m_ogeler.value(i); }
    // An out-of-range index answers nullptr instead of asserting, as QLayout callers and the
    // destructor loop expect.
    QLayoutItem *takeAt(int i) override { return i >= 0 && i < m_ogeler.size() ? m_ogeler.takeAt(i) : nullptr; }
    // Asks for no extra space in either direction, so the strip keeps to its hinted size.
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // Measures only: the same pass as setGeometry runs with uygula false on a zero-height
    // rectangle of the given width, so no child is moved.
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    void setGeometry(const QRect &r) override
    {
        QLayout::setGeometry(r);
        // The same pass with uygula true, so the measured and applied layouts can never disagree.
        yerlestir(r, true);
    }
    // All entries in one line.
    QSize sizeHint() const override
    {
        int w = 0, h = 0;
        for (QLayoutItem *o : m_ogeler) {
            if (o->isEmpty())
                continue;
            // The gap is added only between visible entries; for example, entries 50 and 80 wide
            // with a gap of 10 give 140.
            w += (w > 0 ? m_yatay : 0) + o->sizeHint().width();
            h = qMax(h, o->sizeHint().height());
        }
        const QMargins m = contentsMargins();
        return {w + m.left() + m.right(), h + m.top() + m.bottom()};
    }
    // The widest entry.
    QSize minimumSize() const override
    {
        QSize s;
        // Takes the largest width and the largest height over the visible entries (possibly from
        // different entries), which is what one entry per line needs.
        for (QLayoutItem *o : m_ogeler)
            if (!o->isEmpty())
                s = s.expandedTo(o->sizeHint());
        const QMargins m = contentsMargins();
        return s + QSize(m.left() + m.right(), m.top() + m.bottom());
    }

private:
    // Places the entries line by line, each line's entries centred on its height; answers the
    // height used.
    int yerlestir(const QRect &r, bool uygula) const
    {
        const QRect alan = r.marginsRemoved(contentsMargins());
        int y = alan.y();
        QList<QLayoutItem *> satir;
        int satirGenisligi = 0, satirYuksekligi = 0;
        // Places the gathered line from the left edge, centring each entry vertically: a 16-high
        // entry in a 20-high line sits 2 lower. It moves y down only for a non-empty line, then
        // resets the line.
        const auto satiriBitir = [&] {
            int x = alan.x();
            for (QLayoutItem *o : satir) {
                const QSize s = o->sizeHint();
                if (uygula)
                    o->setGeometry(QRect(QPoint(x, y + (satirYuksekligi - s.height()) / 2), s));
                x += s.width() + m_yatay;
            }
            if (!satir.isEmpty())
                y += satirYuksekligi + m_dikey;
            satir.clear();
            satirGenisligi = satirYuksekligi = 0;
        };
        for (QLayoutItem *o : m_ogeler) {
            if (o->isEmpty())
                continue;
            const QSize s = o->sizeHint();
            // A line that already holds an entry breaks when the next one would overflow; the
            // first entry is always taken even if it is wider than the area, so no line is empty
            // and the loop always progresses.
            if (!satir.isEmpty() && satirGenisligi + m_yatay + s.width() > alan.width())
                satiriBitir();
            satirGenisligi += (satir.isEmpty() ? 0 : m_yatay) + s.width();
            satirYuksekligi = qMax(satirYuksekligi, s.height());
            satir.append(o);
        }
        // Flushes the last, still open line.
        satiriBitir();
        // y overshoots by one trailing vertical gap. Example: two lines of 20 with a gap of 2
        // advance y by 44, which gives 42 used. No visible entry gives 0.
        const int kullanilan = y > alan.y() ? y - m_dikey - alan.y() : 0;
        return kullanilan + contentsMargins().top() + contentsMargins().bottom();
    }

    QList<QLayoutItem *> m_ogeler;
    int m_yatay;
    int m_dikey;
};

} // namespace

AramaLejanti::AramaLejanti(const QColor &kampanya, QWidget *parent) : QWidget(parent)
{
    QWidget *serit = this;
    setObjectName(QStringLiteral("pnlLejant"));
    // One line of 20 pixels while the width allows; further lines below it otherwise.
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag the parent layout would not ask heightForWidth and the wrapped lines would
    // be clipped.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    auto *l = new KaydiranYerlesim(serit, 10, 2);
    l->setContentsMargins(4, 1, 4, 1);
    // Each call adds one box (icon label, then caption label named ad) with the tooltip on the
    // box. It returns the box and the caption, so callers can hide the box or keep the caption.
    auto oge = [&](const QString &ad, const QIcon &ikon, const QSize &boyut, const QString &metin,
                   const QString &ipucu = QString()) {
        auto *resim = new QLabel(serit);
        resim->setPixmap(ikon.pixmap(boyut));
        auto *yazi = new QLabel(metin, serit);
        yazi->setObjectName(ad);
        auto *kutu = new QWidget(serit);
        auto *kl = new QHBoxLayout(kutu);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(3);
        kl->addWidget(resim);
        kl->addWidget(yazi);
        kutu->setToolTip(ipucu);
        l->addWidget(kutu);
        return std::pair{kutu, yazi};
    };
    const QMap<QString, QIcon> &durum = grid::stokDurumIkonlari();
    const QSize kucuk(16, 16), genis(60, 18);
    oge(QStringLiteral("lblStokDurumInfoVar"), durum.value(QStringLiteral("1VAR")), kucuk, QStringLiteral("Stok Var"));
    oge(QStringLiteral("lblStokDurumInfoYok"), durum.value(QStringLiteral("5YOK")), kucuk, QStringLiteral("Stok Yok"));
    oge(QStringLiteral("lblStokDurumInfoKritik"), durum.value(QStringLiteral("2KRT")), kucuk, QStringLiteral("Kritik Miktar"));
    m_arayiniz = oge(QStringLiteral("lblStokDurumInfoArayiniz"), durum.value(QStringLiteral("3ARA")), kucuk,
                            QStringLiteral("Arayınız.."))
                            .second;
    oge(QStringLiteral("lblStokDurumInfoYolda"), durum.value(QStringLiteral("3YOL")), kucuk,
        QStringLiteral("Tedarik Sürecinde"));
    oge(QStringLiteral("lblStokDurumInfoSiparis"), durum.value(QStringLiteral("4SU")), kucuk, QStringLiteral("Sipariş İle"));
    const QMap<QString, QIcon> &muadil = arama_ikonlari::muadil();
    oge(QStringLiteral("lblMuadilInfo"), muadil.value(QStringLiteral("1")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var"))
        .first->hide();
    oge(QStringLiteral("lblMuadilInfoVar"), muadil.value(QStringLiteral("1")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut"));
    oge(QStringLiteral("lblMuadilInfoYok"), muadil.value(QStringLiteral("2")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut değil"));
    oge(QStringLiteral("lblTamamlayiciInfo"), arama_ikonlari::tamamlayici(), kucuk, QStringLiteral("Tamamlayıcısı var"));
    m_kampanya = oge(QStringLiteral("lblKampanyaInfo"), arama_ikonlari::kampanya().value(QStringLiteral("1")),
                           kucuk, QStringLiteral("Kampanyalı ürünler"))
                           .second;
    // Without auto-fill the label would not paint the palette's Window colour set by
    // kampanyaRengi.
    m_kampanya->setAutoFillBackground(true);
    // The initial colour goes through the same method as later changes.
    kampanyaRengi(kampanya);
    // Rows listed as an equivalent of the searched code, not found by the text itself.
    QPixmap kare(14, 14);
    // The swatch uses the colour the grid paints on found-as-equivalent rows, so the legend
    // matches the cells. The 14-pixel square is drawn at the 16-pixel icon size.
    kare.fill(AramaSonucGridi::muadilBulguRengi);
    auto *bulgu = oge(QStringLiteral("lblMuadilBulguInfo"), QIcon(kare), kucuk, urun_kurallari::muadilBulguLejanti,
                      QStringLiteral("Aranan kodla değil, onun muadili olarak bulunan ürünler"))
                      .second;
    bulgu->setAutoFillBackground(true);
    QPalette bp = bulgu->palette();
    bp.setColor(QPalette::Window, AramaSonucGridi::muadilBulguRengi);
    bulgu->setPalette(bp);
}

QString AramaLejanti::arayinizMetni() const
{
    // m_arayiniz is always set by the constructor, so this is valid on any constructed legend.
    return m_arayiniz->text();
}

void AramaLejanti::kampanyaRengi(const QColor &renk)
{
    // Only the Window role changes; the caption's other palette colours are kept.
    QPalette p = m_kampanya->palette();
    p.setColor(QPalette::Window, renk);
    m_kampanya->setPalette(p);
}

