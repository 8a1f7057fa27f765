/*
 * Shows one invoice read-only in a two-sheet dialog. The constructor builds every read-only box
 * through kutuOlustur, keyed by field name in m_kutular, along with the lines grid and the
 * buttons. The first showEvent calls yukle, which reads the header for FaturaNo, CariKodu and
 * fTarih, fills the boxes by kBaslikAlanlari, then reads the lines and extra fields. The header
 * kept in m_baslik drives printing and the e-document link, while the carrier link uses the
 * displayed invoice number. Grid columns are refitted on each viewport resize, and done empties
 * the grid before closing.
 */
#include "finance/TFrmFaturaDetay.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/AlanDeposu.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/SayiBicimi.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "config/WebAdresi.h"
#include "finance/CariHesapIslemi.h"
#include "finance/FaturaIslemi.h"
#include "finance/FaturaRaporu.h"
#include "finance/RaporGosterimi.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace grid;

namespace {

// One view name shared by the grid and each of its columns.
const QString kGorunum = QStringLiteral("grdFaturaDetayView");

// How a header value is shown in its box.
enum class Bicim { Metin, Tarih, TarihSaat, Para, Gun, Adet };

// Null or invalid values become an empty string whatever the format; Para goes through kurusDegeri
// before paraMetni, and Metin falls out of the switch to a plain toString.
QString bicimle(const QVariant &v, Bicim b)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (b) {
    case Bicim::Tarih:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case Bicim::TarihSaat:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case Bicim::Para:
        return paraMetni(kurusDegeri(v));
    case Bicim::Gun: {
        // Static, so each pattern is built once and reused on every later call.
        static const SayiBicimi gun(QStringLiteral(",0.;-,0."));
        return gun.bicimle(v.toDouble());
    }
    case Bicim::Adet: {
        static const SayiBicimi adet(QStringLiteral(",0;-,0"));
        return adet.bicimle(v.toDouble());
    }
    case Bicim::Metin:
        break;
    }
    return v.toString();
}

// Pairs a header column name with its format; each name in the table below must also be a key made
// by kutuOlustur, or kutuyaYaz skips it without notice.
struct BaslikAlani {
    const char *alan;
    Bicim bicim;
};
// The boxes filled from the header, by column.
const BaslikAlani kBaslikAlanlari[] = {
    {"FATIRS_NO", Bicim::Metin},    {"TARIH", Bicim::Tarih},          {"CARI_KODU", Bicim::Metin},
    {"KOD1", Bicim::Metin},         {"KOD2", Bicim::Metin},           {"ACIKLAMA", Bicim::Metin},
    {"KAYITTARIHI", Bicim::TarihSaat}, {"KOSULKODU", Bicim::Metin},   {"BRUTTUTAR", Bicim::Para},
    {"SAT_ISKT", Bicim::Para},      {"GEN_ISK1T", Bicim::Para},       {"GEN_ISK2T", Bicim::Para},
    {"GEN_ISK3T", Bicim::Para},     {"GEN_ISK1O", Bicim::Para},       {"GEN_ISK2O", Bicim::Para},
    {"GEN_ISK3O", Bicim::Para},     {"FAT_ALTM1", Bicim::Para},       {"FAT_ALTM2", Bicim::Para},
    {"ODEMEGUNU", Bicim::Gun},      {"ODEMETARIHI", Bicim::Tarih},    {"KDV", Bicim::Para},
    {"GENELTOPLAM", Bicim::Para},
};

} // namespace

