#include "catalog/AramaAlani.h"

#include "app/TfrmPreloader.h"
#include "catalog/AramaIkonlari.h"
#include "catalog/AramaSonucGridi.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/StokGostergeleri.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/GorunumDegistirici.h"
#include "shell/KolonDuzeni.h"
#include "shell/TfrmKolonAyar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString stokListesi = QStringLiteral("Stok Listesi");
// Reading a long result may take a while; the server counts the whole reading time.
constexpr int listeZamanAsimiMs = 120000;
constexpr int listePaketi = 200;

// The stock-state filter items: value, description, icon of the state it asks for.
struct DurumOgesi {
    const char *deger;
    const char *aciklama;
    const char *kod;
};
constexpr DurumOgesi durumOgeleri[] = {
    {" ", "", ""},
    {"S1", "Var", "1VAR"},
    {"S2", "Kritik", "2KRT"},
    {"S3", "Tedarik Sürecinde", "3YOL"},
    {"S4", "Sipariş İle", "4SU"},
    {"S5", "Yok", "5YOK"},
    {"S6", "Arayınız", "3ARA"},
    {"S7", "Mal Kabul Aşamasında", "3MAL"},
    {"S8", "Fabrikada var", "3TOP"},
};

QFont editorYazisi()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    return f;
}

// A caption above its editor.
QWidget *etiketli(QWidget *parent, QLabel *etiket, QWidget *editor)
{
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(etiket);
    l->addWidget(editor);
    return w;
}

QComboBox *acilirListe(QWidget *parent, const QString &ad, int genislik)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(ad);
    c->setFont(editorYazisi());
    c->setMinimumWidth(genislik);
    return c;
}

QLineEdit *metinAlani(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setFont(editorYazisi());
    return e;
}

// Restores enabling of btnBul and hides the wait window on every way out of the search.
struct AramaSonu {
    QPushButton *dugme;
    bool &aramada;
    ~AramaSonu()
    {
        dugme->setEnabled(true);
        aramada = false;
    }
};

} // namespace

AramaAlani::AramaAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabArama"), QStringLiteral("Arama"), {stokListesi, QStringLiteral("OEM Numaraları")},
                   parent)
{
    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    addAction(m_actBul);
    connect(m_actBul, &QAction::triggered, this, [this] { bul(); });

    m_grid = new AramaSonucGridi;
    m_panel = paneliKur();
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_panel);
    icerikKur(stokListesi, sonucSayfasiKur());

    m_gorunum = std::make_unique<GorunumDegistirici>(m_grid, m_btnGorunum);
    connect(m_btnGorunum, &QPushButton::clicked, this,
            [this] { m_gorunum->btnGorunumClick(aramaKriteriVar(), [this] { bul(); }); });

    m_grid->satirlar()->setPaketBoyutu(listePaketi);
    m_grid->satirlar()->setZamanAsimi(listeZamanAsimiMs);
    m_grid->arayinizMetniKaynagi([this] { return m_arayinizLejanti->text(); });
    connect(m_grid, &AramaSonucGridi::urunEkleIstendi, this, &AramaAlani::urunEkleIstendi);
    connect(m_grid, &AramaSonucGridi::alanAyarlariIstendi, this, &AramaAlani::alanAyarlari);
    connect(m_grid->satirlar(), &grid::SatirModeli::yuklemeBitti, this, &AramaAlani::logYazilacak);
    connect(m_grid->satirlar(), &grid::SatirModeli::yuklemeKesildi, this, [](const QString &hata) {
        MesajGoster(QStringLiteral("Arama sonuçlarının tamamı okunamadı: ") + hata, mtUyari);
    });
    m_kendiMenusu = AramaSonucGridi::menuOlustur(this);
    m_grid->menuBagla(m_kendiMenusu);
}

AramaAlani::~AramaAlani() = default;

