/*
 * Runs the product search page. A filter panel feeds bul, which checks the user's search right and
 * the criteria, then opens the stock-list query on the result grid's row model and lets rows
 * stream in while the user works. A search log entry waits in m_bekleyenLog until the model
 * reports the load finished, so its count covers every row and the database's total. The last SQL
 * and bindings are kept so that an add to the basket can read the same result again and return to
 * that product. Menu items, the information panel and the OEM page act on the grid's current row,
 * or its first row.
 */
#include "catalog/AramaAlani.h"

#include "catalog/AramaDeposu.h"
#include "catalog/AramaLejanti.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/OemNumaralariSayfasi.h"
#include "catalog/UrunBilgiPaneli.h"
#include "catalog/UrunDeposu.h"
#include "catalog/UrunKurallari.h"
#include "catalog/UrunPencereleri.h"
#include "common/db/BaglantiKaybi.h"
#include "common/db/DbError.h"
#include "common/grid/GridAltBilgi.h"
#include "common/grid/KolonGenisligi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/GorunumDegistirici.h"
#include "shell/HataIsleyici.h"
#include "shell/KolonDuzeni.h"
#include "shell/PencereHedefi.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"
#include "shell/TfrmKolonAyar.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These titles of the two inner pages register the pages in the constructor and pick the result
// page in bul.
const QString stokListesi = QStringLiteral("Stok Listesi");
const QString oemNumaralari = QStringLiteral("OEM Numaraları");
// Reading a long result may take a while; the server counts the whole reading time.
constexpr int listeZamanAsimiMs = 120000;
// This packet size is handed to the result row model before any search runs.
constexpr int listePaketi = 200;
// This text is shown in place of the server's message when db::zamanAsimi recognises a search
// failure as a time-out.
const QString aramaZamanAsimi = QStringLiteral(
    "Arama zaman aşımına uğradı. Arama kriterlerini daraltarak ya da biraz sonra tekrar deneyiniz.");

// Restores enabling of btnBul and hides the wait window on every way out of the search.
struct AramaSonu {
    QPushButton *dugme;
    // This refers to the owner's flag, so the struct must not outlive the AramaAlani it was built
    // from.
    bool &aramada;
    // Runs on every return from bul after the button was disabled, early returns included, so the
    // button is enabled again and m_aramada is cleared.
    ~AramaSonu()
    {
        dugme->setEnabled(true);
        aramada = false;
    }
};

} // namespace

