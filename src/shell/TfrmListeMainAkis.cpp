// The main window's flow: creation and first-showing steps, presentation, closing.
#include "shell/TfrmListeMain.h"

#include "common/db/DbError.h"
#include "config/GizliDegerler.h"
#include "config/MesajKapisi.h"
#include "config/WebAdresi.h"
#include "shell/AnaPencereIslemleri.h"
#include "config/ModalYardimci.h"
#include "config/Sistem.h"
#include "config/Sifreleme.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/GirisDeposu.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "shell/AnaPencereDeposu.h"
#include "shell/BildirimSesi.h"
#include "shell/CalismaAlani.h"
#include "shell/HataIsleyici.h"
#include "shell/KorunanZamanlayici.h"
#include "shell/PencereHedefi.h"
#include "shell/SunumProfili.h"
#include "shell/TFormArkaplan.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QTcpSocket>
#include <QVariant>
#include <QToolButton>

namespace {
// Set by ActivePrg and cleared by DeactivePrg, and read through the static ProgramAktif, so the
// flag belongs to the process, not to one window.
bool g_programAktif = false;

// Falls back to a default QSqlDatabase when the data module does not exist, so callers get a
// connection that is not open rather than a null pointer.
QSqlDatabase sirketBaglantisi()
{
    TDataListeModul *dm = TDataListeModul::instance();
    return dm ? dm->dbSirket() : QSqlDatabase();
}

// Builds a top-to-bottom Qt style-sheet gradient between two colour values turned into names
// through renk; renkleriUygula uses it for the bars, the buttons and the name bar.
QString gradyan(int from, int to)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(renk(from).name(), renk(to).name());
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Steps

void TfrmListeMain::olusturmaAdimlariniKur()
{
    // Step names are taken by index from OlusturmaAdimAdlari, so the order of these calls is the
    // order the steps run; ekleDevam steps always go on to the next step, and ekle with a name
    // alone registers a step with no work here.
    const QStringList &n = OlusturmaAdimAdlari;
    m_creation.ekleDevam(n[0], [this] {
        if (auto *l = findChild<QLabel *>(QStringLiteral("lblTemsilciAdi")))
            l->clear();
    });
    // The configuration record is made here, and the next step dereferences it, so this step must
    // stay ahead of every step that reads m_properties.
    m_creation.ekleDevam(n[1], [this] {
        m_properties = std::make_unique<TProperties>();
        setWindowTitle(m_properties->MesajBaslik);
    });
    m_creation.ekleDevam(n[2], [this] {
        renkleriUygula(*m_properties);
        durumuYukle();
    });
    // The stopwatch starts here only if the application already has focus at creation; otherwise
    // it waits for the first ActivePrg.
    m_creation.ekleDevam(n[3], [this] {
        if (QApplication::applicationState() == Qt::ApplicationActive)
            ActivePrg();
    });
    // m_user exists only from this step on; until then rolGirdisi returns a default input and the
    // representative box stays hidden.
    m_creation.ekleDevam(n[4], [this] {
        m_user = std::make_unique<TProgramUser>();
        MusteriGorunumu view;
        view.musteriAdiGoster = [this](const QString &name) { m_pnlMusteriAdi->setText(name); };
        // The name bar's current text is passed back unchanged, so updating the status panels
        // never alters the shown customer name.
        view.durumPanelleriGoster = [this](const QStringList &panels) {
            musteriBilgisiGoster(panels, m_pnlMusteriAdi->text());
        };
        musteriGorunumuEkle(view);
        if (auto *b = findChild<QToolButton *>(QStringLiteral("btnSifreDegistir"))) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, [this] { TfrmUserPasswordChange::ac(this); });
        }
    });
    m_creation.ekle(n[5]);
}

