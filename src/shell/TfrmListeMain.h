#pragma once

#include "app/AdimSirasi.h"
#include "shell/AlanBaglami.h"
#include "shell/KolonDuzeni.h"
#include "shell/AnaPencereIslemleri.h"
#include "shell/RolKurallari.h"
#include "shell/SirketAyarlari.h"
#include "shell/SunumProfili.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class AramaSorgulamaSayfasi;
class CariKartPaneli;
class CariSecimi;
class SevkiyatYeriSecici;
class SiparisGonder;
class CalismaAlani;
class KorunanZamanlayici;
class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QThread;
class QToolBar;
class QToolButton;
class TProperties;
class TProgramUser;
struct MusteriGorunumu;

// The main window: the tool bar of work areas, the work areas themselves (one widget class per
// area, in the folder of the subsystem that fills it), the customer-name bar, the status bar,
// the small tool bars, the keyboard actions, the pop-up menus, the timers, the currency panel
// and the representative box. Its creation step makes the configuration record and the other
// per-program objects; its first showing runs the login and prepares the logged-in work. Both
// are ordered lists of named steps: a step that ends the program ends the first showing at once.
class TfrmListeMain : public QMainWindow, public ProfilHedefi {
    Q_OBJECT
public:
    static const QStringList OlusturmaAdimAdlari;
    static const QStringList IlkGosterimAdimAdlari;
    // Object names of the work-area pages in tool-bar order.
    static const QStringList CalismaAlaniAdlari;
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

    // --- work areas -------------------------------------------------------------------------
    CalismaAlani *calismaAlani(const QString &name) const { return m_areas.value(name); }
    // Shows the page and presses its tool button.
    void calismaAlaniAc(const QString &name);
    QString aktifCalismaAlani() const;
    QToolButton *alanButonu(const QString &name) const { return m_areaButtons.value(name); }

    // --- presentation -----------------------------------------------------------------------
    // Colours and skin from the configuration record.
    void renkleriUygula(const TProperties &p);
    // The settings row's direct effects on the window.
    void ayarEtkileriniUygula(const AyarEtkileri &e, const TProperties &p);
    // The role rules' result on the window and its timers.
    void rolKurallariniUygula(const RolSonucu &r);
    const RolSonucu &rolSonucu() const { return m_roles; }
    // Views after login: captions, currency panel, legends, default dates.
    void gorunumleriHazirla(const TProperties &p, const QDate &bugun);
    const VarsayilanTarihler &tarihler() const { return m_dates; }
    // The currency panel (values "-" when there is no rate).
    void dovizPaneliGoster(const QString &euro, const QString &dolar);
    // The representative box: name, mobile, mail; hidden when `found` is false.
    void temsilciKutusu(bool found, const QString &ad, const QString &cep, const QString &mail);
    // Status bar panels 0-4 and the name bar (what MusteriYukle writes).
    void musteriBilgisiGoster(const QStringList &panels, const QString &name);
    QString durumPaneli(int i) const;


    // --- timers ------------------------------------------------------------------------------
    KorunanZamanlayici *zamanlayici(const QString &name) const { return m_timers.value(name); }
    // The work of a timer, filled by the feature that owns it.
    void zamanlayiciIsi(const QString &name, std::function<void()> work);
    QStringList calisanZamanlayicilar() const;

    // Work that must run first at shutdown (stop the keep-alive timer, close the presence client).
    void kapanisIsiEkle(std::function<void()> work) { m_shutdownWork << std::move(work); }
    // Worker threads started by the window; joined at shutdown.
    void isciEkle(QThread *thread) { m_workers << thread; }

    // --- closing -----------------------------------------------------------------------------
    void setBaglantiID(qlonglong id) { m_baglantiID = id; }
    qlonglong baglantiID() const { return m_baglantiID; }
    // What the close check asks the basket: does it hold rows (loaded for the check)?
    void sepetKontroluKur(std::function<bool()> basketHasRows) { m_basketHasRows = std::move(basketHasRows); }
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

