/*
 * Builds the main shell window and provides the hooks through which features attach to it. The
 * constructor creates widgets, actions, the small toolbar and ten named timers, then sets up and
 * runs the creation steps. Every action and every small-toolbar button starts disabled until a
 * feature wires it with eylemBagla or dugmeBagla, and a timer does nothing until zamanlayiciIsi
 * gives it work. Work areas added by alanEkle share one stacked page and one exclusive button
 * group; after the login alanlariHazirla gives each the same AlanBaglami, and GetGridValues
 * applies the column layout and then the role columns again.
 */
#include "shell/TfrmListeMain.h"

#include "common/grid/VeriGrid.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "config/TfrmPreloader.h"
#include "session/TDataListeModul.h"
#include "shell/BildirimSesi.h"
#include "shell/CalismaAlani.h"
#include "shell/KolonDuzeni.h"
#include "shell/KorunanZamanlayici.h"
#include "shell/PencereHedefi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Set by the constructor; the destructor clears it only while it still names that window.
TfrmListeMain *g_instance = nullptr;
} // namespace

// The names of the creation steps, in the order listed.
const QStringList TfrmListeMain::OlusturmaAdimAdlari = {
    QStringLiteral("Temsilci etiketi ve arama geçmişi"),
    QStringLiteral("TProperties"),
    QStringLiteral("Sunum, güncelleme ve çeviri ayarları"),
    QStringLiteral("Hata yakalayıcı ve etkinlik ölçümü"),
    QStringLiteral("TProgramUser ve TStokBilgi"),
    QStringLiteral("Kodla kurulan grid sütunları"),
};

// The trailing numbers count the 27 entries, so a step known by its position can be found here.
const QStringList TfrmListeMain::IlkGosterimAdimAdlari = {
    QStringLiteral("Kabuk bildirimi"),                       // 1
    QStringLiteral("Giriş penceresi"),                       // 2
    QStringLiteral("Giriş onayı"),                           // 3
    QStringLiteral("Zorunlu şifre değişimi"),                // 4
    QStringLiteral("Mesajlar ve reklamlar"),                 // 5
    QStringLiteral("Şirket ayarları"),                       // 6
    QStringLiteral("Müşteri seçimi"),                        // 7
    QStringLiteral("Program açık mı"),                       // 8
    QStringLiteral("Görünümlerin hazırlanması"),             // 9
    QStringLiteral("Analiz plasiyer listeleri"),             // 10
    QStringLiteral("Varlık bildirimi"),                      // 11
    QStringLiteral("Arama listeleri"),                       // 12
    QStringLiteral("Takip listesi zamanlayıcısı"),           // 13
    QStringLiteral("Grid sütun ayarları"),                   // 14
    QStringLiteral("Pencere başlığı"),                       // 15
    QStringLiteral("Sunum profili"),                         // 16
    QStringLiteral("Vade, çek-senet ve POS uyarıları"),      // 17
    QStringLiteral("Web önbelleği temizliği"),               // 18
    QStringLiteral("Haklar ve müşteri durumu"),              // 19
    QStringLiteral("Özel yaşlandırma"),                      // 20
    QStringLiteral("Bağlantı kontrol zamanlayıcısı"),        // 21
    QStringLiteral("Bildirim sesi"),                         // 22
    QStringLiteral("Sürüm kontrolü"),                        // 23
    QStringLiteral("Sipariş bakiyeleri"),                    // 24
    QStringLiteral("Stok hareket menüsü"),                   // 25
    QStringLiteral("Modal kancaları"),                       // 26
    QStringLiteral("Reklam ve sürüm zamanlayıcıları"),       // 27
};

// The ten timer names; the same names key m_timers and m_timerWork in zamanlayicilariKur.
const QStringList TfrmListeMain::ZamanlayiciAdlari = {
    QStringLiteral("tmrTakipListesi"), QStringLiteral("tmrReklam"), QStringLiteral("tmrReklam2"),
    QStringLiteral("tmrSiparisOnay"), QStringLiteral("tmrYuruyenYazi"), QStringLiteral("tmrBannerLeft"),
    QStringLiteral("tmrBannerRight"), QStringLiteral("tmrFooter"), QStringLiteral("TimerPos"),
    QStringLiteral("TimerVersiyonKontrol"),
};

