/*
 * Runs the basket statements on the company connection: the ap_ procedures are opened through
 * SqlSorgu::prosedur, and the direct tb_sepet statements read, insert, update and mark lines.
 * Scope values travel as SepetKapsami through kapsamBagla or sepetBaglamalari, and the add
 * dialog's values travel as SepetYazimi through yazimBagla. Money read from results is turned into
 * whole kuruş by kurus, so the totals structs hold integers. Both ozet and toplamlar read totals
 * that ap_Sepet repeats on its rows: ozet from an open statement, toplamlar from the grid's loaded
 * model.
 */
#include "orders/SepetDeposu.h"

#include "common/db/SqlSorgu.h"
#include "session/TProgramUser.h"

#include <cmath>

using db::SqlSorgu;

namespace {

// The scope condition that kapsamiIsaretle appends when only this user's lines on this terminal
// count. The bound plasiyer code goes through af_plasiyer_kanonik before it is compared. Its
// parameter names are lowercase to match the binds in kapsamiIsaretle.
const QString kKapsamSatiri = QStringLiteral(
    "and plasiyermi=:plasiyermi and plasiyer_kodu=af_plasiyer_kanonik(:plasiyer_kodu) and terminal_no=:terminal_no");

// A QVariant of string type made without a value; sepetBaglamalari binds it for KAYIT_ID, so that
// parameter still carries a string type.
QVariant bosMetin() { return QVariant(QMetaType(QMetaType::QString)); }

// Binds the five scope parameters under the uppercase names used by ap_SepetKarsilanabilirTutar
// and ap_SepetDelete. Neither statement has KAYIT_ID, so it is not bound here.
void kapsamBagla(SqlSorgu &q, const SepetKapsami &k)
{
    q.bagla(QStringLiteral("CARIKOD"), k.cariKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), k.terminalNo);
    q.bagla(QStringLiteral("TUMU"), k.tumu);
}

// Shared by ekle and guncelle, so both statements must use these same ten parameter names.
// OZELFIYAT is uppercase because the statements write it that way.
void yazimBagla(SqlSorgu &q, const SepetYazimi &y)
{
    q.bagla(QStringLiteral("cari_kodu"), y.cariKodu);
    q.bagla(QStringLiteral("stok_kodu"), y.stokKodu);
    q.bagla(QStringLiteral("miktar"), y.miktar);
    q.bagla(QStringLiteral("plasiyermi"), y.plasiyermi);
    q.bagla(QStringLiteral("plasiyer_kodu"), y.plasiyerKodu);
    q.bagla(QStringLiteral("terminal_no"), y.terminalNo);
    q.bagla(QStringLiteral("cep_isk"), y.cepIsk);
    q.bagla(QStringLiteral("kayit_id"), y.kayitId);
    q.bagla(QStringLiteral("sp_not"), y.spNot);
    q.bagla(QStringLiteral("OZELFIYAT"), y.ozelFiyat);
}

// Rounds up to the next whole number: 2.1 gives 3 and -2.9 gives -2. It is used for the product's
// counts and flags, which arrive as decimals.
int yukariTam(double d) { return static_cast<int>(std::ceil(d)); }

} // namespace

// The terminal number is read from the user's field TerninalNo, as that field is spelled.
SepetKapsami SepetKapsami::kullanicidan(const TProgramUser &u, bool tumu)
{
    return {u.CariKodu, u.Plasiyermi, u.PlasiyerKodu, u.TerninalNo, tumu};
}

qint64 kurus(const QVariant &tutar)
{
    return qRound64(tutar.toString().toDouble() * 100.0);
}

// The grid opens this same text with sepetBaglamalari, so the placeholders here and the names
// there must stay in step.
QString SepetDeposu::sepetSql()
{
    return QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:KAYIT_ID");
}

QList<grid::SatirModeli::Baglama> SepetDeposu::sepetBaglamalari(const SepetKapsami &k)
{
    return {{QStringLiteral("CARIKOD"), k.cariKodu},
            {QStringLiteral("PLASIYERMI"), k.plasiyermi},
            {QStringLiteral("PLASIYERKODU"), k.plasiyerKodu},
            {QStringLiteral("TERMINALNO"), k.terminalNo},
            {QStringLiteral("TUMU"), k.tumu},
            {QStringLiteral("KAYIT_ID"), bosMetin()}};
}

