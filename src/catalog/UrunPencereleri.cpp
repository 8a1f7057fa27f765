/*
 * Opens the product windows for the search area as modal dialogs. Each entry point takes the
 * search's context through baglam(), which first frees the shared connection from a result that is
 * still streaming. It parents the dialog on the main window, or else the search's window, and runs
 * it through calistir(), which announces it with pencereAcildi first. Equivalents and
 * complementary choices either open a window or refill the search through AramaAlani::ara. The
 * equivalents and tracking windows reach the basket only through the add operation given by
 * sepeteEkleyiciKur.
 */
#include "catalog/UrunPencereleri.h"

#include "catalog/AramaAlani.h"
#include "catalog/AramaSonucGridi.h"
#include "catalog/TfrmResim.h"
#include "catalog/TfrmStokHareket.h"
#include "catalog/TfrmStokMuadil.h"
#include "catalog/TfrmTakipListesi.h"
#include "catalog/TfrmTakipListesiEkle.h"
#include "catalog/TfrmTamamlayici.h"
#include "catalog/TfrmTamamlayiciUrun.h"
#include "catalog/TfrmTedarikci.h"
#include "catalog/TfrmTumStokHareket.h"
#include "catalog/TfrmUrunSepetListesi.h"
#include "catalog/UrunDeposu.h"
#include "catalog/UrunKurallari.h"
#include "common/db/DbError.h"
#include "common/grid/SatirModeli.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QAction>
#include <QBuffer>
#include <QImageReader>
#include <QMenu>
#include <QTableView>

UrunPencereleri::UrunPencereleri(AramaAlani *arama) : QObject(arama), m_arama(arama) {}

AlanBaglami UrunPencereleri::baglam() const
{
    AlanBaglami b = m_arama->baglam();
    // The connection serves one statement at a time: a result still streaming is read first.
    grid::SatirModeli::baglantiyiSerbestBirak(b.db);
    return b;
}

QWidget *UrunPencereleri::ebeveyn() const
{
    // When anaPencere() answers null, the search area's top-level window parents the dialog.
    return anaPencere() ? anaPencere() : m_arama->window();
}

int UrunPencereleri::calistir(QDialog &pencere)
{
    // The signal is emitted before ModalCalistir, so receivers get the dialog before it runs.
    emit pencereAcildi(&pencere);
    return ModalCalistir(pencere);
}

// ---------------------------------------------------------------------------------------------
// From the search results

void UrunPencereleri::aramaResmi(int kaynakSatir)
{
    AramaSonucGridi *g = m_arama->sonucGridi();
    const grid::SatirModeli *s = g->satirlar();
    // A source row outside the row model's range opens nothing.
    if (kaynakSatir < 0 || kaynakSatir >= s->satirSayisi())
        return;
    // Reads the code and name by field name for a source row of the row model, not for a view row.
    const auto urun = [g](int satir) {
        const grid::SatirModeli *m = g->satirlar();
        return QPair<QString, QString>{m->metin(satir, m->alanIndeksi(QStringLiteral("stok_kodu"))),
                                       m->metin(satir, m->alanIndeksi(QStringLiteral("stok_adi")))};
    };
    // "Geri" / "İleri" move the results' current row (no move at either end).
    TfrmResim::Gezgin gezgin = [g, urun](int adim) {
        QTableView *t = g->gorunum();
        const int adet = g->model()->rowCount();
        // With no current index, stepping starts from view row 0.
        int satir = t->currentIndex().isValid() ? t->currentIndex().row() : 0;
        int hedef = satir + adim;
        // Steps over view rows whose kaynakSatir is negative. Example: from view row 4 with adim
        // 1, if row 5 maps to -1 and row 6 maps to 12, the current row becomes 6 and product row
        // 12 is answered.
        while (hedef >= 0 && hedef < adet && g->model()->kaynakSatir(hedef) < 0)
            hedef += adim;
        if (hedef >= 0 && hedef < adet) {
            satir = hedef;
            // Keeps the current column, or column 0 when there is none.
            t->setCurrentIndex(g->model()->index(satir, qMax(0, t->currentIndex().column())));
        }
        // At either end the current row stays and its product is answered again; a negative
        // mapping falls back to source row 0.
        return urun(qMax(0, g->model()->kaynakSatir(satir)));
    };
    const auto [kod, ad] = urun(kaynakSatir);
    TfrmResim pencere(baglam().db, kod, ad, gezgin, ebeveyn());
    calistir(pencere);
}

void UrunPencereleri::aramaMuadilleri(int kaynakSatir, bool pencere)
{
    const grid::SatirModeli *s = m_arama->sonucGridi()->satirlar();
    if (kaynakSatir < 0 || kaynakSatir >= s->satirSayisi())
        return;
    // The row's muadil_kod names the group, and the flag chooses the window over a filled search.
    const QString grup = s->metin(kaynakSatir, s->alanIndeksi(QStringLiteral("muadil_kod")));
    if (pencere)
        muadilPenceresi(grup);
    else
        muadilAramasi(grup);
}

