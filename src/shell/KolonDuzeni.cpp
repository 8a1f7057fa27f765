/*
 * Turns a customer's or sales representative's saved column settings into show or hide decisions
 * for the search grid, the basket grid and their discount controls. KolonAyarDeposu reads and
 * writes the settings row (tb_carisabit for customers, tb_plasiyer otherwise) with a column list
 * taken from kolonAnahtarlari. kolonKararlari walks anahtarTablosu and turns each switch into a
 * list of (control name, visible) pairs. The stock-state setting and the points settings also feed
 * into that list. kararlariUygula pushes the pairs to a KolonHedefi, and GetGridValues chains the
 * read, the decisions and the apply. rolKolonlariniUygula only hides the picture, equivalent and
 * balance columns, so it keeps its effect only when it runs after the decisions.
 */
#include "shell/KolonDuzeni.h"

#include <algorithm>

#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/RolKurallari.h"

#include "common/db/SqlSorgu.h"


namespace {

// These prefixes join a column name to its grid, for example "Marka" becomes "grdAramaViewMarka".
QString arama(const QString &ad) { return QStringLiteral("grdAramaView") + ad; }
QString sepet(const QString &ad) { return QStringLiteral("Grdv_Spt_") + ad; }

// A switch and the controls it shows. `stokKurali`: the first entries come in triples per
// grid (first, second, third stock-state or balance column), the StokDurum rule applies.
struct AnahtarKontrolleri {
    QString anahtar;
    QStringList kontroller;
    QStringList ucluler;   // columns under the StokDurum rule: [first, second, third] per grid
};

// For example, "grdAramaViewBakiye" gives "grdAramaViewBakiye", "grdAramaViewBakiye1" and
// "grdAramaViewBakiye2".
QStringList uclu(const QString &taban)
{
    return {taban, taban + QLatin1Char('1'), taban + QLatin1Char('2')};
}

const QList<AnahtarKontrolleri> &anahtarTablosu()
{
    // The table is built once, on first use, and shared by all later calls.
    static const QList<AnahtarKontrolleri> tablo = [] {
        QList<AnahtarKontrolleri> t = {
            {QStringLiteral("kl_resim"), {arama(QStringLiteral("Resim"))}, {}},
            {QStringLiteral("kl_stok_kodu"), {arama(QStringLiteral("StokKodu"))}, {}},
            {QStringLiteral("kl_stok_adi"), {arama(QStringLiteral("StokAdi"))}, {}},
            {QStringLiteral("kl_marka"), {arama(QStringLiteral("Marka"))}, {}},
            {QStringLiteral("kl_arac"), {arama(QStringLiteral("Arac"))}, {}},
            {QStringLiteral("kl_birim"), {arama(QStringLiteral("Birim")), sepet(QStringLiteral("Birim"))}, {}},
            {QStringLiteral("kl_min_siparisadet"), {arama(QStringLiteral("MinSiparisAdet"))}, {}},
            {QStringLiteral("kl_koliadedi"), {arama(QStringLiteral("KoliAdet"))}, {}},
            {QStringLiteral("kl_stok_durumu"), {},
             uclu(arama(QStringLiteral("StokDurum"))) + uclu(sepet(QStringLiteral("StokDurum")))},
            {QStringLiteral("kl_tedarikcidurum"),
             {arama(QStringLiteral("TedarikciDurum")), sepet(QStringLiteral("TedarikciDurum"))}, {}},
            {QStringLiteral("kl_bakiye"), {kolon_adlari::stokBakiyeListesiBakiye},
             uclu(arama(QStringLiteral("Bakiye"))) + uclu(sepet(QStringLiteral("Bakiye")))},
            {QStringLiteral("kl_liste_fiyati"), {arama(QStringLiteral("ListeFiat")), sepet(QStringLiteral("ListeFiat"))}, {}},
            {QStringLiteral("kl_kampanya_fiyati"), {arama(QStringLiteral("KampanyaFiat"))}, {}},
            {QStringLiteral("kl_kampanya"), {arama(QStringLiteral("Kampanya"))}, {}},
            {QStringLiteral("kl_net_maliyet"), {arama(QStringLiteral("NetMaliyet")), sepet(QStringLiteral("NetFiyat"))}, {}},
            {QStringLiteral("kl_kdv_dahil_net_maliyet"),
             {arama(QStringLiteral("KdvNetMaliyet")), sepet(QStringLiteral("KdvNetFiyat")), sepet(QStringLiteral("KdvNetToplam"))}, {}},
            {QStringLiteral("kl_sizin_fiyatiniz"), {kolon_adlari::aramaSizinFiat}, {}},
            {QStringLiteral("kl_isk_fiat"), {arama(QStringLiteral("IskFiat"))}, {}},
            {QStringLiteral("kl_muadil"), {arama(QStringLiteral("Muadil"))}, {}},
            {QStringLiteral("kl_tamamlayici"), {arama(QStringLiteral("Tamamlayici"))}, {}},
            {QStringLiteral("kl_ureticikodu"), {arama(QStringLiteral("UreticiKodu")), sepet(QStringLiteral("UreticiKodu"))}, {}},
            {QStringLiteral("kl_rafkodu"), {arama(QStringLiteral("RafKodu")), sepet(QStringLiteral("RafKodu"))}, {}},
            {QStringLiteral("kl_stoknot"), {arama(QStringLiteral("StokNot"))}, {}},
            {QStringLiteral("kl_dovizfiat"), {arama(QStringLiteral("DovFiat"))}, {}},
            {QStringLiteral("kl_doviztipi"), {arama(QStringLiteral("DovizTipi"))}, {}},
        };
        // Discounts 1-3: the basket's general-discount label and field 1-3; 4-7: its
        // line-discount label and field 1-4.
        for (int i = 1; i <= 7; ++i) {
            // For example, i = 5 is a line discount with field 2: the controls are
            // grdAramaViewOran5, Grdv_Spt_Oran5, lblSatirIsk2 and edtSatirIsk2.
            const QString n = QString::number(i);
            const bool genel = i <= 3;
            const QString alan = QString::number(genel ? i : i - 3);
            const QString tur = genel ? QStringLiteral("Genel") : QStringLiteral("Satir");
            t.append({QStringLiteral("kl_isk") + n,
                      {arama(QStringLiteral("Oran") + n), sepet(QStringLiteral("Oran") + n),
                       QStringLiteral("lbl%1Isk%2").arg(tur, alan), QStringLiteral("edt%1Isk%2").arg(tur, alan)},
                      {}});
        }
        return t;
    }();
    return tablo;
}

} // namespace

