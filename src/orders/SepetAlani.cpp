/*
 * The basket work area. It shows a grid of the current customer's basket lines, for the user's
 * part or the whole basket, with totals, discount rates, notes, shipping place and actions, plus
 * the optional customer card panel. hazirla takes the context, loads shipping places and applies
 * the column layout and widths. sepetiYenile is the guarded entry that reloads through yukle and
 * then always rewrites the tool button's caption and tooltip. Edits write through depo() and then
 * call sepetiYenile. SepetBildirimi announcements from elsewhere also trigger a reload, unless
 * this area made the change itself.
 */
#include "orders/SepetAlani.h"

#include "common/db/BaglantiKaybi.h"
#include "common/db/DbError.h"
#include "common/grid/KolonGenisligi.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "orders/CariKartPaneli.h"
#include "orders/MiktarKurallari.h"
#include "orders/SepetGridi.h"
#include "orders/SepetToplamPaneli.h"
#include "orders/SevkiyatYeriSecici.h"
#include "orders/SiparisDeposu.h"
#include "orders/SiparisEkle.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/HataIsleyici.h"
#include "shell/KolonDuzeni.h"
#include "shell/PencereHedefi.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"
#include "support/UrunBilgiDeposu.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTimer>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Notes are cut to 280 characters both while the user types and again in siparisNotu.
constexpr int kNotSiniri = 280;
// kutuTiklandi picks the caption from the box's new state: checked shows kTumunuSec, unchecked
// kTumunuBosalt.
const QString kTumunuSec = QStringLiteral("Tümünü Seç");
const QString kTumunuBosalt = QStringLiteral("Tümünü Boşalt");

// When kopukBaglantiyiIsle handles the error, no message appears. tur sets the kind of message:
// mtUyari by default, mtDikkat when yukle fails to read the available totals.
void hataGoster(const db::DbError &e, int tur = mtUyari)
{
    if (db::kopukBaglantiyiIsle(e))
        return;
    HataMesaji(QStringLiteral("Hata : ") + e.mesaj(), tur, e);
}

} // namespace

SepetAlani::SepetAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabSepet"), QStringLiteral("Sepet"), {}, parent)
{
    icerikKur(QString(), icerikOlustur());
    // Also while another page is shown: the tool button tells the basket's lines and total.
    connect(SepetBildirimi::instance(), &SepetBildirimi::sepetDegisti, this, [this](const QString &cari) {
        // m_kendiEklemesi is set while miktarDegistir runs its dialog, so this area's own
        // announcement does not reload it a second time; announcements for other customers are
        // ignored.
        if (!m_kendiEklemesi && hazir() && cari == m_baglam.kullanici->CariKodu)
            sepetiYenile();
    });
    // Widths the user drags are stored shortly after the last change.
    m_genislikZamani = new QTimer(this);
    // Single-shot at 400 ms: each resize restarts it, so a drag across many pixels stores the
    // widths only once, after it ends.
    m_genislikZamani->setSingleShot(true);
    m_genislikZamani->setInterval(400);
    connect(m_genislikZamani, &QTimer::timeout, this, &SepetAlani::kolonGenislikleriniKaydet);
    // The discount boxes follow the focused line.
    connect(m_grid->gorunum()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SepetAlani::iskontolariGoster);
    // Only resizes made while the left mouse button is held count as user drags; the widths set in
    // hazirla happen without a pressed button and start no timer.
    connect(m_grid->gorunum()->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            m_genislikZamani->start();
    });
}

void SepetAlani::kolonGenislikleriniYukle()
{
    // Widths are stored per company branch (FCompanyBr) and user code; without settings or a user,
    // nothing is read or written.
    if (m_baglam.ayarlar && m_baglam.kullanici)
        m_grid->genislikleriYukle(m_baglam.ayarlar->FCompanyBr, m_baglam.kullanici->KullaniciKodu);
}