AramaAlani::AramaAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabArama"), QStringLiteral("Arama"), {stokListesi, oemNumaralari}, parent)
{
    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    addAction(m_actBul);
    connect(m_actBul, &QAction::triggered, this, [this] { bul(); });

    // m_grid is built first because sonucSayfasiKur places it and reads its colours for the
    // legend.
    m_grid = new AramaSonucGridi;
    m_urun = new UrunPencereleri(this);
    m_panel = new AramaFiltrePaneli(this);
    // The panel gets its connection through baglanti, so a result still streaming is finished
    // before the panel's own queries run.
    m_panel->baglantiKaynagi([this] { return baglanti(); });
    // Index 0 puts the filter panel before everything the base class already placed in its layout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_panel);
    icerikKur(stokListesi, sonucSayfasiKur());
    m_oem = new OemNumaralariSayfasi;
    icerikKur(oemNumaralari, m_oem);
    connect(m_oem, &OemNumaralariSayfasi::gosteriliyor, this, &AramaAlani::oemNumaralariniYenile);
    connect(m_oem, &OemNumaralariSayfasi::urunEkleIstendi, this, [this] {
        // An add from the OEM page uses the result grid's current row, or its first row, whose
        // numbers the page shows.
        satirla([this](int satir) { emit urunEkleIstendi(m_grid->stokKodu(satir)); });
    });
    // The panel's find request goes through m_actBul, so the button and the action end in the same
    // bul call.
    connect(m_panel, &AramaFiltrePaneli::bulIstendi, m_actBul, &QAction::trigger);
    connect(m_panel, &AramaFiltrePaneli::temizleIstendi, this, &AramaAlani::temizle);
    connect(m_panel, &AramaFiltrePaneli::oncekiIstendi, this, &AramaAlani::onceki);
    connect(m_panel, &AramaFiltrePaneli::tedarikciListesiIstendi, this, &AramaAlani::tedarikciListesiIstendi);
    connect(this, &AramaAlani::tedarikciListesiIstendi, m_urun, &UrunPencereleri::tedarikciListesi);
    // The panel's opportunity request becomes a search by group code E alone, with the other
    // Doldurma fields left at their defaults.
    connect(m_panel, &AramaFiltrePaneli::firsatIstendi, this, [this] {
        Doldurma d;
        d.grupKodu = QStringLiteral("E");
        ara(d);
    });

    QPushButton *gorunum = m_panel->gorunumDugmesi();
    m_gorunum = std::make_unique<GorunumDegistirici>(m_grid, gorunum);
    connect(gorunum, &QPushButton::clicked, this,
            [this] { m_gorunum->btnGorunumClick(aramaKriteriVar(), [this] { bul(); }); });

    m_grid->satirlar()->setPaketBoyutu(listePaketi);
    m_grid->satirlar()->setZamanAsimi(listeZamanAsimiMs);
    // The grid asks the legend for its empty-result prompt through this source rather than holding
    // a copy.
    m_grid->arayinizMetniKaynagi([this] { return m_lejant->arayinizMetni(); });
    connect(m_grid, &AramaSonucGridi::urunEkleIstendi, this, &AramaAlani::urunEkleIstendi);
    connect(m_grid, &AramaSonucGridi::resimIstendi, m_urun, &UrunPencereleri::aramaResmi);
    connect(m_grid, &AramaSonucGridi::muadilIstendi, m_urun, &UrunPencereleri::aramaMuadilleri);
    connect(m_grid, &AramaSonucGridi::tamamlayiciIstendi, m_urun, &UrunPencereleri::aramaTamamlayicilari);
    // The information panel follows the current row while it is shown.
    connect(m_grid->gorunum()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { bilgiPaneliniYenile(); });
    connect(m_grid, &AramaSonucGridi::alanAyarlariIstendi, this, &AramaAlani::alanAyarlari);
    // A finished load writes the pending search log. A cut load only warns, and its pending log
    // stays until a later load ends or a new search replaces it.
    connect(m_grid->satirlar(), &grid::SatirModeli::yuklemeBitti, this, &AramaAlani::logYazilacak);
    connect(m_grid->satirlar(), &grid::SatirModeli::yuklemeKesildi, this, [](const QString &hata) {
        HataMesaji(QStringLiteral("Arama sonuçlarının tamamı okunamadı: ") + hata, mtUyari, QStringLiteral("AramaAlani"), {});
    });
    m_menu = AramaSonucGridi::menuOlustur(this);
    menuyuBagla();

    // Widths the user drags are stored shortly after the last change.
    m_genislikZamani = new QTimer(this);
    m_genislikZamani->setSingleShot(true);
    m_genislikZamani->setInterval(400);
    connect(m_genislikZamani, &QTimer::timeout, this, &AramaAlani::kolonGenislikleriniKaydet);
    // Only resizes made while the left mouse button is down restart the 400 ms timer, so widths
    // set by code, such as stored ones being loaded, are not written back. A drag is stored once,
    // 400 ms after its last step.
    connect(m_grid->gorunum()->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            m_genislikZamani->start();
    });
}

void AramaAlani::kolonGenislikleriniYukle()
{
    // Both the company settings and the user come from hazirla; before that this does nothing.
    if (m_baglam.ayarlar && m_baglam.kullanici)
        m_grid->genislikleriYukle(m_baglam.ayarlar->FCompanyBr, m_baglam.kullanici->KullaniciKodu);
}

void AramaAlani::kolonGenislikleriniKaydet() const
{
    if (m_baglam.ayarlar && m_baglam.kullanici)
        m_grid->genislikleriKaydet(m_baglam.ayarlar->FCompanyBr, m_baglam.kullanici->KullaniciKodu);
}