    // Stored user-interface state under the company key, per user.
    void durumuKaydet();
    void durumuYukle();

    // ProfilHedefi: grid columns go to the registered grids, other names to child objects.
    bool kolonBaslik(const QString &kolon, const QString &baslik) override;
    bool kolonGorunur(const QString &kolon, bool gorunur) override;
    bool kolonGenislik(const QString &kolon, int genislik) override;
    bool kolonSira(const QString &kolon, int sira) override;
    bool kolonYanina(const QString &kolon, const QString &komsu) override;
    bool kolonBagla(const QString &kolon, const QString &sonucKolonu) override;
    bool kolonBicim(const QString &kolon, const QString &bicim) override;
    bool stilYazi(const QString &stil, int punto, bool kalin) override;
    bool nesneBaslik(const QString &nesne, const QString &baslik) override;
    bool nesneGorunur(const QString &nesne, bool gorunur) override;
    bool nesneEtkin(const QString &nesne, bool etkin) override;
    bool nesneGenislik(const QString &nesne, int genislik) override;

    TProperties *properties() const { return m_properties.get(); }

    // Reads the current user's column configuration and switches the columns of every grid of
    // the window (at login and after the column dialog saved). Database errors propagate.
    void GetGridValues();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void olusturmaAdimlariniKur();
    RolGirdisi rolGirdisi() const;
    void temsilciKutusunuDoldur();
    void ilkGosterimAdimlariniKur();
    // Work areas after the login (TfrmListeMainAlanlar.cpp).
    AlanBaglami alanBaglami() const;
    void alanlariHazirla();
    void alanYetkileriniBildir();
    template <typename T>
    T *alan(const QString &name) const;
    template <typename F>
    bool gridlerde(F &&f) const;
    void alanBaglantilariniKur();
    void aramaBaglantilariniKur();
    template <typename F>
    void eylemBagla(const QString &actionName, F &&work);
    void sepetBaglantilariniKur();
    void cariBaglantilariniKur();
    AdimSonucu zorunluCariSecimi();
    void alanAyarEtkileri(const AyarEtkileri &e);
    void alanRolKurallari(const RolSonucu &r);
    void musteriGorunumuAlanlari(MusteriGorunumu &view);
    void pencereyiKur();
    void calismaAlanlariniKur();
    void eylemleriKur();
    void menuleriKur();
    void kucukAraclariKur();
    void zamanlayicilariKur();
    QAction *eylem(const QString &name, const QString &text, const QList<QKeySequence> &keys = {});
    QMenu *menu(const QString &name, const QList<QPair<QString, QString>> &items);
    void gorunur(const QString &objectName, bool visible);
    QObject *nesne(const QString &objectName) const;
    QString durumAnahtari() const;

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
    AramaSorgulamaSayfasi *m_aramaSorgulama = nullptr;
    CariSecimi *m_cariSecimi = nullptr;
    CariKartPaneli *m_kartPaneli = nullptr;
    SiparisGonder *m_siparisGonder = nullptr;
    SevkiyatYeriSecici *m_sevkiyat = nullptr;
    QHash<QString, QToolButton *> m_areaButtons;
    QLabel *m_pnlMusteriAdi = nullptr;
    QList<QLabel *> m_statusPanels;
    QGroupBox *m_grpTemsilci = nullptr;
    QWidget *m_pnlDoviz = nullptr;
    QHash<QString, KorunanZamanlayici *> m_timers;
    QHash<QString, std::function<void()>> m_timerWork;
    QList<QThread *> m_workers;
    QList<std::function<void()>> m_shutdownWork;
    RolSonucu m_roles;
    VarsayilanTarihler m_dates;
    qlonglong m_baglantiID = 0;
    std::function<bool()> m_basketHasRows;
    QElapsedTimer m_activeClock;
    qint64 m_activeMs = 0;
};