TfrmListeMain::TfrmListeMain(QWidget *parent) : QMainWindow(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("frmListeMain"));
    m_bildirimSesi = new BildirimSesi(this);
    // Registered before anything is built, so anaPencere() already answers this window during the
    // setup below; the destructor undoes it.
    anaPencereKur(this);
    pencereyiKur();
    olusturmaAdimlariniKur();
    ilkGosterimAdimlariniKur();
    // Runs last, after the widgets, actions and timers above already exist.
    m_creation.calistir();
}

TfrmListeMain::~TfrmListeMain()
{
    // m_closed is set by the closing path, so ProgramClose is not run a second time on
    // destruction.
    if (!m_closed)
        ProgramClose();
    // Unregistered only if no other window has taken the place since.
    if (anaPencere() == this)
        anaPencereKur(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmListeMain *TfrmListeMain::instance() { return g_instance; }

// ---------------------------------------------------------------------------------------------
// Building the window

void TfrmListeMain::pencereyiKur()
{
    resize(1280, 800);
    // Set on the window, so the 11-pixel Tahoma is inherited by the children created below.
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);

    m_tbrMain = addToolBar(QStringLiteral("tbrMain"));
    m_tbrMain->setObjectName(QStringLiteral("tbrMain"));
    m_tbrMain->setMovable(false);
    m_tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    // Customer-name bar, with the currency panel and the representative box beside it.
    auto *nameRow = new QHBoxLayout;
    m_pnlMusteriAdi = new QLabel(central);
    m_pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    m_pnlMusteriAdi->setMinimumHeight(28);
    m_pnlMusteriAdi->setIndent(8);
    QFont nameFont = m_pnlMusteriAdi->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    m_pnlMusteriAdi->setFont(nameFont);
    nameRow->addWidget(m_pnlMusteriAdi, 1);

    m_pnlDoviz = new QWidget(central);
    m_pnlDoviz->setObjectName(QStringLiteral("pnlDoviz"));
    auto *doviz = new QHBoxLayout(m_pnlDoviz);
    doviz->setContentsMargins(4, 0, 4, 0);
    // Each currency pair is a caption label and a named value label; only the value label has an
    // object name, so it is found as pnlEuro or pnlDolar. The panel stays hidden until shown.
    for (const auto &[name, caption] : {std::pair{QStringLiteral("pnlEuro"), QStringLiteral("EURO")},
                                        std::pair{QStringLiteral("pnlDolar"), QStringLiteral("USD")}}) {
        auto *cap = new QLabel(caption, m_pnlDoviz);
        auto *val = new QLabel(m_pnlDoviz);
        val->setObjectName(name);
        val->setMinimumWidth(60);
        doviz->addWidget(cap);
        doviz->addWidget(val);
    }
    m_pnlDoviz->hide();
    nameRow->addWidget(m_pnlDoviz);

    m_grpTemsilci = new QGroupBox(QStringLiteral("Müşteri Temsilciniz"), central);
    m_grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto *tem = new QHBoxLayout(m_grpTemsilci);
    tem->setContentsMargins(6, 0, 6, 0);
    for (const char *name : {"lblTemsilciAdi", "lblTemsilciCep", "lblTemsilciMail"}) {
        auto *l = new QLabel(m_grpTemsilci);
        l->setObjectName(QString::fromLatin1(name));
        tem->addWidget(l);
        // qstrcmp compares the C strings, so the chat button is placed right after the
        // mobile-number label.
        if (qstrcmp(name, "lblTemsilciCep") == 0) {
            // The chat with the representative, at his mobile number.
            auto *sohbet = new QToolButton(m_grpTemsilci);
            sohbet->setObjectName(QStringLiteral("cxImage2"));
            sohbet->setText(QStringLiteral("Mesaj"));
            sohbet->setToolTip(QStringLiteral("Temsilcinize mesaj yazın"));
            sohbet->setAutoRaise(true);
            connect(sohbet, &QToolButton::clicked, this, &TfrmListeMain::temsilciSohbeti);
            tem->addWidget(sohbet);
        }
    }
    m_grpTemsilci->hide();
    nameRow->addWidget(m_grpTemsilci);
    layout->addLayout(nameRow);

    m_pgcWorkArea = new QStackedWidget(central);
    m_pgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    layout->addWidget(m_pgcWorkArea, 1);
    setCentralWidget(central);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StBarMain"));
    // Panel widths in order; 0 marks the panel that takes the stretch. Panels are named
    // StBarMainPanel0..5 and m_statusPanels keeps the same index, so panel 5 is the stretching
    // one.
    const int widths[] = {150, 320, 110, 90, 140, 0};
    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(status);
        panel->setObjectName(QStringLiteral("StBarMainPanel%1").arg(i));
        if (widths[i] > 0) {
            panel->setMinimumWidth(widths[i]);
            status->addWidget(panel);
        } else {
            status->addWidget(panel, 1);
        }
        m_statusPanels << panel;
    }
    setStatusBar(status);

    m_areaGroup = new QButtonGroup(this);
    // Exclusive, so checking one area button unchecks the others.
    m_areaGroup->setExclusive(true);
    eylemleriKur();
    kucukAraclariKur();
    zamanlayicilariKur();
}

