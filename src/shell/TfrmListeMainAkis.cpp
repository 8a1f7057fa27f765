// The main window's flow: creation and first-showing steps, presentation, closing.
#include "shell/TfrmListeMain.h"

#include "app/TFormArkaplan.h"
#include "common/db/DbError.h"
#include "common/db/SqlSorgu.h"
#include "common/grid/VeriGrid.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/Sistem.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "shell/CalismaAlani.h"
#include "shell/KorunanZamanlayici.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTcpSocket>
#include <QToolButton>

namespace {
bool g_programAktif = false;

QSqlDatabase sirketBaglantisi()
{
    TDataListeModul *dm = TDataListeModul::instance();
    return dm ? dm->dbSirket() : QSqlDatabase();
}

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
    const QStringList &n = OlusturmaAdimAdlari;
    m_creation.ekleDevam(n[0], [this] {
        if (auto *l = findChild<QLabel *>(QStringLiteral("lblTemsilciAdi")))
            l->clear();
    });
    m_creation.ekleDevam(n[1], [this] {
        m_properties = std::make_unique<TProperties>();
        setWindowTitle(m_properties->MesajBaslik);
    });
    m_creation.ekleDevam(n[2], [this] {
        renkleriUygula(*m_properties);
        durumuYukle();
    });
    m_creation.ekleDevam(n[3], [this] {
        if (QApplication::applicationState() == Qt::ApplicationActive)
            ActivePrg();
    });
    m_creation.ekleDevam(n[4], [this] {
        m_user = std::make_unique<TProgramUser>();
        MusteriGorunumu view;
        view.musteriAdiGoster = [this](const QString &name) { m_pnlMusteriAdi->setText(name); };
        view.durumPanelleriGoster = [this](const QStringList &panels) {
            musteriBilgisiGoster(panels, m_pnlMusteriAdi->text());
        };
        view.sepetSayfasiAktif = [this] { return aktifCalismaAlani() == QLatin1String("tabSepet"); };
        musteriGorunumuAlanlari(view);
        musteriGorunumuKur(view);
        if (auto *b = findChild<QToolButton *>(QStringLiteral("btnSifreDegistir"))) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, [this] { TfrmUserPasswordChange::ac(this); });
        }
    });
    m_creation.ekle(n[5]);
}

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