// Returns a default-constructed input when the user or the configuration record is missing; the
// representative flag is true only for the exact value "E".
RolGirdisi TfrmListeMain::rolGirdisi() const
{
    RolGirdisi g;
    const TProgramUser *u = m_user.get();
    if (!u || !m_properties)
        return g;
    g.kullaniciTipi = u->KullaniciTipi;
    g.plasiyermi = u->Plasiyermi == QLatin1String("E");
    g.siparisMessage = u->SiparisMessage;
    g.posMessage = u->PosMessage;
    g.isOzelFiyat = u->IsOzelFiyat;
    g.cokluCari = m_properties->CokluCari;
    g.sepetHizliCari = m_properties->SepetRehber_HizliCari;
    g.sanalPos = m_properties->SanalPos;
    g.grupBirdenFazla = m_grupBirdenFazla;
    g.yetkilerYuklendi = m_yetkilerYuklendi;
    g.yetkiler = m_yetkiler;
    return g;
}

// With no user, or an empty representative code, the box is hidden with empty texts; a lookup that
// finds nothing hides it the same way.
void TfrmListeMain::temsilciKutusunuDoldur()
{
    const TProgramUser *u = m_user.get();
    if (!u || u->CariPlasiyerKodu.isEmpty()) {
        temsilciKutusu(false, {}, {}, {});
        return;
    }
    const std::optional<Temsilci> t = temsilciOku(sirketBaglantisi(), u->CariPlasiyerKodu);
    temsilciKutusu(t.has_value(), t ? t->ad : QString(), t ? t->cep : QString(), t ? t->mail : QString());
}