const QStringList &kolonAnahtarlari()
{
    // The statement's spelling; the database folds the names to lower case.
    static const QStringList anahtarlar = {
        QStringLiteral("kl_resim"), QStringLiteral("kl_stok_kodu"), QStringLiteral("kl_stok_adi"),
        QStringLiteral("kl_marka"), QStringLiteral("kl_arac"), QStringLiteral("kl_TedarikciDurum"),
        QStringLiteral("kl_birim"), QStringLiteral("kl_min_siparisadet"), QStringLiteral("kl_stok_durumu"),
        QStringLiteral("kl_bakiye"), QStringLiteral("kl_liste_fiyati"), QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_stoknot"), QStringLiteral("kl_isk1"), QStringLiteral("kl_isk2"),
        QStringLiteral("kl_isk3"), QStringLiteral("kl_isk4"), QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"), QStringLiteral("kl_isk7"), QStringLiteral("kl_net_maliyet"),
        QStringLiteral("kl_kdv_dahil_net_maliyet"), QStringLiteral("kl_sizin_fiyatiniz"),
        QStringLiteral("kl_isk_fiat"), QStringLiteral("kl_muadil"), QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("kl_rafkodu"), QStringLiteral("kl_kampanya"),
        QStringLiteral("kl_dovizfiat"), QStringLiteral("kl_doviztipi"), QStringLiteral("KL_KOLIADEDI")};
    return anahtarlar;
}

const QStringList &KolonAyarDeposu::yazilanAnahtarlar()
{
    static const QStringList anahtarlar = [] {
        // The list is read in full but written without kl_TedarikciDurum, so saving never changes
        // that column.
        QStringList a = kolonAnahtarlari();
        a.removeAll(QStringLiteral("kl_TedarikciDurum"));
        return a;
    }();
    return anahtarlar;
}