void TfrmListeMain::temsilciKutusunuDoldur()
{
    const TProgramUser *u = m_user.get();
    if (!u || u->CariPlasiyerKodu.isEmpty()) {
        temsilciKutusu(false, {}, {}, {});
        return;
    }
    db::SqlSorgu q(sirketBaglantisi(), QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.bagla(QStringLiteral("KOD"), u->CariPlasiyerKodu);
    q.ac();
    temsilciKutusu(!q.bos(), q.metin(QStringLiteral("ACIKLAMA")), q.metin(QStringLiteral("CEPTEL")),
                   q.metin(QStringLiteral("EMAIL")));
}

void TfrmListeMain::ilkGosterimAdimlariniKur()
{
    const QStringList &n = IlkGosterimAdimAdlari;
    // 1: the shell's file-association notice has no counterpart here.
    m_firstShow.ekle(n[0]);
    m_firstShow.ekleDevam(n[1], [this] {
        // A lost connection ends the program through the one shutdown path.
        if (TDataListeModul *dm = TDataListeModul::instance())
            dm->anaPencereKapatKancasiKur([this] { programiBitir(); });
        TfrmGirisEkrani giris(this);
        ModalCalistir(giris);
        if (TDataListeModul *dm = TDataListeModul::instance())
            m_baglantiID = dm->BaglantiID();
    });
    m_firstShow.ekle(n[2], [this] { return GirisOnay ? AdimSonucu::Devam : programiBitir(); });
    m_firstShow.ekleDevam(n[3], [this] {
        if (SifreDegissin)
            TfrmUserPasswordChange::zorunluAc(this);
    });
    m_firstShow.ekle(n[4]);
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
        if (m_user && m_user->KullaniciTipi == 0 && m_properties->CokluCari) {
            m_grupBirdenFazla = grupBirdenFazla(sirketBaglantisi(), m_user->AyniCari);
            rolKurallariniUygula(rolKurallari(rolGirdisi()));
        }
        return zorunluCariSecimi();
    });
    m_firstShow.ekle(n[7], [this] {
        const ProgramAcikDurumu d = ProgramAktifMi(sirketBaglantisi(), m_user ? m_user->KullaniciTipi : 0);
        if (!d.kapali)
            return AdimSonucu::Devam;
        MesajGoster(d.mesaj, mtDikkat);
        return programiBitir();
    });
    m_firstShow.ekleDevam(n[8], [this] { gorunumleriHazirla(*m_properties, QDate::currentDate()); });
    m_firstShow.ekle(n[9]);
    m_firstShow.ekleDevam(n[10], [] {
        if (TDataListeModul *dm = TDataListeModul::instance())
            dm->AppUserKontrol();
    });
    m_firstShow.ekleDevam(n[11], [this] { alanlariHazirla(); });
    m_firstShow.ekleDevam(n[12], [this] { m_timers.value(QStringLiteral("tmrTakipListesi"))->baslat(); });
    m_firstShow.ekleDevam(n[13], [this] {
        if (!sirketBaglantisi().isOpen())
            return;
        try {
            GetGridValues();
        } catch (const db::DbError &e) {
            // The grids keep their designed columns; the user can still work.
            MesajGoster(QStringLiteral("Sütun ayarları okunamadı:\n%1").arg(e.mesaj()), mtUyari);
        }
    });
    m_firstShow.ekleDevam(n[14], [this] {
        if (m_properties)
            setWindowTitle(m_properties->Company);
    });
    m_firstShow.ekleDevam(n[15], [this] {
        const ProfilKosulu k{m_user ? m_user->KullaniciTipi : 0,
                             m_user && m_user->Plasiyermi == QLatin1String("E"), m_user && m_user->bYedek};
        SunumProfili::yerlesik().uygula(m_properties->FCompanyBr, *this, k);
    });
    m_firstShow.ekle(n[16]);
    m_firstShow.ekle(n[17]);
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
    m_firstShow.ekleDevam(n[19], [this] {
        if (m_properties->OzelYaslandirma)
            m_areas.value(QStringLiteral("tabFinans"))->icSayfaGorunur(QStringLiteral("Yaşlandırma Hesaplama"), true);
    });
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
    m_firstShow.ekle(n[21]);
    m_firstShow.ekle(n[22], [this] {
        if (SurumMetni() == m_properties->Versiyon)
            return AdimSonucu::Devam;
        MesajGoster(QStringLiteral("Güncelleme başarısız.."), mtDikkat);
        return programiBitir();
    });
    m_firstShow.ekle(n[23]);
    m_firstShow.ekleDevam(n[24], [this] {
        QMenu *m = findChild<QMenu *>(QStringLiteral("pmArama"));
        QAction *a = m ? m->findChild<QAction *>(QStringLiteral("mnStokHareket")) : nullptr;
        if (a)
            a->setEnabled(a->isVisible());
    });
    m_firstShow.ekleDevam(n[25], [this] {
        modalKancalariKur([this] { ModalBegin(); }, [this] { ModalEnd(); });
    });
    m_firstShow.ekleDevam(n[26], [this] {
        for (const char *name : {"tmrReklam", "tmrReklam2", "TimerVersiyonKontrol"})
            m_timers.value(QString::fromLatin1(name))->baslat();
    });
}

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowQueued) {
        m_firstShowQueued = true;
        QTimer::singleShot(0, this, &TfrmListeMain::ilkGosterimiCalistir);
    }
}

