/*
 * Shows the account movements page: three buttons, an optional monthly debt panel, the movements
 * grid and read-only total boxes. cariHesapGetir loads the logged-in customer's movements through
 * CariHareketDeposu, shows the totals and, when the settings ask for it, the monthly summary. The
 * two print buttons read a statement or the previous year's rows into a report source and pass it,
 * with the header variables, to finansRaporuGoster. A double-click on a movement asks
 * hareketEylemi what to do with that row, then opens a web page or the invoice window. All methods
 * take the user, connection and settings from m_baglam; the three readers first free the grid
 * models' hold on the connection.
 */
#include "finance/CariHareketSayfasi.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "config/WebAdresi.h"
#include "finance/CariHareketRaporu.h"
#include "finance/RaporGosterimi.h"
#include "finance/TFrmFaturaDetay.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace grid;

namespace {

// Column names in both grids are these view names plus the field; hareketCiftTiklandi compares
// against the same form.
const QString kGorunum = QStringLiteral("grdCarihareketView");
const QString kAylikGorunum = QStringLiteral("grdAylikBorcView");

QIcon yaziciIkonu()
{
    // The static is built once, on the first call, by drawing into a 16×16 transparent pixmap;
    // later calls return the same icon.
    static const QIcon ikon = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(60, 60, 60));
        g.setBrush(Qt::white);
        g.drawRect(4, 1, 8, 5);
        g.setBrush(QColor(120, 130, 150));
        g.drawRoundedRect(1, 5, 14, 7, 1.5, 1.5);
        g.setBrush(Qt::white);
        g.drawRect(4, 10, 8, 5);
        g.setPen(QColor(90, 200, 90));
        g.drawPoint(13, 7);
        return QIcon(p);
    }();
    return ikon;
}

// "E-Belge": the value "Getir" is drawn as a printer with the description "Yazdır".
class EBelgeDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The value is trimmed before it is compared with "Getir", so padded database text still
        // matches.
        const bool getir = index.data(Qt::DisplayRole).toString().trimmed() == QLatin1String("Getir");
        // Any other value is drawn blank: the raw text and any icon are cleared.
        option->text = getir ? QStringLiteral("Yazdır") : QString();
        option->icon = getir ? yaziciIkonu() : QIcon();
        // The decoration flag changes together with the icon, so cells without "Getir" keep no
        // space for an icon.
        if (getir)
            option->features |= QStyleOptionViewItem::HasDecoration;
        else
            option->features &= ~QStyleOptionViewItem::HasDecoration;
    }
};

// Read-only, right-aligned amount box; "0,00" shows while its text is empty, as after a cleared
// load.
QLineEdit *tutarKutusu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setPlaceholderText(QStringLiteral("0,00"));
    return e;
}

// Wraps one amount box in a titled group with tight margins.
QGroupBox *toplamKutusu(const QString &baslik, QLineEdit *kutu, QWidget *parent)
{
    auto *g = new QGroupBox(baslik, parent);
    auto *l = new QVBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 4);
    l->addWidget(kutu);
    return g;
}

void hataGoster(const db::DbError &e)
{
    // Shared warning for all three readers: a "Hata : " prefix plus the database error text.
    HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
}

} // namespace

// The order fixes the column indexes; EBELGE is ninth (index 8), which the constructor's delegate
// depends on. KARGO, UUID, TIP and KARGOHTML are loaded but hidden, for satirBilgisi.
QList<GridKolonu> CariHareketSayfasi::hareketKolonlari()
{
    GridKolonu tarih = kodKolonu(kGorunum, QStringLiteral("Tarih"), QStringLiteral("TARIH"), 100);
    tarih.editor = EditorTuru::Tarih;
    GridKolonu vade = kodKolonu(kGorunum, QStringLiteral("Vade Tarihi"), QStringLiteral("VADE_TARIHI"), 100);
    vade.editor = EditorTuru::Tarih;
    GridKolonu kargo = kodKolonu(kGorunum, QStringLiteral("Kargo Nerede"), QStringLiteral("KARGO"), 80);
    kargo.hizalama = Qt::AlignCenter;
    kargo.gorunur = false;
    GridKolonu uuid = kodKolonu(kGorunum, QString(), QStringLiteral("UUID"), 64);
    uuid.gorunur = false;
    GridKolonu tip = kodKolonu(kGorunum, QString(), QStringLiteral("TIP"), 64);
    tip.gorunur = false;
    GridKolonu adres = kodKolonu(kGorunum, QString(), QStringLiteral("KARGOHTML"), 64);
    adres.gorunur = false;
    QList<GridKolonu> k{
        tarih,
        kodKolonu(kGorunum, QStringLiteral("Belge No"), QStringLiteral("BELGE_NO"), 150),
        kodKolonu(kGorunum, QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 300),
        kodKolonu(kGorunum, QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 100),
        vade,
        paraKolonu(kGorunum, QStringLiteral("Borç"), QStringLiteral("BORC"), 120),
        paraKolonu(kGorunum, QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 120),
        paraKolonu(kGorunum, QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 120),
        kodKolonu(kGorunum, QStringLiteral("E-Belge"), QStringLiteral("EBELGE"), 70),
        kargo,
        uuid,
        tip,
        adres,
    };
    // Sorting is off for every column, so rows stay in the order the procedure returns.
    for (GridKolonu &c : k)
        c.siralanabilir = false;
    return k;
}