void AramaAlani::urunEklendi(const QString &stokKodu, const QString &mesaj)
{
    // An empty message hides the label.
    m_durum->setText(mesaj);
    m_durum->setVisible(!mesaj.isEmpty());
    // The same search read again, its position kept: the row's basket mark follows.
    if (m_sonSql.isEmpty() || m_aramada || m_grid->satirlar()->satirSayisi() == 0)
        return;
    // A result still streaming is finished before its note is saved and the query is opened again.
    if (m_grid->satirlar()->yukleniyor())
        m_grid->satirlar()->tamaminiYukle();
    QTableView *t = m_grid->gorunum();
    const int kolon = t->currentIndex().isValid() ? t->currentIndex().column() : 0;
    const int kaydirma = t->verticalScrollBar() ? t->verticalScrollBar()->value() : 0;
    // The footer note is saved and restored after the second reading, so it keeps what
    // logYazilacak wrote for the original search.
    const QString not_ = m_grid->altBilgi()->notMetni();
    try {
        m_grid->satirlar()->ac(baglanti(), m_sonSql, m_sonBaglamalar);
        // The result is read fully at once so that the loop below can look for the stock code in
        // every row.
        m_grid->satirlar()->tamaminiYukle();
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Arama sonuçları yenilenemedi: ") + e.mesaj(), mtUyari);
        return;
    }
    m_grid->altBilgi()->notAyarla(not_);
    // Rows are walked in view order and mapped to source rows through kaynakSatir, because the
    // view's order can differ from the model's.
    for (int gorunen = 0; gorunen < m_grid->model()->rowCount(); ++gorunen) {
        if (m_grid->stokKodu(m_grid->model()->kaynakSatir(gorunen)) == stokKodu) {
            t->setCurrentIndex(m_grid->model()->index(gorunen, kolon));
            break;
        }
    }
    // The scroll position is set last, after setCurrentIndex may have scrolled to the found row.
    if (t->verticalScrollBar())
        t->verticalScrollBar()->setValue(kaydirma);
}

AramaAlani::~AramaAlani() = default;

QWidget *AramaAlani::sonucSayfasiKur()
{
    auto *sayfa = new QWidget;
    auto *l = new QVBoxLayout(sayfa);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // The legend starts with the grid's current campaign colour; hazirla updates it once the
    // settings are applied.
    m_lejant = new AramaLejanti(m_grid->model()->renkler().kampanya, sayfa);
    l->addWidget(m_lejant);
    // What the last add put into the basket.
    m_durum = new QLabel(sayfa);
    m_durum->setObjectName(QStringLiteral("lblSepetDurumu"));
    m_durum->setStyleSheet(QStringLiteral("QLabel { background: #e4f6e4; color: #145214; padding: 3px 6px; "
                                          "font-weight: bold; }"));
    m_durum->hide();
    l->addWidget(m_durum);
    l->addWidget(m_grid, 1);
    m_bilgi = new UrunBilgiPaneli(sayfa);
    m_bilgi->hide();
    l->addWidget(m_bilgi);
    return sayfa;
}