void SepetAlani::kolonGenislikleriniKaydet() const
{
    if (m_baglam.ayarlar && m_baglam.kullanici)
        m_grid->genislikleriKaydet(m_baglam.ayarlar->FCompanyBr, m_baglam.kullanici->KullaniciKodu);
}

std::optional<SepetAlani::SatirOzeti> SepetAlani::satirOzeti(const QString &stokKodu) const
{
    // The first line with that stock code wins; the quantity comes from the miktar column and the
    // unit from olcu_br1.
    const grid::SatirModeli *s = m_grid->satirlar();
    for (int i = 0; i < s->satirSayisi(); ++i) {
        if (hucre(i, QStringLiteral("stok_kodu")) == stokKodu)
            return SatirOzeti{s->sayi(i, s->alanIndeksi(QStringLiteral("miktar"))), hucre(i, QStringLiteral("olcu_br1"))};
    }
    return std::nullopt;
}

QString SepetAlani::eklemeMesaji(const QString &stokKodu) const
{
    const std::optional<SatirOzeti> satir = satirOzeti(stokKodu);
    if (!satir)
        return QString();
    // Empty when the stock is not in the grid. Otherwise, for example, "ABC sepette: 2,5 KG. "
    // followed by the button tooltip and a closing dot.
    return stokKodu + QStringLiteral(" sepette: ") + MiktarKurallari::metin(satir->miktar) + QLatin1Char(' ') + satir->birim
           + QStringLiteral(". ") + butonIpucu(satirSayisi(), m_toplamlar.genelToplam()) + QLatin1Char('.');
}

QString SepetAlani::butonBasligi(int satirSayisi)
{
    // Example: 3 lines give "Sepet (3)"; 0 or fewer give plain "Sepet".
    return satirSayisi > 0 ? QStringLiteral("Sepet (%1)").arg(satirSayisi) : QStringLiteral("Sepet");
}

QString SepetAlani::butonIpucu(int satirSayisi, qint64 genelToplamKurus)
{
    if (satirSayisi <= 0)
        return QStringLiteral("Sepetiniz boş");
    // The total arrives in kuruş and is divided by 100 before formatting: 123450 becomes 1234.50.
    static const grid::SayiBicimi para(QStringLiteral(",0.00;-,0.00"));
    return QStringLiteral("Sepette %1 kalem, Genel Toplam %2 TL")
        .arg(satirSayisi)
        .arg(para.bicimle(static_cast<double>(genelToplamKurus) / 100.0));
}