QString KolonAyarDeposu::okumaSql(const KolonAyarSahibi &sahip)
{
    // The three fixed columns come first, followed by every key in kolonAnahtarlari order. The
    // table and the :kod column depend on whether the owner is a customer.
    return QStringLiteral("SELECT kl_baslik,kl_carpan,kl_iskcarpan,") + kolonAnahtarlari().join(QLatin1Char(','))
           + (sahip.musteri() ? QStringLiteral(" from tb_carisabit where cari_kod=:kod")
                              : QStringLiteral(" from tb_plasiyer where plasiyer_giris_kodu=:kod"));
}

QString KolonAyarDeposu::yazmaSql(const KolonAyarSahibi &sahip)
{
    // Each placeholder has the same name as its column, for example "kl_isk1=:kl_isk1". yaz binds
    // by exactly these names.
    QStringList atamalar;
    for (const QString &a : QStringList{QStringLiteral("kl_baslik"), QStringLiteral("kl_carpan"),
                                        QStringLiteral("kl_iskcarpan")} + yazilanAnahtarlar())
        atamalar << QStringLiteral("%1=:%1").arg(a);
    return (sahip.musteri() ? QStringLiteral("UPDATE tb_carisabit SET ") : QStringLiteral("UPDATE tb_plasiyer SET "))
           + atamalar.join(QLatin1Char(','))
           + (sahip.musteri() ? QStringLiteral(" WHERE cari_kod=:kod") : QStringLiteral(" WHERE plasiyer_giris_kodu=:kod"));
}

std::optional<KolonAyarKaydi> KolonAyarDeposu::oku(const QSqlDatabase &db, const KolonAyarSahibi &sahip)
{
    db::SqlSorgu q(db, okumaSql(sahip));
    q.bagla(QStringLiteral("kod"), sahip.musteri() ? sahip.cariKodu : sahip.girisKodu);
    q.ac();
    // No matching row gives nullopt. kolonKararlari then works from an empty record and sets no
    // heading.
    if (q.bos())
        return std::nullopt;
    KolonAyarKaydi k;
    k.baslik = q.metin(QStringLiteral("kl_baslik"));
    k.carpan = q.metin(QStringLiteral("kl_carpan"));
    k.iskCarpan = q.metin(QStringLiteral("kl_iskcarpan"));
    // Every read key is stored through ayarla, including the one that yazilanAnahtarlar leaves
    // out.
    for (const QString &a : kolonAnahtarlari())
        k.ayarla(a, q.tamsayi(a));
    return k;
}

int KolonAyarDeposu::yaz(const QSqlDatabase &db, const KolonAyarSahibi &sahip, const KolonAyarKaydi &kayit)
{
    db::SqlSorgu q(db, yazmaSql(sahip));
    q.bagla(QStringLiteral("kl_baslik"), kayit.baslik);
    q.bagla(QStringLiteral("kl_carpan"), kayit.carpan);
    q.bagla(QStringLiteral("kl_iskcarpan"), kayit.iskCarpan);
    for (const QString &a : yazilanAnahtarlar())
        q.bagla(a, kayit.deger(a));
    q.bagla(QStringLiteral("kod"), sahip.musteri() ? sahip.cariKodu : sahip.girisKodu);
    q.calistir();
    // The affected row count is returned; 0 means no row matched the owner's code.
    return q.etkilenenSatir();
}

bool KolonKararlari::var(const QString &ad) const
{
    for (const auto &k : gorunurluk)
        if (k.first == ad)
            return true;
    return false;
}

// When a name appears more than once, the last pair wins. A name that never appears counts as
// hidden; var tells the two cases apart.
bool KolonKararlari::gorunur(const QString &ad) const
{
    bool sonuc = false;
    for (const auto &k : gorunurluk)
        if (k.first == ad)
            sonuc = k.second;
    return sonuc;
}