// Areas are keyed by object name: a second area with the same name replaces the first in m_areas,
// while both stay on the page and in m_areaOrder.
void TfrmListeMain::alanEkle(CalismaAlani *area, const QString &buttonName, bool visible)
{
    m_pgcWorkArea->addWidget(area);
    m_areas.insert(area->objectName(), area);
    m_areaOrder << area;
    auto *button = new QToolButton(m_tbrMain);
    button->setObjectName(buttonName);
    button->setText(area->baslik());
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    m_areaGroup->addButton(button);
    m_tbrMain->addWidget(button);
    area->butonKur(button);
    area->butonGorunur(visible);
    const QString name = area->objectName();
    // The lambda captures the name, not the pointer, and looks the area up on each click.
    connect(button, &QToolButton::clicked, this, [this, name] { calismaAlaniAc(name); });
    kutuDurumlariniYukle(area);
    // The first area added is opened at once, so the page is never empty after an add.
    if (m_areaOrder.size() == 1)
        calismaAlaniAc(name);
}

void TfrmListeMain::calismaAlaniAc(const QString &name)
{
    CalismaAlani *area = m_areas.value(name);
    // An unknown name changes nothing.
    if (!area)
        return;
    // The area is told before it becomes the current page.
    area->acilirken();
    m_pgcWorkArea->setCurrentWidget(area);
    if (QToolButton *b = area->buton())
        b->setChecked(true);
}

QString TfrmListeMain::aktifCalismaAlani() const
{
    QWidget *w = m_pgcWorkArea->currentWidget();
    // An empty string when the page has no widgets.
    return w ? w->objectName() : QString();
}

QAction *TfrmListeMain::eylem(const QString &name, const QString &text, const QList<QKeySequence> &keys)
{
    auto *a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcuts(keys);
    // WindowShortcut lets the keys work anywhere in this window, including its children.
    a->setShortcutContext(Qt::WindowShortcut);
    // Added to the window so the shortcuts fire without any menu or toolbar holding the action.
    addAction(a);
    return a;
}