void TfrmListeMain::ilkGosterimAdimlariniKur()
{
    const QStringList &n = IlkGosterimAdimAdlari;
    // 1: the shell's file-association notice has no counterpart here.
    m_firstShow.ekle(n[0]);
    // The hook is installed before the login dialog, so a connection lost during the login already
    // ends the program through programiBitir.
    m_firstShow.ekleDevam(n[1], [this] {
        // A lost connection ends the program through the one shutdown path.
        if (TDataListeModul *dm = TDataListeModul::instance())
            dm->anaPencereKapatKancasiKur([this] { programiBitir(); });
        // The dialog lives on the stack and runs modally, so it has finished before the connection
        // ID is read below.
        TfrmGirisEkrani giris(this);
        // The typed password and its digest never reach the error log.
        connect(giris.edtKullaniciSifre, &QLineEdit::editingFinished, &giris, [&giris] {
            gizliDegerEkle(giris.edtKullaniciSifre->text());
            gizliDegerEkle(SifreOzeti(giris.edtKullaniciSifre->text()));
        });
        ModalCalistir(giris);
        // The ID read here is what closeEvent and ProgramClose later log out with; zero means
        // there is nothing to log out.
        if (TDataListeModul *dm = TDataListeModul::instance())
            m_baglantiID = dm->BaglantiID();
    });
    // A rejected login ends the program, and the ProgramBitti result stops the remaining steps.
    m_firstShow.ekle(n[2], [this] { return GirisOnay ? AdimSonucu::Devam : programiBitir(); });
    m_firstShow.ekleDevam(n[3], [this] {
        if (SifreDegissin)
            TfrmUserPasswordChange::zorunluAc(this);
    });
    m_firstShow.ekle(n[4]);
    // A settings load error warns and ends the program. On success the role rules run without
    // rights yet, because rights load only in a later step; the rules are applied again in later
    // steps whenever their inputs change.
    m_firstShow.ekle(n[5], [this] {
        try {
            ayarEtkileriniUygula(SirketAyarlari::yukle(sirketBaglantisi(), *m_properties), *m_properties);
        } catch (const AyarYuklemeHatasi &e) {
            MesajGoster(e.mesaj(), mtUyari);
            return programiBitir();
        }
        rolKurallariniUygula(rolKurallari(rolGirdisi()));
        temsilciKutusunuDoldur();
        return AdimSonucu::Devam;
    });
    m_firstShow.ekle(n[6], [this] {
        // Only customer users (type 0) of a multi-customer setup read whether their group has more
        // than one customer; the role rules are then recomputed with that value.
        if (m_user && m_user->KullaniciTipi == 0 && m_properties->CokluCari) {
            m_grupBirdenFazla = grupBirdenFazla(sirketBaglantisi(), m_user->AyniCari);
            rolKurallariniUygula(rolKurallari(rolGirdisi()));
        }
        // Without an installed choice hook the step continues; a hook that returns false ends the
        // program.
        if (m_zorunluCariSecimi && !m_zorunluCariSecimi())
            return programiBitir();
        return AdimSonucu::Devam;
    });
    m_firstShow.ekle(n[7], [this] {
        // A closed program shows the company's message and ends here, before any view or timer of
        // the logged-in work is prepared.
        const ProgramAcikDurumu d = ProgramAktifMi(sirketBaglantisi(), m_user ? m_user->KullaniciTipi : 0);
        if (!d.kapali)
            return AdimSonucu::Devam;
        MesajGoster(d.mesaj, mtDikkat);
        return programiBitir();
    });
    m_firstShow.ekleDevam(n[8], [this] { gorunumleriHazirla(*m_properties); });
    m_firstShow.ekle(n[9]);
    m_firstShow.ekleDevam(n[10], [] {
        if (TDataListeModul *dm = TDataListeModul::instance())
            dm->AppUserKontrol();
    });
    m_firstShow.ekleDevam(n[11], [this] { alanlariHazirla(); });
    // The follow-up list timer starts only after the areas have been prepared by the step before.
    m_firstShow.ekleDevam(n[12], [this] { m_timers.value(QStringLiteral("tmrTakipListesi"))->baslat(); });
    // Column settings are skipped entirely when the company connection is not open.
    m_firstShow.ekleDevam(n[13], [this] {
        if (!sirketBaglantisi().isOpen())
            return;
        try {
            GetGridValues();
        } catch (const db::DbError &e) {
            // The grids keep their designed columns; the user can still work.
            HataMesaji(QStringLiteral("Sütun ayarları okunamadı:\n%1").arg(e.mesaj()), mtUyari, e);
        }
    });
    m_firstShow.ekleDevam(n[14], [this] {
        if (m_properties)
            setWindowTitle(m_properties->Company);
    });
    m_firstShow.ekleDevam(n[15], [this] {
        // With no user, the profile conditions fall back to type 0 with both flags false; the
        // built-in profile is applied for the company key of the configuration record.
        const ProfilKosulu k{m_user ? m_user->KullaniciTipi : 0,
                             m_user && m_user->Plasiyermi == QLatin1String("E"), m_user && m_user->bYedek};
        PencereHedefi hedef(this);
        SunumProfili::yerlesik().uygula(m_properties->FCompanyBr, hedef, k);
    });
    m_firstShow.ekle(n[16]);
    m_firstShow.ekle(n[17]);
    // Rights are loaded only for customer users; setting m_yetkilerYuklendi makes the recomputed
    // role rules use them, and the areas are told afterwards. Lock state "B" warns customer users
    // only when FaturaKilit is on, while other users with a customer code get a warning for "B"
    // and for "C".
    m_firstShow.ekleDevam(n[18], [this] {
        if (!m_user)
            return;
        if (m_user->KullaniciTipi == 0) {
            if (TDataListeModul *dm = TDataListeModul::instance()) {
                m_yetkiler = dm->YetkiYukle(m_user->CariKodu, m_user->TerninalNo);
                m_yetkilerYuklendi = true;
                rolKurallariniUygula(rolKurallari(rolGirdisi()));
                alanYetkileriniBildir();
            }
            if (m_properties->FaturaKilit && m_user->Durumu == QLatin1String("B"))
                MesajGoster(m_properties->FaturaMesaj, mtDikkat);
        } else if (!m_user->CariKodu.isEmpty()) {
            if (m_user->Durumu == QLatin1String("B"))
                MesajGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), mtDikkat);
            else if (m_user->Durumu == QLatin1String("C"))
                MesajGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), mtDikkat);
        }
    });
    // 20: filled by the wiring (the finance area's special-aging page).
    m_firstShow.ekle(n[19]);
    // Starts the data module's control timer and registers shutdown work that stops it and aborts
    // the TCP client; ProgramClose runs this before logging out.
    m_firstShow.ekleDevam(n[20], [this] {
        if (TDataListeModul *dm = TDataListeModul::instance()) {
            dm->KontrolZamanlayicisiniBaslat();
            kapanisIsiEkle([dm] {
                if (dm->tmrKontrol)
                    dm->tmrKontrol->stop();
                if (dm->TCPClient)
                    dm->TCPClient->abort();
            });
        }
    });
    // The notification sound is loaded only for user type 2.
    m_firstShow.ekleDevam(n[21], [this] {
        if (m_user && m_user->KullaniciTipi == 2)
            m_bildirimSesi->yukle();
    });
    // A running version that differs from the recorded Versiyon reports a failed update and ends
    // the program.
    m_firstShow.ekle(n[22], [this] {
        if (SurumMetni() == m_properties->Versiyon)
            return AdimSonucu::Devam;
        MesajGoster(QStringLiteral("Güncelleme başarısız.."), mtDikkat);
        return programiBitir();
    });
    m_firstShow.ekle(n[23]);
    // 25: filled by the wiring (the search menu's stock-movement item).
    m_firstShow.ekle(n[24]);
    m_firstShow.ekleDevam(n[25], [this] {
        // From here on, every modal run through the helper dims the window; ProgramClose removes
        // both hooks again.
        modalKancalariKur([this] { ModalBegin(); }, [this] { ModalEnd(); });
    });
    m_firstShow.ekleDevam(n[26], [this] {
        // These timers start last, after every step that can end the program has passed.
        for (const char *name : {"tmrReklam", "tmrReklam2", "TimerVersiyonKontrol"})
            m_timers.value(QString::fromLatin1(name))->baslat();
    });
}