void AramaAlani::menuyuBagla()
{
    using urun_kurallari::CiftTiklama;
    // Each item acts on the current row only when the results have rows.
    const auto satirKodAd = [this](const std::function<void(const QString &, const QString &)> &is) {
        return [this, is] {
            satirla([this, is](int satir) {
                const grid::SatirModeli *s = m_grid->satirlar();
                is(m_grid->stokKodu(satir), s->metin(satir, s->alanIndeksi(QStringLiteral("stok_adi"))));
            });
        };
    };
    // Keys are the object names of the menu's actions; menuBagla links each name to its handler.
    const QHash<QString, std::function<void()>> isler = {
        {QStringLiteral("mnTakipListesineEkle"),
         satirKodAd([this](const QString &kod, const QString &ad) { m_urun->takibeEkle(kod, ad); })},
        {QStringLiteral("mnResimGoster"), [this] { resimGosterEylemi(); }},
        {QStringLiteral("mnMuadilGoster"),
         [this] {
             satirla([this](int satir) {
                 // The row and the double-click settings decide whether equivalents are shown at
                 // all and, if so, whether in the separate window.
                 const CiftTiklama c = urun_kurallari::muadilGosterimi(m_grid->sonucSatiri(satir),
                                                                       m_grid->ciftTiklamaAyarlari());
                 if (c != CiftTiklama::Hicbiri)
                     m_urun->aramaMuadilleri(satir, c == CiftTiklama::MuadilPenceresi);
             });
         }},
        {QStringLiteral("mnTamamlayiciGoster"),
         [this] {
             satirla([this](int satir) {
                 // Only rows whose tamamlayici field is 1 open complementary products.
                 if (m_grid->sonucSatiri(satir).tamamlayici == 1)
                     m_urun->aramaTamamlayicilari(satir);
             });
         }},
        {QStringLiteral("mnCariStokHareket"),
         satirKodAd([this](const QString &kod, const QString &ad) { m_urun->cariStokHareket(kod, ad); })},
        {QStringLiteral("mnStokHareket"),
         satirKodAd([this](const QString &kod, const QString &ad) { m_urun->stokHareket(kod, ad); })},
        {QStringLiteral("mnUrunSepetMusteri"),
         satirKodAd([this](const QString &kod, const QString &) { m_urun->urunSepetListesi(kod); })},
    };
    m_grid->menuBagla(m_menu, isler);
    // Their shortcuts work while the results have the focus (copying keeps the grid's own).
    for (const char *ad : {"mnMuadilGoster", "mnCariStokHareket", "mnStokHareket"}) {
        if (QAction *a = m_menu->findChild<QAction *>(QString::fromLatin1(ad))) {
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_grid->gorunum()->addAction(a);
        }
    }
    m_oem->menuAyarla(m_menu);
}

void AramaAlani::satirla(const std::function<void(int)> &is)
{
    // Does nothing on an empty result or when gecerliVeyaIlkSatir gives a negative row; otherwise
    // it runs the action once on that row.
    if (m_grid->satirlar()->satirSayisi() == 0)
        return;
    const int satir = m_grid->gecerliVeyaIlkSatir();
    if (satir >= 0)
        is(satir);
}

bool AramaAlani::resimGosterEylemi()
{
    // Returns whether a picture was opened. It is false on an empty result, when this is not the
    // current page, or when the picture-column double-click rule for the row chooses anything but
    // Resim.
    if (m_grid->satirlar()->satirSayisi() == 0 || !aramaSayfasiAktif())
        return false;
    const int satir = m_grid->gecerliVeyaIlkSatir();
    if (satir < 0
        || urun_kurallari::ciftTiklama(urun_kurallari::Kolon::Resim, m_grid->sonucSatiri(satir),
                                       m_grid->ciftTiklamaAyarlari())
               != urun_kurallari::CiftTiklama::Resim)
        return false;
    m_urun->aramaResmi(satir);
    return true;
}

void AramaAlani::bilgiPaneliAcKapat()
{
    // The panel is filled only when it becomes visible, so a hidden panel causes no database
    // reads.
    m_bilgi->setVisible(!m_bilgi->isVisible());
    if (m_bilgi->isVisible())
        bilgiPaneliniYenile();
}