// Static and rebuilt on each call; kolonlariSigdir calls it again to compare the column count and
// to use the widths as proportions, so its order must match the grid's.
QList<GridKolonu> TFrmFaturaDetay::satirKolonlari()
{
    auto sayi = [](const QString &baslik, const QString &alan, int genislik) {
        return paraKolonu(kGorunum, baslik, alan, genislik);
    };
    // Miktar starts as a code column and is then turned into a right-aligned number, which also
    // makes kolonlariSigdir treat it as a number column.
    GridKolonu miktar = kodKolonu(kGorunum, QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 50);
    miktar.editor = EditorTuru::Sayi;
    miktar.bicim = QStringLiteral("0.####");
    miktar.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    QList<GridKolonu> k{
        kodKolonu(kGorunum, QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 94),
        kodKolonu(kGorunum, QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 198),
        kodKolonu(kGorunum, QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), 80),
        miktar,
        sayi(QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 60),
        sayi(QStringLiteral("Net Fiyat"), QStringLiteral("STHAR_NF"), 59),
        sayi(QStringLiteral("1.İsk."), QStringLiteral("ISK1"), 35),
        sayi(QStringLiteral("2.İsk."), QStringLiteral("STHAR_SATISK2"), 35),
        sayi(QStringLiteral("3.İsk."), QStringLiteral("STRA_SATISK3"), 35),
        sayi(QStringLiteral("İsk 4"), QStringLiteral("STRA_SATISK4"), 35),
        sayi(QStringLiteral("İsk 5"), QStringLiteral("STRA_SATISK5"), 35),
        sayi(QStringLiteral("İsk 6"), QStringLiteral("STRA_SATISK6"), 34),
        sayi(QStringLiteral("Net Tutar"), QStringLiteral("NETTUTAR"), 80),
    };
    return k;
}

