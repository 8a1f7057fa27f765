/*
 * Reads and writes ERP orders and delivery notes through SqlSorgu, and checks ERP users. A save
 * prepares all its statements and then opens a transaction held by IslemKorumasi. It inserts the
 * header, then inserts each line with amounts computed on the server by erp.af_kalem_tutari. It
 * then recomputes the header totals from the stored lines, inserts the sixteen extra fields and
 * commits; any exception rolls back and is rethrown. The anonymous helpers hold the column lists
 * and binding rules both document types share, so header and line statements use the same
 * parameter names. belgeOku reads a saved document back for printing.
 */
#include "erp/ErpDeposu.h"

#include "common/db/Baglanti.h"
#include "common/db/DbError.h"
#include "common/db/IslemKorumasi.h"
#include "common/db/SqlSorgu.h"

#include <libpq-fe.h>

using db::SqlSorgu;

namespace erp {

namespace {

// Dates go as dates and times as the wall-clock text they are, so neither moves with the
// client's time zone.
QVariant tarihDegeri(const QDateTime &t)
{
    // Only the date part of the QDateTime is kept. An invalid one becomes a typed NULL date, which
    // the header statement turns into current_date for TARIH.
    return t.isValid() ? QVariant(t.date()) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant zamanDegeri(const QDateTime &t)
{
    // Formats as "yyyy-MM-dd HH:mm:ss", so 2:05 pm becomes "… 14:05:00", and the SQL casts it to
    // timestamp. An invalid value gives a typed NULL; KAYIT then falls back to localtimestamp(0),
    // while FIYATTAR and DOVIZTAR stay NULL.
    return t.isValid() ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       : QVariant(QMetaType(QMetaType::QString));
}

QVariant metinDegeri(const QString &s)
{
    // An empty or null text is bound as NULL; this is used for optional codes and for the extra
    // fields.
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// A text that is never NULL (a null QString is bound as NULL).
QString bosDegil(const QString &s)
{
    // The reference, Kod1, Kod2 and the user go through here, so they are stored as "" rather than
    // NULL when missing.
    return s.isNull() ? QStringLiteral("") : s;
}

QVariant gunDegeri(const QDate &d)
{
    // The same NULL rule as tarihDegeri, for a plain QDate such as a line's due date.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The header columns orders and delivery notes share, in this order.
const QString kBaslikKolonlari = QStringLiteral(
    "sube_kodu, ftirsip, fatirs_no, cari_kodu, tarih, tipi, aciklama, kod1, kod2, odemegunu, odemetarihi, "
    "siparis_test, fiyattarihi, doviztarihi, kdv_dahilmi, pla_kodu, kosulkodu, proje_kodu, fat_altm1, "
    "kayittarihi, kayityapankul");
// The values are in the same order as kBaslikKolonlari, 21 on each side. Every header gets tipi 2.
// The order reference goes into aciklama, which is the column siparisKaydet's earlier-save lookup
// searches.
const QString kBaslikDegerleri = QStringLiteral(
    ":SUBE, :FTIRSIP, :NO, :CARI, coalesce(:TARIH, current_date), 2, :REF, :KOD1, :KOD2, :ODEGUN, :ODETAR, :TESLIM, "
    "cast(:FIYATTAR as timestamp), cast(:DOVIZTAR as timestamp), :KDVDAHIL, :PLS, :KOSUL, :PROJE, "
    "cast(:NAKLIYE as numeric), coalesce(cast(:KAYIT as timestamp), localtimestamp(0)), :KULLANICI");

// The callers pass ftirsip "6" for orders and "3" for delivery notes. The freight goes as its
// metin() text and is cast to numeric in the SQL.
void baslikBagla(SqlSorgu &q, int subeKodu, const QString &ftirsip, const QString &no, const Baslik &b,
                 const QString &kullanici)
{
    q.bagla(QStringLiteral("SUBE"), subeKodu)
        .bagla(QStringLiteral("FTIRSIP"), ftirsip)
        .bagla(QStringLiteral("NO"), no)
        .bagla(QStringLiteral("CARI"), b.CariKod)
        .bagla(QStringLiteral("TARIH"), tarihDegeri(b.Tarih))
        .bagla(QStringLiteral("REF"), bosDegil(b.SiparisReferansi))
        .bagla(QStringLiteral("KOD1"), bosDegil(b.Kod1))
        .bagla(QStringLiteral("KOD2"), bosDegil(b.Kod2))
        .bagla(QStringLiteral("ODEGUN"), b.OdemeGunu)
        .bagla(QStringLiteral("ODETAR"), tarihDegeri(b.OdemeTarihi))
        .bagla(QStringLiteral("TESLIM"), tarihDegeri(b.TeslimTarihi))
        .bagla(QStringLiteral("FIYATTAR"), zamanDegeri(b.FiyatTarihi))
        .bagla(QStringLiteral("DOVIZTAR"), zamanDegeri(b.DovizTarihi))
        .bagla(QStringLiteral("KDVDAHIL"), b.KdvDahil)
        .bagla(QStringLiteral("PLS"), metinDegeri(b.PlasiyerKodu))
        .bagla(QStringLiteral("KOSUL"), metinDegeri(b.KosulKodu))
        .bagla(QStringLiteral("PROJE"), metinDegeri(b.ProjeKodu))
        .bagla(QStringLiteral("NAKLIYE"), b.NakliyeTutari.metin())
        .bagla(QStringLiteral("KAYIT"), zamanDegeri(b.KayitTarihi))
        .bagla(QStringLiteral("KULLANICI"), bosDegil(kullanici));
}

// Binds a line's values; discount 1 is stored divided by 100 000, as the ERP keeps it.
void kalemBagla(SqlSorgu &q, const Kalem &k)
{
    // Only the line's own values are bound here; each save adds SUBE, NO, CARI, PLS, TARIH and its
    // own keys. An empty unit becomes ADET. Numbers go as their metin() text and are cast to
    // numeric in the SQL.
    q.bagla(QStringLiteral("STOK"), k.StokKodu)
        .bagla(QStringLiteral("MIKTAR"), k.Miktar.metin())
        .bagla(QStringLiteral("OLCU"), k.OlcuBirimi.isEmpty() ? QStringLiteral("ADET") : k.OlcuBirimi)
        .bagla(QStringLiteral("BF"), k.BrutFiyat.metin())
        .bagla(QStringLiteral("LISTE"), k.ListeFiyati.metin())
        .bagla(QStringLiteral("KDV"), k.KdvOrani.metin())
        .bagla(QStringLiteral("ISK1"), k.Iskonto[0].metin())
        .bagla(QStringLiteral("ISK2"), k.Iskonto[1].metin())
        .bagla(QStringLiteral("ISK3"), k.Iskonto[2].metin())
        .bagla(QStringLiteral("ISK4"), k.Iskonto[3].metin())
        .bagla(QStringLiteral("ISK5"), k.Iskonto[4].metin())
        .bagla(QStringLiteral("ISK6"), k.Iskonto[5].metin())
        .bagla(QStringLiteral("DOVTIP"), k.DovizTipi)
        .bagla(QStringLiteral("DOVFIAT"), k.DovizFiyati.metin())
        .bagla(QStringLiteral("DEPO"), k.DepoKodu)
        .bagla(QStringLiteral("ODEGUN"), k.OdemeGunu)
        .bagla(QStringLiteral("VADE"), gunDegeri(k.VadeTarihi))
        .bagla(QStringLiteral("KOSUL"), metinDegeri(k.KosulKodu))
        .bagla(QStringLiteral("PROJE"), metinDegeri(k.ProjeKodu))
        .bagla(QStringLiteral("ACIKLAMA"), metinDegeri(k.Aciklama));
}

// The computed amounts of a line, by the one price arithmetic.
const QString kKalemTutari = QStringLiteral(
    "erp.af_kalem_tutari(cast(:BF as numeric), cast(:MIKTAR as numeric), cast(:KDV as numeric), "
    "array[cast(:ISK1 as numeric), cast(:ISK2 as numeric), cast(:ISK3 as numeric), cast(:ISK4 as numeric), "
    "cast(:ISK5 as numeric), cast(:ISK6 as numeric)]) t");

// The line values both line tables share after their key columns.
const QString kKalemDegerleri = QStringLiteral(
    "cast(:MIKTAR as numeric), :OLCU, cast(:BF as numeric), t.net_fiyat, cast(:LISTE as numeric), "
    "cast(:KDV as numeric), cast(:ISK1 as numeric) / 100000, cast(:ISK2 as numeric), cast(:ISK3 as numeric), "
    "cast(:ISK4 as numeric), cast(:ISK5 as numeric), cast(:ISK6 as numeric), t.brut_tutar, t.net_tutar, "
    "t.kdv_tutar, :DOVTIP, cast(:DOVFIAT as numeric), :DEPO, :CARI, :CARI, :ODEGUN, :VADE, :KOSUL, "
    ":PLS, :PROJE");
// These columns match kKalemDegerleri one for one, 25 on each side. The customer code :CARI fills
// both sthar_aciklama and sthar_carikod. That is why the order totals and the delivered-quantity
// update can find an order line's customer through sthar_aciklama. The t.* values come from the
// row that erp.af_kalem_tutari returns, and each line insert selects from that row.
const QString kKalemKolonlari = QStringLiteral(
    "sthar_gcmik, olcubr, sthar_bf, sthar_nf, liste_fiat, sthar_kdv, sthar_satisk, sthar_satisk2, "
    "stra_satisk3, stra_satisk4, stra_satisk5, stra_satisk6, stra_bruttutar, stra_nettutar, stra_kdvtutar, "
    "sthar_dovtip, sthar_dovfiat, depo_kodu, sthar_aciklama, sthar_carikod, sthar_odegun, vade_tarihi, "
    "kosulkodu, plasiyer_kodu, proje_kodu");

// Header totals: sums of the line amounts.
QString toplamSql(const QString &baslikTablosu, const QString &kalemTablosu, const QString &kalemAnahtari)
{
    // Sums the stored lines of one document, matched by number, type and customer, and writes the
    // sums to its header. Discount is gross minus net; the grand total is net plus VAT, without
    // the freight. Example: lines with gross 100 and 50, net 90 and 45, and VAT 18 and 9 give
    // bruttutar 150, sat_iskt 15, kdv 27 and geneltoplam 162. With no lines, coalesce gives zeros
    // and the count is 0.
    return QStringLiteral(
        "update %1 m set bruttutar = t.brut, sat_iskt = t.brut - t.net, kdv = t.kdv, geneltoplam = t.net + t.kdv, "
        "fatkalem_adedi = t.adet, toplam_mik = t.mik "
        "from (select coalesce(sum(stra_bruttutar), 0) as brut, coalesce(sum(stra_nettutar), 0) as net, "
        "coalesce(sum(stra_kdvtutar), 0) as kdv, count(*) as adet, coalesce(sum(sthar_gcmik), 0) as mik "
        "from %2 where fisno = :NO and sthar_ftirsip = :FTIRSIP and %3 = :CARI) t "
        "where m.ftirsip = :FTIRSIP and m.fatirs_no = :NO and m.cari_kodu = :CARI")
        .arg(baslikTablosu, kalemTablosu, kalemAnahtari);
}

// The extra fields ACIK1 … ACIK16 of a document.
QString ekAlanSql()
{
    // Column names acik1 … acik16 and parameters :ACIK1 … :ACIK16 are built in step, so
    // ekAlanBagla's loop binds every placeholder.
    QStringList kolonlar;
    QStringList degerler;
    for (int i = 1; i <= 16; ++i) {
        kolonlar << QStringLiteral("acik%1").arg(i);
        degerler << QStringLiteral(":ACIK%1").arg(i);
    }
    return QStringLiteral("insert into tblfatuek (sube_kodu, fkod, fatirsno, ckod, %1) values (:SUBE, :FKOD, :NO, :CARI, %2)")
        .arg(kolonlar.join(QStringLiteral(", ")), degerler.join(QStringLiteral(", ")));
}

void ekAlanBagla(SqlSorgu &q, const QString &fkod, int subeKodu, const QString &no, const Baslik &b)
{
    q.bagla(QStringLiteral("SUBE"), subeKodu)
        .bagla(QStringLiteral("FKOD"), fkod)
        .bagla(QStringLiteral("NO"), no)
        .bagla(QStringLiteral("CARI"), b.CariKod);
    // Empty fields are stored as NULL. fkod is the same "6" or "3" as the header's ftirsip, which
    // belgeOku's join on e.fkod = m.ftirsip relies on.
    for (int i = 1; i <= 16; ++i)
        q.bagla(QStringLiteral("ACIK%1").arg(i), metinDegeri(b.Acik(i)));
}

Sayi sayiOku(const SqlSorgu &q, const QString &kolon)
{
    return Sayi::degerden(q.deger(kolon));
}

} // namespace

// Stores the connection and the user name that baslikBagla writes into kayityapankul of each saved
// header.
ErpDeposu::ErpDeposu(const QSqlDatabase &db, const QString &kullanici) : m_db(db), m_kullanici(kullanici) {}

bool ErpDeposu::kullaniciDogrula(const QString &kullanici, const QString &sifre)
{
    // Works on the raw libpq connection. The name and password go as separate UTF-8 text
    // parameters $1 and $2, never into the SQL text. Only a single row whose value is "t", the
    // text form of boolean true, counts as a match; any other row count or value gives false.
    pg_conn *conn = db::pgHandle(m_db);
    if (!conn)
        throw db::DbError(QStringLiteral("ERP veritabanı bağlantısı açık değil"), QStringLiteral("08003"), true);
    const QByteArray k = kullanici.toUtf8();
    const QByteArray s = sifre.toUtf8();
    const char *degerler[2] = {k.constData(), s.constData()};
    PGresult *r = PQexecParams(conn, "select erp.af_erp_kullanici_dogrula($1, $2)", 2, nullptr, degerler,
                               nullptr, nullptr, 0);
    const bool tamam = PQresultStatus(r) == PGRES_TUPLES_OK;
    const bool dogru = tamam && PQntuples(r) == 1 && qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
    QString hata;
    // The message is copied into a QString before PQclear frees the result it points into.
    if (!tamam)
        hata = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
    PQclear(r);
    if (!tamam)
        throw db::DbError(hata, QString(), db::baglantiKopuk(m_db));
    return dogru;
}

bool ErpDeposu::kosulModu(int subeKodu)
{
    SqlSorgu q(m_db, QStringLiteral(
        "SELECT coalesce(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU"));
    q.bagla(QStringLiteral("SUBE_KODU"), subeKodu);
    q.ac();
    // Condition mode is on only when the branch's parameter row exists and C_YEDEK16 is "E". A
    // missing row, or a NULL (read as "H"), gives false.
    return !q.bos() && q.metin(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

QString ErpDeposu::belgeNoAl(BelgeTipi tip, const QString &seri)
{
    // The server function hands out the next number for the type and series; tip goes as its
    // enum's integer value.
    SqlSorgu q(m_db, QStringLiteral("select erp.af_belge_no_al(:TIP, :SERI) as no"));
    q.bagla(QStringLiteral("TIP"), int(tip)).bagla(QStringLiteral("SERI"), seri);
    q.ac();
    return q.metin(QStringLiteral("no"));
}

std::optional<HesapKalemi> ErpDeposu::stokKarti(const QString &stokKodu)
{
    SqlSorgu q(m_db, QStringLiteral(
        "select stok_kodu, stok_adi, olcu_br1, satis_fiat1, kdv_orani, dov_tip, dov_satis_fiat "
        "from tblstsabit where stok_kodu = :STOK"));
    q.bagla(QStringLiteral("STOK"), stokKodu);
    q.ac();
    // An unknown stock code gives std::nullopt rather than an empty card.
    if (q.bos())
        return std::nullopt;
    HesapKalemi h;
    h.StokKodu = q.metin(QStringLiteral("stok_kodu"));
    h.StokAdi = q.metin(QStringLiteral("stok_adi"));
    h.OlcuBirimi = q.metin(QStringLiteral("olcu_br1"));
    h.Fiyat = sayiOku(q, QStringLiteral("satis_fiat1"));
    h.KdvOrani = sayiOku(q, QStringLiteral("kdv_orani"));
    h.DovizTipi = q.tamsayi(QStringLiteral("dov_tip"));
    h.DovizFiyati = sayiOku(q, QStringLiteral("dov_satis_fiat"));
    return h;
}

std::optional<CariKarti> ErpDeposu::cariKarti(const QString &cariKod)
{
    SqlSorgu q(m_db, QStringLiteral(
        "select cari_kod, cari_isim, plasiyer_kodu, kosulkodu, vade_gunu from tblcasabit where cari_kod = :CARI"));
    q.bagla(QStringLiteral("CARI"), cariKod);
    q.ac();
    if (q.bos())
        return std::nullopt;
    CariKarti c;
    c.CariKod = q.metin(QStringLiteral("cari_kod"));
    c.CariIsim = q.metin(QStringLiteral("cari_isim"));
    c.PlasiyerKodu = q.metin(QStringLiteral("plasiyer_kodu"));
    c.KosulKodu = q.metin(QStringLiteral("kosulkodu"));
    c.VadeGunu = q.tamsayi(QStringLiteral("vade_gunu"));
    return c;
}

QString ErpDeposu::belgeNoBelirle(BelgeTipi tip, const QString &verilen)
{
    // A number given by the caller is used as it is; otherwise a new one is drawn with a null
    // series.
    return verilen.isEmpty() ? belgeNoAl(tip, QString()) : verilen;
}

QString ErpDeposu::siparisKaydet(int subeKodu, const Baslik &b, std::vector<Kalem> &kalemler)
{
    // The statements outlive the rollback: a statement freed inside a failed transaction
    // cannot be released on the server.
    SqlSorgu baslik(m_db, QStringLiteral("insert into tblsipamas (%1) values (%2) on conflict do nothing "
                                         "returning fatirs_no")
                              .arg(kBaslikKolonlari, kBaslikDegerleri));
    // Finds an earlier order (ftirsip "6") whose aciklama holds the same reference.
    SqlSorgu onceki(m_db, QStringLiteral("select fatirs_no from tblsipamas where ftirsip = '6' and aciklama = :REF"));
    // Each order line is inserted by selecting from the amount row of erp.af_kalem_tutari. It gets
    // its running number in stra_sipkont, flags "C" and "H", the order date (or current_date) and
    // the delivery date. The description goes to ekalan1, which belgeOku reads back. returning
    // sthar_nf yields the net price the server computed.
    SqlSorgu kalem(m_db, QStringLiteral(
        "insert into tblsipatra (sube_kodu, stok_kodu, fisno, stra_sipkont, sthar_ftirsip, sthar_gckod, "
        "sthar_htur, sthar_tarih, sthar_testar, %1, ekalan1) "
        "select :SUBE, :STOK, :NO, :SIRA, '6', 'C', 'H', coalesce(cast(:TARIH as date), current_date), :TESLIM, %2, :ACIKLAMA "
        "from %3 returning sthar_nf")
                           .arg(kKalemKolonlari, kKalemDegerleri, kKalemTutari));
    SqlSorgu toplam(m_db, toplamSql(QStringLiteral("tblsipamas"), QStringLiteral("tblsipatra"),
                                    QStringLiteral("sthar_aciklama")));
    SqlSorgu ek(m_db, ekAlanSql());
    // Created after the statements, as the comment above requires; the catch below rolls it back
    // on any failure.
    db::IslemKorumasi islem(m_db);
    try {
        const QString no = belgeNoBelirle(BelgeTipi::Siparis, b.BelgeNo);
        baslikBagla(baslik, subeKodu, QStringLiteral("6"), no, b, m_kullanici);
        // With on conflict do nothing, a clashing header returns no row instead of raising an
        // error, and bos() detects that case.
        baslik.ac();
        if (baslik.bos()) {
            // The reference or the number is taken: an earlier save of the same order answers
            // with its own number.
            if (!b.SiparisReferansi.isEmpty()) {
                onceki.bagla(QStringLiteral("REF"), b.SiparisReferansi);
                onceki.ac();
                if (!onceki.bos()) {
                    const QString ilk = onceki.metin(QStringLiteral("fatirs_no"));
                    // Rolls back the otherwise empty transaction and returns the earlier order's
                    // number, so saving one reference twice yields a single order.
                    islem.geriAl();
                    return ilk;
                }
            }
            // The number is taken and no order carries this reference; the throw reaches the
            // catch, which rolls back.
            throw Hata(QStringLiteral("Belge numarası daha önce kullanılmış: %1").arg(no));
        }

        const QVariant tarih = tarihDegeri(b.Tarih);
        // Lines are numbered 1, 2, 3 … in vector order. This number is stored in stra_sipkont,
        // which the delivered-quantity update in irsaliyeKaydet matches as SIPSIRA.
        int sira = 0;
        for (Kalem &k : kalemler) {
            kalemBagla(kalem, k);
            kalem.bagla(QStringLiteral("SUBE"), subeKodu)
                .bagla(QStringLiteral("NO"), no)
                .bagla(QStringLiteral("SIRA"), ++sira)
                .bagla(QStringLiteral("TARIH"), tarih)
                .bagla(QStringLiteral("TESLIM"), tarihDegeri(b.TeslimTarihi))
                .bagla(QStringLiteral("CARI"), b.CariKod)
                .bagla(QStringLiteral("PLS"), metinDegeri(b.PlasiyerKodu));
            kalem.ac();
            // Writes the server-computed net price back into the caller's line, which is why
            // kalemler is taken by non-const reference.
            k.NetFiyat = sayiOku(kalem, QStringLiteral("sthar_nf"));
        }
        // The totals run after every line is in, since they are sums over the stored lines; on the
        // order line table the customer is matched through sthar_aciklama.
        toplam.bagla(QStringLiteral("NO"), no).bagla(QStringLiteral("FTIRSIP"), QStringLiteral("6"))
            .bagla(QStringLiteral("CARI"), b.CariKod);
        toplam.calistir();
        ekAlanBagla(ek, QStringLiteral("6"), subeKodu, no, b);
        ek.calistir();
        // The header, lines, totals and extra fields become permanent together here.
        islem.onayla();
        return no;
    } catch (...) {
        // Any exception, whether Hata or a database error, rolls back and is rethrown unchanged.
        islem.geriAl();
        throw;
    }
}

QString ErpDeposu::irsaliyeKaydet(int subeKodu, const Baslik &b, std::vector<Kalem> &kalemler)
{
    SqlSorgu baslik(m_db, QStringLiteral("insert into tblfatuirs (%1) values (%2) on conflict do nothing "
                                         "returning fatirs_no")
                              .arg(kBaslikKolonlari, kBaslikDegerleri));
    // Delivery note lines are type "3" with bgtip "I". stra_sipkont holds the source order line
    // number (SIPSIRA) instead of a running number, and sthar_sipnum holds the order number. The
    // note's own number and date are repeated in irsaliye_no and irsaliye_tarih. The description
    // fills both ekalan and ekalan1; belgeOku reads ekalan.
    SqlSorgu kalem(m_db, QStringLiteral(
        "insert into tblsthar (sube_kodu, stok_kodu, fisno, sthar_ftirsip, sthar_bgtip, sthar_gckod, sthar_htur, "
        "sthar_tarih, %1, sthar_sipnum, stra_sipkont, ekalan, ekalan1, irsaliye_no, irsaliye_tarih) "
        "select :SUBE, :STOK, :NO, '3', 'I', 'C', 'H', coalesce(cast(:TARIH as date), current_date), %2, :SIPNO, :SIPSIRA, :ACIKLAMA, "
        ":ACIKLAMA, :NO, coalesce(cast(:TARIH as date), current_date) from %3 returning sthar_nf")
                           .arg(kKalemKolonlari, kKalemDegerleri, kKalemTutari));
    // The order line a delivered line comes from gets the quantity as delivered: only an open
    // line, and never more than is left of it (two delivery notes made from one list at once
    // would otherwise ship the remainder twice).
    SqlSorgu teslim(m_db, QStringLiteral(
        "update tblsipatra set firma_dovtut = firma_dovtut + cast(:MIKTAR as numeric) "
        "where fisno = :SIPNO and stra_sipkont = :SIPSIRA and sthar_ftirsip = '6' and sthar_aciklama = :CARI "
        "and stok_kodu = :STOK and sthar_htur = 'H' and sthar_gcmik - firma_dovtut >= cast(:MIKTAR as numeric)"));
    SqlSorgu toplam(m_db, toplamSql(QStringLiteral("tblfatuirs"), QStringLiteral("tblsthar"),
                                    QStringLiteral("sthar_carikod")));
    SqlSorgu ek(m_db, ekAlanSql());
    db::IslemKorumasi islem(m_db);
    try {
        const QString no = belgeNoBelirle(BelgeTipi::Irsaliye, b.BelgeNo);
        baslikBagla(baslik, subeKodu, QStringLiteral("3"), no, b, m_kullanici);
        baslik.ac();
        // Unlike orders, there is no reference lookup here: a clashing header is always an error.
        if (baslik.bos())
            throw Hata(QStringLiteral("Belge numarası daha önce kullanılmış: %1").arg(no));

        const QVariant tarih = tarihDegeri(b.Tarih);
        for (Kalem &k : kalemler) {
            kalemBagla(kalem, k);
            // A line without an order number binds SIPNO and SIPSIRA as NULL, the latter as a
            // typed integer NULL; with an order number, the pair points at the source order line.
            kalem.bagla(QStringLiteral("SUBE"), subeKodu)
                .bagla(QStringLiteral("NO"), no)
                .bagla(QStringLiteral("TARIH"), tarih)
                .bagla(QStringLiteral("CARI"), b.CariKod)
                .bagla(QStringLiteral("PLS"), metinDegeri(b.PlasiyerKodu))
                .bagla(QStringLiteral("SIPNO"), metinDegeri(k.SiparisNo))
                .bagla(QStringLiteral("SIPSIRA"), k.SiparisNo.isEmpty() ? QVariant(QMetaType(QMetaType::Int))
                                                                         : QVariant(k.SiparisSira));
            kalem.ac();
            k.NetFiyat = sayiOku(kalem, QStringLiteral("sthar_nf"));
            // Lines without an order number skip the delivered-quantity update.
            if (k.SiparisNo.isEmpty())
                continue;
            teslim.bagla(QStringLiteral("MIKTAR"), k.Miktar.metin())
                .bagla(QStringLiteral("SIPNO"), k.SiparisNo)
                .bagla(QStringLiteral("SIPSIRA"), k.SiparisSira)
                .bagla(QStringLiteral("CARI"), b.CariKod)
                .bagla(QStringLiteral("STOK"), k.StokKodu);
            // Example: an order line of 10 with 7 already delivered has 3 left. Delivering 3
            // matches and raises the delivered amount to 10; delivering 4 matches no row.
            teslim.calistir();
            // Anything other than exactly one updated row aborts the whole delivery note through
            // the catch. Causes include a wrong order, line number, customer or stock code, a line
            // that is not open, or too little left.
            if (teslim.etkilenenSatir() != 1)
                throw Hata(QStringLiteral("Sipariş satırı bulunamadı ya da kalan miktarı yetersiz: %1 / %2 (%3)")
                               .arg(k.SiparisNo).arg(k.SiparisSira).arg(k.StokKodu));
        }
        toplam.bagla(QStringLiteral("NO"), no).bagla(QStringLiteral("FTIRSIP"), QStringLiteral("3"))
            .bagla(QStringLiteral("CARI"), b.CariKod);
        // On the delivery note line table, the totals match the customer through sthar_carikod.
        toplam.calistir();
        ekAlanBagla(ek, QStringLiteral("3"), subeKodu, no, b);
        ek.calistir();
        islem.onayla();
        return no;
    } catch (...) {
        islem.geriAl();
        throw;
    }
}

std::optional<BelgeGoruntusu> ErpDeposu::belgeOku(BelgeTipi tip, const QString &belgeNo, const QString &cariKod)
{
    const bool siparis = tip == BelgeTipi::Siparis;
    // "6" selects the order tables and "3" the delivery note tables; a document is found by type,
    // number and customer together.
    const QString ftirsip = siparis ? QStringLiteral("6") : QStringLiteral("3");
    // The left joins keep the header when the customer card or the extra-fields row is missing.
    // Customer fields then come back as "" through coalesce, and the place line as " / " when both
    // parts are empty.
    SqlSorgu h(m_db, QStringLiteral(
        "select m.fatirs_no, m.cari_kodu, m.tarih, m.siparis_test, m.odemetarihi, m.sube_kodu, m.aciklama, "
        "m.pla_kodu, m.bruttutar, m.sat_iskt, m.kdv, m.geneltoplam, m.fat_altm1, "
        "coalesce(c.cari_isim, '') as cari_isim, coalesce(c.cari_adres, '') as cari_adres, "
        "coalesce(c.cari_ilce, '') || ' / ' || coalesce(c.cari_il, '') as cari_ililce, "
        "coalesce(c.cari_tel, '') as cari_tel, "
        "e.acik1, e.acik2, e.acik3, e.acik4, e.acik5, e.acik6, e.acik7, e.acik8, e.acik9, e.acik10, "
        "e.acik11, e.acik12, e.acik13, e.acik14, e.acik15, e.acik16 "
        "from %1 m left join tblcasabit c on c.cari_kod = m.cari_kodu "
        "left join tblfatuek e on e.fkod = m.ftirsip and e.fatirsno = m.fatirs_no and e.ckod = m.cari_kodu "
        "where m.ftirsip = :FTIRSIP and m.fatirs_no = :NO and m.cari_kodu = :CARI")
                     .arg(siparis ? QStringLiteral("tblsipamas") : QStringLiteral("tblfatuirs")));
    h.bagla(QStringLiteral("FTIRSIP"), ftirsip).bagla(QStringLiteral("NO"), belgeNo).bagla(QStringLiteral("CARI"), cariKod);
    h.ac();
    // No header for this type, number and customer gives std::nullopt; a header without lines
    // still gives a document.
    if (h.bos())
        return std::nullopt;
    BelgeGoruntusu g;
    g.tip = tip;
    g.belgeNo = h.metin(QStringLiteral("fatirs_no"));
    g.cariKod = h.metin(QStringLiteral("cari_kodu"));
    g.cariIsim = h.metin(QStringLiteral("cari_isim"));
    g.cariAdres = h.metin(QStringLiteral("cari_adres"));
    g.cariIlIlce = h.metin(QStringLiteral("cari_ililce"));
    g.cariTel = h.metin(QStringLiteral("cari_tel"));
    g.plasiyerKodu = h.metin(QStringLiteral("pla_kodu"));
    g.referans = h.metin(QStringLiteral("aciklama"));
    g.tarih = h.deger(QStringLiteral("tarih")).toDate();
    g.teslimTarihi = h.deger(QStringLiteral("siparis_test")).toDate();
    g.odemeTarihi = h.deger(QStringLiteral("odemetarihi")).toDate();
    g.subeKodu = h.tamsayi(QStringLiteral("sube_kodu"));
    g.brutTutar = sayiOku(h, QStringLiteral("bruttutar"));
    g.iskonto = sayiOku(h, QStringLiteral("sat_iskt"));
    g.kdv = sayiOku(h, QStringLiteral("kdv"));
    g.genelToplam = sayiOku(h, QStringLiteral("geneltoplam"));
    g.nakliye = sayiOku(h, QStringLiteral("fat_altm1"));
    // acik holds 16 entries, with acik1 at index 0; the PDF picks its shipping line and notes by
    // these indexes.
    for (int i = 1; i <= 16; ++i)
        g.acik << h.metin(QStringLiteral("acik%1").arg(i));

    // Orders are sorted by their line number stra_sipkont and delivery notes by inckeyno. The
    // description and customer columns also differ by type, matching how each save wrote them.
    // Discount 1 is multiplied back by 100 000.
    SqlSorgu s(m_db, QStringLiteral(
        "select k.%1 as sira, k.stok_kodu, coalesce(p.stok_adi, '') as stok_adi, k.olcubr, k.sthar_gcmik, "
        "k.sthar_bf, k.sthar_satisk * 100000 as isk1, k.sthar_satisk2, k.stra_satisk3, k.stra_satisk4, "
        "k.stra_satisk5, k.stra_satisk6, k.sthar_nf, k.stra_nettutar, k.depo_kodu, coalesce(k.%2, '') as aciklama "
        "from %3 k left join tblstsabit p on p.stok_kodu = k.stok_kodu "
        "where k.fisno = :NO and k.sthar_ftirsip = :FTIRSIP and k.%4 = :CARI order by k.%1")
                     .arg(siparis ? QStringLiteral("stra_sipkont") : QStringLiteral("inckeyno"),
                          siparis ? QStringLiteral("ekalan1") : QStringLiteral("ekalan"),
                          siparis ? QStringLiteral("tblsipatra") : QStringLiteral("tblsthar"),
                          siparis ? QStringLiteral("sthar_aciklama") : QStringLiteral("sthar_carikod")));
    s.bagla(QStringLiteral("FTIRSIP"), ftirsip).bagla(QStringLiteral("NO"), belgeNo).bagla(QStringLiteral("CARI"), cariKod);
    s.ac();
    int sira = 0;
    while (s.sonraki()) {
        BelgeGoruntusu::Satir r;
        // Rows are renumbered 1, 2, 3 … in sort order, so a delivery note shows its own sequence
        // rather than the quoted order line numbers.
        r.sira = ++sira;
        r.stokKodu = s.metin(QStringLiteral("stok_kodu"));
        r.stokAdi = s.metin(QStringLiteral("stok_adi"));
        r.olcuBirimi = s.metin(QStringLiteral("olcubr"));
        r.aciklama = s.metin(QStringLiteral("aciklama"));
        r.miktar = sayiOku(s, QStringLiteral("sthar_gcmik"));
        r.brutFiyat = sayiOku(s, QStringLiteral("sthar_bf"));
        r.iskonto[0] = sayiOku(s, QStringLiteral("isk1"));
        r.iskonto[1] = sayiOku(s, QStringLiteral("sthar_satisk2"));
        // Discounts 3 to 6 fill indexes 2 to 5 from stra_satisk3 … stra_satisk6.
        for (int i = 3; i <= 6; ++i)
            r.iskonto[std::size_t(i - 1)] = sayiOku(s, QStringLiteral("stra_satisk%1").arg(i));
        r.netFiyat = sayiOku(s, QStringLiteral("sthar_nf"));
        r.netTutar = sayiOku(s, QStringLiteral("stra_nettutar"));
        r.depoKodu = s.tamsayi(QStringLiteral("depo_kodu"));
        g.satirlar.push_back(r);
    }
    return g;
}

} // namespace erp
