// The one place where the features meet: the main window knows work areas only through their
// base class, and the features do not include one another.
#include "app/CalismaAlanlari.h"

#include "analysis/PlasiyerAlani.h"
#include "analysis/StokAlani.h"
#include "catalog/AramaAlani.h"
#include "catalog/AramaSorgulamaSayfasi.h"
#include "catalog/OemFiyatAlani.h"
#include "catalog/OemWebAlani.h"
#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "content/KampanyaAlani.h"
#include "content/KatalogAlani.h"
#include "content/TeccatAlani.h"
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
#include "orders/SiparisGonder.h"
#include "common/grid/VeriGrid.h"
#include "config/ModalYardimci.h"
#include "session/TProgramUser.h"
#include "shell/ExcelAktarim.h"
#include "shell/TfrmListeMain.h"

#include <QAction>
#include <QMenu>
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
    Alanlar a{new AramaAlani, new SepetAlani, new FinansAlani, new PlasiyerAlani};
    const QList<AlanTanimi> tanimlar = {
        {a.arama, "btnArama", true},
        {a.sepet, "btnSepet", true},
        {new SiparisAlani, "btnSiparis", true},
        {new StokAlani, "btnStok", true},
        {new KampanyaAlani, "btnKampanya", false},
        {a.finans, "btnFinans", true},
        {new TeccatAlani, "btnTaccat", false},
        {new KatalogAlani, "btnKatalog", true},
        {a.plasiyer, "btnPlasiyer", false},
        {new SatisDestekAlani, "btnSatisDestek", false},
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
    QObject::connect(arama, &AramaAlani::urunEkleIstendi, &pencere, [&pencere](const QString &stokKodu) {
        SiparisEkle(pencere.alanBaglami(), stokKodu, skListe, &pencere);
    });
    QObject::connect(arama, &AramaAlani::aramaSayfasiIstendi, &pencere,
                     [&pencere] { pencere.calismaAlaniAc(QStringLiteral("tabArama")); });
    QObject::connect(arama, &AramaAlani::kolonDuzeniDegisti, &pencere, [&pencere] {
        try {
            pencere.GetGridValues();
        } catch (const db::DbError &e) {
            MesajGoster(QStringLiteral("Sütun ayarları okunamadı:\n%1").arg(e.mesaj()), mtUyari);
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
    auto *secim = new CariSecimi(&pencere);
    CariSecimKancalari k;
    k.aramaKriterleriniTemizle = [arama] { arama->temizle(); };
    k.vadeKontrol = [&pencere] { VadeKontrolu::VadeKontrol(pencere.alanBaglami()); };
    FinansAlani *finans = a.finans;
    k.ozelYaslandirma = [&pencere, finans] { ozelYaslandirmaGoster(pencere, finans); };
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

void finansiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    FinansAlani *finans = a.finans;
    // Step 17: the warnings after the login. The overdue-debt warning comes first; the
    // warning of cheques and notes due today and the other-POS check join it here.
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[16], [&pencere] {
        VadeKontrolu::VadeKontrol(pencere.alanBaglami());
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
    // The regional aging list with the region's pop-up menu; the account statement's item
    // stays disabled until the printed statement answers it.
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
        if (QAction *excel = menu->findChild<QAction *>(QStringLiteral("mnPivotExcel"))) {
            excel->setEnabled(true);
            QObject::connect(excel, &QAction::triggered, bolge, [&pencere, bolge] { SaveToExcel(bolge->grid(), &pencere); });
        }
    }

    auto *tahsilat = new TahsilatListesiSayfasi;
    plasiyer->icerikKur(QStringLiteral("Tahsilat Listesi"), tahsilat);
    QObject::connect(&pencere, &TfrmListeMain::baglamHazirlandi, tahsilat, &TahsilatListesiSayfasi::hazirla);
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
    finansiBagla(pencere, a);
    plasiyerSayfalariniBagla(pencere, a);
}
