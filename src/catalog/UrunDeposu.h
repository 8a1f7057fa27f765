#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The statements around one product of the search results: its pictures, note and OEM
// codes, and the supplier list. Values are always bound; each throws db::DbError.
class UrunDeposu {
public:
    // One picture record: the extension as the statement gives it (the file name's last
    // three letters, upper case), the file name, and the picture's bytes.
    struct Resim {
        QString uzanti;
        QString dosyaAdi;
        QByteArray bilgi;
    };

    static inline const QString resimSql = QStringLiteral(
        "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,DOSYAADI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD ORDER BY SIRA");
    static QList<Resim> resimler(const QSqlDatabase &db, const QString &stokKodu);
    // The first picture only (the add dialog's picture panel); empty bytes when none.
    static Resim ilkResim(const QSqlDatabase &db, const QString &stokKodu);

    static inline const QString notSql = QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=af_turkce(:STOKKODU)");
    // The product note of the information panel (qryStokBil); empty when none. The code goes
    // through TurkceHarfDonustur, as the legacy database stores it.
    static QString stokNotu(const QSqlDatabase &db, const QString &stokKodu);

    // The OEM codes of a product (ap_GetStokOEM), the code through TurkceHarfDonustur.
    static QStringList oemNumaralari(const QSqlDatabase &db, const QString &stokKodu);

    static inline const QString tedarikciSql = QStringLiteral(
        "SELECT MARKA FROM VW_LISTE where coalesce(MARKA,'')<>'' GROUP BY MARKA order by MARKA");
    // Every supplier of the active products, in order.
    static QStringList tedarikciler(const QSqlDatabase &db);

    // The local OEM price page: its vehicle brands, and its query (":METIN", ":ARAC").
    static QStringList oemAraclari(const QSqlDatabase &db);
    static inline const QString oemFiyatSql = QStringLiteral("EXEC ap_OemFiyat :METIN,:ARAC");
};
