/*
 * Builds and runs the customer statements of the order screens. kartSorgusu only assembles SQL
 * text and bindings for the quick customer panel and runs nothing. plasiyerKanonik and
 * sepetCariDegistir each run one statement on the given connection and read one value from the
 * result.
 */
#include "orders/CariDeposu.h"

#include "common/db/SqlSorgu.h"

RehberSorgusu CariDeposu::kartSorgusu(KartModu mod, const QString &aranan, bool gecikme, int vadeGun,
                                      const QList<RehberKisiti> &kisitlar)
{
    RehberSorgusu s;
    s.sql = QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE");
    if (gecikme) {
        // GECIKME is computed per customer only when requested, and its day threshold is bound as
        // VADE.
        s.sql += QStringLiteral(",af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME");
        s.baglar.append({QStringLiteral("VADE"), vadeGun});
    }
    // "WHERE 1=1" lets each mode and restriction below start with AND, whatever the combination.
    s.sql += QStringLiteral(" from VW_CARIBAKIYE WHERE 1=1");
    switch (mod) {
    case KartModu::Tumu:
        break;
    case KartModu::Sepet:
        s.sql += QStringLiteral(" AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
        break;
    case KartModu::Online:
        s.sql += QStringLiteral(" AND CARI_KOD IN (SELECT CARI_KOD FROM VW_ONLINE_CARI)");
        break;
    case KartModu::Arama:
        // Both the concatenated code with the name and the pattern pass through af_EngChange
        // before LIKE. The backslash is declared as the escape character for the pattern built by
        // likeKalibi.
        s.sql += QStringLiteral(" AND af_EngChange(concat(CARI_KOD, CARI_ISIM),'') LIKE af_EngChange(:ARA,'') ESCAPE '\\'");
        s.baglar.append({QStringLiteral("ARA"), likeKalibi(aranan)});
        break;
    }
    // The restriction lines are appended after the mode filter, and their bindings go into the
    // same list, so the statement and its bindings stay in step.
    s.sql += kisitSatirlari(kisitlar, s.baglar);
    s.sql += QStringLiteral(" ORDER BY CARI_KOD");
    return s;
}

QString CariDeposu::plasiyerKanonik(const QSqlDatabase &db, const QString &girisKodu)
{
    db::SqlSorgu q(db, QStringLiteral("select af_plasiyer_kanonik(:KOD) as kod"));
    q.bagla(QStringLiteral("KOD"), girisKodu);
    q.ac();
    // The answer is the text of the column aliased kod.
    return q.metin(QStringLiteral("kod"));
}

int CariDeposu::sepetCariDegistir(const QSqlDatabase &db, const QString &eski, const QString &yeni,
                                  const QString &kullaniciKodu, bool tumSepet)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(
        db, QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet"));
    q.bagla(QStringLiteral("EskiCariKod"), eski)
        .bagla(QStringLiteral("YeniCariKod"), yeni)
        .bagla(QStringLiteral("PLASIYERKODU"), kullaniciKodu)
        .bagla(QStringLiteral("TumSepet"), tumSepet);
    q.ac();
    // The procedure's answer is read from the first column of its result as an integer.
    return q.deger(0).toInt();
}