// Show events can arrive many times (hide and show, restore); the flag queues the first showing
// once, and the zero-delay single shot runs it only after this event handler has returned.
void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowQueued) {
        m_firstShowQueued = true;
        QTimer::singleShot(0, this, &TfrmListeMain::ilkGosterimiCalistir);
    }
}

// m_firstShowDone is set before the steps run, so a call arriving from an event loop inside a step
// (the login dialog) returns at once; setting the queued flag also stops a later show event from
// queueing it when this was called directly.
void TfrmListeMain::ilkGosterimiCalistir()
{
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    m_firstShowQueued = true;
    m_firstShow.calistir();
}

// Before the login is accepted nothing is queried and the program counts as open; a database error
// only warns and also counts as open, so a failed read never ends the program.
bool TfrmListeMain::programAcikDenetle()
{
    if (!GirisOnay)
        return true;
    ProgramAcikDurumu d;
    try {
        d = ProgramAktifMi(sirketBaglantisi(), m_user ? m_user->KullaniciTipi : 0);
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Program durumu okunamadı: ") + e.mesaj(), mtUyari);
        return true;
    }
    if (!d.kapali)
        return true;
    MesajGoster(d.mesaj, mtDikkat);
    programiBitir();
    return false;
}

// GirisOnay is cleared before close(), so the close check run by closeEvent sees no accepted
// login; exit(0) then leaves the message loop, and the ProgramBitti result stops the step sequence
// that called it.
AdimSonucu TfrmListeMain::programiBitir()
{
    GirisOnay = false;
    close();
    QCoreApplication::exit(0);
    return AdimSonucu::ProgramBitti;
}

// ---------------------------------------------------------------------------------------------
// Presentation

void TfrmListeMain::renkleriUygula(const TProperties &p)
{
    // The style is set for the whole application, while the palette and style sheet below apply to
    // this window and its children.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, renk(p.FP_FormColor));
    pal.setColor(QPalette::WindowText, renk(p.FP_FormTextColor));
    pal.setColor(QPalette::Highlight, renk(p.FP_GridActiveColor));
    pal.setColor(QPalette::HighlightedText, renk(p.FP_GridActiveTextColor));
    setPalette(pal);
    // The parts are joined into one sheet; setStyleSheet replaces the window's whole sheet, so a
    // second call keeps only the latest colours.
    const QString bar = QStringLiteral("QToolBar { background: %1; border: 0; } QToolBar QToolButton { color: %2; }")
                            .arg(gradyan(p.FP_TopBarColorStart, p.FP_TopBarColorStop), renk(p.FP_TopBarTextColor).name());
    const QString button = QStringLiteral(
        "QToolBar#tbrMain QToolButton { background: %1; border: 1px solid #a0a0a0; border-radius: 3px; padding: 4px 8px; margin: 2px; }"
        "QToolBar#tbrMain QToolButton:checked { border: 2px solid %2; font-weight: bold; }"
        // A disabled button must look disabled: the rule above would paint it like the others.
        "QToolBar QToolButton:disabled { color: #8c8c8c; }"
        "QToolBar#tbrMain QToolButton:disabled { background: #dcdcdc; border: 1px dashed #b4b4b4; }")
                               .arg(gradyan(p.FP_TopBarButtonColorStart, p.FP_TopBarButtonColorStop),
                                    renk(p.FP_GridActiveColor).name());
    const QString name = QStringLiteral("QLabel#pnlMusteriAdi { background: %1; color: %2; }")
                             .arg(gradyan(p.FP_NameBarColorStar, p.FP_NameBarColorStop), renk(p.FP_NameBarTextColor).name());
    const QString focus = QStringLiteral("QLineEdit:focus, QComboBox:focus, QSpinBox:focus { background: %1; }")
                              .arg(renk(p.FP_ComponentsFocusColor).name());
    const QString header = QStringLiteral("QHeaderView::section { color: %1; }").arg(renk(p.FP_HeaderTextColor).name());
    setStyleSheet(bar + button + name + focus + header);
}

