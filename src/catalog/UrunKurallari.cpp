/*
 * Decides from plain row facts and settings what a double click on a result cell opens, checks an
 * equivalents quantity against the minimum order, picks the decoder of a picture record, builds
 * the quoted complementary code list and finds the supplier a key jumps to. None of these
 * functions touches widgets or the database, so each can be called on its own and in any order.
 */
#include "catalog/UrunKurallari.h"

#include "config/Metin.h"

#include <QLocale>
#include <cmath>

namespace urun_kurallari {

CiftTiklama muadilGosterimi(const SonucSatiri &satir, const CiftTiklamaAyarlari &ayarlar)
{
    // Writing the test as !(muadil > 0) also treats a NaN value as having no equivalents. Having
    // no equivalents or no right gives nothing; otherwise MuadilUygulama chooses the window over
    // the search.
    if (!(satir.muadil > 0) || !ayarlar.muadilHakki)
        return CiftTiklama::Hicbiri;
    return ayarlar.muadilUygulama ? CiftTiklama::MuadilPenceresi : CiftTiklama::MuadilAramasi;
}

CiftTiklama ciftTiklama(Kolon kolon, const SonucSatiri &satir, const CiftTiklamaAyarlari &ayarlar)
{
    switch (kolon) {
    case Kolon::Resim:
        // Only an img of exactly "1" after trimming, together with the picture right, opens the
        // picture window.
        return satir.img.trimmed() == QLatin1String("1") && ayarlar.resimHakki ? CiftTiklama::Resim
                                                                                 : CiftTiklama::Hicbiri;
    case Kolon::Muadil:
        return muadilGosterimi(satir, ayarlar);
    case Kolon::Tamamlayici:
        return satir.tamamlayici == 1 ? CiftTiklama::Tamamlayici : CiftTiklama::Hicbiri;
    case Kolon::Diger:
        break;
    }
    // Nothing in stock (a hidden balance counts as nothing), equivalents exist and the
    // company wants them shown: the equivalents window instead of the add dialog.
    const double bakiye = satir.stokBakiye.isNull() ? 0 : satir.stokBakiye.toDouble();
    if (bakiye >= 1 || !(satir.muadil > 0) || !ayarlar.yoksaMuadilGoster || !ayarlar.muadilHakki)
        return CiftTiklama::Ekle;
    return CiftTiklama::MuadilPenceresi;
}

MuadilMiktari muadilMiktari(double miktar, int minSiparis)
{
    // The quantity is rounded up before the multiple test: 2.3 with minimum 6 becomes 3, which
    // gives MinimumKat, and 12 with minimum 6 passes. The multiple test comes first, so 0.5 with
    // minimum 6 gives MinimumKat, while 0 gives Odak.
    const auto q = static_cast<qint64>(std::ceil(miktar));
    if (minSiparis > 0 && q % minSiparis != 0)
        return MuadilMiktari::MinimumKat;
    if (miktar < 1)
        return MuadilMiktari::Odak;
    return MuadilMiktari::Tamam;
}

QString resimBicimi(const QString &uzanti, const QString &dosyaAdi)
{
    QString u = uzanti.trimmed().toUpper();
    // The file name's extension wins over the statement's letters, so "a.jpeg" gives JPEG, which
    // becomes JPG. Without a dot, the given letters are kept.
    const qsizetype nokta = dosyaAdi.lastIndexOf(QLatin1Char('.'));
    if (nokta >= 0)
        u = dosyaAdi.mid(nokta + 1).trimmed().toUpper();
    if (u == QLatin1String("JPEG"))
        u = QStringLiteral("JPG");
    static const QStringList bilinen = {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("PNG"),
                                        QStringLiteral("GIF")};
    return bilinen.contains(u) ? u : QString();
}

QString tamamlayiciListesi(const QStringList &stokKodlari)
{
    QStringList ogeler;
    for (const QString &kod : stokKodlari) {
        QString k = TurkceHarfDonustur(kod);
        // Quotes are doubled after the conversion, so O'K becomes 'O''K'. The codes A and B give "
        // ('A','B')", and an empty list gives " ()".
        k.replace(QLatin1Char('\''), QStringLiteral("''"));
        ogeler << QLatin1Char('\'') + k + QLatin1Char('\'');
    }
    return QStringLiteral(" (") + ogeler.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString muadilBulguIpucu(const QString &kaynak)
{
    return QStringLiteral("Bu ürün, aradığınız ") + kaynak + QStringLiteral(" kodlu ürünün muadili olarak listelendi.");
}

int tedarikciAtlama(const QStringList &tedarikciler, const QString &harf)
{
    // The Turkish locale upper-cases "i" to "İ". Only the first character is compared, and the
    // scan answers the first match in list order.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QString h = tr.toUpper(harf.trimmed().left(1));
    if (h.isEmpty() || !h.at(0).isLetterOrNumber())
        return -1;
    for (int i = 0; i < tedarikciler.size(); ++i) {
        if (tr.toUpper(tedarikciler.at(i).left(1)) == h)
            return i;
    }
    return -1;
}

} // namespace urun_kurallari
