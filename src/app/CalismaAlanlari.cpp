// The one place where the features meet: the main window knows work areas only through their
// base class, and the features do not include one another.
#include "app/CalismaAlanlari.h"
#include "app/DestekAraclari.h"

#include "analysis/PlasiyerAlani.h"
#include "analysis/StokAlani.h"
#include "catalog/AramaAlani.h"
#include "catalog/AramaSorgulamaSayfasi.h"
#include "catalog/OemFiyatAlani.h"
#include "catalog/OemWebAlani.h"
#include "catalog/TakipKontrolSayfasi.h"
#include "catalog/TakipSayfasi.h"
#include "catalog/UrunPencereleri.h"
#include "catalog/UrunTanimDugmeleri.h"
#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "content/KampanyaAlani.h"
#include "content/KatalogAlani.h"
#include "content/TeccatAlani.h"
#include "erp/KernelIslemleri.h"
#include "erp/SiparisAktarimi.h"
#include "erp/TfrmSiparisBirlestirme.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/FinansAlani.h"
#include "finance/IadeAlani.h"
#include "finance/SanalPosAlani.h"
#include "finance/TahsilatListesiSayfasi.h"
#include "finance/TfrmVadeHesaplama.h"
#include "finance/VadeKontrolu.h"
#include "finance/YaslandirmaRaporu.h"
#include "orders/CariKartPaneli.h"
#include "orders/CariSecimi.h"
#include "orders/SatisDestekAlani.h"
#include "orders/SepetAlani.h"
#include "orders/SiparisAlani.h"
#include "orders/SiparisEkle.h"
#include "orders/SiparisBakiyeleriSayfasi.h"
#include "orders/SiparisGonder.h"
#include "orders/SiparisOnaySayfasi.h"
#include "session/TProgramUser.h"
#include "config/TfrmPreloader.h"
#include "shell/HataIsleyici.h"
#include "shell/KorunanZamanlayici.h"
#include "common/grid/VeriGrid.h"
#include "config/ModalYardimci.h"
#include "shell/ExcelAktarim.h"
#include "shell/TfrmListeMain.h"
#include "shell/TfrmMasaustuUyari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

struct AlanTanimi {
    CalismaAlani *alan;
    const char *dugme;   // the tool button's object name
    bool gorunur;        // shown before the settings, rights and roles decide
};

struct Alanlar {
    AramaAlani *arama;
    SepetAlani *sepet;
    FinansAlani *finans;
    PlasiyerAlani *plasiyer;
    SiparisAlani *siparis;
    SatisDestekAlani *destek;
};

// The on-screen aging of the current customer (setting OzelYaslandirma): shown, and brought
// forward with the "Finans" button pressed when its first debt is due.
void ozelYaslandirmaGoster(TfrmListeMain &pencere, FinansAlani *finans)
{
    if (!pencere.properties() || !finans->ozelYaslandirma(*pencere.properties()))
        return;
    pencere.calismaAlaniAc(QStringLiteral("tabFinans"));
    finans->yaslandirmaSayfasinaGec();
}

Alanlar alanlariEkle(TfrmListeMain &pencere)
{
    Alanlar a{new AramaAlani, new SepetAlani, new FinansAlani, new PlasiyerAlani, new SiparisAlani, new SatisDestekAlani};
    const QList<AlanTanimi> tanimlar = {
        {a.arama, "btnArama", true},
        {a.sepet, "btnSepet", true},
        {a.siparis, "btnSiparis", true},
        {new StokAlani, "btnStok", true},
        {new KampanyaAlani, "btnKampanya", false},
        {a.finans, "btnFinans", true},
        {new TeccatAlani, "btnTaccat", false},
        {new KatalogAlani, "btnKatalog", true},
        {a.plasiyer, "btnPlasiyer", false},
        {a.destek, "btnSatisDestek", false},
        {new OemFiyatAlani, "btnOemFiyat", true},
        {new OemWebAlani, "btnOemWeb", false},
        {new SanalPosAlani, "btnSanalPos", false},
        {new IadeAlani, "btnIade", false},
    };
    for (const AlanTanimi &t : tanimlar)
        pencere.alanEkle(t.alan, QString::fromLatin1(t.dugme), t.gorunur);
    return a;
}

void aramayiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    AramaAlani *arama = a.arama;
    pencere.eylemBagla(QStringLiteral("actTemizle"), [arama] { arama->temizle(); });
    pencere.eylemBagla(QStringLiteral("ackHizliArama"), [arama] { arama->hizliAramayaOdaklan(); });
    // Enter or a double click on a result: the one add operation.
    // What went in is said above the results, and the row's basket mark follows.
    QObject::connect(arama, &AramaAlani::urunEkleIstendi, &pencere, [&pencere, arama, sepet = a.sepet](const QString &stokKodu) {
        if (SiparisEkle(pencere.alanBaglami(), stokKodu, skListe, &pencere))
            arama->urunEklendi(stokKodu, sepet->eklemeMesaji(stokKodu));
    });
    QObject::connect(arama, &AramaAlani::aramaSayfasiIstendi, &pencere,
                     [&pencere] { pencere.calismaAlaniAc(QStringLiteral("tabArama")); });
    QObject::connect(arama, &AramaAlani::kolonDuzeniDegisti, &pencere, [&pencere] {
        try {
            pencere.GetGridValues();
        } catch (const db::DbError &e) {
            HataMesaji(QStringLiteral("Sütun ayarları okunamadı:\n%1").arg(e.mesaj()), mtUyari, e);
        }
    });
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[24], [arama] {
        arama->stokHareketMenusu();
        return AdimSonucu::Devam;
    });

    // The representative's search-log report.
    auto *sorgulama = new AramaSorgulamaSayfasi;
    a.plasiyer->icerikKur(QStringLiteral("Arama Sorgulama"), sorgulama);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, sorgulama, &AramaSorgulamaSayfasi::hazirla);
}

void sepetiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    SepetAlani *sepet = a.sepet;
    const auto sepetiAc = [&pencere] { pencere.calismaAlaniAc(QStringLiteral("tabSepet")); };
    pencere.eylemBagla(QStringLiteral("ackSepet"), sepetiAc);
    pencere.eylemBagla(QStringLiteral("actSepet"), sepetiAc);
    pencere.kapanisSepetiKur([sepet] { return sepet->sepetteSatirVar(); }, sepetiAc);

    auto *gonder = new SiparisGonder(&pencere);
    SiparisSepeti s;
    s.tumSepet = [sepet] { return sepet->tumSepet(); };
    s.notlar = [sepet] { return sepet->siparisNotu(); };
    s.sevkiyatYeri = [sepet] { return sepet->sevkiyatYeri(); };
    s.notlariTemizle = [sepet] { sepet->notuTemizle(); };
    s.sepetiYenile = [sepet] { sepet->sepetiYenile(); };
    gonder->sepetKur(s);
    // Before an order: the overdue-debt warning (a warning only).
    gonder->vadeUyarisiKur([&pencere] { VadeKontrolu::VadeKontrol(pencere.alanBaglami()); });
    QObject::connect(sepet, &SepetAlani::siparisGonderIstendi, &pencere,
                     [&pencere, gonder] { gonder->calistir(pencere.alanBaglami(), &pencere); });
}

void musteriSeciminiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    AramaAlani *arama = a.arama;
    SepetAlani *sepet = a.sepet;
    FinansAlani *finans = a.finans;
    auto *secim = new CariSecimi(&pencere);
    CariSecimKancalari k;
    k.aramaKriterleriniTemizle = [arama] { arama->temizle(); };
    k.vadeKontrol = [&pencere] { VadeKontrolu::VadeKontrol(pencere.alanBaglami()); };
    k.ozelYaslandirma = [&pencere, finans] { ozelYaslandirmaGoster(pencere, finans); };
    k.cariHareketTemizle = [finans] { finans->cariHareketTemizle(); };
    k.cekSenetUyari = [finans] { finans->cekSenetUyari(); };
    secim->kancalariKur(k);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, secim, &CariSecimi::hazirla);

    // Showing a new customer: the search searches again or clears, the basket reloads when it
    // is the page in front (MusteriYukle's refresh).
    MusteriGorunumu gorunum;
    gorunum.sepetSayfasiAktif = [&pencere] { return pencere.aktifCalismaAlani() == QLatin1String("tabSepet"); };
    gorunum.sepetiYenile = [sepet] { sepet->sepetiYenile(); };
    gorunum.aramaKriteriVar = [arama] { return arama->aramaKriteriVar(); };
    gorunum.aramayiYenile = [arama] { arama->bul(); };
    gorunum.sonuclariTemizle = [arama] { arama->temizle(); };
    pencere.musteriGorunumuEkle(gorunum);
    // The other areas follow a new customer themselves.
    QObject::connect(secim, &CariSecimi::musteriDegisti, &pencere, [&pencere, arama, sepet] {
        for (CalismaAlani *alan : pencere.calismaAlanlari()) {
            if (alan != arama && alan != sepet)
                alan->musteriDegisti();
        }
    });
    QObject::connect(secim, &CariSecimi::sepetYenilenmeli, sepet, &SepetAlani::sepetiYenile);

    // The mandatory choice of a representative after the login: without a customer the
    // program ends.
    pencere.zorunluCariSecimiKur([&pencere, secim] {
        secim->hazirla(pencere.alanBaglami());
        return secim->zorunluCariSecimi(&pencere) != ZorunluCariSonucu::Secilmedi;
    });

    // ackCariSecim is enabled and shown by the role rules.
    QObject::connect(pencere.findChild<QAction *>(QStringLiteral("ackCariSecim")), &QAction::triggered, &pencere,
                     [&pencere, secim] { secim->ackCariSecim(&pencere); });
    pencere.eylemBagla(QStringLiteral("ackSepetSecim"), [&pencere, secim] { secim->ackSepetSecim(&pencere); });
    pencere.eylemBagla(QStringLiteral("ackTumSepetSecim"), [&pencere, secim] { secim->ackTumSepetSecim(&pencere); });
    pencere.eylemBagla(QStringLiteral("ackMusteriSepetSecim"),
                       [&pencere, secim] { secim->ackMusteriSepetSecim(&pencere); });
    pencere.eylemBagla(QStringLiteral("actMusteriBilgileri"), [&pencere, secim] { secim->musteriBilgileri(&pencere); });
    pencere.dugmeBagla(QStringLiteral("btnMusteriBilgileri"), [&pencere, secim] { secim->musteriBilgileri(&pencere); });
    pencere.dugmeBagla(QStringLiteral("btnCariRehber"), [&pencere, secim] { secim->ackCariSecim(&pencere); });
    QAction *aktar = sepet->farkliCariyeAktarEylemi();
    aktar->setEnabled(true);
    QObject::connect(aktar, &QAction::triggered, &pencere, [&pencere, secim, sepet] {
        secim->sepetSatirlariniAktar(sepet->tumSepet(), sepet->satirSayisi() > 0, &pencere);
    });
    // A card of the basket's customer panel.
    QObject::connect(sepet, &SepetAlani::cariSecildi, secim, [secim](const QString &kod) { secim->musteriDegistir(kod); });
}