void AramaAlani::bilgiPaneliniYenile()
{
    // Skipped while hidden, and during a search, because row changes fire while the result opens
    // and bul refreshes the panel itself at its end.
    if (!m_bilgi->isVisibleTo(this) || m_aramada)
        return;
    const grid::SatirModeli *s = m_grid->satirlar();
    if (s->satirSayisi() == 0) {
        m_bilgi->temizle();
        return;
    }
    const int satir = m_grid->gecerliVeyaIlkSatir();
    if (satir < 0)
        return;
    const auto deger = [s, satir](const char *alan) {
        const int i = s->alanIndeksi(QString::fromLatin1(alan));
        // Yields an empty QVariant when the field is missing from the result (index below zero) or
        // null in that row, so the panel can tell a blank from zero.
        return i < 0 || s->bos(satir, i) ? QVariant() : QVariant(s->sayi(satir, i));
    };
    UrunBilgiPaneli::Degerler d;
    d.listeFiat = deger("liste_fiat");
    d.netMaliyet = deger("netmaliyet");
    d.kdvNetMaliyet = deger("KDVNETMALIYET");
    const char *oranlar[7] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"};
    for (int i = 0; i < 7; ++i) {
        d.oranlar[i] = deger(oranlar[i]);
        // Each rate shows in the panel only while its column Oran1 to Oran7 is visible in the
        // grid.
        m_bilgi->oranGorunur(i + 1, m_grid->kolonGorunurMu(AramaSonucGridi::kolonAdi(QStringLiteral("Oran%1").arg(i + 1))));
    }
    m_bilgi->goster(d);
    try {
        // The note is read per row from the database. A failure leaves it empty and warns rather
        // than stopping the panel.
        m_bilgi->notGoster(UrunDeposu::stokNotu(baglanti(), m_grid->stokKodu(satir)));
    } catch (const db::DbError &e) {
        m_bilgi->notGoster(QString());
        HataMesaji(QStringLiteral("Ürün notu okunamadı: ") + e.mesaj(), mtUyari, e);
    }
}

void AramaAlani::oemNumaralariniYenile()
{
    const grid::SatirModeli *s = m_grid->satirlar();
    // With no rows or a closed connection, the page is cleared rather than queried.
    if (s->satirSayisi() == 0 || !m_baglam.db.isOpen()) {
        m_oem->goster(QString(), QString(), {});
        return;
    }
    const int satir = m_grid->gecerliVeyaIlkSatir();
    const QString kod = m_grid->stokKodu(satir);
    const QString ad = s->metin(satir, s->alanIndeksi(QStringLiteral("stok_adi")));
    try {
        m_oem->goster(kod, ad, UrunDeposu::oemNumaralari(baglanti(), kod));
    } catch (const db::DbError &e) {
        // On failure the page still shows the product's code and name, with an empty number list.
        m_oem->goster(kod, ad, {});
        HataMesaji(QStringLiteral("OEM numaraları okunamadı: ") + e.mesaj(), mtUyari, e);
    }
}

// ---------------------------------------------------------------------------------------------
// After login

void AramaAlani::hazirla(const AlanBaglami &baglam)
{
    CalismaAlani::hazirla(baglam);
    m_grid->baglamAyarla(baglam);
    // Without company settings the grid keeps its defaults, and the legend colour and rate titles
    // stay as they were.
    if (baglam.ayarlar) {
        m_grid->ayarlariUygula(*baglam.ayarlar);
        m_lejant->kampanyaRengi(m_grid->model()->renkler().kampanya);
        const TProperties *p = baglam.ayarlar;
        m_bilgi->oranBasliklari({p->IskKolon1, p->IskKolon2, p->IskKolon3, p->IskKolon4, p->IskKolon5, p->IskKolon6,
                                 p->IskKolon7});
    }
    try {
        // A failed read falls back to Standart, so the panel still offers the default search form.
        m_panel->varyantAyarla(AramaDeposu::varyant(baglanti()));
    } catch (const db::DbError &e) {
        m_panel->varyantAyarla(AramaVaryanti::Standart);
        HataMesaji(QStringLiteral("Arama ayarı okunamadı: ") + e.mesaj(), mtUyari, e);
    }
    try {
        m_panel->listeleriYukle();
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Arama listeleri yüklenemedi: ") + e.mesaj(), mtUyari, e);
    }
    // Captions and amounts readable from the start; the user's own widths over them.
    grid::baslangicGenislikleri(*m_grid);
    kolonGenislikleriniYukle();
}

void AramaAlani::musteriDegisti()
{
    // A new customer reruns the current criteria, or clears the results when there are none, so no
    // list from the previous customer stays on screen.
    if (aramaKriteriVar())
        bul();
    else
        temizle();
}