void UrunPencereleri::aramaTamamlayicilari(int kaynakSatir)
{
    const grid::SatirModeli *s = m_arama->sonucGridi()->satirlar();
    if (kaynakSatir < 0 || kaynakSatir >= s->satirSayisi())
        return;
    tamamlayiciGoster(s->metin(kaynakSatir, s->alanIndeksi(QStringLiteral("stok_kodu"))));
}

// ---------------------------------------------------------------------------------------------
// By product

void UrunPencereleri::resimGoster(const QString &stokKodu, const QString &stokAdi)
{
    // A blank code opens nothing.
    if (stokKodu.trimmed().isEmpty())
        return;
    // Opened from a list other than the search: nothing to step through.
    TfrmResim pencere(baglam().db, stokKodu, stokAdi, {}, ebeveyn());
    calistir(pencere);
}

MuadilGorunumu UrunPencereleri::muadilGorunumu() const
{
    const AramaSonucGridi *g = m_arama->sonucGridi();
    // Grid column names come from short names through kolonAdi. The visibility and captions of the
    // stock state, balance and box-count columns are copied into the window's view settings.
    const auto ad = [](const char *kisa) { return AramaSonucGridi::kolonAdi(QString::fromLatin1(kisa)); };
    MuadilGorunumu m;
    m.stokDurumVisible = g->kolonGorunurMu(ad("StokDurum"));
    m.stokDurum1Visible = g->kolonGorunurMu(ad("StokDurum1"));
    m.stokDurum2Visible = g->kolonGorunurMu(ad("StokDurum2"));
    m.stokBakiyeVisible = g->kolonGorunurMu(ad("Bakiye"));
    m.stokBakiye1Visible = g->kolonGorunurMu(ad("Bakiye1"));
    m.stokBakiye2Visible = g->kolonGorunurMu(ad("Bakiye2"));
    m.stokBakiyeCaption = g->kolonBasligi(ad("Bakiye"));
    m.stokBakiye1Caption = g->kolonBasligi(ad("Bakiye1"));
    m.stokBakiye2Caption = g->kolonBasligi(ad("Bakiye2"));
    m.koliAdetVisible = g->kolonGorunurMu(ad("KoliAdet"));
    // The movements entry appears only when the menu has a visible action named mnStokHareket; a
    // missing action counts as hidden.
    const QAction *hareket = m_arama->menu()->findChild<QAction *>(QStringLiteral("mnStokHareket"));
    m.stokHareketVisible = hareket && hareket->isVisible();
    const TProperties *p = m_arama->baglam().ayarlar;
    // Without settings, adding several lines at once stays off.
    m.cokluEkleme = p && p->MuadilCokluEkleme;
    return m;
}

void UrunPencereleri::muadilGoster(const QString &muadilKod)
{
    const QString grup = muadilKod.trimmed();
    // A trimmed group that is empty or "0" means there is no group.
    if (grup.isEmpty() || grup == QLatin1String("0"))
        return;
    const TProperties *p = m_arama->baglam().ayarlar;
    if (p && p->MuadilUygulama)
        muadilPenceresi(grup);
    else
        muadilAramasi(grup);
}

void UrunPencereleri::muadilPenceresi(const QString &muadilKod)
{
    TfrmMuadilSiparis pencere(baglam(), muadilKod.trimmed(), muadilGorunumu(), ebeveyn());
    // Wraps the add operation with this window as the parent; it answers false when no operation
    // is set. The captured dialog lives until this function returns.
    pencere.ekleyiciKur([this, &pencere](const QString &kod, double miktar) {
        return m_ekleyici && m_ekleyici(kod, miktar, &pencere);
    });
    // The window's requests come back into this class, so pictures and movements open as further
    // modal dialogs while it stays open.
    connect(&pencere, &TfrmMuadilSiparis::resimIstendi, this, &UrunPencereleri::resimGoster);
    connect(&pencere, &TfrmMuadilSiparis::stokHareketIstendi, this, &UrunPencereleri::stokHareket);
    connect(&pencere, &TfrmMuadilSiparis::cariStokHareketIstendi, this, &UrunPencereleri::cariStokHareket);
    calistir(pencere);
}

void UrunPencereleri::muadilAramasi(const QString &muadilKod)
{
    AramaAlani::Doldurma d;
    // Only the group is set in the fill before the search runs.
    d.muadil = muadilKod.trimmed();
    m_arama->ara(d);
}

void UrunPencereleri::tamamlayiciGoster(const QString &stokKodu)
{
    TfrmTamamlayiciUrun pencere(baglam().db, stokKodu, ebeveyn());
    QString liste;
    // The window hands its list through aramaIstendi, and the last list sent is kept. The search
    // runs only after the dialog closes, and only when a list arrived.
    connect(&pencere, &TfrmTamamlayiciUrun::aramaIstendi, this, [&liste](const QString &l) { liste = l; });
    calistir(pencere);
    if (!liste.isEmpty()) {
        AramaAlani::Doldurma d;
        d.tamamlayici = liste;
        m_arama->ara(d);
    }
}