TFrmFaturaDetay::TFrmFaturaDetay(const AlanBaglami &baglam, QWidget *parent) : QDialog(parent), m_baglam(baglam)
{
    setObjectName(QStringLiteral("TFrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(978, 619);

    m_sayfalar = new QTabWidget(this);
    m_sayfalar->setObjectName(QStringLiteral("pgcFatura"));

    // Sheet 1: fixed data, extra fields, lines, totals strip.
    auto *ustSayfa = new QWidget(m_sayfalar);
    auto *sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"), ustSayfa);
    auto *sabitYerlesim = new QGridLayout(sabit);
    // Each pair takes two grid columns, the label at 2×kolon and the box at 2×kolon+1, so the
    // three pairs use columns 0 to 5.
    auto satirEkle = [](QGridLayout *l, int satir, int kolon, const QString &etiket, QWidget *w) {
        l->addWidget(new QLabel(etiket), satir, kolon * 2);
        l->addWidget(w, satir, kolon * 2 + 1);
    };
    satirEkle(sabitYerlesim, 0, 0, QStringLiteral("Numara"), kutuOlustur(QStringLiteral("FATIRS_NO")));
    satirEkle(sabitYerlesim, 1, 0, QStringLiteral("Tarih"), kutuOlustur(QStringLiteral("TARIH")));
    satirEkle(sabitYerlesim, 2, 0, QStringLiteral("Cari Kod"), kutuOlustur(QStringLiteral("CARI_KODU")));
    satirEkle(sabitYerlesim, 3, 0, QStringLiteral("Cari İsim"), kutuOlustur(QStringLiteral("CARI_ISIM"), QStringLiteral("edtCariIsim")));
    m_kdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"), sabit);
    m_kdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
    m_kdvDahil->setEnabled(false);
    // Row 4, column 1 places the check box under the first pair's boxes, with no label.
    sabitYerlesim->addWidget(m_kdvDahil, 4, 1);
    satirEkle(sabitYerlesim, 0, 1, QStringLiteral("Özel Kod1"), kutuOlustur(QStringLiteral("KOD1")));
    satirEkle(sabitYerlesim, 1, 1, QStringLiteral("Özel Kod2"), kutuOlustur(QStringLiteral("KOD2")));
    satirEkle(sabitYerlesim, 2, 1, QStringLiteral("Açıklama"), kutuOlustur(QStringLiteral("ACIKLAMA")));
    satirEkle(sabitYerlesim, 3, 1, QStringLiteral("Exp.Ref.No"), kutuOlustur(QStringLiteral("EXPREFNO")));
    satirEkle(sabitYerlesim, 0, 2, QStringLiteral("K Tarihi"), kutuOlustur(QStringLiteral("KAYITTARIHI")));
    satirEkle(sabitYerlesim, 1, 2, QStringLiteral("Koşul Kodu"), kutuOlustur(QStringLiteral("KOSULKODU")));
    m_tipi = new QComboBox(sabit);
    m_tipi->setObjectName(QStringLiteral("cmbTipi"));
    m_tipi->addItems({QStringLiteral("Kapalı"), QStringLiteral("Açık"), QStringLiteral("Muhtelif"), QStringLiteral("İade"),
                      QStringLiteral("Zayi İade")});
    // No type is selected until yukle maps TIPI 1 to 5 onto these five entries.
    m_tipi->setCurrentIndex(-1);
    m_tipi->setEnabled(false);
    // Column 5 is the box column of the third pair; that pair has no row 2, so the type sits under
    // Koşul Kodu without a label.
    sabitYerlesim->addWidget(m_tipi, 2, 5);

    auto *ek = new QGroupBox(ustSayfa);
    auto *ekYerlesim = new QFormLayout(ek);
    ekYerlesim->addRow(QStringLiteral("Koli Adedi"), kutuOlustur(QStringLiteral("ACIK1")));
    ekYerlesim->addRow(QStringLiteral("Kargo"), kutuOlustur(QStringLiteral("ACIK2")));
    ekYerlesim->addRow(QStringLiteral("Bakiye Takip"), kutuOlustur(QStringLiteral("ACIK3")));
    ekYerlesim->addRow(QStringLiteral("İstenen Sevk"), kutuOlustur(QStringLiteral("ACIK4")));

    m_grid = new VeriGrid(kGorunum, ustSayfa);
    m_grid->kolonlarEkle(satirKolonlari());
    // The filter lets eventFilter refit the columns whenever the viewport changes size.
    m_grid->gorunum()->viewport()->installEventFilter(this);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppFaturaDetay"));
    QAction *kopyalaEylemi = m_menu->addAction(QStringLiteral("Kopyala"));
    kopyalaEylemi->setObjectName(QStringLiteral("mnKopyala"));
    connect(kopyalaEylemi, &QAction::triggered, this, &TFrmFaturaDetay::kopyala);
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnFaturaExcel"));
    // Exports the grid with this dialog as the parent.
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);

    auto *serit = new QHBoxLayout;
    serit->addStretch(1);
    serit->addWidget(new QLabel(QStringLiteral("Top.Mik.")));
    // The SERIT_ keys keep these boxes apart from BRUTTUTAR and GENELTOPLAM on the second sheet;
    // yukle fills both sets from the same header columns.
    serit->addWidget(kutuOlustur(QStringLiteral("SERIT_FATKALEM_ADEDI")));
    serit->addWidget(new QLabel(QStringLiteral("Toplam Tutar")));
    serit->addWidget(kutuOlustur(QStringLiteral("SERIT_BRUTTUTAR")));
    serit->addWidget(new QLabel(QStringLiteral("Genel Toplam")));
    serit->addWidget(kutuOlustur(QStringLiteral("SERIT_GENELTOPLAM")));

    auto *ustBolum = new QHBoxLayout;
    ustBolum->addWidget(sabit, 3);
    ustBolum->addWidget(ek, 1);
    auto *ustYerlesim = new QVBoxLayout(ustSayfa);
    ustYerlesim->addLayout(ustBolum);
    ustYerlesim->addWidget(m_grid, 1);
    ustYerlesim->addLayout(serit);
    m_sayfalar->addTab(ustSayfa, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));

    // Sheet 2: discounts, costs, due date; VAT and grand total.
    auto *toplamSayfa = new QWidget(m_sayfalar);
    auto *iskonto = new QGroupBox(QStringLiteral("İskonto ve Maliyet Toplamları"), toplamSayfa);
    auto *iskYerlesim = new QGridLayout(iskonto);
    iskYerlesim->addWidget(new QLabel(QStringLiteral("İsk %")), 0, 2);
    const QList<std::pair<QString, QString>> iskSatirlari{
        {QStringLiteral("Brüt Toplam"), QStringLiteral("BRUTTUTAR")}, {QStringLiteral("İsk. %"), QStringLiteral("SAT_ISKT")},
        {QStringLiteral("Genel İsk 1"), QStringLiteral("GEN_ISK1T")}, {QStringLiteral("Genel İsk 2"), QStringLiteral("GEN_ISK2T")},
        {QStringLiteral("Genel İsk 3"), QStringLiteral("GEN_ISK3T")}, {QStringLiteral("Alt Maliyet 1"), QStringLiteral("FAT_ALTM1")},
        {QStringLiteral("Alt Maliyet 2"), QStringLiteral("FAT_ALTM2")}};
    // Rows start at 1 because row 0 holds the İsk % heading.
    for (int i = 0; i < iskSatirlari.size(); ++i) {
        iskYerlesim->addWidget(new QLabel(iskSatirlari.at(i).first), i + 1, 0);
        iskYerlesim->addWidget(kutuOlustur(iskSatirlari.at(i).second), i + 1, 1);
    }
    // Percent boxes go to rows 3 to 5 in column 2, beside Genel İsk 1 to 3, which are items 2 to 4
    // shifted down by one.
    for (int i = 1; i <= 3; ++i)
        iskYerlesim->addWidget(kutuOlustur(QStringLiteral("GEN_ISK%1O").arg(i)), i + 2, 2);
    auto *vade = new QFormLayout;
    vade->addRow(QStringLiteral("Vade Gün"), kutuOlustur(QStringLiteral("ODEMEGUNU")));
    vade->addRow(QStringLiteral("Vade Tarih"), kutuOlustur(QStringLiteral("ODEMETARIHI")));
    auto *kdv = new QGroupBox(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"), toplamSayfa);
    auto *kdvYerlesim = new QFormLayout(kdv);
    kdvYerlesim->addRow(QStringLiteral("Ara Toplam"), kutuOlustur(QStringLiteral("ARATOPLAM")));
    kdvYerlesim->addRow(QStringLiteral("Toplam KDV"), kutuOlustur(QStringLiteral("KDV")));
    kdvYerlesim->addRow(QStringLiteral("Genel Toplam"), kutuOlustur(QStringLiteral("GENELTOPLAM")));
    auto *sol = new QVBoxLayout;
    sol->addWidget(iskonto);
    sol->addLayout(vade);
    sol->addStretch(1);
    auto *sag = new QVBoxLayout;
    sag->addWidget(kdv);
    sag->addStretch(1);
    auto *toplamYerlesim = new QHBoxLayout(toplamSayfa);
    toplamYerlesim->addLayout(sol, 1);
    toplamYerlesim->addLayout(sag, 1);
    m_sayfalar->addTab(toplamSayfa, QStringLiteral("Toplam Bilgileri"));

    // Buttons.
    m_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_tamam->setObjectName(QStringLiteral("btnTamam"));
    m_kargo = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    m_kargo->setObjectName(QStringLiteral("btnKargoNerede"));
    m_basim = new QPushButton(QStringLiteral("Basım Yap"), this);
    m_basim->setObjectName(QStringLiteral("btnBasim"));
    m_eBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    m_eBelge->setObjectName(QStringLiteral("btnEBelge"));
    connect(m_tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_kargo, &QPushButton::clicked, this, &TFrmFaturaDetay::kargomNerede);
    connect(m_basim, &QPushButton::clicked, this, &TFrmFaturaDetay::basimYap);
    connect(m_eBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::eBelgeGetir);
    // Hidden until yukle finds EBELGEMI above 0.
    m_eBelge->setVisible(false);
    // The carrier's page is offered where the company has one.
    m_kargo->setVisible(m_baglam.ayarlar
                        && webAdresiGecerli(QUrl(m_baglam.ayarlar->KargoTakipAdres.trimmed(), QUrl::StrictMode)));
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_tamam);
    dugmeler->addWidget(m_kargo);
    dugmeler->addWidget(m_basim);
    dugmeler->addWidget(m_eBelge);

    // The tabs take all spare height, with the buttons row below them.
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(m_sayfalar, 1);
    yerlesim->addLayout(dugmeler);
}