void AramaAlani::ayarlarUygula(const AyarEtkileri &e, const TProperties &)
{
    m_grid->satirRenkleriAyarla(e.renk1, e.renk2, e.renk3);
    if (e.katalogGorunum)
        m_gorunum->katalogGorunumuneGec();
}

void AramaAlani::rolUygula(const RolSonucu &r)
{
    // Each pair names a menu action and the role flag that decides whether it is shown.
    const QList<QPair<const char *, bool>> ogeler = {
        {"mnAramaExcel", r.excelAramaSepet},
        {"mnStokSiparisBakiye", r.stokBazindaSiparisBakiye},
        {"mnCariSiparisBakiye", r.cariBazindaSiparisBakiye},
        {"mnUrunSepetMusteri", r.urunSepetMusteri},
        {"mnMuadilGoster", r.muadilKolonlari},
    };
    for (const auto &[ad, gorunur] : ogeler)
        m_menu->findChild<QAction *>(QString::fromLatin1(ad))->setVisible(gorunur);
    m_grid->haklariAyarla(r.resimKolonlari, r.muadilKolonlari);
}

void AramaAlani::stokHareketMenusu()
{
    // Sets the item's enabled state to its visibility at the time of the call.
    if (QAction *a = m_menu->findChild<QAction *>(QStringLiteral("mnStokHareket")))
        a->setEnabled(a->isVisible());
}

QSqlDatabase AramaAlani::baglanti() const
{
    // The connection serves one statement at a time: a result still streaming is read first.
    grid::SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
    return m_baglam.db;
}

// ---------------------------------------------------------------------------------------------
// The search

bool AramaAlani::aramaKriteriVar() const
{
    return AramaIslemi::kriterVar(m_panel->kriterler());
}

bool AramaAlani::aramaSayfasiAktif() const
{
    auto *yigin = qobject_cast<QStackedWidget *>(parentWidget());
    // This is also true when the widget has no stacked parent, so a standalone area counts as
    // active.
    return !yigin || yigin->currentWidget() == this;
}

void AramaAlani::aramaSayfasinaGec()
{
    // Asks the owner by signal to show the search page, then focuses quick search.
    if (!aramaSayfasiAktif())
        emit aramaSayfasiIstendi();
    m_panel->hizliArama()->setFocus();
}