// Opens ap_Sepet with exactly the grid's bindings and the same 90000 timeout the basket grid sets,
// so the summary matches what the grid shows.
SepetOzeti SepetDeposu::ozet(const SepetKapsami &k) const
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(m_db, sepetSql());
    for (const grid::SatirModeli::Baglama &b : sepetBaglamalari(k))
        q.bagla(b.ad, b.deger);
    q.zamanAsimi(90000);
    q.ac();
    SepetOzeti o;
    // An empty result answers all zeros.
    if (q.bos())
        return o;
    // The totals are repeated on every row: those of the marked lines.
    o.genelToplam = q.ondalik(QStringLiteral("BRUTTUTAR")) - q.ondalik(QStringLiteral("TOPLAMISK"))
        + q.ondalik(QStringLiteral("KDV"));
    // Counts the rows, and among them those whose sp_onay reads as 1; any other value counts as
    // unmarked.
    while (q.sonraki()) {
        ++o.satirAdedi;
        if (q.tamsayi(QStringLiteral("sp_onay")) == 1)
            ++o.isaretliAdet;
    }
    return o;
}

// Reads the totals from row 0 of the model the grid already loaded, looking each field up by name.
// Unlike SepetOzeti::genelToplam, which is a double in currency, these are kuruş.
SepetToplamlari SepetDeposu::toplamlar(const grid::SatirModeli &sepet)
{
    SepetToplamlari t;
    if (sepet.satirSayisi() == 0)
        return t;
    auto deger = [&](const char *ad) { return kurus(sepet.deger(0, sepet.alanIndeksi(QString::fromLatin1(ad)))); };
    t.brut = deger("BRUTTUTAR");
    t.satirIskonto = deger("SATIRISK");
    t.iskonto = deger("TOPLAMISK");
    t.kdv = deger("KDV");
    return t;
}

// No row means an unknown product. Uyari is trimmed, so a warning made only of blanks becomes
// empty.
std::optional<TStokBilgi> SepetDeposu::stokBilgisi(const QString &stokKodu, const QString &cariKodu) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"));
    q.bagla(QStringLiteral("STOK_KODU"), stokKodu);
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.ac();
    if (q.bos())
        return std::nullopt;
    TStokBilgi b;
    b.StokKodu = stokKodu;
    b.StokAdi = q.metin(QStringLiteral("STOK_ADI"));
    b.ListeFiat = q.ondalik(QStringLiteral("LISTE_FIAT"));
    b.NetFiat = q.ondalik(QStringLiteral("NETMALIYET"));
    b.KdvliNetFiyat = q.ondalik(QStringLiteral("KDVNETMALIYET"));
    b.StokDurum = q.metin(QStringLiteral("STOK_DURUM"));
    b.StokDurum1 = q.metin(QStringLiteral("STOK_DURUM1"));
    b.StokDurum2 = q.metin(QStringLiteral("STOK_DURUM2"));
    b.FabrikaDurum = yukariTam(q.ondalik(QStringLiteral("TSTOKDURUM")));
    b.MinSiparis = yukariTam(q.ondalik(QStringLiteral("BR1_PAYDA")));
    b.Image = yukariTam(q.ondalik(QStringLiteral("IMG")));
    b.KoliAdedi = yukariTam(q.ondalik(QStringLiteral("BR2_PAYDA")));
    b.Birim = q.metin(QStringLiteral("OLCU_BR1"));
    b.IskontoKisit = q.ondalik(QStringLiteral("KISIT"));
    b.Uyari = q.metin(QStringLiteral("UYARI")).trimmed();
    return b;
}

// Reads the first column by position; no row answers 0.
double SepetDeposu::bekleyenSiparis(const QString &stokKodu, const QString &cariKodu) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"));
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.bagla(QStringLiteral("CARIKODU"), cariKodu);
    q.ac();
    return q.bos() ? 0 : q.deger(0).toString().toDouble();
}

// Matches on product and customer only, with no scope, so a line written by another user or
// terminal is found too.
std::optional<SepetSatiri> SepetDeposu::sepetSatiri(const QString &stokKodu, const QString &cariKodu) const
{
    SqlSorgu q(m_db, QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet "
                                    "where stok_kodu=:stok_kodu\nand cari_kodu=:cari_kodu"));
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.ac();
    if (q.bos())
        return std::nullopt;
    SepetSatiri s;
    s.inckeyno = q.tamsayi(QStringLiteral("inckeyno"));
    s.miktar = q.ondalik(QStringLiteral("miktar"));
    s.cepIsk = q.ondalik(QStringLiteral("cep_isk"));
    s.ozelFiyat = q.ondalik(QStringLiteral("OZELFIYAT"));
    s.kayitId = q.metin(QStringLiteral("kayit_id"));
    s.spNot = q.metin(QStringLiteral("sp_not"));
    return s;
}

