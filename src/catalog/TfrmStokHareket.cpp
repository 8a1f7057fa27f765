/*
 * Shows stock movements per customer on top of StokHareketTemeli. It adds a customer code combo
 * and a name box to the base header, defines the movement columns and adds a navigator row.
 * ilkGosterim fills the combo with the family codes, selects the user's own code, then runs
 * ortakHazirlik and yukle. yukle opens the list through listeyiAc with the customer movement SQL
 * and bindings built from the base's query code, the chosen customer, the year and the salesperson
 * code. Changing the combo reloads the list, except while ilkGosterim is filling it; git moves the
 * current cell for the navigator.
 */
#include "catalog/TfrmStokHareket.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using grid::EditorTuru;
using grid::GridKolonu;

namespace {

const QString kGorunum = QStringLiteral("grdStokHareket");

// Columns are built by grid::kodKolonu with the prefix, made unsortable, and number and money
// columns are aligned right.
GridKolonu kolon(const QString &baslik, const QString &alan, int genislik, EditorTuru editor = EditorTuru::Metin,
                 const QString &bicim = QString())
{
    GridKolonu k = grid::kodKolonu(kGorunum, baslik, alan, genislik);
    k.editor = editor;
    k.bicim = bicim;
    k.siralanabilir = false;
    if (editor == EditorTuru::Sayi || editor == EditorTuru::Para)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    return k;
}

} // namespace

TfrmStokHareket::TfrmStokHareket(const AlanBaglami &baglam, const QString &stokKodu, const QString &stokAdi,
                                 bool varyantA, QWidget *parent)
    : StokHareketTemeli(baglam, kGorunum, parent)
{
    setObjectName(QStringLiteral("TfrmStokHareket"));
    setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));
    resize(1000, 540);
    urunAyarla(stokKodu, stokAdi);

    m_cariKodu = new QComboBox(this);
    m_cariKodu->setObjectName(QStringLiteral("cmbCariKodu"));
    m_cariAdi = new QLineEdit(this);
    m_cariAdi->setObjectName(QStringLiteral("edtCariAdi"));
    m_cariAdi->setReadOnly(true);
    baslik()->addRow(QStringLiteral("Cari Kodu"), m_cariKodu);
    baslik()->addRow(QStringLiteral("Cari Adı"), m_cariAdi);
    // clear, addItems and setCurrentIndex in ilkGosterim each fire this signal. The m_hazirlaniyor
    // guard keeps them from starting a query before ortakHazirlik has run.
    connect(m_cariKodu, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_hazirlaniyor)
            yukle();
    });

    const QString miktar = QStringLiteral(",0.##;-,0.##");
    const QString para = QStringLiteral(",0.00;-,0.00");
    grid()->kolonlarEkle({
        kolon(QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), 70, EditorTuru::Tarih),
        kolon(QStringLiteral("Belge No"), QStringLiteral("FISNO"), 100),
        kolon(QStringLiteral("Tip"), QStringLiteral("STHAR_HTUR"), 30),
        kolon(QStringLiteral("Fiyat"), QStringLiteral("STHAR_NF"), 80, EditorTuru::Para, para),
        kolon(QStringLiteral("Kdv'li Fiyat"), QStringLiteral("KDVLI"), 100, EditorTuru::Para, para),
        kolon(QStringLiteral("Döviz Tipi"), QStringLiteral("STHAR_DOVTIP"), 30),
        kolon(QStringLiteral("Döviz Fiyat"), QStringLiteral("STHAR_DOVFIAT"), 80, EditorTuru::Para, para),
        kolon(QStringLiteral("Şube Kodu"), QStringLiteral("SUBE_KODU"), 64),
        kolon(QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"), 64),
        kolon(QStringLiteral("Giriş Miktarı"), QStringLiteral("CLC_GIRIS_MIK"), 80, EditorTuru::Sayi, miktar),
        kolon(QStringLiteral("Çıkış Miktarı"), QStringLiteral("CLC_CIKIS_MIK"), 80, EditorTuru::Sayi, miktar),
    });
    // In variant A, the VAT-included price and both currency columns are hidden.
    for (const char *ad : {"KDVLI", "STHAR_DOVTIP", "STHAR_DOVFIAT"})
        grid()->kolonGorunur(kGorunum + QString::fromLatin1(ad), !varyantA);
    grid()->altBilgiGoster(false);

    // The navigator under the grid.
    auto *gezgin = new QWidget(this);
    gezgin->setObjectName(QStringLiteral("navHareket"));
    auto *gl = new QHBoxLayout(gezgin);
    gl->setContentsMargins(0, 0, 0, 0);
    // Each navigator button passes its Hedef to git.
    const QList<std::tuple<Hedef, QStyle::StandardPixmap, const char *>> dugmeler = {
        {Ilk, QStyle::SP_MediaSkipBackward, "btnIlk"},      {OncekiSayfa, QStyle::SP_MediaSeekBackward, "btnOncekiSayfa"},
        {Onceki, QStyle::SP_ArrowLeft, "btnOnceki"},         {Sonraki, QStyle::SP_ArrowRight, "btnSonraki"},
        {SonrakiSayfa, QStyle::SP_MediaSeekForward, "btnSonrakiSayfa"}, {Son, QStyle::SP_MediaSkipForward, "btnSon"},
    };
    for (const auto &[hedef, ikon, ad] : dugmeler) {
        auto *b = new QToolButton(gezgin);
        b->setObjectName(QString::fromLatin1(ad));
        b->setIcon(style()->standardIcon(ikon));
        connect(b, &QToolButton::clicked, this, [this, h = hedef] { git(h); });
        gl->addWidget(b);
    }
    gl->addStretch();
    layout()->addWidget(gezgin);

    // The form colour from the settings is used only when the context carries settings.
    if (m_baglam.ayarlar) {
        QPalette p = palette();
        p.setColor(QPalette::Window, renk(m_baglam.ayarlar->FP_FormColor));
        setPalette(p);
        setAutoFillBackground(true);
    }
}