void TfrmListeMain::ayarEtkileriniUygula(const AyarEtkileri &e, const TProperties &p)
{
    // Status panel 5 carries the settings text; panels 0 to 4 belong to musteriBilgisiGoster.
    m_pnlMusteriAdi->setVisible(e.musteriIsmi);
    m_statusPanels.at(5)->setText(e.durumCubuguBilgi);
    KorunanZamanlayici *footer = m_timers.value(QStringLiteral("tmrFooter"));
    KorunanZamanlayici *left = m_timers.value(QStringLiteral("tmrBannerLeft"));
    KorunanZamanlayici *right = m_timers.value(QStringLiteral("tmrBannerRight"));
    // BannerSure is in seconds and at least 1: a value of 0 or below gives 1000 ms, and 5 gives
    // 5000 ms.
    const int period = qMax(1, p.BannerSure) * 1000;
    if (e.altBanner) {
        footer->setAralik(period);
        footer->baslat();
        // Runs the first tick now rather than after a full period, so the banner shows at once.
        footer->simdiCalistir();
    }
    if (e.ustBanner) {
        for (KorunanZamanlayici *t : {left, right}) {
            t->setAralik(period);
            t->baslat();
            t->simdiCalistir();
        }
    }
    if (e.yuruyenYazi)
        m_timers.value(QStringLiteral("tmrYuruyenYazi"))->baslat();
    // Each area applies the settings to its own pages, in tool-bar order.
    for (CalismaAlani *area : std::as_const(m_areaOrder))
        area->ayarlarUygula(e, p);
}

void TfrmListeMain::rolKurallariniUygula(const RolSonucu &r)
{
    // The result is stored first, because rolSonucu and rolKolonlariniUygula read it.
    m_roles = r;
    gorunur(QStringLiteral("btnMusteriBilgileri"), r.musteriBilgileri);
    gorunur(QStringLiteral("btnCariRehber"), r.cariSecim);
    if (QAction *a = findChild<QAction *>(QStringLiteral("ackCariSecim"))) {
        a->setVisible(r.cariSecim);
        a->setEnabled(r.cariSecim);
    }
    rolKolonlariniUygula();
    // Both timers are stopped before being started again, so repeated applications leave each one
    // running only when the latest result asks for it.
    m_timers.value(QStringLiteral("tmrSiparisOnay"))->durdur();
    m_timers.value(QStringLiteral("TimerPos"))->durdur();
    if (r.tmrSiparisOnay)
        m_timers.value(QStringLiteral("tmrSiparisOnay"))->baslat();
    if (r.timerPos)
        m_timers.value(QStringLiteral("TimerPos"))->baslat();
}

void TfrmListeMain::gorunumleriHazirla(const TProperties &p)
{
    // Each area prepares its first page in tool-bar order. The currency panel is shown only when
    // DovizVisible is set, and stays hidden otherwise because only dovizPaneliGoster shows it.
    for (CalismaAlani *area : std::as_const(m_areaOrder))
        area->girisSonrasi(p);
    if (p.DovizVisible) {
        const QSqlDatabase db = sirketBaglantisi();
        bool euroVar = false, dolarVar = false;
        const double euro = dovizDegeri(db, p.EuroID, &euroVar);
        const double dolar = dovizDegeri(db, p.DolarID, &dolarVar);
        dovizPaneliGoster(dovizMetni(euro, euroVar), dovizMetni(dolar, dolarVar));
    }
}