void TfrmListeMain::eylemleriKur()
{
    QAction *cariSecim = eylem(QStringLiteral("ackCariSecim"), QStringLiteral("Cari Rehber"),
                               {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_1)});
    cariSecim->setEnabled(false);
    // This action is hidden as well as disabled, so its shortcuts stay off even after wiring until
    // it is shown.
    cariSecim->setVisible(false);
    eylem(QStringLiteral("actTemizle"), QStringLiteral("Temizle"), {QKeySequence(Qt::Key_F3)});
    eylem(QStringLiteral("ackSepet"), QStringLiteral("Sepet"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    eylem(QStringLiteral("actSepet"), QStringLiteral("Sepet"));
    eylem(QStringLiteral("ackHizliArama"), QStringLiteral("Hızlı Arama"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    eylem(QStringLiteral("ackResim"), QStringLiteral("Resim Göster"), {QKeySequence(Qt::CTRL | Qt::Key_R)});
    eylem(QStringLiteral("ackIskonto"), QStringLiteral("İskonto"), {QKeySequence(Qt::Key_F12)});
    eylem(QStringLiteral("ackSepetSecim"), QStringLiteral("Açık Sepetler"), {QKeySequence(Qt::CTRL | Qt::Key_M)});
    eylem(QStringLiteral("ackCalculator"), QStringLiteral("Hesap Makinesi"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    eylem(QStringLiteral("ackTumSepetSecim"), QStringLiteral("Tüm Açık Sepetler"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    eylem(QStringLiteral("ackMusteriSepetSecim"), QStringLiteral("Müşteri Açık Sepetleri"), {QKeySequence(Qt::CTRL | Qt::Key_B)});
    eylem(QStringLiteral("actFooter"), QStringLiteral("Footer Aç"), {QKeySequence(Qt::Key_F11)});
    QAction *musteri = eylem(QStringLiteral("actMusteriBilgileri"), QStringLiteral("Müşteri Bilgileri"),
                             {QKeySequence(Qt::CTRL | Qt::Key_X)});
    musteri->setEnabled(false);
    // Each action is wired by the feature that answers it; until then it does nothing visible.
    for (QAction *a : actions())
        a->setEnabled(false);
}

void TfrmListeMain::kucukAraclariKur()
{
    auto *bar = addToolBar(QStringLiteral("RzToolbar1"));
    bar->setObjectName(QStringLiteral("RzToolbar1"));
    bar->setMovable(false);
    const QList<QPair<QString, QString>> buttons = {
        {QStringLiteral("btnUzaktanYardim"), QStringLiteral("Uzaktan Yardım")},
        {QStringLiteral("btnHakkinda"), QStringLiteral("Hakkında")},
        {QStringLiteral("btnSifreDegistir"), QStringLiteral("Şifre değiştir")},
        {QStringLiteral("btnTakipListesiDenetle"), QStringLiteral("Takip Listesi Denetle")},
        {QStringLiteral("btnKisayolTuslari"), QStringLiteral("Kısayol Tuşları")},
        {QStringLiteral("btnIstekOneri"), QStringLiteral("İstek Öneri")},
        {QStringLiteral("btnCariRehber"), QStringLiteral("Cari Rehber")},
        {QStringLiteral("btnOrtalamaVade"), QStringLiteral("Ortalama Vade Hesabı")},
        {QStringLiteral("btnMusteriBilgileri"), QStringLiteral("Müşteri Bilgileri")},
    };
    for (const auto &[name, text] : buttons) {
        auto *b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);  // wired by the feature that owns it
        bar->addWidget(b);
    }
    // These two buttons also start hidden.
    gorunur(QStringLiteral("btnMusteriBilgileri"), false);
    gorunur(QStringLiteral("btnCariRehber"), false);
}

void TfrmListeMain::zamanlayicilariKur()
{
    // Intervals in milliseconds: 3600000 is one hour, 405000 is 6 min 45 s, 18000 is 18 s.
    const QList<QPair<QString, int>> intervals = {
        {QStringLiteral("tmrTakipListesi"), 3600000}, {QStringLiteral("tmrReklam"), 405000},
        {QStringLiteral("tmrReklam2"), 360000}, {QStringLiteral("tmrSiparisOnay"), 60000},
        {QStringLiteral("tmrYuruyenYazi"), 30000}, {QStringLiteral("tmrBannerLeft"), 18000},
        {QStringLiteral("tmrBannerRight"), 18000}, {QStringLiteral("tmrFooter"), 18000},
        {QStringLiteral("TimerPos"), 65000}, {QStringLiteral("TimerVersiyonKontrol"), 600000},
    };
    for (const auto &[name, ms] : intervals) {
        const QString timerName = name;
        // The work is looked up on each tick, so work registered later, or replaced, takes effect
        // without touching the timer; a name without work gives an empty function and the tick
        // does nothing.
        auto *t = new KorunanZamanlayici(name, ms, [this, timerName] {
            if (auto work = m_timerWork.value(timerName))
                work();
        }, this);
        m_timers.insert(name, t);
    }
    // One busy test for all these timers: busy while any modal window is open or the busy
    // indicator is on.
    KorunanZamanlayici::mesgulKontroluKur([] { return modalDerinligi() > 0 || MesgulGostergesi::etkin(); });
    // Every state other than Active (Inactive, Hidden, Suspended) goes to DeactivePrg.
    connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
}

void TfrmListeMain::eylemBagla(const QString &actionName, std::function<void()> work)
{
    // findChild searches all descendants by object name; each call adds one more connection, so
    // binding a name twice runs both pieces of work.
    QAction *a = findChild<QAction *>(actionName);
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, std::move(work));
}

void TfrmListeMain::dugmeBagla(const QString &buttonName, std::function<void()> work)
{
    QToolButton *b = findChild<QToolButton *>(buttonName);
    b->setEnabled(true);
    connect(b, &QToolButton::clicked, this, std::move(work));
}

void TfrmListeMain::zamanlayiciIsi(const QString &name, std::function<void()> work)
{
    // Replaces any earlier work for the same name.
    m_timerWork.insert(name, std::move(work));
}

void TfrmListeMain::bildirimSesiCal() { m_bildirimSesi->cal(); }

QStringList TfrmListeMain::calisanZamanlayicilar() const
{
    QStringList out;
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it.value()->aktif())
            out << it.key();
    }
    // Sorted, so the answer does not depend on hash order.
    out.sort();
    return out;
}

// ---------------------------------------------------------------------------------------------
// The work areas after the login

AlanBaglami TfrmListeMain::alanBaglami() const
{
    AlanBaglami b;
    // Without the data module the context gets a default QSqlDatabase.
    if (TDataListeModul *dm = TDataListeModul::instance())
        b.db = dm->dbSirket();
    // Plain pointers to objects the window keeps owning; they point at nothing before the login.
    b.kullanici = m_user.get();
    b.ayarlar = m_properties.get();
    b.yetkiler = m_yetkiler;
    b.baglantiId = m_baglantiID;
    // Captures this window, so the function is valid only while the window exists.
    b.aktifSure = [this] { return aktifSure(); };
    // The check may end the program: it acts on the window, not only reads it.
    b.programAcik = [w = const_cast<TfrmListeMain *>(this)] { return w->programAcikDenetle(); };
    return b;
}

void TfrmListeMain::alanlariHazirla()
{
    const AlanBaglami b = alanBaglami();
    // Every area gets the same context in the order it was added, and only then is the signal
    // sent.
    for (CalismaAlani *area : std::as_const(m_areaOrder))
        area->hazirla(b);
    emit baglamHazirlandi(b);
}

void TfrmListeMain::alanYetkileriniBildir()
{
    for (CalismaAlani *area : std::as_const(m_areaOrder))
        area->yetkilerDegisti(m_yetkiler);
}

void TfrmListeMain::GetGridValues()
{
    // Before the login there is no user or configuration, so nothing is laid out.
    if (!m_user || !m_properties)
        return;
    // PencereHedefi gives the layout code access to this window's grids by name.
    PencereHedefi hedef(this);
    ::GetGridValues(alanBaglami().db, kolonAyarSahibi(*m_user), kolonDuzeniAyarlari(m_properties.get()), hedef);
    rolKolonlariniUygula();
}

// The columns that the customer's rights and the user's role hide: applied with the role rules
// and again after the column layout, which would show them again.
void TfrmListeMain::rolKolonlariniUygula()
{
    // Each area applies the roles first, then the window-wide role columns follow.
    for (CalismaAlani *area : std::as_const(m_areaOrder))
        area->rolUygula(m_roles);
    PencereHedefi hedef(this);
    ::rolKolonlariniUygula(m_roles, hedef);
}

void TfrmListeMain::musteriGorunumuEkle(const MusteriGorunumu &alanlar)
{
    MusteriGorunumu &v = m_musteriGorunumu;
    // Copies only fields that are set, so calls merge: if one call sets musteriAdiGoster and a
    // later one only sepetiYenile, both are kept.
    auto al = [](auto &hedef, const auto &kaynak) {
        if (kaynak)
            hedef = kaynak;
    };
    al(v.musteriAdiGoster, alanlar.musteriAdiGoster);
    al(v.durumPanelleriGoster, alanlar.durumPanelleriGoster);
    al(v.sepetSayfasiAktif, alanlar.sepetSayfasiAktif);
    al(v.sepetiYenile, alanlar.sepetiYenile);
    al(v.aramaKriteriVar, alanlar.aramaKriteriVar);
    al(v.aramayiYenile, alanlar.aramayiYenile);
    al(v.sonuclariTemizle, alanlar.sonuclariTemizle);
    // Before the login the merged set is only stored.
    if (m_user)
        musteriGorunumuKur(v);
}

void TfrmListeMain::kapanisSepetiKur(std::function<bool()> basketHasRows, std::function<void()> showBasket)
{
    // Kept for the closing path: whether the basket has rows and how to show it.
    m_basketHasRows = std::move(basketHasRows);
    m_showBasket = std::move(showBasket);
}