QString TfrmStokHareket::seciliCari() const
{
    // The selected code is trimmed before it goes into the bindings.
    return m_cariKodu->currentText().trimmed();
}

void TfrmStokHareket::ilkGosterim()
{
    const TProgramUser *u = m_baglam.kullanici;
    const QString cari = u ? u->CariKodu : QString();
    m_hazirlaniyor = true;
    QStringList aile;
    try {
        aile = StokHareketDeposu::aileKodlari(m_baglam.db, u ? u->AyniCari : QString());
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Cari kodları okunamadı: ") + db::hataMetni(e), mtUyari, e);
    }
    // If the family codes cannot be read, or none come back, the combo holds only the user's own
    // code.
    if (aile.isEmpty())
        aile << cari;
    m_cariKodu->clear();
    m_cariKodu->addItems(aile);
    const int kendi = static_cast<int>(aile.indexOf(cari));
    // When the user's own code is not in the list, the first entry is selected.
    m_cariKodu->setCurrentIndex(kendi >= 0 ? kendi : 0);
    m_cariAdi->setText(u ? u->Cariisim : QString());
    m_hazirlaniyor = false;
    ortakHazirlik();
    yukle();
}

void TfrmStokHareket::yukle()
{
    listeyiAc(StokHareketDeposu::cariStokHareketSql,
              StokHareketDeposu::cariStokHareketBaglamalari(sorguKodu(), seciliCari(), yilDegeri(), plasiyerKodu()));
}

// Does nothing on an empty grid, and treats "no current row" as row 0. A page is the viewport
// height divided by the default row height, at least 1. For example, with 300 px and 30 px rows a
// page is 10; from row 4, OncekiSayfa gives -6, which is bounded to 0. The new cell is placed in
// the first visible column in display order, or column 0 if none is visible.
void TfrmStokHareket::git(int hedef)
{
    QTableView *t = grid()->gorunum();
    const int adet = grid()->model()->rowCount();
    if (adet == 0)
        return;
    const int simdiki = qMax(0, t->currentIndex().row());
    const int sayfa = qMax(1, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()));
    int satir = simdiki;
    switch (hedef) {
    case Ilk: satir = 0; break;
    case OncekiSayfa: satir = simdiki - sayfa; break;
    case Onceki: satir = simdiki - 1; break;
    case Sonraki: satir = simdiki + 1; break;
    case SonrakiSayfa: satir = simdiki + sayfa; break;
    case Son: satir = adet - 1; break;
    default: break;
    }
    satir = qBound(0, satir, adet - 1);
    const QList<int> kolonlar = grid()->gorunurKolonSirasi();
    t->setCurrentIndex(grid()->model()->index(satir, kolonlar.isEmpty() ? 0 : kolonlar.first()));
}