void TfrmListeMain::ilkGosterimiCalistir()
{
    if (m_firstShowDone)
        return;
    m_firstShowDone = true;
    m_firstShowQueued = true;
    m_firstShow.calistir();
}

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
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, renk(p.FP_FormColor));
    pal.setColor(QPalette::WindowText, renk(p.FP_FormTextColor));
    pal.setColor(QPalette::Highlight, renk(p.FP_GridActiveColor));
    pal.setColor(QPalette::HighlightedText, renk(p.FP_GridActiveTextColor));
    setPalette(pal);
    const QString bar = QStringLiteral("QToolBar { background: %1; border: 0; } QToolBar QToolButton { color: %2; }")
                            .arg(gradyan(p.FP_TopBarColorStart, p.FP_TopBarColorStop), renk(p.FP_TopBarTextColor).name());
    const QString button = QStringLiteral(
        "QToolBar#tbrMain QToolButton { background: %1; border: 1px solid #a0a0a0; border-radius: 3px; padding: 4px 8px; margin: 2px; }"
        "QToolBar#tbrMain QToolButton:checked { border: 2px solid %2; font-weight: bold; }")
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
    gorunur(QStringLiteral("btnTaccat"), e.katalogButonu);
    if (QToolButton *b = m_areaButtons.value(QStringLiteral("tabTeccat")); b && !e.katalogButonuBasligi.isEmpty())
        b->setText(e.katalogButonuBasligi);
    gorunur(QStringLiteral("btnKampanya"), e.kampanyaButonu);
    gorunur(QStringLiteral("btnIade"), e.iadeButonu);
    if (e.posSayfasiGizli)
        gorunur(QStringLiteral("btnSanalPos"), false);
    m_pnlMusteriAdi->setVisible(e.musteriIsmi);
    m_statusPanels.at(5)->setText(e.durumCubuguBilgi);
    KorunanZamanlayici *footer = m_timers.value(QStringLiteral("tmrFooter"));
    KorunanZamanlayici *left = m_timers.value(QStringLiteral("tmrBannerLeft"));
    KorunanZamanlayici *right = m_timers.value(QStringLiteral("tmrBannerRight"));
    const int period = qMax(1, p.BannerSure) * 1000;
    if (e.altBanner) {
        footer->setAralik(period);
        footer->baslat();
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
    alanAyarEtkileri(e);
}

void TfrmListeMain::rolKurallariniUygula(const RolSonucu &r)
{
    m_roles = r;
    gorunur(QStringLiteral("btnSatisDestek"), r.satisDestekButonu);
    gorunur(QStringLiteral("btnPlasiyer"), r.plasiyerButonu);
    gorunur(QStringLiteral("btnSanalPos"), r.sanalPosButonu);
    gorunur(QStringLiteral("btnMusteriBilgileri"), r.musteriBilgileri);
    gorunur(QStringLiteral("btnCariRehber"), r.cariSecim);
    if (QAction *a = findChild<QAction *>(QStringLiteral("ackCariSecim"))) {
        a->setVisible(r.cariSecim);
        a->setEnabled(r.cariSecim);
    }
    if (QMenu *m = findChild<QMenu *>(QStringLiteral("pmArama"))) {
        m->findChild<QAction *>(QStringLiteral("mnAramaExcel"))->setVisible(r.excelAramaSepet);
        m->findChild<QAction *>(QStringLiteral("mnStokSiparisBakiye"))->setVisible(r.stokBazindaSiparisBakiye);
        m->findChild<QAction *>(QStringLiteral("mnCariSiparisBakiye"))->setVisible(r.cariBazindaSiparisBakiye);
        m->findChild<QAction *>(QStringLiteral("mnUrunSepetMusteri"))->setVisible(r.urunSepetMusteri);
        m->findChild<QAction *>(QStringLiteral("mnMuadilGoster"))->setVisible(r.muadilKolonlari);
    }
    if (QMenu *m = findChild<QMenu *>(QStringLiteral("ppSepet"))) {
        m->findChild<QAction *>(QStringLiteral("mnSepetExcel"))->setVisible(r.excelAramaSepet);
        m->findChild<QAction *>(QStringLiteral("mnFarkliCariyeAktar"))->setVisible(r.farkliCariyeAktar);
    }
    alanRolKurallari(r);
    CalismaAlani *finans = m_areas.value(QStringLiteral("tabFinans"));
    finans->icSayfaGorunur(QStringLiteral("Cari Hareket"), r.tabCariHareket);
    finans->icSayfaGorunur(QStringLiteral("Beklemedeki Evrak Listesi"), r.tabEvrakListesi);
    CalismaAlani *stok = m_areas.value(QStringLiteral("tabStok"));
    stok->icSayfaGorunur(QStringLiteral("En Çok Satan Ürünler"), r.tabEnCokSatan);
    stok->icSayfaGorunur(QStringLiteral("Marka Satış Analizi"), r.tabMarkaSatis);
    m_timers.value(QStringLiteral("tmrSiparisOnay"))->durdur();
    m_timers.value(QStringLiteral("TimerPos"))->durdur();
    if (r.tmrSiparisOnay)
        m_timers.value(QStringLiteral("tmrSiparisOnay"))->baslat();
    if (r.timerPos)
        m_timers.value(QStringLiteral("TimerPos"))->baslat();
}