void TfrmListeMain::dovizPaneliGoster(const QString &euro, const QString &dolar)
{
    // Every call shows the panel, whatever the values are.
    findChild<QLabel *>(QStringLiteral("pnlEuro"))->setText(euro);
    findChild<QLabel *>(QStringLiteral("pnlDolar"))->setText(dolar);
    m_pnlDoviz->show();
}

void TfrmListeMain::temsilciKutusu(bool found, const QString &ad, const QString &cep, const QString &mail)
{
    // The labels are written even when the box is hidden, so the chat action always reads what was
    // last set.
    findChild<QLabel *>(QStringLiteral("lblTemsilciAdi"))->setText(ad);
    findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->setText(cep);
    findChild<QLabel *>(QStringLiteral("lblTemsilciMail"))->setText(mail);
    m_grpTemsilci->setVisible(found);
}

void TfrmListeMain::temsilciSohbeti()
{
    // Uses the mobile number in the label, so it depends on temsilciKutusu having filled the box;
    // an unusable number gives a message instead of opening a browser.
    const QUrl adres = temsilciSohbetAdresi(findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->text());
    if (!adres.isValid()) {
        MesajGoster(QStringLiteral("Temsilcinizin cep telefonu numarası kayıtlı değil ya da geçersiz."), mtDikkat);
        return;
    }
    if (!webAdresiAc(adres))
        MesajGoster(QStringLiteral("Tarayıcı açılamadı."), mtUyari);
}

void TfrmListeMain::musteriBilgisiGoster(const QStringList &panels, const QString &name)
{
    // At most five panels are written: extra entries are ignored, and with fewer entries the
    // remaining panels keep their text.
    for (int i = 0; i < 5 && i < panels.size(); ++i)
        m_statusPanels.at(i)->setText(panels.at(i));
    m_pnlMusteriAdi->setText(name);
}

void TfrmListeMain::gorunur(const QString &objectName, bool visible)
{
    // A widget with the name is preferred over an action with the same name; when neither exists,
    // nothing happens.
    if (QWidget *w = findChild<QWidget *>(objectName))
        nesneyiGoster(w, visible);
    else if (QAction *a = findChild<QAction *>(objectName))
        nesneyiGoster(a, visible);
}

// ---------------------------------------------------------------------------------------------
// Active time, dimming, stored state

void TfrmListeMain::ActivePrg()
{
    g_programAktif = true;
    // A running clock is not restarted, so repeated activation does not lose the interval already
    // counted.
    if (!m_activeClock.isValid())
        m_activeClock.start();
}

void TfrmListeMain::DeactivePrg()
{
    g_programAktif = false;
    // The current interval is added to the total and the clock invalidated, so a second
    // deactivation adds nothing.
    if (m_activeClock.isValid()) {
        m_activeMs += m_activeClock.elapsed();
        m_activeClock.invalidate();
    }
}

QTime TfrmListeMain::aktifSure() const
{
    // Example: 25 hours of active time is 90,000,000 ms; modulo 86,400,000 that leaves 3,600,000
    // ms, shown as 01:00:00. After the modulo the value always fits in an int.
    qint64 ms = m_activeMs + (m_activeClock.isValid() ? m_activeClock.elapsed() : 0);
    ms %= 24LL * 3600 * 1000;  // the stopwatch is a time of day: it wraps after 24 hours
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

bool TfrmListeMain::ProgramAktif() { return g_programAktif; }

void TfrmListeMain::ModalBegin()
{
    // Dimming happens only when EkrarKarartma is set; ModalEnd hides the cover without checking
    // the setting, so the cover is removed even if the setting changed in between.
    if (m_properties && m_properties->EkrarKarartma) {
        if (TFormArkaplan *b = TFormArkaplan::instance())
            b->kapla(this);
    }
}

void TfrmListeMain::ModalEnd()
{
    if (TFormArkaplan *b = TFormArkaplan::instance())
        b->hide();
}

QString TfrmListeMain::durumAnahtari() const
{
    // All of the window's stored values share this one group inside the company's settings.
    return QStringLiteral("AnaPencere");
}

namespace {
// Check boxes whose state is kept per user (the property "durumSaklanir" is set on them).
QList<QAbstractButton *> saklananKutular(QWidget *root)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->property("durumSaklanir").toBool())
            out << b;
    }
    return out;
}
} // namespace

