#include "common/grid/StokGostergeleri.h"

#include <QPainter>
#include <QPixmap>

namespace grid {

namespace {

QIcon isaret(const QColor &renk, const QString &harf)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(renk.darker(140));
    g.setBrush(renk);
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    g.setPen(renk.lightness() > 150 ? Qt::black : Qt::white);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, harf);
    return QIcon(p);
}

} // namespace

const QMap<QString, QIcon> &stokDurumIkonlari()
{
    static const QMap<QString, QIcon> ikonlar = {
        {QStringLiteral("1VAR"), isaret(QColor(40, 170, 60), QStringLiteral("V"))},
        {QStringLiteral("2KRT"), isaret(QColor(250, 190, 30), QStringLiteral("K"))},
        {QStringLiteral("3YOL"), isaret(QColor(40, 120, 220), QStringLiteral("Y"))},
        {QStringLiteral("3ARA"), isaret(QColor(150, 80, 200), QStringLiteral("?"))},
        {QStringLiteral("3MAL"), isaret(QColor(150, 110, 60), QStringLiteral("M"))},
        {QStringLiteral("3TOP"), isaret(QColor(110, 110, 110), QStringLiteral("F"))},
        {QStringLiteral("4SU"), isaret(QColor(0, 150, 150), QStringLiteral("S"))},
        {QStringLiteral("5YOK"), isaret(QColor(220, 40, 40), QStringLiteral("X"))},
    };
    return ikonlar;
}

void bakiyeRenkleri(double bakiye, bool anaBakiye, bool fabrikaStokVar, QColor &arka, QColor &yazi)
{
    if (bakiye > 0) {
        arka = QColor(121, 255, 121);
        yazi = Qt::black;
    } else if (anaBakiye && fabrikaStokVar) {
        arka = QColor(9, 154, 233);
        yazi = Qt::black;
    } else {
        arka = QColor(255, 91, 91);
        yazi = Qt::white;
    }
}

GridModeli::HucreBoyayici bakiyeBoyayici(GridModeli *model, const QString &anaKolon,
                                         const QStringList &digerKolonlar, const QString &fabrikaAlani)
{
    return [model, anaKolon, digerKolonlar, fabrikaAlani](int satir, const GridKolonu &kolon, QColor &arka,
                                                          QColor &yazi) {
        const bool ana = kolon.ad.compare(anaKolon, Qt::CaseInsensitive) == 0;
        if (!ana && !digerKolonlar.contains(kolon.ad, Qt::CaseInsensitive))
            return false;
        const SatirModeli *kaynak = model->kaynak();
        if (!kaynak)
            return false;
        const int alan = kaynak->alanIndeksi(kolon.alan);
        if (alan < 0)
            return false;
        const double bakiye = kaynak->bos(satir, alan) ? 0 : kaynak->sayi(satir, alan);
        const int fabrika = kaynak->alanIndeksi(fabrikaAlani);
        const bool fabrikaVar = fabrika >= 0 && kaynak->metin(satir, fabrika).trimmed() == QLatin1String("1");
        bakiyeRenkleri(bakiye, ana, fabrikaVar, arka, yazi);
        return true;
    };
}

} // namespace grid
