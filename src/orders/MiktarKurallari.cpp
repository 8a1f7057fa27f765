/*
 * Checks a quantity typed in Turkish notation and a quantity already computed along one path. The
 * text overload parses the input and refuses malformed, non-positive, overlong or over-precise
 * entries, then passes the value to the double overload, which applies the basket maximum and the
 * company ceiling. sinir normalises the ceiling setting, tamSayili decides whether fractions are
 * refused, and metin formats quantities for messages and fields.
 */
#include "orders/MiktarKurallari.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

const QLocale &turkce()
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr;
}

// Upper case the Turkish way and folded to plain letters, as the database compares units.
QString birimAnahtari(const QString &birim)
{
    // Turkish upper-casing turns "i" into "İ" before the folding, so "çift" becomes "CIFT" and
    // matches the list.
    QString b = turkce().toUpper(birim.trimmed());
    const QString tr = QStringLiteral("ÇĞİÖŞÜ");
    const QString la = QStringLiteral("CGIOSU");
    for (int i = 0; i < tr.size(); ++i)
        b.replace(tr.at(i), la.at(i));
    return b;
}

} // namespace

int MiktarKurallari::sinir(int ayar)
{
    // Example: 0 or 1 000 000 give 10 000; 250 stays 250.
    return ayar >= 1 && ayar <= enFazla ? ayar : varsayilanSinir;
}

bool MiktarKurallari::tamSayili(const QString &birim)
{
    static const QStringList sayilan = {QStringLiteral("ADET"),  QStringLiteral("AD"),    QStringLiteral("TANE"),
                                        QStringLiteral("TAKIM"), QStringLiteral("CIFT"),  QStringLiteral("SET"),
                                        QStringLiteral("PAKET"), QStringLiteral("KOLI"),  QStringLiteral("KUTU")};
    return sayilan.contains(birimAnahtari(birim));
}

QString MiktarKurallari::metin(double miktar)
{
    // Four fixed decimals first, then trailing zeros and a bare comma are removed: 2.5 gives
    // "2,5000" and then "2,5"; 1250 gives "1.250,0000" and then "1.250".
    QString s = turkce().toString(miktar, 'f', ondalikBasamak);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

MiktarKurallari::Sonuc MiktarKurallari::denetle(const QString &girdi, const QString &birim, int enFazlaSinir)
{
    Sonuc s;
    const QString t = girdi.trimmed();
    // Empty text keeps the default Bos state, with its message, so kabul() is false.
    if (t.isEmpty()) {
        s.mesaj = QStringLiteral("Miktar giriniz.");
        return s;
    }
    // Digits with an optional decimal comma; thousands may be grouped with dots.
    static const QRegularExpression bicim(
        QStringLiteral("^([+-]?)(\\d+|\\d{1,3}(?:\\.\\d{3})+)(?:,(\\d+))?$"));
    const QRegularExpressionMatch m = bicim.match(t);
    if (!m.hasMatch()) {
        s.durum = Durum::Gecersiz;
        s.mesaj = QStringLiteral("\"%1\" geçerli bir miktar değil. Miktarı rakamla yazınız; ondalık ayırıcı "
                                 "virgüldür (örnek: 12 veya 2,5).").arg(t);
        return s;
    }
    // Dots serve only as group separators: "1.250" gives tam "1250" and the value 1250.
    const QString tam = m.captured(2).remove(QLatin1Char('.'));
    const QString kesir = m.captured(3);
    const bool eksi = m.captured(1) == QLatin1String("-");
    const bool sifirdanBuyuk = tam.contains(QRegularExpression(QStringLiteral("[1-9]")))
                               || kesir.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // A minus sign, or digits that are all zero such as "0,000", are refused here before any value
    // is read.
    if (eksi || !sifirdanBuyuk) {
        s.durum = Durum::SifirVeyaEksi;
        s.mesaj = QStringLiteral("Miktar 0'dan büyük olmalıdır.");
        return s;
    }
    // Leading zeros aside, more than six digits is beyond the basket whatever follows.
    QString anlamli = tam;
    anlamli.remove(QRegularExpression(QStringLiteral("^0+")));
    const double deger = (anlamli.isEmpty() ? QStringLiteral("0") : anlamli).toDouble()
                         + (kesir.isEmpty() ? 0.0 : (QStringLiteral("0.") + kesir).toDouble());
    // This test runs before the decimal checks, so "1234567,12345" is reported as too large and
    // not as too many decimals; infinity makes the double overload answer CokBuyuk.
    if (anlamli.size() > 6)
        return denetle(std::numeric_limits<double>::infinity(), birim, enFazlaSinir);
    if (deger > enFazla)
        return denetle(deger, birim, enFazlaSinir);
    QString kesirAnlamli = kesir;
    // Only significant decimals count: "2,50000" keeps "5" and passes, while "0,00001" keeps five
    // digits and is refused.
    kesirAnlamli.remove(QRegularExpression(QStringLiteral("0+$")));
    if (kesirAnlamli.size() > ondalikBasamak) {
        s.durum = Durum::CokOndalik;
        s.mesaj = QStringLiteral("Miktar en fazla %1 ondalık basamak olabilir.").arg(ondalikBasamak);
        return s;
    }
    // A fraction is refused only for counted units: 2,5 KG passes, 2,5 ADET does not.
    if (!kesirAnlamli.isEmpty() && tamSayili(birim)) {
        s.durum = Durum::Kesirli;
        s.mesaj = QStringLiteral("Bu ürün %1 birimiyle satılır; miktar tam sayı olmalıdır.").arg(birim.trimmed());
        return s;
    }
    return denetle(deger, birim, enFazlaSinir);
}

MiktarKurallari::Sonuc MiktarKurallari::denetle(double miktar, const QString &birim, int enFazlaSinir)
{
    Sonuc s;
    // The negated test also refuses NaN, together with zero and negatives.
    if (!(miktar > 0)) {
        s.durum = Durum::SifirVeyaEksi;
        s.mesaj = QStringLiteral("Miktar 0'dan büyük olmalıdır.");
        return s;
    }
    if (miktar > enFazla) {
        s.durum = Durum::CokBuyuk;
        s.mesaj = QStringLiteral("Miktar en fazla %1 olabilir.").arg(metin(enFazla));
        return s;
    }
    // From here on the value is set, so a SinirUstu result still carries it for the caller to
    // write once the user agrees.
    s.miktar = miktar;
    const int ust = sinir(enFazlaSinir);
    // Example: a ceiling setting of 0 gives 10 000, so 15 000 is SinirUstu and kabul() is true,
    // while 10 000 itself is Gecerli.
    if (miktar > ust) {
        s.durum = Durum::SinirUstu;
        s.mesaj = QStringLiteral("%1 %2 olağan sipariş miktarının (%3) üzerinde. Bu miktarı sepete eklemek "
                                 "istiyor musunuz?")
                      .arg(metin(miktar), birim.trimmed(), metin(ust));
        return s;
    }
    s.durum = Durum::Gecerli;
    return s;
}