void TfrmListeMain::gorunumleriHazirla(const TProperties &p, const QDate &bugun)
{
    m_dates = varsayilanTarihler(bugun);
    if (p.SanalPos && m_roles.tabPos)
        gorunur(QStringLiteral("btnSanalPos"), true);
    m_areas.value(QStringLiteral("tabFinans"))->icSayfaSec(QStringLiteral("Cari Hareket"));
    m_areas.value(QStringLiteral("tabPlasiyer"))->icSayfaSec(QStringLiteral("Plasiyer Sipariş Analiz"));
    m_areas.value(QStringLiteral("tabSatisDestek"))->icSayfaSec(QStringLiteral("Sipariş Onay"));
    m_areas.value(QStringLiteral("tabSiparis"))->icSayfaSec(QStringLiteral("Onaylanmamış Siparişler"));
    m_areas.value(QStringLiteral("tabStok"))->icSayfaSec(QStringLiteral("Bugün Giren Ürünler"));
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
    findChild<QLabel *>(QStringLiteral("pnlEuro"))->setText(euro);
    findChild<QLabel *>(QStringLiteral("pnlDolar"))->setText(dolar);
    m_pnlDoviz->show();
}

void TfrmListeMain::temsilciKutusu(bool found, const QString &ad, const QString &cep, const QString &mail)
{
    findChild<QLabel *>(QStringLiteral("lblTemsilciAdi"))->setText(ad);
    findChild<QLabel *>(QStringLiteral("lblTemsilciCep"))->setText(cep);
    findChild<QLabel *>(QStringLiteral("lblTemsilciMail"))->setText(mail);
    m_grpTemsilci->setVisible(found);
}

void TfrmListeMain::musteriBilgisiGoster(const QStringList &panels, const QString &name)
{
    for (int i = 0; i < 5 && i < panels.size(); ++i)
        m_statusPanels.at(i)->setText(panels.at(i));
    m_pnlMusteriAdi->setText(name);
}

QString TfrmListeMain::durumPaneli(int i) const
{
    return i >= 0 && i < m_statusPanels.size() ? m_statusPanels.at(i)->text() : QString();
}

QObject *TfrmListeMain::nesne(const QString &objectName) const
{
    if (QObject *o = findChild<QObject *>(objectName))
        return o;
    return nullptr;
}

void TfrmListeMain::gorunur(const QString &objectName, bool visible)
{
    QObject *o = nesne(objectName);
    if (auto *w = qobject_cast<QWidget *>(o)) {
        // A tool button lives in the tool bar through an action of its own.
        if (auto *bar = qobject_cast<QToolBar *>(w->parentWidget())) {
            if (QAction *a = bar->actionAt(w->pos()); a && bar->widgetForAction(a) == w) {
                a->setVisible(visible);
                return;
            }
        }
        w->setVisible(visible);
    } else if (auto *a = qobject_cast<QAction *>(o)) {
        a->setVisible(visible);
    } else if (CalismaAlani *area = m_areas.value(objectName)) {
        area->setVisible(visible);
    }
}