// Around a search result: the product windows get the one add operation, and the lists of
// other features (the basket, the add dialog, the orders area, the representative's and the
// staff's pages, the window's actions, timer and button) reach them.
void urunCevresiniBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    AramaAlani *arama = a.arama;
    UrunPencereleri *urun = arama->urunPencereleri();
    urun->sepeteEkleyiciKur([&pencere](const QString &stokKodu, std::optional<double> miktar, QWidget *ebeveyn) {
        return SiparisEkle(pencere.alanBaglami(), stokKodu, skListe, ebeveyn, miktar);
    });
    resimGostericiKur([urun](const QString &kod, const QString &ad) { urun->resimGoster(kod, ad); });
    resimOkuyucuKur([urun](const QString &kod) { return urun->ilkResim(kod); });
    pencere.eylemBagla(QStringLiteral("ackResim"), [arama] { arama->resimGosterEylemi(); });
    pencere.eylemBagla(QStringLiteral("ackIskonto"), [arama] { arama->bilgiPaneliAcKapat(); });

    // The basket's picture and equivalents (the basket reloads itself afterwards).
    QObject::connect(a.sepet, &SepetAlani::resimGosterIstendi, urun, &UrunPencereleri::resimGoster);
    QObject::connect(a.sepet, &SepetAlani::muadilGosterIstendi, urun, &UrunPencereleri::muadilPenceresi);

    // The customer's tracking page and its menu; a double click adds.
    auto *takip = new TakipSayfasi;
    a.siparis->icerikKur(QStringLiteral("Takip Edilecek Stok Listesi"), takip);
    takip->menuBagla(a.siparis->findChild<QMenu *>(QStringLiteral("ppTakipListesi")));
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, takip, &TakipSayfasi::hazirla);
    QObject::connect(takip, &TakipSayfasi::urunEkleIstendi, &pencere, [&pencere](const QString &stokKodu) {
        SiparisEkle(pencere.alanBaglami(), stokKodu, skListe, &pencere);
    });
    if (auto *secim = pencere.findChild<CariSecimi *>()) {
        QObject::connect(secim, &CariSecimi::musteriDegisti, takip, [takip] {
            if (takip->isVisible())
                takip->yukle();
        });
    }
    // The representative's report of his customers' requests.
    auto *kontrol = new TakipKontrolSayfasi;
    a.plasiyer->icerikKur(QStringLiteral("Takip Listesi Kontrol"), kontrol);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, kontrol, &TakipKontrolSayfasi::hazirla);

    // The hourly check and its button (under the timer's rules: not while a modal window is up,
    // the timer restarts also after a failure, which is logged without a message).
    pencere.zamanlayiciIsi(QStringLiteral("tmrTakipListesi"), [urun] { urun->takipListesiDenetle(); });
    pencere.dugmeBagla(QStringLiteral("btnTakipListesiDenetle"), [&pencere] {
        if (KorunanZamanlayici *z = pencere.zamanlayici(QStringLiteral("tmrTakipListesi")))
            z->simdiCalistir();
    });

    // The staff's group definitions on "İşlemler".
    auto *tanimlar = new UrunTanimDugmeleri;
    a.destek->icerigeEkle(QStringLiteral("İşlemler"), tanimlar);
    QObject::connect(tanimlar, &UrunTanimDugmeleri::muadilTanimlamaIstendi, urun, &UrunPencereleri::muadilTanimlama);
    QObject::connect(tanimlar, &UrunTanimDugmeleri::tamamlayiciTanimlamaIstendi, urun,
                     &UrunPencereleri::tamamlayiciTanimlama);
}

void finansiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    FinansAlani *finans = a.finans;
    // The account password refused: back to the search.
    finans->hesapSifresiIptalinde([&pencere] { pencere.calismaAlaniAc(QStringLiteral("tabArama")); });
    // Step 17: the warnings after the login, in their order: overdue debt, cheques and notes
    // due today (the other-POS check joins them here).
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[16], [&pencere, finans] {
        VadeKontrolu::VadeKontrol(pencere.alanBaglami());
        finans->cekSenetUyari();
        return AdimSonucu::Devam;
    });
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[19], [&pencere, finans] {
        ozelYaslandirmaGoster(pencere, finans);
        return AdimSonucu::Devam;
    });
    pencere.dugmeBagla(QStringLiteral("btnOrtalamaVade"), [&pencere] {
        TfrmVadeHesaplama f(&pencere);
        ModalCalistir(f);
    });
}

void plasiyerSayfalariniBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    PlasiyerAlani *plasiyer = a.plasiyer;
    // The regional aging list with the region's pop-up menu: the printed aging and the printed
    // account statement of the customer on the row, the list to a spreadsheet.
    auto *bolge = new BolgeYaslandirmaSayfasi;
    plasiyer->icerikKur(QStringLiteral("Bölge Yaşlandırma Listesi"), bolge);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, bolge, &BolgeYaslandirmaSayfasi::hazirla);
    if (QMenu *menu = plasiyer->findChild<QMenu *>(QStringLiteral("ppExcelPivot3"))) {
        bolge->grid()->menuAyarla(menu);
        if (QAction *goster = menu->findChild<QAction *>(QStringLiteral("mnYaslandirmaGoster"))) {
            goster->setEnabled(true);
            QObject::connect(goster, &QAction::triggered, bolge, [&pencere, bolge] {
                const QString kod = bolge->gecerliCariKodu();
                if (!kod.isEmpty())
                    YaslandirmaRaporu::gosterHataSoyle(pencere.alanBaglami(), kod, bolge->tarih(), &pencere);
            });
        }
        FinansAlani *finans = a.finans;
        if (QAction *hareket = menu->findChild<QAction *>(QStringLiteral("mnCariHareketGoster"))) {
            hareket->setEnabled(true);
            QObject::connect(hareket, &QAction::triggered, bolge, [bolge, finans] {
                const QString kod = bolge->gecerliCariKodu();
                if (!kod.isEmpty())
                    finans->CariHareketYazdir(kod);
            });
        }
        if (QAction *excel = menu->findChild<QAction *>(QStringLiteral("mnPivotExcel"))) {
            excel->setEnabled(true);
            QObject::connect(excel, &QAction::triggered, bolge, [&pencere, bolge] { SaveToExcel(bolge->grid(), &pencere); });
        }
    }

    auto *tahsilat = new TahsilatListesiSayfasi;
    plasiyer->icerikKur(QStringLiteral("Tahsilat Listesi"), tahsilat);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, tahsilat, &TahsilatListesiSayfasi::hazirla);
}