bool AramaAlani::bul()
{
    TProgramUser *u = m_baglam.kullanici;
    // m_aramada blocks a second search that starts while this one runs.
    if (!u || m_aramada)
        return false;
    if (!AramaIslemi::yetkiVar(u->Plasiyermi, u->Aramayapsin)) {
        MesajGoster(AramaIslemi::yetkiYokMesaji, mtDikkat);
        return false;
    }
    m_aramada = true;
    QPushButton *dugme = m_panel->bulDugmesi();
    dugme->setEnabled(false);
    // From here on, every return re-enables the button and clears m_aramada through AramaSonu.
    const AramaSonu son{dugme, m_aramada};
    m_gecmis.indeksSifirla();
    aramaSayfasinaGec();
    icSayfaSec(stokListesi);

    const AramaKriterleri k = m_panel->kriterler();
    const bool plasiyer = u->Plasiyermi == QLatin1String("E");
    const AramaParametreleri p = AramaIslemi::parametreler(k, m_panel->varyant(), u->CariKodu, plasiyer);
    // Unless the settings set XARHost, the data module's connection is checked first, its company
    // connection replaces the stored one, and the grid receives the new context.
    if (m_baglam.ayarlar && !m_baglam.ayarlar->XARHost) {
        TDataListeModul *dm = TDataListeModul::instance();
        if (dm && !dm->BaglantiKontrol())
            return false;
        if (dm)
            m_baglam.db = dm->dbSirket();
        m_grid->baglamAyarla(m_baglam);
    }
    // Criteria are checked only after the page switch and the connection check, so a search
    // without criteria still shows the search page before its message.
    if (!AramaIslemi::kriterVar(k)) {
        MesajGoster(AramaIslemi::kriterYokMesaji, mtDikkat);
        return false;
    }

    // A search still streaming is read to its end first, so that its log has its count.
    if (m_bekleyenLog && m_grid->satirlar()->yukleniyor())
        m_grid->satirlar()->tamaminiYukle();
    // The log entry is built now but written only by logYazilacak once the rows have finished
    // loading, since its count needs the full result.
    AramaLogKaydi log;
    log.kullId = AramaIslemi::kullId(u->Plasiyermi, u->PlasiyerKodu, u->CariKodu);
    log.terminalNo = u->TerninalNo;
    log.kisit = AramaIslemi::aramaAciklamasi(k);
    // aktifSure is optional; without it the logged active time is 0.
    log.aktifSure = m_baglam.aktifSure ? TimeToMinute(m_baglam.aktifSure()) : 0;
    log.loginId = m_baglam.baglantiId;
    m_bekleyenLog = log;
    m_grid->altBilgi()->notAyarla(QString());
    m_durum->hide();
    // The query and its bindings are kept so urunEklendi can read the same search again.
    m_sonSql = AramaDeposu::listeSql(m_gorunum->ListeProsedurAdi());
    m_sonBaglamalar = p.baglamalar();
    // A search only reads: after a lost connection came back it runs once more.
    for (int deneme = 0;; ++deneme) {
        try {
            // The busy indicator lasts only for one opening attempt and ends with its try block.
            MesgulGostergesi mesgul;
            m_grid->satirlar()->ac(baglanti(), m_sonSql, m_sonBaglamalar);
            break;
        } catch (const db::DbError &e) {
            const db::BaglantiDurumu durum = db::baglantiKaybiniIsle(e);
            // A retry happens only on the first failure and only when the connection came back.
            // Any other failure drops the pending log, so a failed search writes no entry.
            if (durum == db::BaglantiDurumu::YenidenBaglandi && deneme == 0)
                continue;
            m_bekleyenLog.reset();
            // With Bitti, no message is shown here.
            if (durum == db::BaglantiDurumu::Bitti)
                return false;
            HataMesaji(db::zamanAsimi(e) ? aramaZamanAsimi : QStringLiteral("Arama yapılamadı: ") + e.mesaj(), mtUyari, e);
            return false;
        }
    }

    // Focus moves only while the search page is still current.
    if (aramaSayfasiAktif()) {
        if (m_grid->satirlar()->satirSayisi() == 0) {
            const QString mesaj = AramaIslemi::bulunamadiMesaji(k);
            if (!mesaj.isEmpty())
                MesajGoster(mesaj, mtDikkat);
            m_panel->hizliArama()->setFocus();
        } else {
            QTableView *t = m_grid->gorunum();
            const QList<int> kolonlar = m_grid->gorunurKolonSirasi();
            // The cursor goes to the first row in the first visible column, or to column 0 when
            // the list of visible columns is empty.
            t->setCurrentIndex(m_grid->model()->index(0, kolonlar.isEmpty() ? 0 : kolonlar.first()));
            t->setFocus();
        }
    }
    // Searches for equivalents are not remembered.
    if (k.muadil.isEmpty())
        m_gecmis.ekle(m_panel->gecmisKaydi());
    // m_aramada is cleared before the panel refresh, which skips its work while the flag is set;
    // AramaSonu clears it again on return.
    m_aramada = false;
    bilgiPaneliniYenile();
    return true;
}