TFrmFaturaDetay::~TFrmFaturaDetay() = default;

// Without a given name the object name is "edt" plus the field, for example edtFATIRS_NO; the box
// is read-only and registered under its field for kutuyaYaz.
QLineEdit *TFrmFaturaDetay::kutuOlustur(const QString &alan, const QString &ad)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(ad.isEmpty() ? QStringLiteral("edt") + alan : ad);
    e->setReadOnly(true);
    m_kutular.insert(alan, e);
    return e;
}

void TFrmFaturaDetay::kutuyaYaz(const QString &alan, const QString &metin)
{
    // A field with no box is ignored; the cursor goes to 0 so long text shows from its start.
    if (QLineEdit *e = m_kutular.value(alan)) {
        e->setText(metin);
        e->setCursorPosition(0);
    }
}

// CARI_ISIM is not in kBaslikAlanlari, so the name comes only from the caller.
void TFrmFaturaDetay::cariIsimAyarla(const QString &isim) { kutuyaYaz(QStringLiteral("CARI_ISIM"), isim); }

bool TFrmFaturaDetay::yukle()
{
    // Set first, so showEvent does not call yukle again, even after a failed load.
    m_yuklendi = true;
    try {
        // The busy indicator lives for the try block, so it ends on a return or an exception.
        MesgulGostergesi mesgul;
        const FaturaDeposu depo(m_baglam.db);
        // FaturaNo, CariKodu and fTarih must be set before the dialog is shown; no header returns
        // false and leaves the boxes blank.
        m_baslik = depo.baslik(FaturaNo, CariKodu, fTarih.date());
        if (!m_baslik)
            return false;
        const QSqlRecord &b = *m_baslik;
        for (const BaslikAlani &a : kBaslikAlanlari) {
            const QString alan = QString::fromLatin1(a.alan);
            const QVariant v = b.value(alan);
            kutuyaYaz(alan, bicimle(v, a.bicim));
            // Para and Gun boxes are right-aligned; Tarih, TarihSaat and Metin keep their
            // alignment.
            const bool sayisal = a.bicim == Bicim::Para || a.bicim == Bicim::Gun;
            if (QLineEdit *e = kutu(alan); e && sayisal)
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_kdvDahil->setChecked(b.value(QStringLiteral("KDV_DAHILMI")).toBool());
        const int tip = b.value(QStringLiteral("TIPI")).toInt();
        // Example: TIPI 4 selects index 3, İade; 0 or 6 leaves the type blank.
        m_tipi->setCurrentIndex(tip >= 1 && tip <= 5 ? tip - 1 : -1);
        // The totals strip and "Ara Toplam".
        kutuyaYaz(QStringLiteral("SERIT_FATKALEM_ADEDI"), bicimle(b.value(QStringLiteral("FATKALEM_ADEDI")), Bicim::Adet));
        kutuyaYaz(QStringLiteral("SERIT_BRUTTUTAR"), bicimle(b.value(QStringLiteral("BRUTTUTAR")), Bicim::Para));
        kutuyaYaz(QStringLiteral("SERIT_GENELTOPLAM"), bicimle(b.value(QStringLiteral("GENELTOPLAM")), Bicim::Para));
        // ARATOPLAM has no column of its own in the header; araToplam derives it from GENELTOPLAM
        // and KDV.
        kutuyaYaz(QStringLiteral("ARATOPLAM"),
                  paraMetni(araToplam(b.value(QStringLiteral("GENELTOPLAM")), b.value(QStringLiteral("KDV")))));
        // ARATOPLAM was created in the constructor; it is aligned here because it is not in
        // kBaslikAlanlari.
        kutu(QStringLiteral("ARATOPLAM"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        FaturaSatirIstegi istek;
        istek.cariKodu = CariKodu;
        istek.faturaNo = FaturaNo;
        // ftirsip and subeKodu come from the header and feed both the line query and ekAlanlar;
        // eBelgeGetir checks FTIRSIP again later.
        istek.ftirsip = b.value(QStringLiteral("FTIRSIP")).toString().trimmed();
        istek.subeKodu = b.value(QStringLiteral("SUBE_KODU")).toInt();
        m_eBelge->setVisible(b.value(QStringLiteral("EBELGEMI")).toInt() > 0);
        // The lines go straight into the grid's row store.
        depo.satirlariOku(*m_grid->satirlar(), istek);

        // The four ACIK boxes on the first sheet are filled from these extra fields.
        const FaturaEkAlanlari ek = depo.ekAlanlar(istek.subeKodu, istek.ftirsip, FaturaNo, CariKodu);
        kutuyaYaz(QStringLiteral("ACIK1"), ek.acik1);
        kutuyaYaz(QStringLiteral("ACIK2"), ek.acik2);
        kutuyaYaz(QStringLiteral("ACIK3"), ek.acik3);
        kutuyaYaz(QStringLiteral("ACIK4"), ek.acik4);
    } catch (const db::DbError &e) {
        // Boxes written before the error keep their text.
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    m_grid->gorunum()->setFocus();
    // The first row is made current only when some lines were read.
    if (m_grid->satirlar()->satirSayisi() > 0)
        m_grid->gorunum()->setCurrentIndex(m_grid->gorunum()->model()->index(0, 0));
    return true;
}

bool TFrmFaturaDetay::basimYap()
{
    // Nothing is printed before a header has been loaded.
    if (!m_baslik)
        return false;
    // Kept in m_yaziIle and passed to the report variables together with the header.
    m_yaziIle = yaziIle(m_baslik->value(QStringLiteral("GENELTOPLAM")));
    // Goes through finansRaporuGoster, so a receiver set there takes the report instead of the
    // preview.
    finansRaporuGoster(FaturaReport(), faturaSatirlari(*m_grid->satirlar()), faturaDegiskenleri(*m_baslik, m_yaziIle),
                       this);
    return true;
}

void TFrmFaturaDetay::eBelgeGetir()
{
    // Acts only when FTIRSIP, trimmed, is "1"; otherwise the button does nothing.
    if (!m_baslik || m_baslik->value(QStringLiteral("FTIRSIP")).toString().trimmed() != QLatin1String("1"))
        return;
    std::optional<EBelgeBilgisi> bilgi;
    try {
        // Looked up by the number shown in the FATIRS_NO box, not by FaturaNo.
        bilgi = FaturaDeposu(m_baglam.db).eBelgeBilgisi(kutu(QStringLiteral("FATIRS_NO"))->text());
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return;
    }
    if (!bilgi) {
        MesajGoster(QStringLiteral("Bu belgenin e-belge bilgisi bulunamadı."), mtDikkat);
        return;
    }
    const TProperties *p = m_baglam.ayarlar;
    // Without settings, the address and the customer id are passed as empty strings.
    const QUrl adres = eBelgeAdresi(p ? p->EBelgeAdres : QString(), p ? p->MusteriID : QString(), bilgi->uuid, bilgi->tip);
    if (!webAdresiAc(adres))
        MesajGoster(QStringLiteral("Web adresi açılamadı."), mtDikkat);
}

void TFrmFaturaDetay::kargomNerede()
{
    const TProperties *p = m_baglam.ayarlar;
    // The tracking number comes from the displayed invoice number through kargoTakipNo; missing
    // settings give empty strings.
    const QUrl adres = kargoTakipAdresi(p ? p->KargoTakipAdres : QString(),
                                        kargoTakipNo(kutu(QStringLiteral("FATIRS_NO"))->text()),
                                        p ? p->KargoMusteriNo : QString());
    if (!webAdresiAc(adres))
        MesajGoster(QStringLiteral("Web adresi açılamadı."), mtDikkat);
}

void TFrmFaturaDetay::kopyala() { m_grid->hucreyiKopyala(); }

// Example: take a text column of weight 200, a number column of 40, a viewport of 240 and enAz of
// 60. The shares are 200 and 40, and the number column rises to 60, so asim is 20. The text column
// gives up 20×200/200 and becomes 180, and the last column takes the remaining 60.
void TFrmFaturaDetay::kolonlariSigdir()
{
    QTableView *v = m_grid->gorunum();
    QHeaderView *baslik = v->horizontalHeader();
    const QList<GridKolonu> kolonlar = satirKolonlari();
    const int genislik = v->viewport()->width();
    // Nothing is done before the viewport has any width, or while the header and satirKolonlari
    // disagree in count.
    if (genislik <= 0 || baslik->count() != kolonlar.size())
        return;
    // Shares of the width in the proportions of the column widths; a number column keeps at
    // least the room of "100,00" and the text columns give up what that takes.
    const int enAz = v->fontMetrics().horizontalAdvance(QStringLiteral("100,00")) + 10;
    QList<int> w;
    int toplam = 0, metinToplami = 0, asim = 0;
    for (const GridKolonu &k : kolonlar)
        toplam += k.genislik;
    for (const GridKolonu &k : kolonlar) {
        // The shares are integers; the rounding left over goes to the last column through kalan.
        const int pay = k.genislik * genislik / toplam;
        const bool sayi = k.hizalama.testFlag(Qt::AlignRight);
        w << (sayi ? qMax(enAz, pay) : pay);
        asim += w.last() - pay;
        if (!sayi)
            metinToplami += pay;
    }
    int kalan = genislik;
    for (int i = 0; i < kolonlar.size(); ++i) {
        if (!kolonlar.at(i).hizalama.testFlag(Qt::AlignRight) && metinToplami > 0)
            w[i] = qMax(40, w.at(i) - asim * w.at(i) / metinToplami);
        if (i + 1 == kolonlar.size())
            w[i] = qMax(20, kalan);
        baslik->resizeSection(i, w.at(i));
        kalan -= w.at(i);
    }
}

bool TFrmFaturaDetay::eventFilter(QObject *nesne, QEvent *olay)
{
    // Only viewport resizes refit the columns; the event is still passed on and never consumed.
    if (nesne == m_grid->gorunum()->viewport() && olay->type() == QEvent::Resize)
        kolonlariSigdir();
    return QDialog::eventFilter(nesne, olay);
}

void TFrmFaturaDetay::showEvent(QShowEvent *event)
{
    // Copies the main window's background colour onto the dialog when that window is a different
    // widget.
    if (QWidget *ana = anaPencere(); ana && ana != this) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ana->palette().color(QPalette::Window));
        setPalette(p);
        setAutoFillBackground(true);
    }
    QDialog::showEvent(event);
    // Loading runs after the dialog is shown, and only on the first show.
    if (!m_yuklendi)
        yukle();
}

void TFrmFaturaDetay::done(int sonuc)
{
    // Every close, by Tamam or any other way, empties the lines first.
    m_grid->satirlar()->temizle();
    QDialog::done(sonuc);
}