QWidget *SepetAlani::icerikOlustur()
{
    auto *icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("pnlSepet"));
    auto *kok = new QHBoxLayout(icerik);
    kok->setContentsMargins(0, 0, 0, 0);
    // The panel stays hidden until rolUygula shows it for hizliCariPaneli.
    m_kartPaneli = new CariKartPaneli(icerik);
    m_kartPaneli->setVisible(false);
    connect(m_kartPaneli, &CariKartPaneli::cariSecildi, this, &SepetAlani::cariSecildi);
    kok->addWidget(m_kartPaneli);

    auto *ana = new QVBoxLayout;
    kok->addLayout(ana, 1);

    auto *ust = new QHBoxLayout;
    auto *kapsamGrubu = new QGroupBox(icerik);
    kapsamGrubu->setObjectName(QStringLiteral("rdoSepet"));
    auto *kapsamYerlesim = new QHBoxLayout(kapsamGrubu);
    m_kullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), kapsamGrubu);
    m_tumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), kapsamGrubu);
    kapsamYerlesim->addWidget(m_kullaniciSepeti);
    kapsamYerlesim->addWidget(m_tumSepet);
    // Ids 0 and 1 are what tumSepet() reads; "Tüm Sepet" starts checked.
    m_kapsam = new QButtonGroup(this);
    m_kapsam->addButton(m_kullaniciSepeti, 0);
    m_kapsam->addButton(m_tumSepet, 1);
    m_tumSepet->setChecked(true);
    // idToggled fires for the button turned off as well as the one turned on, so only the checked
    // one reloads, and each switch causes one reload.
    connect(m_kapsam, &QButtonGroup::idToggled, this, [this](int, bool secili) {
        if (secili)
            sepetiYenile();
    });
    ust->addWidget(kapsamGrubu);
    m_tumunuSec = new QCheckBox(kTumunuSec, icerik);
    m_tumunuSec->setObjectName(QStringLiteral("chkSepetOnay"));
    // The box starts checked.
    m_tumunuSec->setChecked(true);
    connect(m_tumunuSec, &QCheckBox::clicked, this, &SepetAlani::kutuTiklandi);
    ust->addWidget(m_tumunuSec);
    ust->addStretch();
    ana->addLayout(ust);

    m_grid = new SepetGridi(icerik);
    // The factory column's tooltip shows the supplier's stock description, with the representative
    // flag passed along. Errors are only logged, so hovering never opens a dialog.
    m_grid->fabrikaIpucuKaynagi([this](const QString &stokKodu) {
        if (!hazir())
            return QString();
        try {
            return UrunBilgiDeposu::tedarikciStokAciklamasi(m_baglam.db, stokKodu,
                                                            m_baglam.kullanici->Plasiyermi == QLatin1String("E"));
        } catch (const db::DbError &e) {
            hataKaydet(QStringLiteral("SepetAlani ipucu"), e.mesaj());
            return QString();
        }
    });
    // Every cell change reaches isaretDegisti, which keeps only the sp_onay column.
    connect(m_grid->satirlar(), &grid::SatirModeli::degerDegisti, this, &SepetAlani::isaretDegisti);
    connect(m_grid, &grid::VeriGrid::ciftTiklandi, this, &SepetAlani::ciftTiklandi);
    menuyuKur();
    ana->addWidget(m_grid, 1);
    ana->addWidget(altAlan());
    return icerik;
}

void SepetAlani::menuyuKur()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppSepet"));
    auto eylem = [this](const QString &ad, const QString &metin) {
        QAction *a = m_menu->addAction(metin);
        a->setObjectName(ad);
        return a;
    };
    connect(eylem(QStringLiteral("mnSatirSil"), QStringLiteral("Satır Sil")), &QAction::triggered, this,
            &SepetAlani::satirSil);
    connect(eylem(QStringLiteral("mnMiktarDegistir"), QStringLiteral("Miktar Değiştir")), &QAction::triggered, this,
            &SepetAlani::miktarDegistir);
    // Hidden until the roles allow it (rolUygula, kolonDuzeniniUygula).
    m_excel = eylem(QStringLiteral("mnSepetExcel"), QStringLiteral("Excel'e Aktar"));
    m_excel->setVisible(false);
    connect(m_excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid, this); });
    QAction *kopyala = eylem(QStringLiteral("mnSepetStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"));
    // The grid's own Ctrl+C copies; the item only shows the key.
    kopyala->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopyala->setShortcutContext(Qt::WidgetShortcut);
    // Chosen from the menu, the item copies the current cell through the grid's own function.
    connect(kopyala, &QAction::triggered, m_grid, &grid::VeriGrid::hucreyiKopyala);
    m_farkliCari = eylem(QStringLiteral("mnFarkliCariyeAktar"), QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"));
    m_farkliCari->setVisible(false);
    m_farkliCari->setEnabled(false);
    m_grid->menuAyarla(m_menu);
}

