/*
 * Reads the main window's data with bound parameters through db::SqlSorgu: whether a customer
 * group has several members, a currency rate, the program-open flags and a representative's
 * contact fields.
 */
#include "shell/AnaPencereDeposu.h"

#include "common/db/SqlSorgu.h"

bool grupBirdenFazla(const QSqlDatabase &db, const QString &ayniCari)
{
    // An empty code returns without a query; the query itself also skips rows whose group code is
    // empty.
    if (ayniCari.isEmpty())
        return false;
    db::SqlSorgu q(db, QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"));
    q.bagla(QStringLiteral("AYNIKOD"), ayniCari);
    q.ac();
    // True only for two or more matching rows; a single row is the customer alone.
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

ProgramAcikDurumu ProgramAktifMi(const QSqlDatabase &db, int kullaniciTipi)
{
    ProgramAcikDurumu d;
    // Kind 2 gets the default open answer without reading TB_AYARLAR, and a missing settings row
    // also means open.
    if (kullaniciTipi == 2)
        return d;
    db::SqlSorgu q(db, QStringLiteral(
        "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    q.ac();
    if (q.bos())
        return d;
    // Kind 0 reads PROGRAMMUSTERI_ISPASSIVE and kind 1 reads PROGRAMPLASIYER_ISPASSIVE; any other
    // kind stays open. The message is read only when the program is closed.
    d.kapali = (kullaniciTipi == 0 && q.mantiksal(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")))
        || (kullaniciTipi == 1 && q.mantiksal(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE")));
    if (d.kapali)
        d.mesaj = q.metin(QStringLiteral("PROGRAMPASSIVE_MESSAGE"));
    return d;
}

std::optional<Temsilci> temsilciOku(const QSqlDatabase &db, const QString &kod)
{
    db::SqlSorgu q(db, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.bagla(QStringLiteral("KOD"), kod);
    q.ac();
    if (q.bos())
        return std::nullopt;
    return Temsilci{q.metin(QStringLiteral("ACIKLAMA")), q.metin(QStringLiteral("CEPTEL")),
                    q.metin(QStringLiteral("EMAIL"))};
}
