#pragma once

#include "session/CariYetkileri.h"
#include "session/TProgramUser.h"
#include "shell/AdimSirasi.h"
#include "shell/AlanBaglami.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class BildirimSesi;
class CalismaAlani;
class KorunanZamanlayici;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TProperties;

// The main window, a frame: the tool bar of work areas, the stacked work areas, the
// customer-name bar, the status bar, the small tool bars, the keyboard actions, the timers,
// the currency panel and the representative box. It knows no concrete work area: the areas
// are added to it (in tool-bar order) by the program's wiring, which also connects them to one
// another; each area applies settings, role rules and rights to its own pages.
// Its creation step makes the configuration record and the other per-program objects; its
// first showing runs the login and prepares the logged-in work. Both are ordered lists of named
// steps: a step that ends the program ends the first showing at once.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT
public:
    static const QStringList OlusturmaAdimAdlari;
    static const QStringList IlkGosterimAdimAdlari;
    // Object names of the timers.
    static const QStringList ZamanlayiciAdlari;

    explicit TfrmListeMain(QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    static TfrmListeMain *instance();

    AdimSirasi &olusturmaAdimlari() { return m_creation; }
    AdimSirasi &ilkGosterimAdimlari() { return m_firstShow; }

    // Runs the first showing once (the first show of the window queues it).
    void ilkGosterimiCalistir();
    bool ilkGosterimYapildi() const { return m_firstShowDone; }

    // Ends the program: clears GirisOnay, closes the window and leaves the message loop.
    AdimSonucu programiBitir();
    // ProgramAktifMi once the login was accepted: a closed program shows the company's message
    // and ends. True while the program is open.
    bool programAcikDenetle();

    // --- work areas -------------------------------------------------------------------------
    // Adds an area with its tool button (named `buttonName`), hidden until the settings, rights
    // or roles show it when `visible` is false. The first area added is the one shown.
    void alanEkle(CalismaAlani *area, const QString &buttonName, bool visible = true);
    CalismaAlani *calismaAlani(const QString &name) const { return m_areas.value(name); }
    const QList<CalismaAlani *> &calismaAlanlari() const { return m_areaOrder; }
    // Shows the page and presses its tool button.
    void calismaAlaniAc(const QString &name);
    QString aktifCalismaAlani() const;

    // What a work area works with after the login.
    AlanBaglami alanBaglami() const;
    // An action of the window, enabled and made to run `work` (actions start disabled until the
    // feature that answers them connects them).
    void eylemBagla(const QString &actionName, std::function<void()> work);
    // A button of the small tool bar, enabled and made to run `work`.
    void dugmeBagla(const QString &buttonName, std::function<void()> work);

    // --- hooks of the wiring ------------------------------------------------------------------
    // The work areas' part of showing a new customer (search again, reload the basket, ...);
    // merged into the window's own part (name bar, status bar).
    void musteriGorunumuEkle(const MusteriGorunumu &alanlar);
    // The mandatory customer choice of step "Müşteri seçimi": false ends the program.
    void zorunluCariSecimiKur(std::function<bool()> secim) { m_zorunluCariSecimi = std::move(secim); }
    // What the close check asks the basket: does it hold rows (loaded for the check), and how
    // to show it.
    void kapanisSepetiKur(std::function<bool()> basketHasRows, std::function<void()> showBasket);

    // --- presentation -----------------------------------------------------------------------
    // Colours and skin from the configuration record.
    void renkleriUygula(const TProperties &p);
    // The settings row's direct effects on the window and its areas.
    void ayarEtkileriniUygula(const AyarEtkileri &e, const TProperties &p);
    // The role rules' result on the window, its areas and its timers.
    void rolKurallariniUygula(const RolSonucu &r);
    const RolSonucu &rolSonucu() const { return m_roles; }
    // Views after login: captions, currency panel, the areas' first pages.
    void gorunumleriHazirla(const TProperties &p);
    // The currency panel (values "-" when there is no rate).
    void dovizPaneliGoster(const QString &euro, const QString &dolar);
    // The representative box: name, mobile, mail; hidden when `found` is false.
    void temsilciKutusu(bool found, const QString &ad, const QString &cep, const QString &mail);
    // The chat icon of the representative box: the chat with his mobile number in the browser.
    void temsilciSohbeti();
    // Status bar panels 0-4 and the name bar (what MusteriYukle writes).
    void musteriBilgisiGoster(const QStringList &panels, const QString &name);

    // --- timers ------------------------------------------------------------------------------
    KorunanZamanlayici *zamanlayici(const QString &name) const { return m_timers.value(name); }
    // The work of a timer, filled by the feature that owns it.
    void zamanlayiciIsi(const QString &name, std::function<void()> work);
    QStringList calisanZamanlayicilar() const;

    // The notification sound (loaded for staff at the first showing), played without waiting.
    void bildirimSesiCal();
    BildirimSesi *bildirimSesi() const { return m_bildirimSesi; }

    // Work that must run first at shutdown (stop the keep-alive timer, close the presence
    // client, join a feature's worker thread).
    void kapanisIsiEkle(std::function<void()> work) { m_shutdownWork << std::move(work); }

    // --- closing -----------------------------------------------------------------------------
    void setBaglantiID(qlonglong id) { m_baglantiID = id; }
    qlonglong baglantiID() const { return m_baglantiID; }
    // The one shutdown path: timers, presence client, workers, logout, connections, state.
    void ProgramClose();
    bool kapatildi() const { return m_closed; }

    // Active-time stopwatch (tmrAktif) and the application-is-active flag.
    void ActivePrg();
    void DeactivePrg();
    QTime aktifSure() const;
    static bool ProgramAktif();

    // Dimming around modal windows (nesting handled by the modal helper).
    void ModalBegin();
    void ModalEnd();

    // Stored user-interface state under the company key, per user: the window's geometry, and
    // the check boxes that carry the property "durumSaklanir".
    void durumuKaydet();
    void durumuYukle();

    TProperties *properties() const { return m_properties.get(); }

    // Reads the current user's column configuration and switches the columns of every grid of
    // the window (at login and after the column dialog saved). Database errors propagate.
    void GetGridValues();

signals:
    // The work areas got their context after the login; other parts of a feature that live
    // outside an area take theirs here.
    void baglamHazirlandi(const AlanBaglami &baglam);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void olusturmaAdimlariniKur();
    RolGirdisi rolGirdisi() const;
    void temsilciKutusunuDoldur();
    void ilkGosterimAdimlariniKur();
    void alanlariHazirla();
    void alanYetkileriniBildir();
    void rolKolonlariniUygula();
    void pencereyiKur();
    void eylemleriKur();
    void kucukAraclariKur();
    void zamanlayicilariKur();
    QAction *eylem(const QString &name, const QString &text, const QList<QKeySequence> &keys = {});
    void gorunur(const QString &objectName, bool visible);
    QString durumAnahtari() const;
    void kutuDurumlariniYukle(QWidget *root);

    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TProgramUser> m_user;
    bool m_grupBirdenFazla = false;
    bool m_yetkilerYuklendi = false;
    CariYetkileri m_yetkiler;
    AdimSirasi m_creation;
    AdimSirasi m_firstShow;
    bool m_firstShowQueued = false;
    bool m_firstShowDone = false;
    bool m_closed = false;

    QToolBar *m_tbrMain = nullptr;
    QButtonGroup *m_areaGroup = nullptr;
    QStackedWidget *m_pgcWorkArea = nullptr;
    QHash<QString, CalismaAlani *> m_areas;
    QList<CalismaAlani *> m_areaOrder;
    QLabel *m_pnlMusteriAdi = nullptr;
    QList<QLabel *> m_statusPanels;
    QGroupBox *m_grpTemsilci = nullptr;
    QWidget *m_pnlDoviz = nullptr;
    QHash<QString, KorunanZamanlayici *> m_timers;
    QHash<QString, std::function<void()>> m_timerWork;
    QList<std::function<void()>> m_shutdownWork;
    MusteriGorunumu m_musteriGorunumu;
    std::function<bool()> m_zorunluCariSecimi;
    RolSonucu m_roles;
    qlonglong m_baglantiID = 0;
    std::function<bool()> m_basketHasRows;
    std::function<void()> m_showBasket;
    BildirimSesi *m_bildirimSesi = nullptr;
    QElapsedTimer m_activeClock;
    qint64 m_activeMs = 0;
};