QWidget *SepetAlani::altAlan()
{
    auto *alan = new QWidget;
    alan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *l = new QHBoxLayout(alan);
    l->setContentsMargins(0, 0, 0, 0);

    m_toplamPaneli = new SepetToplamPaneli(alan);
    l->addWidget(m_toplamPaneli);

    auto *notlar = new QGroupBox(QStringLiteral("Notlar"), alan);
    notlar->setObjectName(QStringLiteral("grpNotlar"));
    auto *n = new QVBoxLayout(notlar);
    m_not = new QTextEdit(notlar);
    m_not->setObjectName(QStringLiteral("edtNot"));
    m_not->setAcceptRichText(false);
    m_not->setMaximumHeight(110);
    // Beyond 280 characters the text is cut back, for example 300 pasted characters to the first
    // 280. The blocker stops setPlainText from running this handler again, and the cursor is moved
    // to the end so typing goes on there.
    connect(m_not, &QTextEdit::textChanged, this, [this] {
        const QString metin = m_not->toPlainText();
        if (metin.size() <= kNotSiniri)
            return;
        const QSignalBlocker b(m_not);
        m_not->setPlainText(metin.left(kNotSiniri));
        m_not->moveCursor(QTextCursor::End);
    });
    n->addWidget(m_not);
    l->addWidget(notlar, 1);

    // The shipping places (company setting for several branches).
    m_sevkiyat = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), alan);
    m_sevkiyat->setObjectName(QStringLiteral("grpSevkiyatYeri"));
    auto *sevkiyat = new QVBoxLayout(m_sevkiyat);
    m_sevkiyatSecici = new SevkiyatYeriSecici(m_sevkiyat);
    sevkiyat->addWidget(m_sevkiyatSecici);
    // Shown only when ayarlarUygula reports several branches (cokluSube).
    m_sevkiyat->hide();
    l->addWidget(m_sevkiyat);

    auto *islem = new QGroupBox(QStringLiteral("İşlem"), alan);
    islem->setObjectName(QStringLiteral("grpIslem"));
    auto *i = new QVBoxLayout(islem);
    m_siparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), islem);
    m_siparisGonder->setObjectName(QStringLiteral("btnSiparisGonder"));
    m_tumunuSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), islem);
    m_tumunuSil->setObjectName(QStringLiteral("btnTumSepetiSil"));
    i->addWidget(m_siparisGonder);
    i->addWidget(m_tumunuSil);
    // The button only emits siparisGonderIstendi; the owner of the area does the sending.
    connect(m_siparisGonder, &QPushButton::clicked, this, &SepetAlani::siparisGonderIstendi);
    connect(m_tumunuSil, &QPushButton::clicked, this, &SepetAlani::tumSepetiSil);
    l->addWidget(islem);

    return alan;
}

