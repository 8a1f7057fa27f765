/*
 * Decides the alert, the KILIT parameter and the display texts of the order-approval page from
 * plain values, with no widgets. The page fills a `UyariDurumu` after each load and acts on the
 * `UyariKarari` it gets back. Every mark test trims its input first, so padded database codes
 * still match.
 */
#include "orders/SiparisOnayKurallari.h"

namespace SiparisOnayKurallari {

UyariKarari uyariKarari(const UyariDurumu &d)
{
    UyariKarari k;
    // Example: the page visible but the program in the background with 3 rows gives an alert. The
    // same with the program in front, or any state with 0 rows, returns all false.
    if ((d.sayfaGorunur && d.programAktif) || d.satirSayisi <= 0)
        return k;
    k.sonSatiraGit = true;
    k.sesCal = d.ses;
    k.mesajGoster = d.mesaj;
    return k;
}

QVariant kilitParametresi(bool kilitlilerGelmesin)
{
    // A null QVariant of string type binds as a typed null, not as an empty string.
    return kilitlilerGelmesin ? QVariant(QStringLiteral("H")) : QVariant(QMetaType(QMetaType::QString));
}

bool kilitli(const QString &kilitMarki) { return kilitMarki.trimmed() == QLatin1String("E"); }

QString islemDurumuMetni(const QString &onaylanmis)
{
    const QString d = onaylanmis.trimmed();
    if (d == QLatin1String("H"))
        return QStringLiteral("Beklemede");
    if (d == QLatin1String("E"))
        return QStringLiteral("Aktarildi");
    if (d == QLatin1String("X"))
        return QStringLiteral("Hata Aktarılamadı");
    // Any other mark, including an empty one, shows no text.
    return QString();
}

bool hataGosterilir(const QString &onaylanmis) { return onaylanmis.trimmed() == QLatin1String("X"); }

QString uyariMetni(const QString &cariKodu, const QString &cariIsim) { return cariKodu + QLatin1Char(' ') + cariIsim; }

QString uyariSayisi(int satirSayisi) { return QString::number(satirSayisi); }

QString kilitPenceresiBasligi(const QString &kilitMarki)
{
    return kilitli(kilitMarki) ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle");
}

} // namespace SiparisOnayKurallari