// ---------------------------------------------------------------------------------------------
// Presentation profile target

// Grid columns: the first grid of the window that has the column takes the adjustment.
template <typename F>
bool TfrmListeMain::gridlerde(F &&f) const
{
    for (grid::VeriGrid *g : findChildren<grid::VeriGrid *>()) {
        if (f(*g))
            return true;
    }
    return false;
}

bool TfrmListeMain::kolonBaslik(const QString &k, const QString &v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonBaslik(k, v); });
}
bool TfrmListeMain::kolonGorunur(const QString &k, bool v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonGorunur(k, v); });
}
bool TfrmListeMain::kolonGenislik(const QString &k, int v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonGenislik(k, v); });
}
bool TfrmListeMain::kolonSira(const QString &k, int v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonSira(k, v); });
}
bool TfrmListeMain::kolonYanina(const QString &k, const QString &v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonYanina(k, v); });
}
bool TfrmListeMain::kolonBagla(const QString &k, const QString &v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonBagla(k, v); });
}
bool TfrmListeMain::kolonBicim(const QString &k, const QString &v)
{
    return gridlerde([&](grid::VeriGrid &g) { return g.kolonBicim(k, v); });
}
// A row style is every grid's.
bool TfrmListeMain::stilYazi(const QString &s, int punto, bool kalin)
{
    bool bulundu = false;
    for (grid::VeriGrid *g : findChildren<grid::VeriGrid *>())
        bulundu = g->stilYazi(s, punto, kalin) || bulundu;
    return bulundu;
}

bool TfrmListeMain::nesneBaslik(const QString &n, const QString &text)
{
    QObject *o = nesne(n);
    if (auto *b = qobject_cast<QAbstractButton *>(o)) { b->setText(text); return true; }
    if (auto *l = qobject_cast<QLabel *>(o)) { l->setText(text); return true; }
    if (auto *a = qobject_cast<QAction *>(o)) { a->setText(text); return true; }
    if (auto *g = qobject_cast<QGroupBox *>(o)) { g->setTitle(text); return true; }
    return false;
}

bool TfrmListeMain::nesneGorunur(const QString &n, bool v)
{
    if (!nesne(n) && !m_areas.contains(n))
        return false;
    if (CalismaAlani *area = m_areas.value(n)) {
        if (QToolButton *b = m_areaButtons.value(n))
            gorunur(b->objectName(), v);
        (void)area;
        return true;
    }
    gorunur(n, v);
    return true;
}

bool TfrmListeMain::nesneEtkin(const QString &n, bool v)
{
    QObject *o = nesne(n);
    if (auto *w = qobject_cast<QWidget *>(o)) { w->setEnabled(v); return true; }
    if (auto *a = qobject_cast<QAction *>(o)) { a->setEnabled(v); return true; }
    return false;
}