void SepetAlani::hazirla(const AlanBaglami &baglam)
{
    // Order matters: shipping places are read with the m_cokluSube value set so far by
    // ayarlarUygula. A layout error is shown but does not stop the start widths and the user's
    // stored widths, which are applied last and override them.
    CalismaAlani::hazirla(baglam);
    m_kartPaneli->hazirla(baglam);
    sevkiyatYerleriniYukle();
    try {
        kolonDuzeniniUygula();
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
    // Captions and amounts readable from the start; the user's own widths over them.
    grid::baslangicGenislikleri(*m_grid);
    kolonGenislikleriniYukle();
}

void SepetAlani::sevkiyatYerleriniYukle()
{
    try {
        // If reading fails, the selector is not refilled and keeps its previous entries.
        m_sevkiyatSecici->doldur(SiparisDeposu::sevkiyatYerleri(m_baglam.db, m_cokluSube));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sevkiyat yerleri okunamadı:\n%1").arg(e.mesaj()), mtUyari, e);
    }
}

std::optional<SevkiyatYeri> SepetAlani::sevkiyatYeri() const
{
    return m_sevkiyatSecici->secili();
}

void SepetAlani::ayarlarUygula(const AyarEtkileri &e, const TProperties &)
{
    // The other grid colours are kept and only the three from the settings are replaced.
    grid::GridRenkleri r = m_grid->model()->renkler();
    r.renk1 = e.renk1;
    r.renk2 = e.renk2;
    r.renk3 = e.renk3;
    m_grid->renkleriAyarla(r);
    karsilanabilirGoster(e.karsilanabilirToplamlar);
    m_sevkiyat->setVisible(e.cokluSube);
    // Stored for the next sevkiyatYerleriniYukle; the places are not read again here.
    m_cokluSube = e.cokluSube;
}

void SepetAlani::rolUygula(const RolSonucu &r)
{
    // showEvent reads this flag to decide whether to refresh the card panel.
    m_hizliCari = r.hizliCariPaneli;
    m_kartPaneli->setVisible(r.hizliCariPaneli);
    m_excel->setVisible(r.excelAramaSepet);
    m_farkliCari->setVisible(r.farkliCariyeAktar);
}

void SepetAlani::musteriDegisti()
{
    if (!hazir())
        return;
    // A customer's column configuration belongs to the account.
    if (m_baglam.kullanici->KullaniciTipi == 0) {
        // Only a type 0 user re-applies the layout on a customer change, since its layout owner is
        // the account; others keep the layout they have.
        try {
            kolonDuzeniniUygula();
        } catch (const db::DbError &e) {
            hataGoster(e);
        }
    }
    // A hidden page is not reloaded now; showEvent reloads it when it appears.
    if (isVisible())
        sepetiYenile();
}

void SepetAlani::kolonDuzeniniUygula()
{
    if (!m_baglam.kullanici)
        return;
    const TProgramUser &u = *m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;
    // Captions come from the settings, including the seven discount captions of the totals panel;
    // without settings the existing captions remain.
    if (p) {
        m_grid->ayarBasliklari(*p);
        m_toplamPaneli->iskontoBasliklari(
            {p->IskKolon1, p->IskKolon2, p->IskKolon3, p->IskKolon4, p->IskKolon5, p->IskKolon6, p->IskKolon7});
    }

    // The stored layout of the owner given by kolonAyarSahibi is applied to the grid; a
    // db::DbError from here reaches the callers, which show it.
    PencereHedefi hedef({m_grid}, this);
    GetGridValues(m_baglam.db, kolonAyarSahibi(u), kolonDuzeniAyarlari(p), hedef);

    RolGirdisi g;
    g.kullaniciTipi = u.KullaniciTipi;
    g.plasiyermi = u.Plasiyermi == QLatin1String("E");
    g.isOzelFiyat = u.IsOzelFiyat;
    // Permissions count as loaded only for type 0 users.
    g.yetkilerYuklendi = u.KullaniciTipi == 0;
    g.yetkiler = m_baglam.yetkiler;
    const RolSonucu r = rolKurallari(g);
    rolKolonlariniUygula(r, hedef);
    // These role results override what rolUygula set for the Excel and move items.
    m_excel->setVisible(r.excelAramaSepet);
    m_farkliCari->setVisible(r.farkliCariyeAktar);
}

bool SepetAlani::hazir() const
{
    // Every load and write checks this: a user, a valid connection and a non-empty customer code.
    return m_baglam.kullanici && m_baglam.db.isValid() && !m_baglam.kullanici->CariKodu.isEmpty();
}

SepetKapsami SepetAlani::kapsam() const
{
    // The scope comes from the user together with the radio choice; this needs a user, which
    // callers secure through hazir().
    return SepetKapsami::kullanicidan(*m_baglam.kullanici, tumSepet());
}

bool SepetAlani::tumSepet() const
{
    // Id 1 is "Tüm Sepet".
    return m_kapsam->checkedId() == 1;
}

void SepetAlani::setTumSepet(bool tumu)
{
    (tumu ? m_tumSepet : m_kullaniciSepeti)->setChecked(true);
}

int SepetAlani::satirSayisi() const
{
    return m_grid->satirlar()->satirSayisi();
}

int SepetAlani::isaretliSatirSayisi() const
{
    const grid::SatirModeli *s = m_grid->satirlar();
    const int onay = s->alanIndeksi(QStringLiteral("sp_onay"));
    int adet = 0;
    // Without an sp_onay column, the loop is skipped and the count is 0.
    for (int i = 0; onay >= 0 && i < s->satirSayisi(); ++i) {
        if (s->sayi(i, onay) != 0)
            ++adet;
    }
    return adet;
}

QString SepetAlani::hucre(int satir, const QString &alan) const
{
    return m_grid->hucre(satir, alan);
}

QString SepetAlani::siparisNotu() const
{
    // The cut is repeated here, so the limit holds even for text set without the edit signal.
    return m_not->toPlainText().left(kNotSiniri);
}

void SepetAlani::karsilanabilirGoster(bool goster)
{
    m_toplamPaneli->karsilanabilirGoster(goster);
}

void SepetAlani::notuTemizle()
{
    m_not->clear();
}

void SepetAlani::yukle()
{
    grid::SatirModeli *s = m_grid->satirlar();
    // The INCKEYNO of the focused line is remembered; 0 means none, and then the first line is
    // chosen.
    const int oncekiAnahtar = s->satirSayisi() > 0 && m_grid->gecerliSatir() >= 0
                                  ? hucre(m_grid->gecerliSatir(), QStringLiteral("INCKEYNO")).toInt()
                                  : 0;
    m_toplamlar = {};
    m_karsilanabilir = {};
    // All rows are fetched at once; a db::DbError from here propagates to the caller.
    s->ac(m_baglam.db, SepetDeposu::sepetSql(), SepetDeposu::sepetBaglamalari(kapsam()));
    s->tamaminiYukle();
    // With an empty basket, zero totals are shown and the discount boxes are left as they were.
    if (s->satirSayisi() == 0) {
        m_toplamPaneli->goster(m_toplamlar, m_karsilanabilir);
        return;
    }
    // The focused line stays where it was, else the first one.
    int satir = 0;
    // Example: focus on key 57 at row 4, then row 2 is deleted; after the reload 57 is found at
    // row 3 and the focus goes there. The column is kept, or becomes column 1 when there was none.
    for (int i = 0; oncekiAnahtar && i < s->satirSayisi(); ++i) {
        if (hucre(i, QStringLiteral("INCKEYNO")).toInt() == oncekiAnahtar)
            satir = i;
    }
    QTableView *v = m_grid->gorunum();
    const int kolon = v->currentIndex().isValid() ? v->currentIndex().column() : 1;
    v->setCurrentIndex(m_grid->model()->index(satir, kolon));

    // Available totals are queried only while the panel shows them. If that query fails, a
    // mtDikkat message appears, those totals stay empty, and the rest of the load goes on.
    if (m_toplamPaneli->karsilanabilirGorunur()) {
        try {
            m_karsilanabilir = depo().karsilanabilir(kapsam());
        } catch (const db::DbError &e) {
            hataGoster(e, mtDikkat);
        }
    }
    // The totals are computed from the loaded rows, not read from the database.
    m_toplamlar = SepetDeposu::toplamlar(*s);
    m_toplamPaneli->goster(m_toplamlar, m_karsilanabilir);
    iskontolariGoster();
}

void SepetAlani::iskontolariGoster()
{
    const grid::SatirModeli *s = m_grid->satirlar();
    // An empty basket gives -1, so all seven rates are left blank.
    const int satir = s->satirSayisi() > 0 ? m_grid->gecerliSatir() : -1;
    QList<std::optional<double>> oranlar;
    for (int i = 1; i <= 7; ++i) {
        const int alan = s->alanIndeksi(QStringLiteral("ORAN%1").arg(i));
        // Each rate ORAN1..ORAN7 that is missing or has an empty cell gives nullopt, which the
        // panel can show blank instead of as 0.
        oranlar << (satir >= 0 && alan >= 0 && !s->bos(satir, alan) ? std::optional<double>(s->sayi(satir, alan))
                                                                   : std::nullopt);
    }
    m_toplamPaneli->iskontolariGoster(oranlar);
}

void SepetAlani::sepetiYenile()
{
    // The guard runs at every exit, including the not-ready path and a caught error, so the button
    // always reflects the current row count and total; after the not-ready clear it shows "Sepet"
    // and "Sepetiniz boş".
    const auto butonuYaz = qScopeGuard([this] {
        butonBaslik(butonBasligi(satirSayisi()));
        if (buton())
            buton()->setToolTip(butonIpucu(satirSayisi(), m_toplamlar.genelToplam()));
    });
    if (!hazir()) {
        m_grid->satirlar()->temizle();
        m_toplamlar = {};
        m_karsilanabilir = {};
        m_toplamPaneli->goster(m_toplamlar, m_karsilanabilir);
        return;
    }
    // After an error the grid stays as the failed load left it.
    try {
        yukle();
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
}

bool SepetAlani::sepetteSatirVar()
{
    if (!hazir())
        return false;
    try {
        // The first load uses the current scope. If that is the user's part, the radio is switched
        // to "Tüm Sepet" with its signals blocked, so idToggled causes no extra reload, and the
        // basket is loaded again; the answer then reflects the whole basket, and the radio stays
        // there.
        yukle();
        if (!tumSepet()) {
            const QSignalBlocker b(m_kapsam);
            m_tumSepet->setChecked(true);
            yukle();
        }
        return satirSayisi() > 0;
    } catch (const db::DbError &e) {
        // Errors are only logged here, and the answer is false.
        hataKaydet(QStringLiteral("SepetAlani"), e.mesaj());
        return false;
    }
}

void SepetAlani::tumSepetiSil()
{
    if (!hazir() || satirSayisi() == 0)
        return;
    if (!OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    try {
        depo().kapsamiSil(kapsam());
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
    // The list is reloaded even after a failed delete, so the grid shows what is stored.
    sepetiYenile();
}

void SepetAlani::satirSil()
{
    const int satir = m_grid->gecerliSatir();
    if (!hazir() || satirSayisi() == 0 || satir < 0)
        return;
    if (!OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    try {
        // Deletes by the INCKEYNO of the focused line, not by its row position.
        depo().satirSil(hucre(satir, QStringLiteral("INCKEYNO")).toInt());
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
    sepetiYenile();
}

void SepetAlani::miktarDegistir()
{
    const int satir = m_grid->gecerliSatir();
    if (!hazir() || satirSayisi() == 0 || satir < 0)
        return;
    // While the dialog runs, reloads from SepetBildirimi are suppressed; one reload follows
    // afterwards.
    m_kendiEklemesi = true;
    SiparisEkle(m_baglam, hucre(satir, QStringLiteral("stok_kodu")), skSepet, this);
    m_kendiEklemesi = false;
    sepetiYenile();
}

void SepetAlani::kutuTiklandi(bool isaretli)
{
    // With nothing to mark, the click is undone so the box keeps matching its caption.
    if (!hazir() || satirSayisi() == 0) {
        // Nothing to mark: the box keeps the state its caption tells.
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(!isaretli);
        return;
    }
    try {
        // Writes the mark for the whole current scope; on failure the box goes back to its old
        // state and the caption stays.
        depo().kapsamiIsaretle(kapsam(), isaretli);
    } catch (const db::DbError &e) {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(!isaretli);
        hataGoster(e);
        return;
    }
    m_tumunuSec->setText(isaretli ? kTumunuSec : kTumunuBosalt);
    sepetiYenile();
}

void SepetAlani::tumunuIsaretle(bool onay)
{
    // For calls from code: the box is set without signals and then the same path as a click runs.
    // If kutuTiklandi put the box back, the state from before the call is restored. Example: box
    // checked, empty basket, tumunuIsaretle(false) ends with the box checked.
    const bool onceki = m_tumunuSec->isChecked();
    {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(onay);
    }
    kutuTiklandi(onay);
    if (m_tumunuSec->isChecked() != onay) {
        const QSignalBlocker b(m_tumunuSec);
        m_tumunuSec->setChecked(onceki);
    }
}

void SepetAlani::isaretDegisti(int satir, int alan)
{
    const grid::SatirModeli *s = m_grid->satirlar();
    // Only changes in the sp_onay column are written; other edits stay in the grid.
    if (!hazir() || alan != s->alanIndeksi(QStringLiteral("sp_onay")))
        return;
    // Key, value and customer are captured now because sepetiYenile reloads the model, after which
    // the row index no longer names the same line.
    const int anahtar = hucre(satir, QStringLiteral("INCKEYNO")).toInt();
    const bool onay = s->sayi(satir, alan) != 0;
    const QString cari = m_baglam.kullanici->CariKodu;
    // Written at once, after the view has finished with the click; the totals follow.
    QMetaObject::invokeMethod(this, [this, anahtar, onay, cari] {
        try {
            depo().satirIsaretle(anahtar, cari, onay);
        } catch (const db::DbError &e) {
            hataGoster(e);
        }
        // The reload also runs after a failed write, so the check box shows the stored state
        // again.
        sepetiYenile();
    }, Qt::QueuedConnection);
}

void SepetAlani::ciftTiklandi(int satir, const QString &kolonAdi)
{
    if (satir < 0 || !hazir())
        return;
    // The check column is handled by isaretDegisti, so a double-click there does nothing else.
    if (kolonAdi == SepetGridi::kolonAdi(QStringLiteral("Onay")))
        return;
    // The substitute is shown only when muadil is above 0, and the basket is reloaded afterwards;
    // the picture only when IMG is "1"; any other column opens the quantity change.
    if (kolonAdi == SepetGridi::kolonAdi(QStringLiteral("Muadil"))) {
        if (hucre(satir, QStringLiteral("muadil")).toInt() > 0) {
            emit muadilGosterIstendi(hucre(satir, QStringLiteral("muadil_kod")));
            sepetiYenile();
        }
        return;
    }
    if (kolonAdi == SepetGridi::kolonAdi(QStringLiteral("Resim"))) {
        if (hucre(satir, QStringLiteral("IMG")) == QLatin1String("1"))
            emit resimGosterIstendi(hucre(satir, QStringLiteral("stok_kodu")), hucre(satir, QStringLiteral("STOK_ADI")));
        return;
    }
    miktarDegistir();
}

void SepetAlani::siparisBakiyesiniSepeteEkle(const QString &stokKodu, const QString &fisNo, double kalanMiktar)
{
    if (!hazir() || stokKodu.trimmed().isEmpty())
        return;
    const QString cari = m_baglam.kullanici->CariKodu;
    const QString eklenmis = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    try {
        // A stock already in the customer's basket is refused before the user is asked anything.
        if (depo().sepetSatiri(stokKodu, cari)) {
            MesajGoster(eklenmis, mtDikkat);
            return;
        }
        if (!OnayAl(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
            return;
        // The basket line and the cancellation record are written together or not at all.
        if (depo().siparisBakiyesiEkle(cari, stokKodu, fisNo, kalanMiktar) != 0) {
            // Any nonzero answer from siparisBakiyesiEkle is treated like a line that is already
            // there.
            MesajGoster(eklenmis, mtDikkat);
            return;
        }
    } catch (const db::DbError &e) {
        hataGoster(e);
        return;
    }
    MesajGoster(QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ")
                    + SiparisEkleKurallari::sayi(kalanMiktar) + QStringLiteral(" adet olarak eklendi"),
                mtOlumlu);
    // The reload happens through this announcement: m_kendiEklemesi is false and the customer
    // matches, so this area's own listener reloads.
    SepetBildirimi::instance()->bildir(cari);
}

void SepetAlani::showEvent(QShowEvent *olay)
{
    // If the programAcik callback reports the program closed, neither the basket nor the card
    // panel is refreshed.
    CalismaAlani::showEvent(olay);
    // The company may close the program for sessions already running.
    if (hazir() && m_baglam.programAcik && !m_baglam.programAcik())
        return;
    // Without a ready customer the basket is not loaded, but the card panel still refreshes when
    // m_hizliCari is set.
    if (hazir())
        sepetiYenile();
    // The customer panel's list follows the basket page each time it is shown.
    if (m_hizliCari)
        m_kartPaneli->yenile();
}