void UrunPencereleri::stokHareket(const QString &stokKodu, const QString &stokAdi)
{
    TfrmTumStokHareket pencere(baglam(), stokKodu, stokAdi, ebeveyn());
    calistir(pencere);
}

void UrunPencereleri::cariStokHareket(const QString &stokKodu, const QString &stokAdi)
{
    // Variant A of the search passes true to the movements window.
    TfrmStokHareket pencere(baglam(), stokKodu, stokAdi, m_arama->varyant() == AramaVaryanti::A, ebeveyn());
    calistir(pencere);
}

void UrunPencereleri::urunSepetListesi(const QString &stokKodu)
{
    // The long-lived window of the program when there is one.
    if (TfrmUrunSepetListesi *uzun = TfrmUrunSepetListesi::instance()) {
        uzun->ayarla(baglam().db, stokKodu);
        calistir(*uzun);
        return;
    }
    TfrmUrunSepetListesi pencere(ebeveyn());
    pencere.ayarla(baglam().db, stokKodu);
    calistir(pencere);
}

bool UrunPencereleri::takibeEkle(const QString &stokKodu, const QString &stokAdi)
{
    if (stokKodu.trimmed().isEmpty())
        return false;
    TfrmTakipListesiEkle pencere(baglam(), stokKodu, stokAdi, ebeveyn());
    calistir(pencere);
    // The answer is read from the dialog after it has closed.
    return pencere.eklendi();
}

void UrunPencereleri::tedarikciListesi()
{
    const AlanBaglami b = baglam();
    QString secilen;
    {
        TfrmTedarikci pencere(b.db, b.ayarlar, ebeveyn());
        calistir(pencere);
        secilen = pencere.secilen();
    }
    if (!secilen.isEmpty()) {
        AramaAlani::Doldurma d;
        // Keeps the other filters and adds only the chosen supplier.
        d.onceTemizle = false;
        d.tedarikci = secilen;
        m_arama->filtreler()->doldur(d);
    }
    // Also after Esc: a supplier already set searches.
    if (!m_arama->kriterler().tedarikci.trimmed().isEmpty())
        m_arama->bul();
}

void UrunPencereleri::muadilTanimlama()
{
    TfrmStokMuadil pencere(baglam().db, ebeveyn());
    calistir(pencere);
}

void UrunPencereleri::tamamlayiciTanimlama()
{
    TfrmTamamlayici pencere(baglam().db, ebeveyn());
    calistir(pencere);
}

// ---------------------------------------------------------------------------------------------
// The tracking list's hourly check

int UrunPencereleri::takipListesiDenetle()
{
    const AlanBaglami b = baglam();
    // Without a user, a customer code or an open connection, the check answers -1 as if nothing
    // had arrived, and runs no query.
    if (!b.kullanici || b.kullanici->CariKodu.isEmpty() || !b.db.isOpen())
        return -1;
    const QList<TakipDeposu::Gelen> gelenler = TakipDeposu::gelenler(b.db, b.kullanici->CariKodu);
    if (gelenler.isEmpty())
        return -1;
    TfrmTakipListesi pencere(b, gelenler, ebeveyn());
    pencere.ekleyiciKur([this, &pencere](const QString &kod, double miktar) {
        return m_ekleyici && m_ekleyici(kod, miktar, &pencere);
    });
    calistir(pencere);
    // The count of products moved into the basket is read after the window closes.
    return pencere.tasinanAdet();
}

QImage UrunPencereleri::ilkResim(const QString &stokKodu) const
{
    try {
        // A database error here is logged under "UrunPencereleri resim" and answers a null image,
        // so the add dialog opens without a picture.
        const UrunDeposu::Resim r = UrunDeposu::ilkResim(baglam().db, stokKodu);
        const QString bicim = urun_kurallari::resimBicimi(r.uzanti, r.dosyaAdi);
        // When there are no bytes, or the kind is other than BMP, JPG, PNG or GIF, a null image is
        // answered without decoding.
        if (r.bilgi.isEmpty() || bicim.isEmpty())
            return {};
        QBuffer tampon;
        tampon.setData(r.bilgi);
        tampon.open(QIODevice::ReadOnly);
        // The reader gets the format in lower case, with JPG named "jpeg"; for example PNG becomes
        // "png".
        QImageReader okuyucu(&tampon, bicim == QLatin1String("JPG") ? QByteArray("jpeg") : bicim.toLower().toLatin1());
        // QImageReader::read answers a null QImage when the bytes cannot be decoded.
        return okuyucu.read();
    } catch (const db::DbError &e) {
        hataKaydet(QStringLiteral("UrunPencereleri resim"), e.mesaj());
        return {};
    }
}
