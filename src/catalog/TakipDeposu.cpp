/*
 * Runs the tracking list statements through SqlSorgu: the existence check, the insert, reading
 * arrived products, the tick and the delete. onayYaz and sil filter by customer code as well as
 * inckeyno. A key that belongs to another customer therefore changes nothing, and the call answers
 * 0.
 */
#include "catalog/TakipDeposu.h"

#include "common/db/SqlSorgu.h"

#include <QMetaType>

using db::SqlSorgu;

QList<grid::SatirModeli::Baglama> TakipDeposu::takipListesiTumBaglamalari(const QString &plasiyerKodu)
{
    // Whitespace-only input counts as empty and binds as a typed null QString, which is sent as
    // NULL. Other input is sent untrimmed.
    return {{QStringLiteral("PLASIYERKODU"), plasiyerKodu.trimmed().isEmpty()
                                                 ? QVariant(QMetaType(QMetaType::QString))
                                                 : QVariant(plasiyerKodu)}};
}

bool TakipDeposu::takipteVar(const QSqlDatabase &db, const QString &cariKodu, const QString &stokKodu)
{
    SqlSorgu q(db, QStringLiteral(
        "SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU"));
    q.bagla(QStringLiteral("CARIKODU"), cariKodu);
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.ac();
    // True when at least one row has this customer and product.
    return !q.bos();
}

void TakipDeposu::ekle(const QSqlDatabase &db, const QString &cariKodu, const QString &stokKodu, double miktar)
{
    SqlSorgu q(db, QStringLiteral("INSERT INTO tb_stoktakiplistesi\n(CARI_KODU,STOK_KODU,MIKTAR)\nVALUES\n"
                                  "(:CARI_KODU,:STOK_KODU,:MIKTAR)"));
    q.bagla(QStringLiteral("CARI_KODU"), cariKodu);
    q.bagla(QStringLiteral("STOK_KODU"), stokKodu);
    q.bagla(QStringLiteral("MIKTAR"), miktar);
    q.calistir();
}

QList<TakipDeposu::Gelen> TakipDeposu::gelenler(const QSqlDatabase &db, const QString &cariKodu)
{
    SqlSorgu q(db, kontrolSql);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.ac();
    QList<Gelen> l;
    // No rows gives an empty list.
    if (q.bos())
        return l;
    while (q.sonraki()) {
        Gelen g;
        g.inckeyno = q.tamsayi(QStringLiteral("inckeyno"));
        g.stokKodu = q.metin(QStringLiteral("stok_kodu"));
        g.stokAdi = q.metin(QStringLiteral("stok_adi"));
        g.marka = q.metin(QStringLiteral("MARKA"));
        g.ureticiKodu = q.metin(QStringLiteral("URETICI_KODU"));
        g.stokDurum = q.metin(QStringLiteral("stok_durum"));
        g.miktar = q.ondalik(QStringLiteral("miktar"));
        // Only onay equal to 1 counts as ticked; any other number reads as false.
        g.onay = q.tamsayi(QStringLiteral("onay")) == 1;
        l << g;
    }
    return l;
}

int TakipDeposu::onayYaz(const QSqlDatabase &db, int inckeyno, const QString &cariKodu, bool onay)
{
    SqlSorgu q(db, QStringLiteral("update tb_stoktakiplistesi set onay=:onay where inckeyno=:KEY and cari_kodu=:CARIKOD"));
    // The bool is stored as 1 or 0.
    q.bagla(QStringLiteral("onay"), onay ? 1 : 0);
    q.bagla(QStringLiteral("KEY"), inckeyno);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.calistir();
    // The affected row count lets the caller see that the row was already gone.
    return q.etkilenenSatir();
}

int TakipDeposu::sil(const QSqlDatabase &db, int inckeyno, const QString &cariKodu)
{
    SqlSorgu q(db, QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY and CARI_KODU=:CARIKOD"));
    q.bagla(QStringLiteral("KEY"), inckeyno);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.calistir();
    return q.etkilenenSatir();
}