bool TfrmListeMain::nesneGenislik(const QString &n, int v)
{
    if (auto *w = qobject_cast<QWidget *>(nesne(n))) {
        w->setFixedWidth(v);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Active time, dimming, stored state

void TfrmListeMain::ActivePrg()
{
    g_programAktif = true;
    if (!m_activeClock.isValid())
        m_activeClock.start();
}

void TfrmListeMain::DeactivePrg()
{
    g_programAktif = false;
    if (m_activeClock.isValid()) {
        m_activeMs += m_activeClock.elapsed();
        m_activeClock.invalidate();
    }
}

QTime TfrmListeMain::aktifSure() const
{
    qint64 ms = m_activeMs + (m_activeClock.isValid() ? m_activeClock.elapsed() : 0);
    ms %= 24LL * 3600 * 1000;  // the stopwatch is a time of day: it wraps after 24 hours
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

bool TfrmListeMain::ProgramAktif() { return g_programAktif; }

void TfrmListeMain::ModalBegin()
{
    if (m_properties && m_properties->EkrarKarartma) {
        if (TFormArkaplan *b = TFormArkaplan::instance())
            b->showMaximized();
    }
}

void TfrmListeMain::ModalEnd()
{
    if (TFormArkaplan *b = TFormArkaplan::instance())
        b->hide();
}

QString TfrmListeMain::durumAnahtari() const
{
    return QStringLiteral("AnaPencere");
}

void TfrmListeMain::durumuYukle()
{
    if (!m_properties)
        return;
    QSettings s(m_properties->FCompanyBr, QStringLiteral("bayiliste"));
    s.beginGroup(durumAnahtari());
    const QByteArray geometry = s.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    for (const char *name : {"chkKilit", "chkMesaj", "chkSes"}) {
        if (auto *b = findChild<QAbstractButton *>(QString::fromLatin1(name)))
            b->setChecked(s.value(QString::fromLatin1(name), b->isChecked()).toBool());
    }
}

void TfrmListeMain::durumuKaydet()
{
    if (!m_properties)
        return;
    QSettings s(m_properties->FCompanyBr, QStringLiteral("bayiliste"));
    s.beginGroup(durumAnahtari());
    s.setValue(QStringLiteral("geometry"), saveGeometry());
    for (const char *name : {"chkKilit", "chkMesaj", "chkSes"}) {
        if (auto *b = findChild<QAbstractButton *>(QString::fromLatin1(name)))
            s.setValue(QString::fromLatin1(name), b->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// Closing

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    KapanisBaglami k;
    k.girisOnay = GirisOnay;
    k.isSepetSorgu = m_properties && m_properties->IsSepetSorgu;
    k.sepetteUrunVar = m_basketHasRows;
    k.sepetiAc = [this] { calismaAlaniAc(QStringLiteral("tabSepet")); };
    k.cikisYap = [this] {
        db::SqlSorgu q = db::SqlSorgu::prosedur(sirketBaglantisi(), QStringLiteral("exec ap_Logout :ID"));
        q.bagla(QStringLiteral("ID"), m_baglantiID);
        q.calistir();
        m_baglantiID = 0;  // logged out: the shutdown path need not do it again
    };
    k.hataBildir = [](const QString &error) { MesajGoster(QStringLiteral("Hata : ") + error, mtUyari); };
    if (!kapanisDenetimi(k)) {
        event->ignore();
        return;
    }
    ProgramClose();
    event->accept();
}

void TfrmListeMain::ProgramClose()
{
    if (m_closed)
        return;
    m_closed = true;
    for (KorunanZamanlayici *t : std::as_const(m_timers))
        t->durdur();
    DeactivePrg();
    // Presence client, keep-alive timer and the like, registered by their owners.
    for (const auto &work : std::as_const(m_shutdownWork))
        work();
    TDataListeModul *dm = TDataListeModul::instance();
    // Workers are asked to stop and joined with a time limit before the connections close.
    for (QThread *w : std::as_const(m_workers)) {
        w->requestInterruption();
        w->quit();
        w->wait(3000);
    }
    // A forced end (closed program, lost connection, version mismatch) still logs out.
    if (m_baglantiID != 0 && dm && dm->dbSirket().isOpen()) {
        try {
            db::SqlSorgu q = db::SqlSorgu::prosedur(dm->dbSirket(), QStringLiteral("exec ap_Logout :ID"));
            q.bagla(QStringLiteral("ID"), m_baglantiID);
            q.calistir();
        } catch (const db::DbError &) {
            // Best effort: the server expires the login when its connection is gone.
        }
        m_baglantiID = 0;
    }
    modalKancalariKur({}, {});
    durumuKaydet();
    if (dm)
        dm->baglantilariKapat();
}