void TfrmListeMain::durumuYukle()
{
    // Without the configuration record there is no company key, so nothing is loaded; this is why
    // the creation step runs it after the record exists.
    if (!m_properties)
        return;
    QSettings s(m_properties->FCompanyBr, QStringLiteral("bayiliste"));
    s.beginGroup(durumAnahtari());
    const QByteArray geometry = s.value(QStringLiteral("geometry")).toByteArray();
    // On a first run there is no stored geometry, and the window keeps its default size and place.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    s.endGroup();
    kutuDurumlariniYukle(this);
}

void TfrmListeMain::kutuDurumlariniYukle(QWidget *root)
{
    if (!m_properties)
        return;
    QSettings s(m_properties->FCompanyBr, QStringLiteral("bayiliste"));
    s.beginGroup(durumAnahtari());
    for (QAbstractButton *b : saklananKutular(root))
        b->setChecked(s.value(b->objectName(), b->isChecked()).toBool());
}

void TfrmListeMain::durumuKaydet()
{
    if (!m_properties)
        return;
    QSettings s(m_properties->FCompanyBr, QStringLiteral("bayiliste"));
    s.beginGroup(durumAnahtari());
    // Geometry and the kept check boxes are written under the same group that durumuYukle reads.
    s.setValue(QStringLiteral("geometry"), saveGeometry());
    for (QAbstractButton *b : saklananKutular(this))
        s.setValue(b->objectName(), b->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Closing

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    // Once ProgramClose has run, further closes are accepted without the close check.
    if (m_closed) {
        event->accept();
        return;
    }
    // The basket callbacks are empty unless kapanisSepetiKur set them.
    KapanisBaglami k;
    k.girisOnay = GirisOnay;
    k.isSepetSorgu = m_properties && m_properties->IsSepetSorgu;
    k.sepetteUrunVar = m_basketHasRows;
    k.sepetiAc = m_showBasket;
    // Logging out here zeroes the ID, so ProgramClose skips its own logout.
    k.cikisYap = [this] {
        GirisDeposu::cikis(sirketBaglantisi(), m_baglantiID);
        m_baglantiID = 0;  // logged out: the shutdown path need not do it again
    };
    k.hataBildir = [](const QString &error) { HataMesaji(QStringLiteral("Hata : ") + error, mtUyari, QStringLiteral("TfrmListeMain"), {}); };
    // A refused close leaves the window open and the program running.
    if (!kapanisDenetimi(k)) {
        event->ignore();
        return;
    }
    ProgramClose();
    event->accept();
}

void TfrmListeMain::ProgramClose()
{
    // m_closed is set at once, so the shutdown runs only once however many paths reach it.
    if (m_closed)
        return;
    m_closed = true;
    // Timers are stopped first, so no tick runs against objects being shut down.
    for (KorunanZamanlayici *t : std::as_const(m_timers))
        t->durdur();
    DeactivePrg();
    // Presence client, keep-alive timer and the like, registered by their owners.
    for (const auto &work : std::as_const(m_shutdownWork))
        work();
    TDataListeModul *dm = TDataListeModul::instance();
    // A forced end (closed program, lost connection, version mismatch) still logs out.
    if (m_baglantiID != 0 && dm && dm->dbSirket().isOpen()) {
        try {
            GirisDeposu::cikis(dm->dbSirket(), m_baglantiID);
        } catch (const db::DbError &) {
            // Best effort: the server expires the login when its connection is gone.
        }
        m_baglantiID = 0;
    }
    // Empty hooks stop later modals from dimming through this window.
    modalKancalariKur({}, {});
    durumuKaydet();
    // Connections are closed last, because the logout and the registered shutdown work above may
    // still use them.
    if (dm)
        dm->baglantilariKapat();
}
