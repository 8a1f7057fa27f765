/*
 * Builds the dialog that lists one equivalence group and hands chosen products with quantities to
 * the add operation. The constructor lays out a fixed set of columns and applies the visibility
 * and caption flags from MuadilGorunumu. The first show runs yukle, which fills the grid from
 * MuadilDeposu and puts a quantity spin box and a "+" button into each row's Miktar and SepeteEkle
 * cells. After yukle, m_satirlar, m_miktarlar and m_dugmeler share indices, so index i in each
 * describes the same grid row. Every add passes miktarUygun first and then the Ekleyici set by
 * ekleyiciKur; without an Ekleyici nothing is added, and a successful add accepts the dialog.
 */
#include "catalog/TfrmMuadilSiparis.h"

#include "catalog/AramaIkonlari.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/UrunKurallari.h"
#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/GridDelegeleri.h"
#include "common/grid/StokGostergeleri.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

// Every column name starts with this prefix, so lookups such as kolonIndeksi and kolonGorunur must
// use the prefix plus the short name, for example "grdMuadil" + "Miktar".
const QString kGorunum = QStringLiteral("grdMuadil");

// Builds one unsortable column named prefix + `ad`. Number and money columns are aligned right,
// icon and thumbnail columns are centred, and text columns keep the alignment GridKolonu starts
// with.
GridKolonu kolon(const QString &ad, const QString &baslik, const QString &alan, int genislik,
                 EditorTuru editor = EditorTuru::Metin, const QString &bicim = QString())
{
    GridKolonu k(kGorunum + ad, baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.siralanabilir = false;
    if (editor == EditorTuru::Sayi || editor == EditorTuru::Para)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    if (editor == EditorTuru::Ikon || editor == EditorTuru::KucukResim)
        k.hizalama = Qt::AlignCenter;
    return k;
}

// Builds the column through kolon with the Ikon editor, so it is centred, and attaches the icon
// map keyed by text.
GridKolonu ikonKolonu(const QString &ad, const QString &baslik, const QString &alan, int genislik,
                      const QMap<QString, QIcon> &ikonlar)
{
    GridKolonu k = kolon(ad, baslik, alan, genislik, EditorTuru::Ikon);
    k.ikonlar = ikonlar;
    return k;
}

} // namespace

