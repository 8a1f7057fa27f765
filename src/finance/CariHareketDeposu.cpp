/*
 * Runs the account-statement stored procedures on one company connection, always binding the
 * customer code as CARIKOD. The grid readers (hareketleriAc, aylikBorcAc, cekSenetAc,
 * bugunVadeliAc) open a procedure into a caller's SatirModeli and read it to the end. The printed
 * readers go through satirlariOku, which copies the dokumAlanlari fields into an in-memory report
 * source and, for dokum, also fills the header and totals. Amounts become kuruş integers through
 * kurusDegeri. hesapSifresiKontrol sends SifreOzeti of the typed password to a database function
 * and returns its SONUC.
 */
#include "finance/CariHareketDeposu.h"

#include "common/db/DbError.h"
#include "common/db/ParametreliSorgu.h"
#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "finance/CariHesapIslemi.h"

using db::SqlSorgu;

namespace {

// 90000 ms, that is 90 s. Only hareketleriAc and satirlariOku set it; the other readers keep
// whatever time-out the model or query already has.
constexpr int kZamanAsimi = 90000;

// Each statement has the single placeholder :CARIKOD, filled by cariBaglama or by
// bagla("CARIKOD").
const QString kHareket = QStringLiteral("EXEC ap_CariHareket :CARIKOD");
const QString kAylikBorc = QStringLiteral("EXEC ap_GetAylikBorc :CARIKOD");
const QString kDokum = QStringLiteral("EXEC ap_CariHareketDokumu :CARIKOD");
const QString kOncekiSene = QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD");
const QString kOncekiSeneToplam = QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD");
const QString kCekSenet = QStringLiteral("EXEC ap_CekSenet :CARIKOD");
const QString kCekSenetBugun = QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD");

QList<grid::SatirModeli::Baglama> cariBaglama(const QString &cariKodu)
{
    return {{QStringLiteral("CARIKOD"), cariKodu}};
}

} // namespace

// This order is the column order of every row that satirlariOku puts into a report source.
QStringList CariHareketDeposu::dokumAlanlari()
{
    return {QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
            QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"), QStringLiteral("ACIKLAMA")};
}

CariToplamlar CariHareketDeposu::hareketleriAc(grid::SatirModeli &satirlar, const QString &cariKodu) const
{
    // The time-out is set before ac so that it applies to this open.
    satirlar.setZamanAsimi(kZamanAsimi);
    satirlar.ac(m_db, kHareket, cariBaglama(cariKodu));
    // Reads every row so that satirSayisi and the bottom row are complete before the totals are
    // taken.
    satirlar.tamaminiYukle();
    CariToplamlar t;
    if (satirlar.satirSayisi() > 0) {
        // TBORC and TALACAK are read from row 0 only; with no rows both totals stay 0.
        t.borc = kurusDegeri(satirlar.deger(0, satirlar.alanIndeksi(QStringLiteral("TBORC"))));
        t.alacak = kurusDegeri(satirlar.deger(0, satirlar.alanIndeksi(QStringLiteral("TALACAK"))));
    }
    return t;
}

void CariHareketDeposu::aylikBorcAc(grid::SatirModeli &satirlar, const QString &cariKodu) const
{
    satirlar.ac(m_db, kAylikBorc, cariBaglama(cariKodu));
    satirlar.tamaminiYukle();
}

std::unique_ptr<rapor::BellekVeriKaynagi> CariHareketDeposu::satirlariOku(const QString &sql, const QString &cariKodu,
                                                                          CariDokumu *dokum) const
{
    // Opened as a procedure call with the code bound, so the value is never spliced into the SQL
    // text.
    SqlSorgu q = SqlSorgu::prosedur(m_db, sql);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.zamanAsimi(kZamanAsimi);
    q.ac();
    const QStringList alanlar = dokumAlanlari();
    auto kaynak = std::make_unique<rapor::BellekVeriKaynagi>(alanlar);
    // An empty result still returns a source that carries the field names, so callers can test
    // satirSayisi() == 0 instead of null.
    if (q.bos())
        return kaynak;
    // The header values are read from the current row before the loop; dokum passes a target,
    // oncekiSeneHareketleri passes null and skips this.
    if (dokum) {
        // The outputs are the same on every row.
        dokum->toplamlar.borc = kurusDegeri(q.deger(QStringLiteral("TBORC")));
        dokum->toplamlar.alacak = kurusDegeri(q.deger(QStringLiteral("TALACAK")));
        dokum->isim = q.metin(QStringLiteral("CARIISIM"));
        dokum->adres = q.metin(QStringLiteral("CARIADRES"));
        dokum->il = q.metin(QStringLiteral("CARIL"));
        dokum->ilce = q.metin(QStringLiteral("CARIILCE"));
        dokum->tel = q.metin(QStringLiteral("CARITEL"));
    }
    // Each step adds one row whose values follow the dokumAlanlari order.
    while (q.sonraki()) {
        QVariantList satir;
        satir.reserve(alanlar.size());
        for (const QString &alan : alanlar)
            satir << q.deger(alan);
        kaynak->satirEkle(satir);
    }
    return kaynak;
}

CariDokumu CariHareketDeposu::dokum(const QString &cariKodu) const
{
    CariDokumu d;
    // Passes its own result, so one procedure call fills the rows, totals and customer block; the
    // source is moved into d.satirlar.
    d.satirlar = satirlariOku(kDokum, cariKodu, &d);
    return d;
}

std::unique_ptr<rapor::BellekVeriKaynagi> CariHareketDeposu::oncekiSeneHareketleri(const QString &cariKodu) const
{
    // No header target: the previous-year print takes the customer block from the user record
    // instead.
    return satirlariOku(kOncekiSene, cariKodu, nullptr);
}

CariToplamlar CariHareketDeposu::oncekiSeneToplami(const QString &cariKodu) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, kOncekiSeneToplam);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.ac();
    CariToplamlar t;
    if (!q.bos()) {
        // Columns are read by position, debit first and credit second, and no time-out is set
        // here.
        t.borc = kurusDegeri(q.deger(0));
        t.alacak = kurusDegeri(q.deger(1));
    }
    return t;
}

void CariHareketDeposu::cekSenetAc(grid::SatirModeli &satirlar, const QString &cariKodu) const
{
    satirlar.ac(m_db, kCekSenet, cariBaglama(cariKodu));
    satirlar.tamaminiYukle();
}

void CariHareketDeposu::bugunVadeliAc(grid::SatirModeli &satirlar, const QString &cariKodu) const
{
    satirlar.ac(m_db, kCekSenetBugun, cariBaglama(cariKodu));
    satirlar.tamaminiYukle();
}

int CariHareketDeposu::hesapSifresiKontrol(const QString &sifre) const
{
    // Frees the grid models' hold on the connection before this separate call.
    grid::SatirModeli::baglantiyiSerbestBirak(m_db);
    db::ParametreliSorgu q = db::ParametreliSorgu::calistir(
        m_db, QStringLiteral("select * from ap_hesapsifrekontrol($1::text)"), {SifreOzeti(sifre)});
    // An empty answer becomes a DbError, so callers never get a made-up SONUC.
    if (q.bos())
        throw db::DbError(QStringLiteral("ap_HesapSifreKontrol answered no row"), QString(), false);
    return q.tamsayi(QStringLiteral("SONUC"));
}