KolonKararlari kolonKararlari(const std::optional<KolonAyarKaydi> &kayit, const KolonDuzeniAyarlari &ayarlar)
{
    KolonKararlari k;
    const KolonAyarKaydi bos;
    // An empty record stands in when nothing was read, so every switch is judged from its default
    // value.
    const KolonAyarKaydi &r = kayit ? *kayit : bos;
    // The "your price" heading is set only from a real record.
    if (kayit)
        k.basliklar.append({kolon_adlari::aramaSizinFiat, r.baslik});
    for (const AnahtarKontrolleri &a : anahtarTablosu()) {
        const bool acik = anahtarAcik(r.deger(a.anahtar));
        for (const QString &kontrol : a.kontroller)
            k.gorunurluk.append({kontrol, acik});
        // First column when on, the second too above one column, the third too from three.
        for (int i = 0; i < a.ucluler.size(); ++i) {
            // Each three entries form one grid's group. With stokDurum = 2, the six StokDurum
            // entries give sira 0, 1, 2, 0, 1, 2, so the first two of each grid are shown and the
            // third is hidden. With the switch off, all six are hidden.
            const int sira = i % 3;
            const bool goster = acik && (sira == 0 || (sira == 1 && ayarlar.stokDurum > 1)
                                         || (sira == 2 && ayarlar.stokDurum >= 3));
            k.gorunurluk.append({a.ucluler.at(i), goster});
        }
    }
    // The discount panels of the basket go when none of their fields is shown.
    auto herhangi = [&](int ilk, int son) {
        for (int i = ilk; i <= son; ++i)
            if (anahtarAcik(r.deger(QStringLiteral("kl_isk%1").arg(i))))
                return true;
        return false;
    };
    for (const QString &p : kolon_adlari::genelIskontoPanelleri)
        k.gorunurluk.append({p, herhangi(1, 3)});
    for (const QString &p : kolon_adlari::satirIskontoPanelleri)
        k.gorunurluk.append({p, herhangi(4, 7)});
    // The points columns and tab follow the company settings, not the user's record.
    k.gorunurluk.append({kolon_adlari::aramaPuan, ayarlar.puanUygulamasi});
    k.gorunurluk.append({kolon_adlari::aramaPuanDeger, ayarlar.puanDeger});
    k.gorunurluk.append({kolon_adlari::tabKazanilanPuanlar, ayarlar.puanUygulamasi});
    return k;
}

void kararlariUygula(const KolonKararlari &kararlar, KolonHedefi &hedef)
{
    // Headings are applied before visibility; the two lists set different properties.
    for (const auto &b : kararlar.basliklar)
        hedef.baslik(b.first, b.second);
    for (const auto &g : kararlar.gorunurluk)
        hedef.gorunur(g.first, g.second);
}

// The settings are read from the database on every call.
void GetGridValues(const QSqlDatabase &db, const KolonAyarSahibi &sahip, const KolonDuzeniAyarlari &ayarlar,
                   KolonHedefi &hedef)
{
    kararlariUygula(kolonKararlari(KolonAyarDeposu::oku(db, sahip), ayarlar), hedef);
}

KolonAyarSahibi kolonAyarSahibi(const TProgramUser &user)
{
    return {user.KullaniciTipi, user.CariKodu, user.KullaniciKodu};
}

KolonDuzeniAyarlari kolonDuzeniAyarlari(const TProperties *properties)
{
    KolonDuzeniAyarlari a;
    if (properties) {
        // The setting is forced into 1–3, so 0 becomes 1 and 5 becomes 3. The default settings
        // apply when no properties are given.
        a.stokDurum = std::clamp(properties->StokDurum, 1, 3);
        a.puanUygulamasi = properties->PuanUygulamasi;
        a.puanDeger = properties->PuanDeger;
    }
    return a;
}

void rolKolonlariniUygula(const RolSonucu &r, KolonHedefi &hedef)
{
    // The same hides are applied to both grids by joining each prefix with the column name.
    for (const QString &grid : {QStringLiteral("grdAramaView"), QStringLiteral("Grdv_Spt_")}) {
        if (!r.resimKolonlari)
            hedef.gorunur(grid + QStringLiteral("Resim"), false);
        if (!r.muadilKolonlari)
            hedef.gorunur(grid + QStringLiteral("Muadil"), false);
        if (!r.bakiyeKolonlari) {
            // Bakiye3 is hidden too, although the StokDurum rule only decides up to Bakiye2.
            for (const char *bakiye : {"Bakiye", "Bakiye1", "Bakiye2", "Bakiye3"})
                hedef.gorunur(grid + QString::fromLatin1(bakiye), false);
        }
    }
    // Unlike the columns above, these two can be shown as well as hidden, since each follows its
    // role flag both ways.
    hedef.gorunur(QStringLiteral("Grdv_Spt_OzelFiyat"), r.ozelFiyatKolonu);
    hedef.gorunur(QStringLiteral("Grdv_Spt_CepIsk"), r.cepIskontoKolonu);
}
