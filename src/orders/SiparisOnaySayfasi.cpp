/*
 * Builds the staff order-approval list and carries out its buttons and pop-up actions. Every
 * action reads the grid's focused row through `deger`, hands the work to a modal window or a hook
 * in `m_kancalar`, and then calls `yukle` to read the list again. `yukle` saves the selected and
 * focused order numbers, reopens the row model from `SiparisOnayDeposu`, puts the focus and
 * selection back by order number and then calls `uyar`. `hazirla` and `kancalariKur` must run
 * first: without a user in the context nothing loads, and a missing hook is skipped.
 */
#include "orders/SiparisOnaySayfasi.h"

#include "common/db/DbError.h"
#include "common/grid/KolonYardimci.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/SurecBayraklari.h"
#include "config/TfrmPreloader.h"
#include "orders/SiparisOnayDeposu.h"
#include "orders/SiparisOnayKurallari.h"
#include "orders/TfrmHataAciklama.h"
#include "orders/TfrmSiparisDetay.h"
#include "orders/TfrmSiparisKilit.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace grid;
namespace kural = SiparisOnayKurallari;

namespace {

// The grid and every column helper get the same view name, so the columns are bound to this grid's
// view.
const QString gorunum = QStringLiteral("grdSiparisOnayView");

// A small padlock for the "Kilit" column.
QIcon kilitIkonu()
{
    // The static local draws the padlock once, on the first call; later calls return that same
    // icon.
    static const QIcon ikon = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(90, 90, 90), 2));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
        g.drawLine(QPointF(4, 6), QPointF(4, 8));
        g.drawLine(QPointF(12, 6), QPointF(12, 8));
        g.setPen(QPen(QColor(120, 90, 20), 1));
        g.setBrush(QColor(230, 180, 40));
        g.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
        return QIcon(p);
    }();
    return ikon;
}

// Starts checked. The property marks the box for the main window, which keeps its state per user.
QCheckBox *saklananKutu(const QString &metin, const QString &ad, QWidget *parent)
{
    auto *k = new QCheckBox(metin, parent);
    k->setObjectName(ad);
    k->setChecked(true);
    k->setProperty("durumSaklanir", true);
    return k;
}

} // namespace

