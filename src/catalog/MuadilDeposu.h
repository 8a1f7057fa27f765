#pragma once

#include "common/grid/SatirModeli.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The statements of equivalent and complementary products: the equivalents of a group for a
// customer, the staff's product list and group changes, the complementary groups of a product
// and their members, and the complementary group definitions. Values are always bound; each
// throws db::DbError.
class MuadilDeposu {
public:
    // One row of the equivalents window (ap_MuadilStok).
    struct MuadilSatiri {
        int img = 0;
        QString stokKodu, stokAdi, marka, ureticiKodu;
        int minSiparis = 0, koliAdet = 0;
        QString stokIcon, stokDurum, stokDurum1, stokDurum2;
        QVariant bakiye, bakiye1, bakiye2;   // null when the customer may not see quantities
        double netMaliyet = 0, kdvNetMaliyet = 0;
    };
    static QList<MuadilSatiri> muadilStok(const QSqlDatabase &db, const QString &cariKodu, const QString &muadilId,
                                          bool plasiyer);

    // The equivalents definition window: its brand list (ap_Marka) and its product list.
    static QStringList markalar(const QSqlDatabase &db);
    static inline const QString hizliStokSql = QStringLiteral("EXEC ap_HizliStok :METIN,:MARKA,:MUADILID");
    static QList<grid::SatirModeli::Baglama> hizliStokBaglamalari(const QString &metin, const QString &marka,
                                                                 const QString &muadilId);
    // The selected products form one new group (answers its id) / leave their groups
    // (answers how many changed); all of them or none.
    static int muadilYap(const QSqlDatabase &db, const QStringList &stokKodlari);
    static int muadilCikar(const QSqlDatabase &db, const QStringList &stokKodlari);

    // The complementary groups of a product (qryTamamlayici).
    struct Grup {
        int id = 0;
        QString aciklama;
    };
    static inline const QString urunGruplariSql =
        QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu");
    static QList<Grup> urunGruplari(const QSqlDatabase &db, const QString &stokKodu);
    // The members' stock codes of a group.
    static QStringList grupUyeleri(const QSqlDatabase &db, int grupId);

    // The complementary group definitions.
    static QList<Grup> gruplar(const QSqlDatabase &db);
    static int grupEkle(const QSqlDatabase &db, const QString &aciklama);
    static int grupDegistir(const QSqlDatabase &db, int grupId, const QString &aciklama);
    static int grupSil(const QSqlDatabase &db, int grupId);
    // The members of a group with their names (a code that is no product has an empty name).
    struct Uye {
        QString stokKodu;
        QString stokAdi;
    };
    static QList<Uye> uyeler(const QSqlDatabase &db, int grupId);
    static bool stokVar(const QSqlDatabase &db, const QString &stokKodu);
    static void uyeEkle(const QSqlDatabase &db, int grupId, const QString &stokKodu);
    static int uyeDegistir(const QSqlDatabase &db, int grupId, const QString &eskiKod, const QString &yeniKod);
    static int uyeSil(const QSqlDatabase &db, int grupId, const QString &stokKodu);
};