// Only copies the context, the group id and the view flags and builds the widgets; the database is
// not read until the first show.
TfrmMuadilSiparis::TfrmMuadilSiparis(const AlanBaglami &baglam, const QString &muadilId,
                                     const MuadilGorunumu &gorunum, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglam(baglam), m_muadilId(muadilId), m_gorunum(gorunum)
{
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(baslikMetni);
    resize(1236, 394);

    // Sorting stays off so that grid row i stays row i of m_satirlar; the double-click handler,
    // the "+" buttons and menuIsi all index that list with the grid row.
    m_grid = new grid::VeriGrid(kGorunum, this);
    m_grid->siralamaAcik(false);
    m_grid->altBilgiGoster(false);
    GridKolonu resim = kolon(QStringLiteral("Resim"), QStringLiteral("Resim"), QStringLiteral("IMG"), 40,
                             EditorTuru::KucukResim);
    const QString tam = QStringLiteral(",0;-,0");
    const QString fiyat = QStringLiteral(",0.00;-,0.00");
    // The last two columns have no data field; yukle fills their cells with widgets through
    // setIndexWidget.
    m_grid->kolonlarEkle({
        resim,
        kolon(QStringLiteral("StokKodu"), QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 110),
        kolon(QStringLiteral("StokAdi"), QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 210),
        kolon(QStringLiteral("Marka"), QStringLiteral("Marka"), QStringLiteral("MARKA"), 85),
        kolon(QStringLiteral("UreticiKodu"), QStringLiteral("ORJİNAL KODU"), QStringLiteral("URETICI_KODU"), 90),
        kolon(QStringLiteral("MinSip"), QStringLiteral("Min Sip"), QStringLiteral("br1_payda"), 50, EditorTuru::Sayi, tam),
        kolon(QStringLiteral("KoliAdet"), QStringLiteral("Koli Adet"), QStringLiteral("br2_payda"), 55, EditorTuru::Sayi, tam),
        ikonKolonu(QStringLiteral("StokIcon"), QStringLiteral("Alım /Sepet"), QStringLiteral("STOKICON"), 60,
                   arama_ikonlari::alimSepet()),
        ikonKolonu(QStringLiteral("StokDurum"), QStringLiteral("Stok Durum"), QStringLiteral("STOK_DURUM"), 60,
                   grid::stokDurumIkonlari()),
        ikonKolonu(QStringLiteral("StokDurum1"), QStringLiteral("Durum 1"), QStringLiteral("STOK_DURUM1"), 55,
                   grid::stokDurumIkonlari()),
        ikonKolonu(QStringLiteral("StokDurum2"), QStringLiteral("Durum 2"), QStringLiteral("STOK_DURUM2"), 55,
                   grid::stokDurumIkonlari()),
        kolon(QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), QStringLiteral("STOK_BAKIYE"), 60, EditorTuru::Sayi, tam),
        kolon(QStringLiteral("Bakiye1"), QStringLiteral("Bakiye 1"), QStringLiteral("STOK_BAKIYE1"), 60, EditorTuru::Sayi, tam),
        kolon(QStringLiteral("Bakiye2"), QStringLiteral("Bakiye 2"), QStringLiteral("STOK_BAKIYE2"), 60, EditorTuru::Sayi, tam),
        kolon(QStringLiteral("NetMaliyet"), QStringLiteral("Net Maliyet"), QStringLiteral("NETMALIYET"), 80,
              EditorTuru::Para, fiyat),
        kolon(QStringLiteral("KdvNetMaliyet"), QStringLiteral("KDV'li Net Maliyet"), QStringLiteral("KDVNETMALIYET"), 95,
              EditorTuru::Para, fiyat),
        kolon(QStringLiteral("Miktar"), QStringLiteral("Miktar"), QString(), 80),
        kolon(QStringLiteral("SepeteEkle"), QStringLiteral("Sepete Ekle"), QString(), 75),
    });
    m_grid->model()->hucreBoyayiciAyarla(grid::bakiyeBoyayici(
        m_grid->model(), kGorunum + QStringLiteral("Bakiye"),
        {kGorunum + QStringLiteral("Bakiye1"), kGorunum + QStringLiteral("Bakiye2")}, QString()));
    // Colours from the settings are applied only when the context carries settings.
    if (m_baglam.ayarlar)
        m_grid->renkleriAyarla(AramaSonucGridi::renkler(*m_baglam.ayarlar));

    // The flags of the search grid.
    m_grid->kolonGorunur(kGorunum + QStringLiteral("StokDurum"), m_gorunum.stokDurumVisible);
    m_grid->kolonGorunur(kGorunum + QStringLiteral("StokDurum1"), m_gorunum.stokDurum1Visible);
    m_grid->kolonGorunur(kGorunum + QStringLiteral("StokDurum2"), m_gorunum.stokDurum2Visible);
    // Every balance column takes its visibility from the flags. Its caption is replaced only when
    // the given caption is not empty, so an empty caption keeps the one kolon set ("Bakiye",
    // "Bakiye 1", "Bakiye 2").
    const QList<std::tuple<QString, bool, QString>> bakiyeler = {
        {QStringLiteral("Bakiye"), m_gorunum.stokBakiyeVisible, m_gorunum.stokBakiyeCaption},
        {QStringLiteral("Bakiye1"), m_gorunum.stokBakiye1Visible, m_gorunum.stokBakiye1Caption},
        {QStringLiteral("Bakiye2"), m_gorunum.stokBakiye2Visible, m_gorunum.stokBakiye2Caption},
    };
    for (const auto &[ad, gorunur, baslik] : bakiyeler) {
        m_grid->kolonGorunur(kGorunum + ad, gorunur);
        if (!baslik.isEmpty())
            m_grid->kolonBaslik(kGorunum + ad, baslik);
    }
    m_grid->kolonGorunur(kGorunum + QStringLiteral("KoliAdet"), m_gorunum.koliAdetVisible);

    // Reacts only to a double click on the picture column of an existing row, and emits only when
    // that row's img is 1.
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, [this](int satir, const QString &kolonAdi) {
        if (satir < 0 || satir >= m_satirlar.size() || kolonAdi != kGorunum + QStringLiteral("Resim"))
            return;
        const MuadilDeposu::MuadilSatiri &s = m_satirlar.at(satir);
        if (s.img == 1)
            emit resimIstendi(s.stokKodu, s.stokAdi);
    });

    // Both actions call menuIsi: true emits stokHareketIstendi and false emits
    // cariStokHareketIstendi. The "Stok Hareket" item is hidden unless stokHareketVisible is set,
    // while the customer-based item is always present.
    m_menu = new QMenu(this);
    m_stokHareket = m_menu->addAction(QStringLiteral("Stok Hareket"));
    m_stokHareket->setObjectName(QStringLiteral("mnMuadilStokHareket"));
    m_stokHareket->setVisible(m_gorunum.stokHareketVisible);
    QAction *cari = m_menu->addAction(QStringLiteral("Cari Bazda Stok Hareket"));
    cari->setObjectName(QStringLiteral("mnMuadilCariStokHareket"));
    connect(m_stokHareket, &QAction::triggered, this, [this] { menuIsi(true); });
    connect(cari, &QAction::triggered, this, [this] { menuIsi(false); });
    m_grid->menuAyarla(m_menu);

    // This button is never added to the layout; its only job is to connect clicked to reject.
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    kapat->setAutoDefault(false);
    kapat->hide();
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    m_cokluEkle = new QPushButton(QStringLiteral("Miktar Girilenleri Sepete Ekle"), this);
    m_cokluEkle->setObjectName(QStringLiteral("btnMiktarGirilenleriEkle"));
    m_cokluEkle->setAutoDefault(false);
    // The bulk-add button appears only when the view flags allow several equivalents to be ordered
    // at once.
    m_cokluEkle->setVisible(m_gorunum.cokluEkleme);
    connect(m_cokluEkle, &QPushButton::clicked, this, [this] { miktarGirilenleriEkle(); });

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(m_grid, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_cokluEkle);
    yerlesim->addLayout(alt);
}