// sp_onay is not written here, so a new line gets whatever the table gives that column.
void SepetDeposu::ekle(const SepetYazimi &y) const
{
    SqlSorgu q(m_db, QStringLiteral(
        "insert into tb_sepet\n"
        "(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)\n"
        "values\n"
        "(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT)"));
    yazimBagla(q, y);
    q.calistir();
}

// The row is found by inckeyno alone. The affected count lets the caller tell that a line deleted
// meanwhile changed nothing (0).
int SepetDeposu::guncelle(const SepetYazimi &y, int inckeyno) const
{
    SqlSorgu q(m_db, QStringLiteral(
        "update tb_sepet set\nmiktar=:miktar,\ncep_isk=:cep_isk,\nplasiyermi=:plasiyermi,\nplasiyer_kodu=:plasiyer_kodu,\n"
        "terminal_no=:terminal_no,\nkayit_id=:kayit_id,\nsp_not =:sp_not,\nOZELFIYAT =:OZELFIYAT\nwhere\ninckeyno =:inckeyno"));
    yazimBagla(q, y);
    q.bagla(QStringLiteral("inckeyno"), inckeyno);
    q.calistir();
    return q.etkilenenSatir();
}

// Both values stay 0 when the procedure returns no row.
KarsilanabilirToplam SepetDeposu::karsilanabilir(const SepetKapsami &k) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral(
        "EXEC ap_SepetKarsilanabilirTutar :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    kapsamBagla(q, k);
    q.ac();
    KarsilanabilirToplam t;
    if (!q.bos()) {
        t.toplam = kurus(q.deger(QStringLiteral("TOPLAMTUTAR")));
        t.kdv = kurus(q.deger(QStringLiteral("KDVTUTAR")));
    }
    return t;
}

void SepetDeposu::kapsamiSil(const SepetKapsami &k) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral(
        "EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"));
    kapsamBagla(q, k);
    q.ac();
}

void SepetDeposu::satirSil(int inckeyno) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral("EXEC ap_SepetDeleteID :KEY"));
    q.bagla(QStringLiteral("KEY"), inckeyno);
    q.ac();
}

// With tumu the customer filter alone applies: every line of the customer is marked. Otherwise
// kKapsamSatiri narrows the update to this user and terminal. The scope values are bound in both
// cases.
void SepetDeposu::kapsamiIsaretle(const SepetKapsami &k, bool onay) const
{
    QString sql = QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu");
    if (!k.tumu)
        sql += QLatin1Char('\n') + kKapsamSatiri;
    SqlSorgu q(m_db, sql);
    q.bagla(QStringLiteral("onay"), onay ? 1 : 0);
    q.bagla(QStringLiteral("cari_kodu"), k.cariKodu);
    q.bagla(QStringLiteral("plasiyermi"), k.plasiyermi);
    q.bagla(QStringLiteral("plasiyer_kodu"), k.plasiyerKodu);
    q.bagla(QStringLiteral("terminal_no"), k.terminalNo);
    q.calistir();
}

// cari_kodu is matched as well as the key, so a key belonging to another customer's line changes
// nothing.
void SepetDeposu::satirIsaretle(int inckeyno, const QString &cariKodu, bool onay) const
{
    SqlSorgu q(m_db, QStringLiteral("update tb_sepet set sp_onay=:onay where inckeyno=:inckeyno and cari_kodu=:cari_kodu"));
    q.bagla(QStringLiteral("onay"), onay ? 1 : 0);
    q.bagla(QStringLiteral("inckeyno"), inckeyno);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.calistir();
}

// The answer is the first column of the result read as an int; the header describes what its
// values mean.
int SepetDeposu::siparisBakiyesiEkle(const QString &cariKodu, const QString &stokKodu, const QString &fisNo,
                                     double kalanMiktar) const
{
    SqlSorgu q = SqlSorgu::prosedur(m_db, QStringLiteral(
        "EXEC ap_SiparisBakiyeSepeteEkle :CARIKOD,:STOKKODU,:FISNO,:KALANMIK"));
    q.bagla(QStringLiteral("CARIKOD"), cariKodu);
    q.bagla(QStringLiteral("STOKKODU"), stokKodu);
    q.bagla(QStringLiteral("FISNO"), fisNo);
    q.bagla(QStringLiteral("KALANMIK"), kalanMiktar);
    q.ac();
    return q.deger(0).toInt();
}
