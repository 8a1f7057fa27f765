#include "catalog/AramaLejanti.h"

#include "catalog/AramaIkonlari.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/UrunKurallari.h"
#include "common/grid/StokGostergeleri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

AramaLejanti::AramaLejanti(const QColor &kampanya, QWidget *parent) : QWidget(parent)
{
    QWidget *serit = this;
    setObjectName(QStringLiteral("pnlLejant"));
    setFixedHeight(20);
    auto *l = new QHBoxLayout(serit);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(10);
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
    m_kampanya->setAutoFillBackground(true);
    kampanyaRengi(kampanya);
    // Rows listed as an equivalent of the searched code, not found by the text itself.
    QPixmap kare(14, 14);
    kare.fill(AramaSonucGridi::muadilBulguRengi);
    auto *bulgu = oge(QStringLiteral("lblMuadilBulguInfo"), QIcon(kare), kucuk, urun_kurallari::muadilBulguLejanti,
                      QStringLiteral("Aranan kodla değil, onun muadili olarak bulunan ürünler"))
                      .second;
    bulgu->setAutoFillBackground(true);
    QPalette bp = bulgu->palette();
    bp.setColor(QPalette::Window, AramaSonucGridi::muadilBulguRengi);
    bulgu->setPalette(bp);
    l->addStretch(1);
}

QString AramaLejanti::arayinizMetni() const
{
    return m_arayiniz->text();
}

void AramaLejanti::kampanyaRengi(const QColor &renk)
{
    QPalette p = m_kampanya->palette();
    p.setColor(QPalette::Window, renk);
    m_kampanya->setPalette(p);
}