QWidget *AramaAlani::paneliKur()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlSearchNew"));

    m_hizliArama = metinAlani(panel, QStringLiteral("edtHizliArama"));
    m_hizliArama->setMinimumWidth(220);
    connect(m_hizliArama, &QLineEdit::textChanged, this, [this](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        if (buyuk == metin)
            return;
        const int yer = m_hizliArama->cursorPosition();
        m_hizliArama->setText(buyuk);
        m_hizliArama->setCursorPosition(qMin(yer, static_cast<int>(buyuk.size())));
    });

    m_aracMarka = acilirListe(panel, QStringLiteral("cmbAracMarka"), 120);
    m_model = acilirListe(panel, QStringLiteral("cmbModel"), 120);
    connect(m_aracMarka, &QComboBox::currentTextChanged, this, [this] { aracMarkaDegisti(); });

    m_durum = acilirListe(panel, QStringLiteral("cmbDurum"), 150);
    for (const DurumOgesi &o : durumOgeleri) {
        const QString kod = QString::fromLatin1(o.kod);
        m_durum->addItem(grid::stokDurumIkonlari().value(kod), QString::fromUtf8(o.aciklama),
                         QString::fromLatin1(o.deger));
    }
    m_durum->setCurrentIndex(-1);

    m_marka = acilirListe(panel, QStringLiteral("cmbMarka"), 150);
    m_marka->setEditable(true);
    m_marka->setInsertPolicy(QComboBox::NoInsert);
    m_marka->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_marka->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_marka->lineEdit(), &QLineEdit::editingFinished, this, [this] { tedarikciDogrula(); });
    m_markaEtiketi = new QLabel(QStringLiteral("Tedarikçi"), panel);
    m_markaEtiketi->setObjectName(QStringLiteral("lblTedarikci"));
    m_markaEtiketi->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    m_markaEtiketi->setCursor(Qt::PointingHandCursor);
    m_markaEtiketi->installEventFilter(this);

    m_ana = acilirListe(panel, QStringLiteral("cmbAna"), 150);
    m_ana->addItem(QString(), QString());
    m_ana->setCurrentIndex(-1);
    connect(m_ana, &QComboBox::currentIndexChanged, this, [this] { anaDegisti(); });
    m_alt1 = acilirListe(panel, QStringLiteral("cmbAlt1"), 150);
    m_alt2 = acilirListe(panel, QStringLiteral("cmbAlt2"), 150);

    m_kmp = new QCheckBox(QStringLiteral("Kampanya"), panel);
    m_kmp->setObjectName(QStringLiteral("chkKmp"));
    m_yeni = new QCheckBox(QStringLiteral("Yeni Ürün"), panel);
    m_yeni->setObjectName(QStringLiteral("chkYeni"));
    m_ldYedek = new QCheckBox(QStringLiteral("Yedek Parça"), panel);
    m_ldYedek->setObjectName(QStringLiteral("chkLDYedek"));
    m_muadil = metinAlani(panel, QStringLiteral("edtMuadil"));
    m_tamamlayici = metinAlani(panel, QStringLiteral("edtTamamlayici"));
    m_orjinalKodu = metinAlani(panel, QStringLiteral("edtOrjinalKodu"));
    m_orjinalKodu->setPlaceholderText(QStringLiteral("Orjinal Kodu"));
    m_grupKodu = metinAlani(panel, QStringLiteral("edtGrupKodu"));
    m_grupKodu->setPlaceholderText(QStringLiteral("Grup Kodu"));

    auto dugme = [panel](const QString &ad, const QString &metin) {
        auto *b = new QPushButton(metin, panel);
        b->setObjectName(ad);
        b->setAutoDefault(false);
        return b;
    };
    m_btnBul = dugme(QStringLiteral("btnBul"), QStringLiteral("Bul"));
    m_btnBul->setDefault(true);
    connect(m_btnBul, &QPushButton::clicked, m_actBul, &QAction::trigger);
    m_btnTemizle = dugme(QStringLiteral("btnTemizle"), QStringLiteral("Temizle"));
    connect(m_btnTemizle, &QPushButton::clicked, this, &AramaAlani::temizle);
    m_btnOnceki = dugme(QStringLiteral("btnOnceki"), QStringLiteral("<"));
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnOnceki->setMaximumWidth(28);
    connect(m_btnOnceki, &QPushButton::clicked, this, &AramaAlani::onceki);
    m_btnGorunum = dugme(QStringLiteral("btnGorunum"), QString());
    m_btnGorunum->hide();
    m_btnFirsat = dugme(QStringLiteral("btnFirsat"), QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"));
    connect(m_btnFirsat, &QPushButton::clicked, this, [this] {
        Doldurma d;
        d.grupKodu = QStringLiteral("E");
        ara(d);
    });

    auto etiket = [panel](const QString &metin) { return new QLabel(metin, panel); };
    auto *ust = new QHBoxLayout;
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Hızlı Arama")), m_hizliArama), 2);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Araç Marka")), m_aracMarka), 1);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Araç Model")), m_model), 1);
    ust->addWidget(etiketli(panel, etiket(QStringLiteral("Stok Durumu")), m_durum), 1);
    ust->addWidget(etiketli(panel, m_markaEtiketi, m_marka), 1);
    ust->addWidget(m_orjinalKodu);
    ust->addWidget(m_grupKodu);
    auto *alt = new QHBoxLayout;
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Ürün Ana Kategori")), m_ana), 1);
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Ürün Alt Kategori")), m_alt1), 1);
    alt->addWidget(etiketli(panel, etiket(QStringLiteral("Alt Ürün Grubu 2")), m_alt2), 1);
    alt->addWidget(m_kmp);
    alt->addWidget(m_yeni);
    alt->addWidget(m_ldYedek);
    alt->addWidget(m_muadil);
    alt->addWidget(m_tamamlayici);
    alt->addWidget(m_btnBul);
    alt->addWidget(m_btnTemizle);
    alt->addWidget(m_btnOnceki);
    alt->addWidget(m_btnGorunum);
    alt->addWidget(m_btnFirsat);
    auto *l = new QVBoxLayout(panel);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(ust);
    l->addLayout(alt);

    m_muadil->hide();
    m_tamamlayici->hide();
    varyantAyarla(AramaVaryanti::Standart);

    // Enter in any filter field searches, as on the form's default button.
    for (QWidget *w : {static_cast<QWidget *>(m_hizliArama), static_cast<QWidget *>(m_aracMarka),
                       static_cast<QWidget *>(m_model), static_cast<QWidget *>(m_durum),
                       static_cast<QWidget *>(m_marka), static_cast<QWidget *>(m_ana), static_cast<QWidget *>(m_alt1),
                       static_cast<QWidget *>(m_alt2), static_cast<QWidget *>(m_kmp), static_cast<QWidget *>(m_yeni),
                       static_cast<QWidget *>(m_ldYedek), static_cast<QWidget *>(m_orjinalKodu),
                       static_cast<QWidget *>(m_grupKodu)})
        w->installEventFilter(this);
    m_marka->lineEdit()->installEventFilter(this);
    return panel;
}

