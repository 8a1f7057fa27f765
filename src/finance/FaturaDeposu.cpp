/*
 * Reads the parts of an invoice from the company connection through SqlSorgu, with every value
 * bound: the header record, the lines from ap_FaturaDetay, the extra fields of TBLFATUEK, and the
 * e-document type and identifier. The lines are copied into an in-memory row model with one
 * computed column, ISK1, added after the procedure's own columns.
 */
#include "finance/FaturaDeposu.h"

#include "common/db/SqlSorgu.h"
#include "common/grid/AlanDeposu.h"
#include "finance/FaturaIslemi.h"

#include <QSqlField>

using db::SqlSorgu;

// The customer's columns come from the customers the caller may act for (VW_CARI): the client
// role reads nothing else of the customer table.
const QString FaturaDeposu::baslikSql = QStringLiteral(
    "SELECT VW_CARI.CARI_KOD,VW_CARI.CARI_ISIM,VW_CARI.ADRES1,VW_CARI.IL,af_EBelge(FATIRS_NO,VW_CARI.CARI_KOD) as EBELGEMI,"
    "VW_CARI.ILCE,TBLFATUIRS.GENELTOPLAM - TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,VW_CARI "
    "WHERE VW_CARI.CARI_KOD = TBLFATUIRS.CARI_KODU "
    "AND FATIRS_NO=:NO AND CARI_KODU=:KOD "
    "AND TARIH =:TARIH "
    "ORDER BY TBLFATUIRS.FTIRSIP, TBLFATUIRS.SUBE_KODU");

std::optional<QSqlRecord> FaturaDeposu::baslik(const QString &faturaNo, const QString &cariKodu, const QDate &tarih) const
{
    SqlSorgu q(m_db, baslikSql);
    q.bagla(QStringLiteral("NO"), faturaNo);
    q.bagla(QStringLiteral("KOD"), cariKodu);
    q.bagla(QStringLiteral("TARIH"), tarih);
    q.ac();
    // No row for this number, customer and date gives none.
    if (q.bos())
        return std::nullopt;
    return q.kayit();
}

void FaturaDeposu::satirlariOku(grid::SatirModeli &satirlar, const FaturaSatirIstegi &istek) const
{
    // The document kind picks the direction and type codes the procedure expects; an unknown kind
    // binds empty codes.
    const FaturaYonu yon = faturaYonu(istek.ftirsip);
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_FaturaDetay :CARIKOD,:FTIRSIP,:GCKOD,:BGTIP,:FATIRSNO,:SUBEKODU"));
    q.bagla(QStringLiteral("CARIKOD"), istek.cariKodu);
    q.bagla(QStringLiteral("FTIRSIP"), istek.ftirsip);
    q.bagla(QStringLiteral("GCKOD"), yon.gcKod);
    q.bagla(QStringLiteral("BGTIP"), yon.bgTip);
    q.bagla(QStringLiteral("FATIRSNO"), istek.faturaNo);
    q.bagla(QStringLiteral("SUBEKODU"), istek.subeKodu);
    q.ac();
    QList<grid::SatirModeli::Alan> alanlar;
    const QSqlRecord kayit = q.kayit();
    // Column names are upper-cased, so the grid, the STHAR_SATISK lookup and the report see the
    // same names whatever case the procedure uses.
    for (int i = 0; i < kayit.count(); ++i)
        alanlar << grid::SatirModeli::Alan{kayit.fieldName(i).toUpper(), grid::alanTuruBul(kayit.field(i).metaType())};
    alanlar << grid::SatirModeli::Alan{QStringLiteral("ISK1"), grid::AlanTuru::Ondalik};
    // The columns are set before the empty check, so an empty result still leaves the model with
    // all its columns.
    satirlar.alanlariKur(alanlar);
    if (q.bos())
        return;
    while (q.sonraki()) {
        QVariantList satir;
        // Values go in the field order above, with ISK1 last, so each row matches the column list.
        for (int i = 0; i < kayit.count(); ++i)
            satir << q.deger(i);
        // ISK1 is text from birinciIskonto, and it is empty when STHAR_SATISK is null.
        satir << birinciIskonto(q.deger(QStringLiteral("STHAR_SATISK")));
        satirlar.satirEkle(satir);
    }
}

FaturaEkAlanlari FaturaDeposu::ekAlanlar(int subeKodu, const QString &fkod, const QString &faturaNo,
                                         const QString &cariKodu) const
{
    SqlSorgu q(m_db, QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK "
                                    "WHERE "
                                    "  SUBE_KODU=:SUBE_KODU AND "
                                    "  FKOD=:FKOD AND "
                                    "  FATIRSNO=:FATIRSNO AND "
                                    "  CKOD=:CKOD"));
    q.bagla(QStringLiteral("SUBE_KODU"), subeKodu);
    q.bagla(QStringLiteral("FKOD"), fkod);
    q.bagla(QStringLiteral("FATIRSNO"), faturaNo);
    q.bagla(QStringLiteral("CKOD"), cariKodu);
    q.ac();
    // All four fields stay empty when the document has no extra-field row.
    FaturaEkAlanlari e;
    if (!q.bos()) {
        e.acik1 = q.metin(QStringLiteral("ACIK1"));
        e.acik2 = q.metin(QStringLiteral("ACIK2"));
        e.acik3 = q.metin(QStringLiteral("ACIK3"));
        e.acik4 = q.metin(QStringLiteral("ACIK4"));
    }
    return e;
}

std::optional<EBelgeBilgisi> FaturaDeposu::eBelgeBilgisi(const QString &belgeNo) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO"));
    q.bagla(QStringLiteral("BELGENO"), belgeNo);
    q.ac();
    if (q.bos())
        return std::nullopt;
    return EBelgeBilgisi{q.metin(QStringLiteral("TIP")), q.metin(QStringLiteral("UUID"))};
}