// "Sipariş Birleştirme": empty, or pre-filled for a customer (the customer checked and the
// open lines fetched); modal, and freed when it closes.
void birlestirmeAc(TfrmListeMain &pencere, const QString &cariKodu, bool karartmasiz)
{
    TfrmSiparisBirlestirme w(pencere.alanBaglami(), &pencere);
    if (!cariKodu.isEmpty())
        w.onDoldur(cariKodu, false);
    if (karartmasiz)
        ModalCalistirKarartmasiz(w);
    else
        ModalCalistir(w);
}

// The orders page: an order balance goes back into the basket through the basket itself;
// its product onto the tracking list and its equivalents through the product windows.
void siparisleriBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    SepetAlani *sepet = a.sepet;
    UrunPencereleri *urun = a.arama->urunPencereleri();
    SiparisBakiyeleriSayfasi::Kancalar k;
    k.sepeteEkle = [sepet](const QString &stokKodu, const QString &fisNo, double kalan) {
        sepet->siparisBakiyesiniSepeteEkle(stokKodu, fisNo, kalan);
    };
    k.takipListesineEkle = [urun](const QString &stokKodu, const QString &stokAdi) { urun->takibeEkle(stokKodu, stokAdi); };
    k.muadilleriGoster = [urun](const QString &, const QString &muadilKodu) {
        if (!muadilKodu.trimmed().isEmpty() && muadilKodu.trimmed() != QLatin1String("0"))
            urun->muadilPenceresi(muadilKodu);
    };
    k.irsaliyelestir = [&pencere] { birlestirmeAc(pencere, QString(), false); };
    a.siparis->bakiyeler()->kancalariKur(k);

    // Staff's "İşlemler": the merging window, empty and without the dimming.
    auto *satir = new QWidget;
    auto *dugme = new QPushButton(QStringLiteral("Sipariş İrsaliyeleştirme"), satir);
    dugme->setObjectName(QStringLiteral("btnIslemSiparisIrsaliyelestirme"));
    dugme->setMinimumSize(220, 48);
    auto *l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(dugme);
    l->addStretch(1);
    a.destek->icerigeEkle(QStringLiteral("İşlemler"), satir);
    QObject::connect(dugme, &QPushButton::clicked, &pencere, [&pencere] { birlestirmeAc(pencere, QString(), true); });
}

SiparisAktarimi::PencereIstegi pencereIstegi(const SiparisAktarimTalebi &t)
{
    SiparisAktarimi::PencereIstegi i;
    i.siparisNo = t.siparisNo;
    i.belgeNo = t.belgeNo;
    i.tarih = t.tarih;
    i.plasiyerKodu = t.plasiyerKodu;
    i.seri = t.seri;
    i.cevap = t.cevap;
    i.basim = t.basim;
    return i;
}

SiparisAktarimCevabi pencereCevabi(const SiparisAktarimi::PencereCevabi &c)
{
    SiparisAktarimCevabi out;
    out.belgeNo = c.belgeNo;
    switch (c.sonuc) {
    case SiparisAktarimi::Sonuc::Aktarildi: out.durum = SiparisAktarimCevabi::Aktarildi; break;
    case SiparisAktarimi::Sonuc::Reddedildi: out.durum = SiparisAktarimCevabi::Reddedildi; break;
    case SiparisAktarimi::Sonuc::Basarisiz: out.durum = SiparisAktarimCevabi::Basarisiz; break;
    case SiparisAktarimi::Sonuc::Durduruldu: out.durum = SiparisAktarimCevabi::Durduruldu; break;
    }
    return out;
}

