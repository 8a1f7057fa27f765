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
#include "finance/FinansAlani.h"
#include "finance/IadeAlani.h"
#include "finance/SanalPosAlani.h"
#include "orders/CariKartPaneli.h"
#include "orders/CariSecimi.h"
#include "orders/SatisDestekAlani.h"
#include "orders/SepetAlani.h"
#include "orders/SiparisAlani.h"
#include "orders/SiparisEkle.h"
#include "orders/SiparisGonder.h"
#include "session/TProgramUser.h"
#include "shell/TfrmListeMain.h"

#include <QAction>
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

void finansiBagla(TfrmListeMain &pencere, const Alanlar &a)
{
    FinansAlani *finans = a.finans;
    // The warnings after the login, in their order: overdue debt, cheques and notes due today,
    // card payments of other POS.
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[16], [finans] {
        finans->cekSenetUyari();
        return AdimSonucu::Devam;
    });
    pencere.ilkGosterimAdimlari().doldur(TfrmListeMain::IlkGosterimAdimAdlari[19], [&pencere, finans] {
        if (pencere.properties())
            finans->ozelYaslandirmaGoster(*pencere.properties());
        return AdimSonucu::Devam;
    });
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
}