void TfrmMuadilSiparis::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // The list is read on the first show only. Later shows keep the rows and the quantities
    // already typed.
    if (!m_yuklendi) {
        m_yuklendi = true;
        yukle();
    }
}

// yukle sets the flag itself, so a direct call before the dialog is shown stops showEvent from
// reading the group a second time.
void TfrmMuadilSiparis::yukle()
{
    m_yuklendi = true;
    const TProgramUser *u = m_baglam.kullanici;
    try {
        // With no user, an empty customer code is passed and the salesperson flag is false; the
        // flag is true only when Plasiyermi is exactly "E".
        m_satirlar = MuadilDeposu::muadilStok(m_baglam.db, u ? u->CariKodu : QString(), m_muadilId,
                                              u && u->Plasiyermi == QLatin1String("E"));
    } catch (const db::DbError &e) {
        // On a database error the list is emptied and a warning is shown; the grid below is still
        // set up, with zero rows.
        m_satirlar.clear();
        HataMesaji(QStringLiteral("Muadiller okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    using grid::AlanTuru;
    grid::SatirModeli *s = m_grid->satirlar();
    // The fields must be set up before rows are added. The sixteen values passed to satirEkle
    // follow this field order one by one, so adding a field means adding its value at the same
    // position.
    s->alanlariKur({{QStringLiteral("IMG"), AlanTuru::Tamsayi}, {QStringLiteral("STOK_KODU"), AlanTuru::Metin},
                    {QStringLiteral("STOK_ADI"), AlanTuru::Metin}, {QStringLiteral("MARKA"), AlanTuru::Metin},
                    {QStringLiteral("URETICI_KODU"), AlanTuru::Metin}, {QStringLiteral("br1_payda"), AlanTuru::Tamsayi},
                    {QStringLiteral("br2_payda"), AlanTuru::Tamsayi}, {QStringLiteral("STOKICON"), AlanTuru::Metin},
                    {QStringLiteral("STOK_DURUM"), AlanTuru::Metin}, {QStringLiteral("STOK_DURUM1"), AlanTuru::Metin},
                    {QStringLiteral("STOK_DURUM2"), AlanTuru::Metin}, {QStringLiteral("STOK_BAKIYE"), AlanTuru::Ondalik},
                    {QStringLiteral("STOK_BAKIYE1"), AlanTuru::Ondalik},
                    {QStringLiteral("STOK_BAKIYE2"), AlanTuru::Ondalik},
                    {QStringLiteral("NETMALIYET"), AlanTuru::Ondalik},
                    {QStringLiteral("KDVNETMALIYET"), AlanTuru::Ondalik}});
    for (const MuadilDeposu::MuadilSatiri &r : std::as_const(m_satirlar))
        s->satirEkle({r.img, r.stokKodu, r.stokAdi, r.marka, r.ureticiKodu, r.minSiparis, r.koliAdet, r.stokIcon,
                      r.stokDurum, r.stokDurum1, r.stokDurum2, r.bakiye, r.bakiye1, r.bakiye2, r.netMaliyet,
                      r.kdvNetMaliyet});

    // The quantity editor and the "+" of each row.
    m_miktarlar.clear();
    // Both widget lists are rebuilt from nothing, so index i matches row i of the list just read.
    m_dugmeler.clear();
    QTableView *t = m_grid->gorunum();
    const int miktarKolonu = m_grid->model()->kolonIndeksi(kGorunum + QStringLiteral("Miktar"));
    const int dugmeKolonu = m_grid->model()->kolonIndeksi(kGorunum + QStringLiteral("SepeteEkle"));
    // Each row gets a spin box from 0 to 9999999 that starts at 0, and a "+" button. The button
    // captures i by value, so its click calls satiriEkle for that row.
    for (int i = 0; i < m_satirlar.size(); ++i) {
        auto *miktar = new QSpinBox;
        miktar->setObjectName(QStringLiteral("edtMiktar%1").arg(i));
        miktar->setRange(0, 9999999);
        miktar->setValue(0);
        miktar->setFrame(false);
        auto *ekle = new QPushButton(QStringLiteral("+"));
        ekle->setObjectName(QStringLiteral("btnEkle%1").arg(i));
        ekle->setAutoDefault(false);
        connect(ekle, &QPushButton::clicked, this, [this, i] { satiriEkle(i); });
        t->setIndexWidget(m_grid->model()->index(i, miktarKolonu), miktar);
        t->setIndexWidget(m_grid->model()->index(i, dugmeKolonu), ekle);
        m_miktarlar << miktar;
        m_dugmeler << ekle;
    }
}

int TfrmMuadilSiparis::satirSayisi() const
{
    return static_cast<int>(m_satirlar.size());
}

// Out-of-range rows give an empty code here; miktar gives 0, miktarAlani and ekleDugmesi give
// nullptr, and miktarAyarla does nothing.
QString TfrmMuadilSiparis::stokKodu(int satir) const
{
    return satir >= 0 && satir < m_satirlar.size() ? m_satirlar.at(satir).stokKodu : QString();
}

int TfrmMuadilSiparis::miktar(int satir) const
{
    return satir >= 0 && satir < m_miktarlar.size() ? m_miktarlar.at(satir)->value() : 0;
}

void TfrmMuadilSiparis::miktarAyarla(int satir, int miktar)
{
    if (satir >= 0 && satir < m_miktarlar.size())
        m_miktarlar.at(satir)->setValue(miktar);
}

QSpinBox *TfrmMuadilSiparis::miktarAlani(int satir) const
{
    return satir >= 0 && satir < m_miktarlar.size() ? m_miktarlar.at(satir) : nullptr;
}

QPushButton *TfrmMuadilSiparis::ekleDugmesi(int satir) const
{
    return satir >= 0 && satir < m_dugmeler.size() ? m_dugmeler.at(satir) : nullptr;
}

// The caller must pass an existing row, because the lists are read with at(). interpretText
// commits text the user typed but has not confirmed, so value() reflects it. On any result other
// than Tamam, the current cell moves to the row's quantity and its text is selected. A message is
// shown only for MinimumKat; other failures return false without one.
bool TfrmMuadilSiparis::miktarUygun(int satir)
{
    QSpinBox *alan = m_miktarlar.at(satir);
    alan->interpretText();
    const urun_kurallari::MuadilMiktari sonuc =
        urun_kurallari::muadilMiktari(alan->value(), m_satirlar.at(satir).minSiparis);
    if (sonuc == urun_kurallari::MuadilMiktari::Tamam)
        return true;
    m_grid->gorunum()->setCurrentIndex(
        m_grid->model()->index(satir, m_grid->model()->kolonIndeksi(kGorunum + QStringLiteral("Miktar"))));
    alan->setFocus();
    alan->selectAll();
    if (sonuc == urun_kurallari::MuadilMiktari::MinimumKat)
        MesajGoster(urun_kurallari::minimumKatMesaji, mtDikkat);
    return false;
}

// Returns false and leaves the dialog open for an invalid row, a rejected quantity, a missing
// Ekleyici, or an Ekleyici that writes nothing. The dialog is accepted only after a line was
// written.
bool TfrmMuadilSiparis::satiriEkle(int satir)
{
    if (satir < 0 || satir >= m_satirlar.size() || !miktarUygun(satir) || !m_ekleyici)
        return false;
    if (!m_ekleyici(m_satirlar.at(satir).stokKodu, m_miktarlar.at(satir)->value()))
        return false;
    accept();
    return true;
}

// Works in three passes: collect rows with a quantity above 0, check all of them, then add them.
// Because every row is checked before any is added, one bad quantity stops the run before anything
// is handed over. For example, with rows 0 and 2 at 5 and 3, if row 2's add fails, row 0 goes back
// to 0, row 2 keeps 3, the result is false and the dialog stays open.
bool TfrmMuadilSiparis::miktarGirilenleriEkle()
{
    if (!m_ekleyici)
        return false;
    QList<int> secilenler;
    for (int i = 0; i < m_satirlar.size(); ++i) {
        m_miktarlar.at(i)->interpretText();
        if (m_miktarlar.at(i)->value() > 0)
            secilenler << i;
    }
    if (secilenler.isEmpty()) {
        // No row has a quantity: warn and add nothing.
        MesajGoster(QStringLiteral("Sepete eklemek istediğiniz ürünlerin miktarını giriniz."), mtDikkat);
        return false;
    }
    for (int i : std::as_const(secilenler)) {
        if (!miktarUygun(i))
            return false;
    }
    bool hepsi = true;
    for (int i : std::as_const(secilenler)) {
        if (m_ekleyici(m_satirlar.at(i).stokKodu, m_miktarlar.at(i)->value()))
            m_miktarlar.at(i)->setValue(0);
        else
            hepsi = false;
    }
    if (hepsi)
        accept();
    return hepsi;
}

// Does nothing on an empty list; when there is no valid current row, it falls back to the first
// row.
void TfrmMuadilSiparis::menuIsi(bool tumHareketler)
{
    if (m_satirlar.isEmpty())
        return;
    int satir = m_grid->gecerliSatir();
    if (satir < 0 || satir >= m_satirlar.size())
        satir = 0;
    const MuadilDeposu::MuadilSatiri &s = m_satirlar.at(satir);
    if (tumHareketler)
        emit stokHareketIstendi(s.stokKodu, s.stokAdi);
    else
        emit cariStokHareketIstendi(s.stokKodu, s.stokAdi);
}
