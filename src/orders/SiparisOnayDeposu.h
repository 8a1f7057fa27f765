#pragma once

#include "common/grid/SatirModeli.h"

#include <QSqlDatabase>
#include <QString>

// The statements of "Sipariş Onay" (staff): the waiting-order list, locking and unlocking an
// order, setting a failed transfer back to waiting. The database checks that the caller is
// staff. The lock password goes to the server as a protocol parameter, never in statement
// text, and is checked there. Every failure throws db::DbError.
class SiparisOnayDeposu {
public:
    enum class KilitSonucu { Kilitlendi = 0, ZatenKilitli = 1, BeklemiyorArtik = 2 };
    enum class KilitAcmaSonucu { Acildi = 0, SifreHatali = 1, KilitliDegil = 2 };

    explicit SiparisOnayDeposu(const QSqlDatabase &db) : m_db(db) {}

    // "EXEC ap_BekleyenSiparis :KILIT" as the list opens it.
    static QString listeSql();
    static QList<grid::SatirModeli::Baglama> listeBaglamalari(bool kilitlilerGelmesin);

    KilitSonucu kilitle(int siparisNo, const QString &sifre, const QString &aciklama) const;
    KilitAcmaSonucu kilidiAc(int siparisNo, const QString &sifre) const;
    // "Tekrar Dene": true when the order waits again (it was still "X").
    bool tekrarDene(int siparisNo) const;

private:
    int gizliCagri(const char *sql, const QList<QByteArray> &degerler) const;

    QSqlDatabase m_db;
};
