/*
 * Builds the basket grid: a VeriGrid named Grdv_Spt, whose columns are all defined in the
 * constructor, each bound to an ap_Sepet field and named with the prefix Grdv_Spt_. Columns get
 * editors, formats, icons and per-row hints, and each hint reads the trimmed cell text of the
 * loaded row model through hucre. The model is told which fields carry the campaign flag and the
 * colour, and a painter colours the balance columns. ayarBasliklari later replaces captions from
 * the company settings, addressing columns by the same prefixed names that kolonAdi hands out.
 */
#include "orders/SepetGridi.h"

#include "common/grid/KolonGenisligi.h"
#include "common/grid/StokGostergeleri.h"
#include "config/TProperties.h"

#include <QHash>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

// Every column name carries this prefix through ad, so outside code addresses a column as, for
// example, Grdv_Spt_Miktar.
const QString kOnek = QStringLiteral("Grdv_Spt_");
// The main stock-state column and three more. Index 0 is visible and 1 to 3 are hidden, and
// ayarBasliklari gives those three their captions.
const QStringList kDurumKolonlari = {QStringLiteral("StokDurum"), QStringLiteral("StokDurum1"),
                                     QStringLiteral("StokDurum2"), QStringLiteral("StokDurum3")};
// Built the same way as the state columns: index 0 is the main balance, and 1 to 3 are hidden and
// captioned from the settings.
const QStringList kBakiyeKolonlari = {QStringLiteral("Bakiye"), QStringLiteral("Bakiye1"), QStringLiteral("Bakiye2"),
                                      QStringLiteral("Bakiye3")};

QString ad(const QString &kolon) { return kOnek + kolon; }

// Every column is made unsortable. Number and money editors align right; icon, small-picture and
// check-box columns are centred; the others keep GridKolonu's default alignment.
GridKolonu kolon(const QString &kolonAdi, const QString &baslik, const QString &alan, int genislik,
                 EditorTuru editor = EditorTuru::Metin, const QString &bicim = QString())
{
    GridKolonu k(ad(kolonAdi), baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.siralanabilir = false;
    if (editor == EditorTuru::Sayi || editor == EditorTuru::Para)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    if (editor == EditorTuru::Ikon || editor == EditorTuru::KucukResim || editor == EditorTuru::OnayKutusu)
        k.hizalama = Qt::AlignCenter;
    return k;
}

// Takes the column by value and answers a hidden copy.
GridKolonu gizli(GridKolonu k)
{
    k.gorunur = false;
    return k;
}

// The hint of a stock-state code in the search grid's table; the factory code only in the
// main column.
QString durumKoduIpucu(const QString &kod, bool anaKolon)
{
    // A code missing from this table answers an empty hint.
    static const QHash<QString, QString> ipuclari = {
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("3ARA"), QStringLiteral("Arayınız..")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
    };
    // 3TOP is handled before the table: its hint appears in the main column and is empty in the
    // three others.
    if (kod == QLatin1String("3TOP"))
        return anaKolon ? QStringLiteral("Fabrikada var.") : QString();
    return ipuclari.value(kod);
}

} // namespace

QString SepetGridi::kolonAdi(const QString &kolon)
{
    return ad(kolon);
}