SiparisOnaySayfasi::SiparisOnaySayfasi(QWidget *parent)
    : QWidget(parent),
      m_grid(new VeriGrid(gorunum, this)),
      m_ac(new QPushButton(QStringLiteral("Sipariş Aç"), this)),
      m_yenile(new QPushButton(QStringLiteral("Yenile"), this)),
      m_kilitle(new QPushButton(QStringLiteral("Kilitle / Aç"), this)),
      m_ses(saklananKutu(QStringLiteral("Ses"), QStringLiteral("chkSes"), this)),
      m_mesaj(saklananKutu(QStringLiteral("Mesaj"), QStringLiteral("chkMesaj"), this)),
      m_kilit(saklananKutu(QStringLiteral("Kilitliler Gelmesin"), QStringLiteral("chkKilit"), this)),
      m_menu(new QMenu(this))
{
    m_ac->setObjectName(QStringLiteral("btnSiparisAc"));
    m_yenile->setObjectName(QStringLiteral("btnSiparisYenile"));
    m_kilitle->setObjectName(QStringLiteral("btnSiparisKilitle"));
    connect(m_ac, &QPushButton::clicked, this, &SiparisOnaySayfasi::siparisAc);
    // "Yenile" is the one load that reports failures to the user; the lock checkbox below and the
    // other actions load quietly.
    connect(m_yenile, &QPushButton::clicked, this, [this] { yukle(true); });
    connect(m_kilitle, &QPushButton::clicked, this, &SiparisOnaySayfasi::kilitleAc);
    // Toggling "Kilitliler Gelmesin" changes the KILIT binding, so the list is read again at once.
    connect(m_kilit, &QCheckBox::toggled, this, [this] { yukle(); });

    const auto kolon = [](const QString &baslik, const QString &alan, int genislik) {
        return kodKolonu(gorunum, baslik, alan, genislik);
    };
    GridKolonu sebep = kolon(QStringLiteral("Sebep"), QStringLiteral("KILIT_SEBEP"), 120);
    // Hidden, but its value is still read as the tooltip of a locked row's "Kilit" cell.
    sebep.gorunur = false;
    GridKolonu no = kolon(QStringLiteral("Sipariş No"), QStringLiteral("siparis_no"), 80);
    no.ozet = {OzetTuru::Adet, QString(), QString(), QString()};
    GridKolonu tarih = kolon(QStringLiteral("Sipariş Tarihi"), QStringLiteral("tarih"), 120);
    tarih.editor = EditorTuru::TarihSaat;
    GridKolonu kilit = kolon(QStringLiteral("Kilit"), QStringLiteral("kilitli"), 40);
    kilit.editor = EditorTuru::Ikon;
    kilit.ikonlar = {{QStringLiteral("E"), kilitIkonu()}};
    // Only rows whose mark counts as locked under `kural::kilitli` get a tooltip, so an unlocked
    // row shows none even if a reason is stored.
    kilit.ipucu = [this](int satir) {
        return kural::kilitli(deger(satir, QStringLiteral("kilitli"))) ? deger(satir, QStringLiteral("KILIT_SEBEP"))
                                                                       : QString();
    };
    GridKolonu kalem = kolon(QStringLiteral("Kalem Adedi"), QStringLiteral("KALEMADEDI"), 70);
    kalem.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    GridKolonu tutar = paraKolonu(gorunum, QStringLiteral("Tutar"), QStringLiteral("genel_toplam"), 100);
    tutar.ozet = {OzetTuru::Toplam, QString(), QStringLiteral("###,##0.00"), QString()};
    GridKolonu durum = kolon(QStringLiteral("İşlem Durumu"), QStringLiteral("ONAYLANMIS"), 120);
    // The display texts come from the same rule function as the rest of the page, so "H", "E" and
    // "X" read the same everywhere.
    for (const char *d : {"H", "E", "X"})
        durum.aciklamalar.insert(QString::fromLatin1(d), kural::islemDurumuMetni(QString::fromLatin1(d)));
    // "Sebep" is column 0 and hidden; that is why the focus is later set on column 1.
    m_grid->kolonlarEkle({sebep, no, kolon(QStringLiteral("Sevkiyat Yeri"), QStringLiteral("SUBEADI"), 100), tarih,
                          kolon(QStringLiteral("Bakiye Takip"), QStringLiteral("SEVKTIPI"), 80),
                          kolon(QStringLiteral("Sevk Firma"), QStringLiteral("SEVKFIRMA"), 110), kilit,
                          kolon(QStringLiteral("Cari Kodu"), QStringLiteral("cari_kodu"), 90),
                          kolon(QStringLiteral("Koşul Kodu"), QStringLiteral("KOSUL_KODU"), 70), kalem,
                          kolon(QStringLiteral("Plasiyer Kodu"), QStringLiteral("PLASIYER_KODU"), 80),
                          kolon(QStringLiteral("Muhasebe Onay"), QStringLiteral("muhasebe_onay"), 90),
                          kolon(QStringLiteral("Cari İsim"), QStringLiteral("cari_isim"), 220),
                          kolon(QStringLiteral("İlçe"), QStringLiteral("ILCE"), 90),
                          kolon(QStringLiteral("İl"), QStringLiteral("IL"), 90), tutar,
                          kolon(QStringLiteral("Siparis Not"), QStringLiteral("siparis_not"), 200),
                          kolon(QStringLiteral("Not ?"), QStringLiteral("IS_NOT"), 45), durum,
                          kolon(QStringLiteral("Bilgi"), QStringLiteral("YETKILI"), 160)});
    m_grid->altBilgiGoster(true);
    m_grid->siralamaAcik(false);
    // Several rows can be selected at once, which "Netsis'e Aktar ve Yazdır" sends together
    // through `seciliSatirlar`.
    m_grid->gorunum()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_grid, &VeriGrid::ciftTiklandi, this, [this](int satir) {
        // Opens the order only when the double click reports a row.
        if (satir >= 0)
            siparisAc();
    });

    m_menu->setObjectName(QStringLiteral("ppHata"));
    m_hataGoster = m_menu->addAction(QStringLiteral("Hata  Göster"));
    m_hataGoster->setObjectName(QStringLiteral("mnHataGoster"));
    m_aktar = m_menu->addAction(QStringLiteral("Netsis'e Aktar ve Yazdır"));
    m_aktar->setObjectName(QStringLiteral("mnNetsisAktarYazdir"));
    m_kopyala = m_menu->addAction(QStringLiteral("Cari Kodu kopyala"));
    m_kopyala->setObjectName(QStringLiteral("mnCariKoduKopyala"));
    connect(m_hataGoster, &QAction::triggered, this, &SiparisOnaySayfasi::hataGoster);
    connect(m_aktar, &QAction::triggered, this, &SiparisOnaySayfasi::netsiseAktar);
    connect(m_kopyala, &QAction::triggered, this, &SiparisOnaySayfasi::cariKoduKopyala);
    m_grid->menuAyarla(m_menu);

    auto *ust = new QHBoxLayout;
    ust->addWidget(m_ac);
    ust->addWidget(m_yenile);
    ust->addWidget(m_kilitle);
    ust->addSpacing(16);
    ust->addWidget(m_ses);
    ust->addWidget(m_mesaj);
    ust->addWidget(m_kilit);
    ust->addStretch(1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

QString SiparisOnaySayfasi::deger(int satir, const QString &alan) const
{
    // Reads from the row model. An unknown field or a row out of range (such as -1 for no focus)
    // gives an empty string, which `toInt()` turns into 0.
    const SatirModeli *s = m_grid->satirlar();
    const int i = s->alanIndeksi(alan);
    return i < 0 || satir < 0 || satir >= s->satirSayisi() ? QString() : s->metin(satir, i);
}

int SiparisOnaySayfasi::satirBul(int siparisNo) const
{
    const SatirModeli *s = m_grid->satirlar();
    const int alan = s->alanIndeksi(QStringLiteral("siparis_no"));
    // A linear scan that returns the first row with this number; it gives -1 when nothing matches
    // or when the column is missing.
    for (int i = 0; alan >= 0 && i < s->satirSayisi(); ++i) {
        if (s->deger(i, alan).toInt() == siparisNo)
            return i;
    }
    return -1;
}

QList<BekleyenSiparisSatiri> SiparisOnaySayfasi::seciliSatirlar() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : m_grid->gorunum()->selectionModel()->selectedRows()) {
        // Each selected view row is mapped to its model row; rows that do not map (-1) are
        // dropped.
        const int r = m_grid->model()->kaynakSatir(i.row());
        if (r >= 0)
            satirlar << r;
    }
    // Sorting makes the result follow list order and not the order of the clicks. Example:
    // selecting view rows 5 and then 2 gives rows 2 and 5 in that order.
    std::sort(satirlar.begin(), satirlar.end());
    QList<BekleyenSiparisSatiri> out;
    for (int r : satirlar)
        out.append({deger(r, QStringLiteral("siparis_no")).toInt(), deger(r, QStringLiteral("kilitli"))});
    return out;
}