void AramaAlani::logYazilacak()
{
    if (!m_bekleyenLog)
        return;
    // The log is taken and reset before writing, so a later load end or a failed write never logs
    // it twice.
    AramaLogKaydi log = *m_bekleyenLog;
    m_bekleyenLog.reset();
    // A result cut at the database's row limit carries the number of products found.
    const grid::SatirModeli *s = m_grid->satirlar();
    const int satirlar = s->satirSayisi();
    const int toplamAlani = s->alanIndeksi(QStringLiteral("toplam_sayi"));
    // toplam_sayi in the first row carries the full count. With 200 rows read and toplam_sayi 350,
    // the total is 350; if it were 150, qMax keeps the 200 rows read. Without the field, or with a
    // null in it, the total is the row count.
    const int toplam = satirlar > 0 && toplamAlani >= 0 && !s->bos(0, toplamAlani)
                           ? qMax(satirlar, static_cast<int>(s->sayi(0, toplamAlani)))
                           : satirlar;
    // The footer note comes from the rows read and the total, and the log records that total.
    m_grid->altBilgi()->notAyarla(AramaIslemi::sinirMesaji(satirlar, toplam));
    log.sonuc = toplam;
    try {
        AramaDeposu::logYaz(m_baglam.db, log);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Arama kaydı yazılamadı: ") + e.mesaj(), mtUyari, e);
    }
}

void AramaAlani::onceki()
{
    m_panel->gecmisiYukle(m_gecmis.onceki());
}

void AramaAlani::sonuclariTemizle()
{
    // The log of a search still streaming keeps its full count.
    if (m_bekleyenLog && m_grid->satirlar()->yukleniyor())
        m_grid->satirlar()->tamaminiYukle();
    // The rows are cleared only after any pending log has its count from the finished load.
    m_grid->satirlar()->temizle();
    m_grid->altBilgi()->notAyarla(QString());
    // Clearing m_sonSql keeps urunEklendi from rereading a search that is no longer shown.
    m_sonSql.clear();
    m_durum->hide();
}

void AramaAlani::temizle()
{
    m_panel->temizle();
    sonuclariTemizle();
    aramaSayfasinaGec();
    // The history index is reset, as bul does at the start of a search.
    m_gecmis.indeksSifirla();
}

void AramaAlani::hizliAramayaOdaklan()
{
    aramaSayfasinaGec();
}

bool AramaAlani::ara(const Doldurma &d)
{
    // Clearing happens only when asked, before the panel is filled with the given criteria.
    if (d.onceTemizle)
        temizle();
    m_panel->doldur(Doldurma{false, d.hizliArama, d.tedarikci, d.aracMarka, d.muadil, d.tamamlayici, d.grupKodu,
                             d.orjinalKodu, d.kampanya, d.yeni});
    const bool sonuc = bul();
    // After the search, bosalt receives the same Doldurma that filled the panel, and ara returns
    // bul's result.
    m_panel->bosalt(d);
    return sonuc;
}

// ---------------------------------------------------------------------------------------------
// Grid, menu, column layout

grid::VeriGrid *AramaAlani::aramaGridi() const
{
    return m_grid;
}

void AramaAlani::kolonDuzeniniUygula()
{
    const TProgramUser *u = m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;
    if (!u || !p)
        return;
    // GetGridValues applies the stored column layout for this user and these settings to the grid
    // through the target.
    PencereHedefi hedef({m_grid}, this);
    GetGridValues(baglanti(), kolonAyarSahibi(*u), kolonDuzeniAyarlari(p), hedef);
}

void AramaAlani::alanAyarlari()
{
    const TProgramUser *u = m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;
    if (!u || !p)
        return;
    const KolonAyarSahibi sahip = kolonAyarSahibi(*u);
    const QStringList iskonto = {p->IskKolon1, p->IskKolon2, p->IskKolon3, p->IskKolon4, p->IskKolon5, p->IskKolon6,
                                 p->IskKolon7};
    // After the dialog's callback, the layout is applied here, and kolonDuzeniDegisti lets
    // listeners follow.
    TfrmKolonAyar::Ac(window(), baglanti(), sahip, iskonto, [this] {
        kolonDuzeniniUygula();
        emit kolonDuzeniDegisti();
    });
}

// ---------------------------------------------------------------------------------------------
// Events

void AramaAlani::showEvent(QShowEvent *event)
{
    CalismaAlani::showEvent(event);
    // The company may close the program for sessions already running.
    if (m_baglam.programAcik && !m_baglam.programAcik())
        return;
    m_panel->hizliArama()->setFocus();
}