SepetGridi::SepetGridi(QWidget *parent) : grid::VeriGrid(QStringLiteral("Grdv_Spt"), parent)
{
    // The only column marked editable here; it is bound to sp_onay.
    GridKolonu onay = kolon(QStringLiteral("Onay"), QStringLiteral("Onay"), QStringLiteral("sp_onay"), 40,
                            EditorTuru::OnayKutusu);
    onay.duzenlenebilir = true;
    GridKolonu stokKodu = kolon(QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), 110);
    // A count summary on the stock code; the other text parts of the summary stay empty.
    stokKodu.ozet = {grid::OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu resim = kolon(QStringLiteral("Resim"), QString(), QStringLiteral("IMG"), 30, EditorTuru::KucukResim);
    resim.baslikIpucu = QStringLiteral("Resim");
    GridKolonu muadil = kolon(QStringLiteral("Muadil"), QStringLiteral("M"), QStringLiteral("muadil"), 30, EditorTuru::Ikon);
    muadil.baslikIpucu = QStringLiteral("Muadil");
    // Value 1 reuses the 1VAR stock icon and 2 the 5YOK icon; any other value shows no icon.
    muadil.ikonlar = {{QStringLiteral("1"), grid::stokDurumIkonlari().value(QStringLiteral("1VAR"))},
                      {QStringLiteral("2"), grid::stokDurumIkonlari().value(QStringLiteral("5YOK"))}};
    // Captures this so that it reads the current rows. Because hucre trims, a cell of " 1" still
    // matches.
    muadil.ipucu = [this](int satir) {
        const QString m = hucre(satir, QStringLiteral("muadil"));
        return m == QLatin1String("1") ? QStringLiteral("Muadili var, stokta mevcut")
               : m == QLatin1String("2") ? QStringLiteral("Muadili var, stokta mevcut değil")
                                         : QString();
    };
    GridKolonu miktar = kolon(QStringLiteral("Miktar"), QStringLiteral("Miktar"), QStringLiteral("miktar"), 60,
                              EditorTuru::Sayi, QStringLiteral("#,##0.##"));
    // The footer total of quantities is shown with no decimals.
    miktar.ozet = {grid::OzetTuru::Toplam, QString(), QStringLiteral("#,##0."), QString()};
    GridKolonu fabrika = kolon(QStringLiteral("TedarikciDurum"), QStringLiteral("Fabrika Stok"), QStringLiteral("TSTOKDURUM"),
                               75, EditorTuru::Ikon);
    fabrika.ikonlar = {{QStringLiteral("1"), grid::stokDurumIkonlari().value(QStringLiteral("3TOP"))}};
    // A hint appears only when TSTOKDURUM is 1 and m_fabrikaIpucu is set; that callback receives
    // the line's stock code.
    fabrika.ipucu = [this](int satir) {
        if (hucre(satir, QStringLiteral("TSTOKDURUM")) != QLatin1String("1") || !m_fabrikaIpucu)
            return QString();
        return m_fabrikaIpucu(hucre(satir, QStringLiteral("stok_kodu")));
    };

    // Each format has a positive section and a negative section, split by the semicolon.
    const QString oran = QStringLiteral(",0.##;-,0.##");
    const QString para = QStringLiteral(",0.00;-,0.00");
    const QString birimFiyat = QStringLiteral(",0.000;-,0.000");
    QList<GridKolonu> kolonlar = {
        gizli(kolon(QStringLiteral("IncKeyNo"), QString(), QStringLiteral("INCKEYNO"), 40)),
        onay,
        stokKodu,
        kolon(QStringLiteral("StokAdi"), QStringLiteral("Ürün Adı"), QStringLiteral("STOK_ADI"), 220),
        // The quantity beside the name: with the representative's customer panel on the left
        // it would otherwise start beyond the screen's right edge.
        miktar,
        resim,
        kolon(QStringLiteral("Not"), QStringLiteral("Not"), QStringLiteral("sp_not"), 120),
        kolon(QStringLiteral("SepetKayit"), QStringLiteral("Sepete atan"), QStringLiteral("sepet_kayit"), 150),
        kolon(QStringLiteral("UreticiKodu"), QStringLiteral("ORJİNAL KODU"), QStringLiteral("uretici_kodu"), 100),
        kolon(QStringLiteral("KayitZamani"), QStringLiteral("Tarih Saat"), QStringLiteral("kayit_zamani"), 80, EditorTuru::Tarih),
        kolon(QStringLiteral("Marka"), QStringLiteral("Tedarikçi"), QStringLiteral("marka"), 100),
        muadil,
        gizli(kolon(QStringLiteral("MuadilKod"), QString(), QStringLiteral("muadil_kod"), 40)),
    };
    const QStringList durumBasliklari = {QStringLiteral("Stok Durumu"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("4")};
    for (int i = 0; i < kDurumKolonlari.size(); ++i) {
        // Field names follow the index: 0 gives stok_durum, and 2 gives stok_durum2.
        const QString alan = i == 0 ? QStringLiteral("stok_durum") : QStringLiteral("stok_durum%1").arg(i);
        GridKolonu k = kolon(kDurumKolonlari.at(i), durumBasliklari.at(i), alan, i == 0 ? 80 : 50, EditorTuru::Ikon);
        k.ikonlar = grid::stokDurumIkonlari();
        // alan and i are captured by value, so each column keeps its own field and knows whether
        // it is the main one.
        k.ipucu = [this, alan, i](int satir) { return durumKoduIpucu(hucre(satir, alan), i == 0); };
        kolonlar << (i == 0 ? k : gizli(k));
    }
    kolonlar << fabrika;
    for (int i = 0; i < kBakiyeKolonlari.size(); ++i) {
        // STOK_BAKIYE, then STOK_BAKIYE1 to 3. Only the first gets the caption Bakiye, and all
        // four are hidden.
        const QString alan = i == 0 ? QStringLiteral("STOK_BAKIYE") : QStringLiteral("STOK_BAKIYE%1").arg(i);
        kolonlar << gizli(kolon(kBakiyeKolonlari.at(i), i == 0 ? QStringLiteral("Bakiye") : QString(), alan, 50,
                                EditorTuru::Sayi, QStringLiteral(",0.;-,0.")));
    }
    kolonlar << kolon(QStringLiteral("Birim"), QStringLiteral("Birim"), QStringLiteral("olcu_br1"), 45)
             << kolon(QStringLiteral("ListeFiat"), QStringLiteral("Liste Fiyatı"), QStringLiteral("Liste_fiat"), 80,
                      EditorTuru::Para, para);
    // Captions of ORAN1 to ORAN7 in order. The seventh is empty until ayarBasliklari fills it from
    // IskKolon7.
    const QStringList oranBasliklari = {QStringLiteral("İsk1 %"), QStringLiteral("İsk2 %"), QStringLiteral("İsk3 %"),
                                        QStringLiteral("İsk1 %"), QStringLiteral("Kmp %"), QStringLiteral("KMP %"), QString()};
    // i runs from 1 to 7, while the caption list is indexed from 0, hence at(i - 1).
    for (int i = 1; i <= 7; ++i)
        kolonlar << kolon(QStringLiteral("Oran%1").arg(i), oranBasliklari.at(i - 1), QStringLiteral("ORAN%1").arg(i), 45,
                          EditorTuru::Sayi, oran);
    kolonlar << kolon(QStringLiteral("CepIsk"), QStringLiteral("CEP %"), QStringLiteral("cep_isk"), 45, EditorTuru::Sayi, oran)
             << gizli(kolon(QStringLiteral("OzelFiyat"), QStringLiteral("Özel Fiyat"), QStringLiteral("OZELFIYAT"), 70,
                            EditorTuru::Para, para))
             << kolon(QStringLiteral("NetFiyat"), QStringLiteral("Net Fiyat"), QStringLiteral("NETMALIYET"), 80,
                      EditorTuru::Para, birimFiyat)
             << kolon(QStringLiteral("KdvNetFiyat"), QStringLiteral("KDV'li Net Fiyat"), QStringLiteral("KDVNETMALIYET"), 90,
                      EditorTuru::Para, birimFiyat)
             << kolon(QStringLiteral("NetToplam"), QStringLiteral("Net Toplam"), QStringLiteral("NETTOPLAM"), 90,
                      EditorTuru::Para, para)
             << kolon(QStringLiteral("KdvNetToplam"), QStringLiteral("KDV'li Net Toplam"), QStringLiteral("KDVLINETTOPLAM"), 100,
                      EditorTuru::Para, para)
             << kolon(QStringLiteral("RafKodu"), QStringLiteral("Raf Kodu"), QStringLiteral("raf_kodu"), 70)
             << gizli(kolon(QStringLiteral("Kampanya"), QString(), QStringLiteral("KAMPANYA"), 40))
             << gizli(kolon(QStringLiteral("Renk1"), QString(), QStringLiteral("RENK1"), 40));
    // The list order is the display order. Starting widths are applied only after the columns
    // exist.
    kolonlarEkle(kolonlar);
    grid::baslangicGenislikleri(*this);
    siralamaAcik(false);

    grid::GridModeli *model = this->model();
    // The grid model takes its campaign flag and its colour from these fields, which are kept as
    // hidden columns.
    model->kampanyaAlaniAyarla(QStringLiteral("KAMPANYA"));
    model->renkAlaniAyarla(QStringLiteral("RENK1"));
    QStringList digerBakiyeler;
    // Collects the names of balance columns 1 to 3; the main balance is passed to the painter
    // separately.
    for (int i = 1; i < kBakiyeKolonlari.size(); ++i)
        digerBakiyeler << ad(kBakiyeKolonlari.at(i));
    model->hucreBoyayiciAyarla(grid::bakiyeBoyayici(model, ad(kBakiyeKolonlari.at(0)), digerBakiyeler,
                                                    QStringLiteral("TSTOKDURUM")));

    // The same timeout that SepetDeposu::ozet uses. Rows are not sorted by the database.
    satirlar()->setZamanAsimi(90000);
    satirlar()->setVeritabanindaSirala(false);
}

// Looks the field up by name and trims it, so padded codes compare equal to their bare form.
QString SepetGridi::hucre(int satir, const QString &alan) const
{
    const grid::SatirModeli *s = satirlar();
    return s->metin(satir, s->alanIndeksi(alan)).trimmed();
}

// An empty setting keeps the built-in caption. StokDurumCaption1 names both StokDurum1 and
// Bakiye1, and so on for 2 and 3.
void SepetGridi::ayarBasliklari(const TProperties &p)
{
    const QStringList iskontolar = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                    p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < iskontolar.size(); ++i) {
        if (!iskontolar.at(i).isEmpty())
            kolonBaslik(ad(QStringLiteral("Oran%1").arg(i + 1)), iskontolar.at(i));
    }
    if (!p.CepIsk.isEmpty())
        kolonBaslik(ad(QStringLiteral("CepIsk")), p.CepIsk);
    const QStringList depolar = {p.StokDurumCaption1, p.StokDurumCaption2, p.StokDurumCaption3};
    for (int i = 0; i < depolar.size(); ++i) {
        if (depolar.at(i).isEmpty())
            continue;
        kolonBaslik(ad(kDurumKolonlari.at(i + 1)), depolar.at(i));
        kolonBaslik(ad(kBakiyeKolonlari.at(i + 1)), depolar.at(i));
    }
}