void SiparisOnaySayfasi::sec(const QList<int> &siparisler)
{
    QItemSelectionModel *secim = m_grid->gorunum()->selectionModel();
    // The old selection is cleared first, so orders that are no longer listed simply end up
    // unselected.
    secim->clearSelection();
    for (int no : siparisler) {
        const int r = satirBul(no);
        if (r >= 0)
            secim->select(m_grid->model()->index(r, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

bool SiparisOnaySayfasi::yukle(bool bildir)
{
    // Loads only once the login has been accepted and a user is set; otherwise it answers false
    // and touches nothing.
    if (!GirisOnay || !m_baglam.kullanici)
        return false;
    // The selection and the focused order survive the reload.
    QList<int> secili;
    // These order numbers are taken before the model is reopened, which replaces the rows; order
    // numbers still match after a reload, and row indexes may not.
    for (const BekleyenSiparisSatiri &s : seciliSatirlar())
        secili << s.siparisNo;
    // With no focused row this is 0, so only an order numbered 0 would take the focus back.
    const int odak = deger(m_grid->gecerliSatir(), QStringLiteral("siparis_no")).toInt();
    try {
        SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
        SatirModeli *s = m_grid->satirlar();
        // Loading is made synchronous and then run to the end, so the row count and the last row
        // that `uyar` reads come from the full list.
        s->setArkaPlandaTamamla(false);
        s->ac(m_baglam.db, SiparisOnayDeposu::listeSql(), SiparisOnayDeposu::listeBaglamalari(m_kilit->isChecked()));
        s->tamaminiYukle();
    } catch (const db::DbError &e) {
        // The minute timer and the actions reload quietly; a reload the user asked for says so.
        if (bildir)
            HataMesaji(QStringLiteral("Bekleyen siparişler okunamadı: ") + e.mesaj(), mtUyari, e);
        else
            hataKaydet(QStringLiteral("SiparisOnaySayfasi"), QStringLiteral("Bekleyen siparişler okunamadı: ") + e.mesaj());
        // Returns before the selection is restored or any alert is given; the header says the list
        // is left as it was.
        return false;
    }
    const int odakSatir = satirBul(odak);
    if (odakSatir >= 0)
        m_grid->gorunum()->selectionModel()->setCurrentIndex(m_grid->model()->index(odakSatir, 1),
                                                             QItemSelectionModel::NoUpdate);
    sec(secili);
    // The alert runs after every successful load, the quiet ones included.
    uyar();
    return true;
}

void SiparisOnaySayfasi::uyar()
{
    kural::UyariDurumu d;
    // A missing hook counts as false, so without hooks the page is taken as not looked at and the
    // alert fires.
    d.sayfaGorunur = m_kancalar.sayfaGorunur && m_kancalar.sayfaGorunur();
    d.programAktif = m_kancalar.programAktif && m_kancalar.programAktif();
    d.satirSayisi = m_grid->satirlar()->satirSayisi();
    d.ses = m_ses->isChecked();
    d.mesaj = m_mesaj->isChecked();
    const kural::UyariKarari k = kural::uyariKarari(d);
    if (k.sonSatiraGit) {
        // Example: with 4 rows the last index is 3. The decision is true only when there is at
        // least one row, so this is never -1.
        const int son = d.satirSayisi - 1;
        m_grid->gorunum()->selectionModel()->setCurrentIndex(m_grid->model()->index(son, 1),
                                                             QItemSelectionModel::NoUpdate);
        m_grid->gorunum()->scrollTo(m_grid->model()->index(son, 1));
    }
    if (k.sesCal && m_kancalar.sesCal)
        m_kancalar.sesCal();
    if (k.mesajGoster && m_kancalar.masaustuUyarisi) {
        const int son = d.satirSayisi - 1;
        // The text uses the last row's customer code and name, and the count is the number of
        // rows: for 4 rows, row 3's values and "4".
        m_kancalar.masaustuUyarisi(kural::uyariMetni(deger(son, QStringLiteral("cari_kodu")),
                                                     deger(son, QStringLiteral("cari_isim"))),
                                   kural::uyariSayisi(d.satirSayisi));
    }
}

void SiparisOnaySayfasi::siparisAc()
{
    const int satir = m_grid->gecerliSatir();
    if (m_grid->satirlar()->satirSayisi() == 0 || satir < 0)
        return;
    // A locked order cannot be opened; the user is told and the list is not reloaded.
    if (kural::kilitli(deger(satir, QStringLiteral("kilitli")))) {
        MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
        return;
    }
    {
        TfrmSiparisDetay pencere(m_baglam, deger(satir, QStringLiteral("siparis_no")).toInt(), this);
        pencere.aktariciKur(m_kancalar.aktar);
        pencere.yaslandirmaGostericiKur(m_kancalar.yaslandirmaGoster);
        pencere.irsaliyelestiriciKur(m_kancalar.irsaliyelestir);
        if (pencere.yuklendi())
            ModalCalistirKarartmasiz(pencere);
    }
    yukle();
}

void SiparisOnaySayfasi::kilitleAc()
{
    const int satir = m_grid->gecerliSatir();
    if (m_grid->satirlar()->satirSayisi() == 0 || satir < 0)
        return;
    // The same call comes before `yukle` opens the model, here before the lock window works on
    // `m_baglam.db`.
    SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
    TfrmSiparisKilit pencere(m_baglam.db, deger(satir, QStringLiteral("siparis_no")).toInt(),
                             deger(satir, QStringLiteral("kilitli")), deger(satir, QStringLiteral("KILIT_ACIKLAMA")), this);
    ModalCalistir(pencere);
    // Reloads only when the window reports a change; cancelling leaves the list as it is.
    if (pencere.degisti())
        yukle();
}

void SiparisOnaySayfasi::hataGoster()
{
    const int satir = m_grid->gecerliSatir();
    // Applies only to failed transfers ("X"); for any other state, or with no focused row, the
    // action does nothing.
    if (satir < 0 || !kural::hataGosterilir(deger(satir, QStringLiteral("ONAYLANMIS"))))
        return;
    TfrmHataAciklama pencere(m_baglam.db, deger(satir, QStringLiteral("siparis_no")).toInt(),
                             deger(satir, QStringLiteral("HATAACK")), this);
    ModalCalistir(pencere);
    if (pencere.degisti())
        yukle();
}

void SiparisOnaySayfasi::netsiseAktar()
{
    if (m_kancalar.topluAktar)
        m_kancalar.topluAktar(seciliSatirlar());
}

void SiparisOnaySayfasi::cariKoduKopyala()
{
    const int satir = m_grid->gecerliSatir();
    // Does nothing when no row has the focus; a row with an empty code puts an empty string on the
    // clipboard.
    if (satir >= 0)
        QGuiApplication::clipboard()->setText(deger(satir, QStringLiteral("cari_kodu")));
}
