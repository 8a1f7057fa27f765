/*
 * Holds window-free helpers of the main window: code and time conversions, the rate text, default
 * date ranges and the chat address. It also holds the close sequence, which reaches the window
 * only through the callbacks in KapanisBaglami.
 */
#include "shell/AnaPencereIslemleri.h"

#include "config/MesajKapisi.h"
#include "config/WebAdresi.h"

#include <QRegularExpression>

#include <exception>

int TimeToMinute(const QTime &time) { return time.hour() * 60 + time.minute(); }

QString ReelCode(const QString &sKodu)
{
    // For example, "ABC_K2_K3" gives "ABC", and a code that starts with "_K" gives an empty
    // string.
    const qsizetype at = sKodu.indexOf(QLatin1String("_K"));
    return at < 0 ? sKodu : sKodu.left(at);
}

QString dovizMetni(double deger, bool bulundu)
{
    if (!bulundu)
        return QStringLiteral("-");
    // Turkish formatting uses a decimal comma, so 32.5 becomes "32,5000".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(deger, 'f', 4);
}

bool kapanisDenetimi(const KapanisBaglami &k)
{
    // Without login confirmation, the window closes at once and no logout runs.
    if (!k.girisOnay)
        return true;
    // With rows in the basket, only the basket question is asked. Declining it opens the basket
    // and keeps the window open.
    if (k.isSepetSorgu && k.sepetteUrunVar && k.sepetteUrunVar()) {
        if (!OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."))) {
            if (k.sepetiAc)
                k.sepetiAc();
            return false;
        }
    } else if (!OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?."))) {
        return false;
    }
    // Only exceptions derived from std::exception are caught here.
    try {
        if (k.cikisYap)
            k.cikisYap();
    } catch (const std::exception &e) {
        // The user must be able to quit: report and close all the same.
        if (k.hataBildir)
            k.hataBildir(QString::fromUtf8(e.what()));
    }
    return true;
}

VarsayilanTarihler varsayilanTarihler(const QDate &bugun)
{
    VarsayilanTarihler t;
    t.siparisBas = QDate(bugun.year() - 1, 1, 1);
    t.siparisBit = QDate(bugun.year(), 12, 31);
    t.yilBas = QDate(bugun.year(), 1, 1);
    t.yilBit = QDate(bugun.year(), 12, 31);
    t.bugun = bugun;
    return t;
}

QUrl temsilciSohbetAdresi(const QString &cep)
{
    QString numara = cep;
    // For example, "0 212 000 0000" becomes "02120000000", which gives the phone value
    // "902120000000".
    numara.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{7,15}$"));
    if (!rakamlar.match(numara).hasMatch())
        return QUrl();
    return webAdresi(QStringLiteral("https://api.whatsapp.com/send"), {{QStringLiteral("phone"), QStringLiteral("9") + numara}});
}
