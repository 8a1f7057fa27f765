#include "shell/AnaPencereIslemleri.h"

#include "common/db/SqlSorgu.h"
#include "config/MesajKapisi.h"

#include <exception>

int TimeToMinute(const QTime &time) { return time.hour() * 60 + time.minute(); }

QString ReelCode(const QString &sKodu)
{
    const qsizetype at = sKodu.indexOf(QLatin1String("_K"));
    return at < 0 ? sKodu : sKodu.left(at);
}

bool grupBirdenFazla(const QSqlDatabase &db, const QString &ayniCari)
{
    if (ayniCari.isEmpty())
        return false;
    db::SqlSorgu q(db, QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"));
    q.bagla(QStringLiteral("AYNIKOD"), ayniCari);
    q.ac();
    return q.deger(0).toLongLong() > 1;
}

double dovizDegeri(const QSqlDatabase &db, int dovizId, bool *bulundu)
{
    db::SqlSorgu q(db, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.bagla(QStringLiteral("DOVIZ_ID"), dovizId);
    q.ac();
    if (bulundu)
        *bulundu = !q.bos();
    return q.ondalik(QStringLiteral("DOVIZ_DEGER"));
}

QString dovizMetni(double deger, bool bulundu)
{
    if (!bulundu)
        return QStringLiteral("-");
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(deger, 'f', 4);
}

ProgramAcikDurumu ProgramAktifMi(const QSqlDatabase &db, int kullaniciTipi)
{
    ProgramAcikDurumu d;
    if (kullaniciTipi == 2)
        return d;
    db::SqlSorgu q(db, QStringLiteral(
        "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    q.ac();
    if (q.bos())
        return d;
    d.kapali = (kullaniciTipi == 0 && q.mantiksal(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")))
        || (kullaniciTipi == 1 && q.mantiksal(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE")));
    if (d.kapali)
        d.mesaj = q.metin(QStringLiteral("PROGRAMPASSIVE_MESSAGE"));
    return d;
}

bool kapanisDenetimi(const KapanisBaglami &k)
{
    if (!k.girisOnay)
        return true;
    if (k.isSepetSorgu && k.sepetteUrunVar && k.sepetteUrunVar()) {
        if (!OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."))) {
            if (k.sepetiAc)
                k.sepetiAc();
            return false;
        }
    } else if (!OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?."))) {
        return false;
    }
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