// m_grpBakiye is null until the totals panel is built below, and toplamlariGoster uses it, so no
// totals may be shown before construction ends.
CariHareketSayfasi::CariHareketSayfasi(QWidget *parent)
    : QWidget(parent),
      m_dugmeler(new QHBoxLayout),
      m_getir(new QPushButton(QStringLiteral("Cari Hesap Getir"), this)),
      m_yazdir(new QPushButton(QStringLiteral("Cari Hesap Yazdır"), this)),
      m_oncekiSene(new QPushButton(QStringLiteral("Önceki Sene "), this)),
      m_aylikPanel(new QWidget(this)),
      m_aylik(new VeriGrid(kAylikGorunum, m_aylikPanel)),
      m_grid(new VeriGrid(kGorunum, this)),
      m_menu(new QMenu(this)),
      m_borc(tutarKutusu(QStringLiteral("numBorcToplami"), this)),
      m_alacak(tutarKutusu(QStringLiteral("numAlacakToplami"), this)),
      m_bakiye(tutarKutusu(QStringLiteral("numBakiye"), this)),
      m_grpBakiye(nullptr)
{
    setObjectName(QStringLiteral("tabCariHareket"));
    m_getir->setObjectName(QStringLiteral("btnCariHesap"));
    m_yazdir->setObjectName(QStringLiteral("btnCariPrint"));
    m_oncekiSene->setObjectName(QStringLiteral("btnOncekiSene"));
    connect(m_getir, &QPushButton::clicked, this, [this] { cariHesapGetir(); });
    // Always prints the logged-in user's own code; without a user the click does nothing.
    connect(m_yazdir, &QPushButton::clicked, this, [this] {
        if (m_baglam.kullanici)
            CariHareketYazdir(m_baglam.kullanici->CariKodu);
    });
    connect(m_oncekiSene, &QPushButton::clicked, this, [this] { oncekiSene(); });

    // Monthly debt summary.
    m_aylikPanel->setObjectName(QStringLiteral("pnlAylikCari"));
    // The summary panel has a fixed 120 px height and stays hidden until aylikPanelGoster(true).
    m_aylikPanel->setFixedHeight(120);
    GridKolonu sure = kodKolonu(kAylikGorunum, QStringLiteral("Tarih Aralığı"), QStringLiteral("SURE"), 250);
    GridKolonu borct = paraKolonu(kAylikGorunum, QStringLiteral("Borç"), QStringLiteral("BORCT"), 150);
    sure.siralanabilir = borct.siralanabilir = false;
    m_aylik->kolonlarEkle({sure, borct});
    m_aylik->siralamaAcik(false);
    m_aylik->baslikYuksekligi(26);
    // The last column stretches so that the two columns fill the panel width.
    m_aylik->gorunum()->horizontalHeader()->setStretchLastSection(true);
    auto *aylikYerlesim = new QVBoxLayout(m_aylikPanel);
    aylikYerlesim->setContentsMargins(0, 0, 0, 0);
    aylikYerlesim->addWidget(m_aylik);
    m_aylikPanel->setVisible(false);

    // Movements.
    m_grid->kolonlarEkle(hareketKolonlari());
    m_grid->siralamaAcik(false);
    m_grid->baslikYuksekligi(40);
    m_grid->gorunum()->horizontalHeader()->setSectionsMovable(false);
    // The delegate is a child of the view and is deleted with it; index 8 must follow EBELGE if
    // hareketKolonlari is reordered.
    m_grid->gorunum()->setItemDelegateForColumn(8, new EBelgeDelegesi(m_grid->gorunum()));
    connect(m_grid, &VeriGrid::ciftTiklandi, this, &CariHareketSayfasi::hareketCiftTiklandi);

    // "Excel'e Aktar" of both grids exports the movements.
    m_menu->setObjectName(QStringLiteral("ppCariHareket"));
    QAction *excel = m_menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mnCariHareketExcel"));
    // Both grids share this menu, and it always exports the movements grid, even when opened on
    // the monthly one.
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    m_grid->menuAyarla(m_menu);
    m_aylik->menuAyarla(m_menu);

    // Totals under the grid (read only).
    auto *toplamPaneli = new QWidget(this);
    toplamPaneli->setObjectName(QStringLiteral("pnlCariToplam"));
    auto *toplamlar = new QHBoxLayout(toplamPaneli);
    toplamlar->setContentsMargins(0, 0, 0, 0);
    toplamlar->addStretch(1);
    toplamlar->addWidget(toplamKutusu(QStringLiteral("Borç Toplamı"), m_borc, toplamPaneli));
    toplamlar->addWidget(toplamKutusu(QStringLiteral("Alacak Toplamı"), m_alacak, toplamPaneli));
    // The balance box starts with a blank title; toplamlariGoster sets the title from
    // bakiyeHesapla.
    m_grpBakiye = toplamKutusu(QStringLiteral(" "), m_bakiye, toplamPaneli);
    m_grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    toplamlar->addWidget(m_grpBakiye);
    for (QLineEdit *e : {m_borc, m_alacak, m_bakiye})
        e->setMinimumWidth(150);

    m_dugmeler->addWidget(m_getir);
    m_dugmeler->addWidget(m_yazdir);
    m_dugmeler->addWidget(m_oncekiSene);
    m_dugmeler->addStretch(1);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(m_dugmeler);
    yerlesim->addWidget(m_aylikPanel);
    yerlesim->addWidget(m_grid, 1);
    yerlesim->addWidget(toplamPaneli);
}