QWidget *AramaAlani::sonucSayfasiKur()
{
    auto *sayfa = new QWidget;
    auto *l = new QVBoxLayout(sayfa);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(lejantKur(sayfa));
    l->addWidget(m_grid, 1);
    return sayfa;
}

QWidget *AramaAlani::lejantKur(QWidget *parent)
{
    auto *serit = new QWidget(parent);
    serit->setObjectName(QStringLiteral("pnlLejant"));
    serit->setFixedHeight(20);
    auto *l = new QHBoxLayout(serit);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(10);
    auto oge = [&](const QString &ad, const QIcon &ikon, const QSize &boyut, const QString &metin,
                   const QString &ipucu = QString()) {
        auto *resim = new QLabel(serit);
        resim->setPixmap(ikon.pixmap(boyut));
        auto *yazi = new QLabel(metin, serit);
        yazi->setObjectName(ad);
        auto *kutu = new QWidget(serit);
        auto *kl = new QHBoxLayout(kutu);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(3);
        kl->addWidget(resim);
        kl->addWidget(yazi);
        kutu->setToolTip(ipucu);
        l->addWidget(kutu);
        return std::pair{kutu, yazi};
    };
    const QMap<QString, QIcon> &durum = grid::stokDurumIkonlari();
    const QSize kucuk(16, 16), genis(60, 18);
    oge(QStringLiteral("lblStokDurumInfoVar"), durum.value(QStringLiteral("1VAR")), kucuk, QStringLiteral("Stok Var"));
    oge(QStringLiteral("lblStokDurumInfoYok"), durum.value(QStringLiteral("5YOK")), kucuk, QStringLiteral("Stok Yok"));
    oge(QStringLiteral("lblStokDurumInfoKritik"), durum.value(QStringLiteral("2KRT")), kucuk, QStringLiteral("Kritik Miktar"));
    m_arayinizLejanti = oge(QStringLiteral("lblStokDurumInfoArayiniz"), durum.value(QStringLiteral("3ARA")), kucuk,
                            QStringLiteral("Arayınız.."))
                            .second;
    oge(QStringLiteral("lblStokDurumInfoYolda"), durum.value(QStringLiteral("3YOL")), kucuk,
        QStringLiteral("Tedarik Sürecinde"));
    oge(QStringLiteral("lblStokDurumInfoSiparis"), durum.value(QStringLiteral("4SU")), kucuk, QStringLiteral("Sipariş İle"));
    const QMap<QString, QIcon> &muadil = arama_ikonlari::muadil();
    oge(QStringLiteral("lblMuadilInfo"), muadil.value(QStringLiteral("1")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var"))
        .first->hide();
    oge(QStringLiteral("lblMuadilInfoVar"), muadil.value(QStringLiteral("1")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut"));
    oge(QStringLiteral("lblMuadilInfoYok"), muadil.value(QStringLiteral("2")), genis, QStringLiteral("Muadili var"),
        QStringLiteral("Muadili var Stokta mevcut değil"));
    oge(QStringLiteral("lblTamamlayiciInfo"), arama_ikonlari::tamamlayici(), kucuk, QStringLiteral("Tamamlayıcısı var"));
    QLabel *kampanya = oge(QStringLiteral("lblKampanyaInfo"), arama_ikonlari::kampanya().value(QStringLiteral("1")),
                           kucuk, QStringLiteral("Kampanyalı ürünler"))
                           .second;
    kampanya->setAutoFillBackground(true);
    QPalette p = kampanya->palette();
    p.setColor(QPalette::Window, m_grid->model()->renkler().kampanya);
    kampanya->setPalette(p);
    l->addStretch(1);
    return serit;
}

// ---------------------------------------------------------------------------------------------
// After login

void AramaAlani::hazirla(const AlanBaglami &baglam)
{
    CalismaAlani::hazirla(baglam);
    m_grid->baglamAyarla(baglam);
    if (baglam.ayarlar) {
        m_grid->ayarlariUygula(*baglam.ayarlar);
        if (auto *k = findChild<QLabel *>(QStringLiteral("lblKampanyaInfo"))) {
            QPalette p = k->palette();
            p.setColor(QPalette::Window, m_grid->model()->renkler().kampanya);
            k->setPalette(p);
        }
    }
    try {
        db::SqlSorgu q(baglanti(), QStringLiteral("select arama_varyanti from ap_AyarlarGetir()"));
        q.ac();
        varyantAyarla(aramaVaryantiCoz(q.metin(QStringLiteral("arama_varyanti"))));
    } catch (const db::DbError &e) {
        varyantAyarla(AramaVaryanti::Standart);
        MesajGoster(QStringLiteral("Arama ayarı okunamadı: ") + e.mesaj(), mtUyari);
    }
    try {
        listeleriYukle();
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Arama listeleri yüklenemedi: ") + e.mesaj(), mtUyari);
    }
}

void AramaAlani::listeleriYukle()
{
    tedarikciYukle();
    aracMarkaYukle();
    // A new login starts from the blank main-category item again.
    const QSignalBlocker b(m_ana);
    m_ana->clear();
    m_ana->addItem(QString(), QString());
    m_ana->setCurrentIndex(-1);
    anaKategoriYukle();
    altKategori2Yukle();
}

void AramaAlani::musteriDegisti()
{
    if (aramaKriteriVar())
        bul();
    else
        temizle();
}

void AramaAlani::varyantAyarla(AramaVaryanti varyant)
{
    m_varyant = varyant;
    const bool a = varyant == AramaVaryanti::A, b = varyant == AramaVaryanti::B, c = varyant == AramaVaryanti::C;
    m_ldYedek->setVisible(a || b);
    m_grupKodu->setVisible(b || c);
    m_orjinalKodu->setVisible(c);
    // The group code "E" lists the opportunity products only where the variant reads it.
    m_btnFirsat->setVisible(b || c);
}

// ---------------------------------------------------------------------------------------------
// Filter lists

QSqlDatabase AramaAlani::baglanti() const
{
    // The connection serves one statement at a time: a result still streaming is read first.
    grid::SatirModeli::baglantiyiSerbestBirak(m_baglam.db);
    return m_baglam.db;
}

QStringList AramaAlani::liste(const QString &exec, const QString &kolon, bool bosIleBasla,
                              const QList<QPair<QString, QVariant>> &degerler) const
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(baglanti(), exec);
    for (const auto &[ad, deger] : degerler)
        q.bagla(ad, deger);
    q.ac();
    QStringList l;
    if (bosIleBasla)
        l << QString();
    if (q.bos())
        return l;
    while (q.sonraki())
        l << (kolon.isEmpty() ? q.deger(0).toString() : q.metin(kolon));
    return l;
}

void AramaAlani::ikiliListeEkle(QComboBox *cmb, const QString &exec, const QList<QPair<QString, QVariant>> &degerler)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(baglanti(), exec);
    for (const auto &[ad, deger] : degerler)
        q.bagla(ad, deger);
    q.ac();
    if (q.bos())
        return;
    const QSignalBlocker b(cmb);
    const int secili = cmb->currentIndex();
    while (q.sonraki())
        cmb->addItem(q.deger(1).toString(), q.deger(0).toString());
    cmb->setCurrentIndex(secili);
}

void AramaAlani::tedarikciYukle()
{
    const QStringList l = liste(QStringLiteral("EXEC ap_Marka"), QStringLiteral("MARKA"), true);
    const QSignalBlocker b(m_marka);
    m_marka->clear();
    m_marka->addItems(l);
    m_marka->setCurrentIndex(-1);
    m_marka->clearEditText();
    m_sonTedarikci.clear();
}

void AramaAlani::aracMarkaYukle()
{
    const QStringList l = liste(QStringLiteral("EXEC ap_AracMarka"), QString(), true);
    {
        const QSignalBlocker b(m_aracMarka);
        m_aracMarka->clear();
        m_aracMarka->addItems(l);
        m_aracMarka->setCurrentIndex(-1);
    }
    aracMarkaDegisti();
}

void AramaAlani::modelYukle()
{
    const QStringList l = liste(QStringLiteral("EXEC ap_AracModel :MARKA"), QString(), false,
                                {{QStringLiteral("MARKA"), m_aracMarka->currentText()}});
    const QSignalBlocker b(m_model);
    m_model->clear();
    m_model->addItems(l);
    m_model->setCurrentIndex(-1);
}

void AramaAlani::anaKategoriYukle()
{
    ikiliListeEkle(m_ana, QStringLiteral("EXEC ap_AnaKategori"));
}

void AramaAlani::altKategoriYukle()
{
    ikiliListeEkle(m_alt1, QStringLiteral("EXEC ap_AltKategori :KOD"),
                   {{QStringLiteral("KOD"), m_ana->currentData().toString() + QLatin1Char('%')}});
}

void AramaAlani::altKategori2Yukle()
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(baglanti(), QStringLiteral("EXEC ap_AltKategori2"));
    q.ac();
    if (q.bos())
        return;
    const QSignalBlocker b(m_alt2);
    m_alt2->clear();
    while (q.sonraki())
        m_alt2->addItem(q.deger(1).toString(), q.deger(0).toString());
    m_alt2->setCurrentIndex(-1);
}

void AramaAlani::anaDegisti()
{
    if (m_ana->currentText().isEmpty())
        return;
    {
        const QSignalBlocker b(m_alt1);
        m_alt1->clear();
        m_alt1->setCurrentIndex(-1);
    }
    try {
        altKategoriYukle();
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Alt kategoriler yüklenemedi: ") + e.mesaj(), mtUyari);
    }
}

void AramaAlani::aracMarkaDegisti()
{
    {
        const QSignalBlocker b(m_model);
        m_model->clear();
        m_model->setCurrentIndex(-1);
    }
    if (m_aracMarka->currentText().isEmpty())
        return;
    try {
        modelYukle();
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Araç modelleri yüklenemedi: ") + e.mesaj(), mtUyari);
    }
}

void AramaAlani::tedarikciDogrula()
{
    // The supplier must be one of the list; a typed text that is none goes back.
    const QString metin = m_marka->currentText();
    if (metin.isEmpty()) {
        m_sonTedarikci.clear();
        return;
    }
    const int i = m_marka->findText(metin, Qt::MatchFixedString);
    if (i >= 0) {
        m_marka->setCurrentIndex(i);
        m_sonTedarikci = m_marka->itemText(i);
    } else {
        m_marka->setEditText(m_sonTedarikci);
    }
}

// ---------------------------------------------------------------------------------------------
// The search

AramaKriterleri AramaAlani::kriterler() const
{
    AramaKriterleri k;
    k.hizliArama = m_hizliArama->text();
    k.aracMarka = m_aracMarka->currentText();
    k.aracModel = m_model->currentText();
    k.durumIndeks = m_durum->currentIndex();
    k.durumDegeri = m_durum->currentData().toString();
    k.durumAciklamasi = m_durum->currentText();
    k.tedarikci = m_marka->currentText();
    k.anaIndeks = m_ana->currentIndex();
    k.anaDeger = m_ana->currentData().toString();
    k.anaMetin = m_ana->currentText();
    k.alt1Indeks = m_alt1->currentIndex();
    k.alt1Deger = m_alt1->currentData().toString();
    k.alt1Metin = m_alt1->currentText();
    k.alt2Indeks = m_alt2->currentIndex();
    k.alt2Deger = m_alt2->currentData().toString();
    k.alt2Metin = m_alt2->currentText();
    k.kampanya = m_kmp->isChecked();
    k.yeni = m_yeni->isChecked();
    k.ldYedek = m_ldYedek->isChecked();
    k.muadil = m_muadil->text();
    k.tamamlayici = m_tamamlayici->text();
    k.orjinalKodu = m_orjinalKodu->text();
    k.grupKodu = m_grupKodu->text();
    return k;
}

bool AramaAlani::aramaKriteriVar() const
{
    return AramaIslemi::kriterVar(kriterler());
}

bool AramaAlani::aramaSayfasiAktif() const
{
    auto *yigin = qobject_cast<QStackedWidget *>(parentWidget());
    return !yigin || yigin->currentWidget() == this;
}

void AramaAlani::aramaSayfasinaGec()
{
    if (!aramaSayfasiAktif())
        emit aramaSayfasiIstendi();
    m_hizliArama->setFocus();
}

bool AramaAlani::bul()
{
    TProgramUser *u = m_baglam.kullanici;
    if (!u || m_aramada)
        return false;
    if (!AramaIslemi::yetkiVar(u->Plasiyermi, u->Aramayapsin)) {
        MesajGoster(AramaIslemi::yetkiYokMesaji, mtDikkat);
        return false;
    }
    m_aramada = true;
    m_btnBul->setEnabled(false);
    const AramaSonu son{m_btnBul, m_aramada};
    m_gecmis.indeksSifirla();
    aramaSayfasinaGec();
    icSayfaSec(stokListesi);

    const AramaKriterleri k = kriterler();
    const bool plasiyer = u->Plasiyermi == QLatin1String("E");
    const AramaParametreleri p = AramaIslemi::parametreler(k, m_varyant, u->CariKodu, plasiyer);
    if (m_baglam.ayarlar && !m_baglam.ayarlar->XARHost) {
        TDataListeModul *dm = TDataListeModul::instance();
        if (dm && !dm->BaglantiKontrol())
            return false;
        if (dm)
            m_baglam.db = dm->dbSirket();
        m_grid->baglamAyarla(m_baglam);
    }
    if (!AramaIslemi::kriterVar(k)) {
        MesajGoster(AramaIslemi::kriterYokMesaji, mtDikkat);
        return false;
    }

    // A search still streaming is read to its end first, so that its log has its count.
    if (m_bekleyenLog && m_grid->satirlar()->yukleniyor())
        m_grid->satirlar()->tamaminiYukle();
    AramaLogKaydi log;
    log.kullId = AramaIslemi::kullId(u->Plasiyermi, u->PlasiyerKodu, u->CariKodu);
    log.terminalNo = u->TerninalNo;
    log.kisit = AramaIslemi::aramaAciklamasi(k);
    log.aktifSure = m_baglam.aktifSure ? TimeToMinute(m_baglam.aktifSure()) : 0;
    log.loginId = m_baglam.baglantiId;
    m_bekleyenLog = log;
    try {
        MesgulGostergesi mesgul;
        m_grid->satirlar()->ac(baglanti(), AramaIslemi::listeSql(m_gorunum->ListeProsedurAdi()), p.baglamalar());
    } catch (const db::DbError &e) {
        m_bekleyenLog.reset();
        MesajGoster(QStringLiteral("Arama yapılamadı: ") + e.mesaj(), mtUyari);
        return false;
    }

    if (aramaSayfasiAktif()) {
        if (m_grid->satirlar()->satirSayisi() == 0) {
            const QString mesaj = AramaIslemi::bulunamadiMesaji(k);
            if (!mesaj.isEmpty())
                MesajGoster(mesaj, mtDikkat);
            m_hizliArama->setFocus();
        } else {
            QTableView *t = m_grid->gorunum();
            const QList<int> kolonlar = m_grid->gorunurKolonSirasi();
            t->setCurrentIndex(m_grid->model()->index(0, kolonlar.isEmpty() ? 0 : kolonlar.first()));
            t->setFocus();
        }
    }
    // Searches for equivalents are not remembered.
    if (k.muadil.isEmpty())
        m_gecmis.ekle(gecmisKaydi());
    return true;
}

void AramaAlani::logYazilacak()
{
    if (!m_bekleyenLog)
        return;
    AramaLogKaydi log = *m_bekleyenLog;
    m_bekleyenLog.reset();
    log.sonuc = m_grid->satirlar()->satirSayisi();
    try {
        AramaIslemi::logYaz(m_baglam.db, log);
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Arama kaydı yazılamadı: ") + e.mesaj(), mtUyari);
    }
}

AramaGecmisKaydi AramaAlani::gecmisKaydi() const
{
    AramaGecmisKaydi g;
    g.hizliArama = m_hizliArama->text();
    g.kampanya = m_kmp->isChecked();
    g.yeni = m_yeni->isChecked();
    g.durumIndeks = m_durum->currentIndex();
    g.tedarikci = m_marka->currentText();
    g.aracMarka = m_aracMarka->currentText();
    g.aracModel = m_model->currentText();
    g.orjinalKodu = m_orjinalKodu->text();
    g.grupKodu = m_grupKodu->text();
    return g;
}

void AramaAlani::onceki()
{
    const AramaGecmisKaydi &g = m_gecmis.onceki();
    m_hizliArama->setText(g.hizliArama);
    m_kmp->setChecked(g.kampanya);
    m_yeni->setChecked(g.yeni);
    m_marka->setEditText(g.tedarikci);
    m_sonTedarikci = g.tedarikci;
    // The brand's models are loaded (the cascade) before the model is chosen.
    if (m_aracMarka->currentText() != g.aracMarka) {
        const int i = m_aracMarka->findText(g.aracMarka);
        m_aracMarka->setCurrentIndex(i);
    }
    m_model->setCurrentIndex(m_model->findText(g.aracModel));
    m_durum->setCurrentIndex(g.durumIndeks);
    m_grupKodu->setText(g.grupKodu);
    m_orjinalKodu->setText(g.orjinalKodu);
}

void AramaAlani::sonuclariTemizle()
{
    // The log of a search still streaming keeps its full count.
    if (m_bekleyenLog && m_grid->satirlar()->yukleniyor())
        m_grid->satirlar()->tamaminiYukle();
    m_grid->satirlar()->temizle();
}

void AramaAlani::temizle()
{
    for (QLineEdit *e : {m_hizliArama, m_muadil, m_tamamlayici})
        e->clear();
    m_marka->setCurrentIndex(-1);
    m_marka->clearEditText();
    m_sonTedarikci.clear();
    m_aracMarka->setCurrentIndex(-1);
    m_grupKodu->clear();
    m_orjinalKodu->clear();
    for (QCheckBox *c : {m_kmp, m_yeni, m_ldYedek})
        c->setChecked(false);
    m_model->setCurrentIndex(-1);
    m_ana->setCurrentIndex(-1);
    m_durum->setCurrentIndex(-1);
    m_alt1->clear();
    m_alt2->setCurrentIndex(-1);
    m_model->clear();
    sonuclariTemizle();
    aramaSayfasinaGec();
    m_gecmis.indeksSifirla();
}

void AramaAlani::hizliAramayaOdaklan()
{
    aramaSayfasinaGec();
}

bool AramaAlani::ara(const Doldurma &d)
{
    if (d.onceTemizle)
        temizle();
    if (d.hizliArama)
        m_hizliArama->setText(*d.hizliArama);
    if (d.tedarikci) {
        m_marka->setEditText(*d.tedarikci);
        m_sonTedarikci = *d.tedarikci;
    }
    if (d.aracMarka)
        m_aracMarka->setCurrentIndex(m_aracMarka->findText(*d.aracMarka));
    if (d.muadil)
        m_muadil->setText(*d.muadil);
    if (d.tamamlayici)
        m_tamamlayici->setText(*d.tamamlayici);
    if (d.grupKodu)
        m_grupKodu->setText(*d.grupKodu);
    if (d.orjinalKodu)
        m_orjinalKodu->setText(*d.orjinalKodu);
    if (d.kampanya)
        m_kmp->setChecked(*d.kampanya);
    if (d.yeni)
        m_yeni->setChecked(*d.yeni);
    const bool sonuc = bul();
    if (d.muadil)
        m_muadil->clear();
    if (d.tamamlayici)
        m_tamamlayici->clear();
    if (d.grupKodu)
        m_grupKodu->clear();
    return sonuc;
}

// ---------------------------------------------------------------------------------------------
// Grid, menu, column layout

grid::VeriGrid *AramaAlani::aramaGridi() const
{
    return m_grid;
}

void AramaAlani::menuBagla(QMenu *pmArama)
{
    m_grid->menuBagla(pmArama ? pmArama : m_kendiMenusu);
}

void AramaAlani::kolonDuzeniniUygula()
{
    const TProgramUser *u = m_baglam.kullanici;
    const TProperties *p = m_baglam.ayarlar;
    if (!u || !p)
        return;
    PencereKolonHedefi hedef({m_grid}, this);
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
    m_hizliArama->setFocus();
}

bool AramaAlani::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_markaEtiketi && olay->type() == QEvent::MouseButtonRelease) {
        emit tedarikciListesiIstendi();
        return true;
    }
    if (nesne == m_hizliArama && olay->type() == QEvent::MouseButtonDblClick) {
        m_hizliArama->selectAll();
        return true;
    }
    if (olay->type() == QEvent::KeyPress) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        auto *liste = qobject_cast<QComboBox *>(nesne);
        const bool acik = liste && liste->view()->isVisible();
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && !acik) {
            if (nesne == m_marka->lineEdit() || nesne == m_marka)
                tedarikciDogrula();
            m_actBul->trigger();
            return true;
        }
    }
    return CalismaAlani::eventFilter(nesne, olay);
}