// "Sipariş Onay": the minute timer, the alert, and the transfer into the ERP from the order
// window and for the selected rows.
void siparisOnayiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    SatisDestekAlani *destek = a.destek;
    SiparisOnaySayfasi *sayfa = destek->siparisOnay();
    KernelIslemleri::bekleyenPencereGizleyiciKur([] {
        if (TfrmPreloader *p = TfrmPreloader::instance())
            p->hide();
    });
    const auto ayarlar = [&pencere] {
        return pencere.properties() ? SiparisAktarimi::Ayarlar::sirketten(*pencere.properties())
                                    : SiparisAktarimi::Ayarlar();
    };
    SiparisOnaySayfasi::Kancalar k;
    k.sayfaGorunur = [&pencere, destek] {
        return pencere.aktifCalismaAlani() == QLatin1String("tabSatisDestek") && destek->siparisOnayGorunur();
    };
    k.programAktif = [] { return TfrmListeMain::ProgramAktif(); };
    k.sesCal = [&pencere] { pencere.bildirimSesiCal(); };
    k.masaustuUyarisi = [&pencere, destek](const QString &mesaj, const QString &sayi) {
        TfrmMasaustuUyari::PopupMessage(mesaj, sayi, [&pencere, destek] {
            pencere.calismaAlaniAc(QStringLiteral("tabSatisDestek"));
            destek->icSayfaSec(QStringLiteral("Sipariş Onay"));
            pencere.raise();
            pencere.activateWindow();
        }, &pencere);
    };
    k.aktar = [&pencere, ayarlar](const SiparisAktarimTalebi &t) {
        SiparisAktarimi aktarim(pencere.alanBaglami(), ayarlar());
        return pencereCevabi(aktarim.pencereden(pencereIstegi(t)));
    };
    k.topluAktar = [&pencere, sayfa, ayarlar](const QList<BekleyenSiparisSatiri> &satirlar) {
        KorunanZamanlayici *zamanlayici = pencere.zamanlayici(QStringLiteral("tmrSiparisOnay"));
        const bool calisiyordu = zamanlayici->aktif();
        zamanlayici->durdur();
        QList<SiparisAktarimi::TopluSatir> toplu;
        for (const BekleyenSiparisSatiri &s : satirlar)
            toplu.append({s.siparisNo, s.kilitli});
        SiparisAktarimi aktarim(pencere.alanBaglami(), ayarlar());
        aktarim.toplu(toplu);
        // Every end of the batch: the list again, the timer again.
        sayfa->yukle();
        if (calisiyordu)
            zamanlayici->baslat();
    };
    // The order window's "Borç Yaşlandırma Listesi": the printed aging of the order's customer.
    // After a transfer with ISIRSALIYE: the merging window for the document's customer.
    k.irsaliyelestir = [&pencere](const QString &cariKodu) { birlestirmeAc(pencere, cariKodu, false); };
    k.yaslandirmaGoster = [&pencere](const QString &cariKodu) {
        YaslandirmaRaporu::gosterHataSoyle(pencere.alanBaglami(), cariKodu, QDate(), &pencere);
    };
    sayfa->kancalariKur(k);
    pencere.zamanlayiciIsi(QStringLiteral("tmrSiparisOnay"), [sayfa] { sayfa->yukle(); });
}

} // namespace

const QStringList &calismaAlaniAdlari()
{
    static const QStringList adlar = {
        QStringLiteral("tabArama"), QStringLiteral("tabSepet"), QStringLiteral("tabSiparis"),
        QStringLiteral("tabStok"), QStringLiteral("tabKampanya"), QStringLiteral("tabFinans"),
        QStringLiteral("tabTeccat"), QStringLiteral("tabKatalog"), QStringLiteral("tabPlasiyer"),
        QStringLiteral("tabSatisDestek"), QStringLiteral("tabOemFiyat"), QStringLiteral("tabOemWeb"),
        QStringLiteral("tabSanalPOS"), QStringLiteral("TabIade"),
    };
    return adlar;
}

void calismaAlanlariniKur(TfrmListeMain &pencere)
{
    const Alanlar a = alanlariEkle(pencere);
    aramayiBagla(pencere, a);
    sepetiBagla(pencere, a);
    musteriSeciminiBagla(pencere, a);
    urunCevresiniBagla(pencere, a);
    finansiBagla(pencere, a);
    siparisleriBagla(pencere, a);
    siparisOnayiBagla(pencere, a);
    plasiyerSayfalariniBagla(pencere, a);
    destekAraclariniKur(pencere);
}