void CariHareketSayfasi::aylikPanelGoster(bool goster) { m_aylikPanel->setVisible(goster); }

void CariHareketSayfasi::toplamlariGoster(const CariToplamlar &t)
{
    m_borc->setText(paraMetni(t.borc));
    m_alacak->setText(paraMetni(t.alacak));
    // bakiyeHesapla gives both the amount and the group title shown for the balance.
    const CariBakiye b = bakiyeHesapla(t.borc, t.alacak);
    m_bakiye->setText(paraMetni(b.tutar));
    m_grpBakiye->setTitle(b.baslik);
}

bool CariHareketSayfasi::cariHesapGetir()
{
    if (!m_baglam.kullanici)
        return false;
    const QString kod = m_baglam.kullanici->CariKodu;
    // The busy indicator is declared outside the try, so it is still alive while hataGoster shows
    // an error.
    MesgulGostergesi mesgul;
    const CariHareketDeposu depo(m_baglam.db);
    try {
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        const CariToplamlar t = depo.hareketleriAc(*m_grid->satirlar(), kod);
        // An empty result shows zeros and a blank balance title, not the title bakiyeHesapla would
        // pick for zero.
        if (m_grid->satirlar()->satirSayisi() == 0) {
            toplamlariGoster({});
            m_grpBakiye->setTitle(QStringLiteral(" "));
        } else {
            // The grid stands on the last movement.
            QTableView *v = m_grid->gorunum();
            // Makes the last row current; the scroll is deferred because the view has not laid out
            // the new rows yet.
            const QModelIndex son = v->model()->index(v->model()->rowCount() - 1, 0);
            v->setCurrentIndex(son);
            // Once the view has laid out the rows (and its scroll bars).
            QTimer::singleShot(0, v, [v] { v->scrollToBottom(); });
            toplamlariGoster(t);
        }
        // The summary is read only when settings exist and ask for it; showing the panel is a
        // separate aylikPanelGoster call.
        if (m_baglam.ayarlar && m_baglam.ayarlar->AylikBorcGoster)
            depo.aylikBorcAc(*m_aylik->satirlar(), kod);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
    return true;
}

// The busy indicator is scoped to the try, so it ends before an error or the report appears. An
// empty statement returns false with no message.
bool CariHareketSayfasi::CariHareketYazdir(const QString &cariKodu)
{
    CariDokumu d;
    try {
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        d = CariHareketDeposu(m_baglam.db).dokum(cariKodu);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
    if (d.bos())
        return false;
    CariDokumBasligi b;
    // The company title comes from the settings, and is empty when there are none.
    b.firmaUnvan = m_baglam.ayarlar ? m_baglam.ayarlar->FirmaUnvan : QString();
    b.cariKod = cariKodu;
    b.isim = d.isim;
    b.adres = d.adres;
    b.il = d.il;
    b.ilce = d.ilce;
    b.tel = d.tel;
    b.toplamlar = d.toplamlar;
    // The rows are moved into the report, which leaves d.satirlar null.
    finansRaporuGoster(CariHareketReport(), std::move(d.satirlar), cariHareketDegiskenleri(b), this);
    return true;
}

bool CariHareketSayfasi::oncekiSene()
{
    if (!m_baglam.kullanici)
        return false;
    const TProgramUser &u = *m_baglam.kullanici;
    std::unique_ptr<rapor::BellekVeriKaynagi> satirlar;
    CariToplamlar t;
    try {
        MesgulGostergesi mesgul;
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        const CariHareketDeposu depo(m_baglam.db);
        // Totals are read only when there are rows; the customer block below comes from the user
        // record, because this procedure passes no header target.
        satirlar = depo.oncekiSeneHareketleri(u.CariKodu);
        if (satirlar->satirSayisi() > 0)
            t = depo.oncekiSeneToplami(u.CariKodu);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
    // Not empty-checked for null: oncekiSeneHareketleri always returns a source, even for an empty
    // result.
    if (satirlar->satirSayisi() == 0) {
        MesajGoster(QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."), mtOlumlu);
        return false;
    }
    CariDokumBasligi b;
    b.firmaUnvan = m_baglam.ayarlar ? m_baglam.ayarlar->FirmaUnvan : QString();
    b.cariKod = u.CariKodu;
    b.isim = u.Cariisim;
    b.adres = u.CariAdres;
    b.il = u.CariIl;
    b.ilce = u.CariIlce;
    b.tel = u.CariTel;
    b.toplamlar = t;
    finansRaporuGoster(CariHareketReport(), std::move(satirlar), cariHareketDegiskenleri(b), this);
    return true;
}

// Empties both grids and resets the totals to zeros with a blank balance title, the same state as
// an empty load.
void CariHareketSayfasi::temizle()
{
    m_grid->satirlar()->temizle();
    m_aylik->satirlar()->temizle();
    toplamlariGoster({});
    m_grpBakiye->setTitle(QStringLiteral(" "));
}

HareketSatiri CariHareketSayfasi::satirBilgisi(int satir) const
{
    const SatirModeli *s = m_grid->satirlar();
    // Every text field is trimmed; TARIH is read as a QDate rather than as text.
    auto metin = [&](const char *alan) { return s->metin(satir, s->alanIndeksi(QString::fromLatin1(alan))).trimmed(); };
    HareketSatiri h;
    h.ebelge = metin("EBELGE");
    h.kargo = metin("KARGO");
    h.uuid = metin("UUID");
    h.tip = metin("TIP");
    h.kargoAdresi = metin("KARGOHTML");
    h.hareketTuru = metin("HAREKET_TURU");
    h.belgeNo = metin("BELGE_NO");
    h.tarih = s->deger(satir, s->alanIndeksi(QStringLiteral("TARIH"))).toDate();
    return h;
}

void CariHareketSayfasi::hareketCiftTiklandi(int satir, const QString &kolonAdi)
{
    // Ignores clicks outside the loaded rows, such as on the header (row below 0).
    if (satir < 0 || satir >= m_grid->satirlar()->satirSayisi())
        return;
    HareketKolonu kolon = HareketKolonu::Diger;
    // Only the E-Belge and Kargo columns have their own handling; every other column counts as
    // Diger.
    if (kolonAdi == kGorunum + QStringLiteral("EBELGE"))
        kolon = HareketKolonu::EBelge;
    else if (kolonAdi == kGorunum + QStringLiteral("KARGO"))
        kolon = HareketKolonu::Kargo;
    const TProperties *p = m_baglam.ayarlar;
    // Without settings, hareketEylemi receives empty e-document and customer-ID strings.
    const HareketEylemi e = hareketEylemi(kolon, satirBilgisi(satir), p ? p->EBelgeAdres : QString(),
                                          p ? p->MusteriID : QString());
    switch (e.tur) {
    case HareketEylemi::Yok:
        return;
    case HareketEylemi::WebSayfasi:
        // A failed open shows a warning and leaves the page as it is.
        if (!webAdresiAc(e.adres))
            MesajGoster(QStringLiteral("Web adresi açılamadı."), mtDikkat);
        return;
    case HareketEylemi::Fatura: {
        // The invoice window lives on the stack and is gone once ModalCalistir returns; the date
        // is passed as the start of that day.
        TFrmFaturaDetay pencere(m_baglam, this);
        pencere.FaturaNo = e.faturaNo;
        pencere.CariKodu = m_baglam.kullanici ? m_baglam.kullanici->CariKodu : QString();
        pencere.fTarih = e.tarih.startOfDay();
        pencere.cariIsimAyarla(m_baglam.kullanici ? m_baglam.kullanici->Cariisim : QString());
        ModalCalistir(pencere);
        return;
    }
    }
}
