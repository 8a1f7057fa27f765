/*
 * Puts a product, or the lines of an earlier order, into the current customer's basket.
 * SiparisEkle reads a fresh stock record and asks for the confirmations its warnings need. It
 * refuses a zero list price, fills the record from the existing basket line if there is one, and
 * opens TfrmSiparisEkle. SiparisIceriginiSepeteEkle copies an order's lines through
 * SiparisTakipDeposu. Both notify SepetBildirimi with the customer code, and only after something
 * was written. Function-local statics hold the hooks set by the setters: the search-column source,
 * the picture viewer and the picture reader. Each stays empty until its setter runs.
 */
#include "orders/SiparisEkle.h"

#include "common/db/DbError.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "orders/SepetDeposu.h"
#include "orders/SiparisTakipDeposu.h"
#include "orders/TfrmSiparisEkle.h"
#include "session/TProgramUser.h"
#include "shell/AlanBaglami.h"
#include "shell/HataIsleyici.h"
#include "shell/KolonDuzeni.h"

namespace {

std::function<AramaKolonGorunumu()> &aramaKolonKaynagi()
{
    // The static lives inside a function, so it exists on first use whatever the order in which
    // files are initialised. It stays empty until aramaKolonKaynagiKur sets it.
    static std::function<AramaKolonGorunumu()> kaynak;
    return kaynak;
}

ResimGosterici &resimGostericisi()
{
    static ResimGosterici gosterici;
    return gosterici;
}

ResimOkuyucu &resimOkuyucusu()
{
    static ResimOkuyucu okuyucu;
    return okuyucu;
}

// The search grid's columns for this user: from the main window when it answers, else from
// the user's column configuration.
AramaKolonGorunumu kolonlar(const AlanBaglami &b)
{
    // A source that is set wins outright. The user's stored column configuration is read only when
    // no source is set.
    if (aramaKolonKaynagi())
        return aramaKolonKaynagi()();
    return aramaKolonGorunumu(
        kolonKararlari(KolonAyarDeposu::oku(b.db, kolonAyarSahibi(*b.kullanici)), kolonDuzeniAyarlari(b.ayarlar)),
        b.ayarlar);
}

} // namespace

AramaKolonGorunumu aramaKolonGorunumu(const KolonKararlari &k, const TProperties *ayarlar)
{
    // A key is the search view's name plus a suffix, for example "grdAramaView" + "ListeFiat".
    auto arama = [](const char *ad) { return QStringLiteral("grdAramaView") + QString::fromLatin1(ad); };
    AramaKolonGorunumu g;
    g.listeFiyati = k.gorunur(arama("ListeFiat"));
    g.netFiyat = k.gorunur(arama("NetMaliyet"));
    g.kdvliNetFiyat = k.gorunur(arama("KdvNetMaliyet"));
    // A warehouse counts as shown when either its stock-state column or its balance column is
    // visible.
    g.depo2 = k.gorunur(arama("StokDurum1")) || k.gorunur(arama("Bakiye1"));
    g.depo3 = k.gorunur(arama("StokDurum2")) || k.gorunur(arama("Bakiye2"));
    g.fabrika = k.gorunur(arama("TedarikciDurum"));
    if (ayarlar) {
        const QString basliklar[3] = {ayarlar->StokDurumCaption, ayarlar->StokDurumCaption1, ayarlar->StokDurumCaption2};
        for (int i = 0; i < 3; ++i) {
            // An empty caption keeps that entry's default in depoBasliklari. A null ayarlar keeps
            // all three defaults.
            if (!basliklar[i].isEmpty())
                g.depoBasliklari[i] = basliklar[i];
        }
    }
    return g;
}

void aramaKolonKaynagiKur(std::function<AramaKolonGorunumu()> kaynak) { aramaKolonKaynagi() = std::move(kaynak); }

void resimGostericiKur(ResimGosterici gosterici) { resimGostericisi() = std::move(gosterici); }
const ResimGosterici &resimGosterici() { return resimGostericisi(); }
void resimOkuyucuKur(ResimOkuyucu okuyucu) { resimOkuyucusu() = std::move(okuyucu); }
const ResimOkuyucu &resimOkuyucu() { return resimOkuyucusu(); }

SepetBildirimi *SepetBildirimi::instance()
{
    static SepetBildirimi bildirim;
    return &bildirim;
}

bool SiparisEkle(const AlanBaglami &baglam, const QString &stokKodu, int kaynak, QWidget *parent,
                 std::optional<double> miktar)
{
    // With no user, or a code of only spaces, the function returns false before any database read.
    if (!baglam.kullanici || stokKodu.trimmed().isEmpty())
        return false;
    const TProgramUser &u = *baglam.kullanici;
    const SepetDeposu depo(baglam.db);
    try {
        // A fresh record each time: nothing of the previous product can leak into this one.
        std::optional<TStokBilgi> bilgi = depo.stokBilgisi(stokKodu, u.CariKodu);
        if (!bilgi) {
            MesajGoster(QStringLiteral("Ürün bulunamadı: ") + stokKodu, mtDikkat);
            return false;
        }
        bilgi->GonderimYeri = siparisKaynagiMetni(kaynak);
        // A product warning must be confirmed. Declining returns false and writes nothing.
        if (!bilgi->Uyari.isEmpty() && !OnayAl(bilgi->Uyari))
            return false;
        if (baglam.ayarlar && baglam.ayarlar->SiparisUyarisi) {
            // The pending quantity is read only when SiparisUyarisi is set. A positive quantity
            // asks before ordering the product again.
            const double bekleyen = depo.bekleyenSiparis(stokKodu, u.CariKodu);
            if (bekleyen > 0
                && !OnayAl(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + SiparisEkleKurallari::sayi(bekleyen)
                           + QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
                return false;
        }
        if (bilgi->ListeFiat == 0) {
            MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
                        mtDikkat);
            return false;
        }
        // An existing basket line turns the dialog into an edit: Yeni is set to false, and the
        // line's quantity, discount, key, note and special price are copied in. Only a list search
        // (skListe) is told who added the line and how many.
        if (const std::optional<SepetSatiri> satir = depo.sepetSatiri(stokKodu, u.CariKodu)) {
            bilgi->Yeni = false;
            if (kaynak == skListe)
                MesajGoster(QStringLiteral("Bu ürün ") + satir->kayitId + QStringLiteral(" kullanıcı tarafından ")
                                + SiparisEkleKurallari::sayi(satir->miktar)
                                + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                            mtDikkat);
            bilgi->SiparisMiktar = satir->miktar;
            bilgi->CepIsk = satir->cepIsk;
            bilgi->KayitNumarasi = satir->inckeyno;
            bilgi->SatirNot = satir->spNot;
            bilgi->OzelFiyat = satir->ozelFiyat;
        }
        // Without a parent, the dialog is placed over the main window.
        TfrmSiparisEkle dialog(baglam, *bilgi, kolonlar(baglam), parent ? parent : anaPencere(), miktar);
        ModalCalistir(dialog);
        // Closing the dialog without writing returns false and sends no notification.
        if (!dialog.yazildi())
            return false;
    } catch (const db::DbError &e) {
        // A db::DbError from the reads or from the dialog is shown and returns false, so the
        // notification is skipped.
        HataMesaji(QStringLiteral("Hata : ") + e.mesaj(), mtUyari, e);
        return false;
    }
    SepetBildirimi::instance()->bildir(u.CariKodu);
    return true;
}

bool SiparisIceriginiSepeteEkle(const AlanBaglami &baglam, int siparisNo, QWidget *)
{
    if (!baglam.kullanici)
        return false;
    // The question comes before the order number is checked, so the user is asked even when no
    // order is selected.
    if (!OnayAl(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return false;
    if (siparisNo <= 0) {
        MesajGoster(QStringLiteral("Sepete eklenecek sipariş seçilmemiş."), mtDikkat);
        return false;
    }
    const TProgramUser &u = *baglam.kullanici;
    SiparisKopyasi kopya;
    try {
        // The copy carries the user's representative flag, representative code and terminal
        // number.
        kopya = SiparisTakipDeposu::sepeteKopyala(baglam.db, siparisNo, u.Plasiyermi, u.PlasiyerKodu, u.TerninalNo,
                                                  SiparisEkleKurallari::kayitId(u));
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Sipariş sepete eklenemedi: ") + e.mesaj(), mtUyari, e);
        return false;
    }
    // Nothing skipped reports that all lines were added. Nothing added reports a failure that
    // lists the skipped products. Anything else reports partial success with that list.
    if (kopya.atlanan.isEmpty())
        MesajGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), mtOlumlu);
    else if (kopya.eklenen == 0)
        MesajGoster(QStringLiteral("Siparişin kalemleri sepete eklenemedi. Satışta olmayan ya da fiyatı bulunmayan "
                                   "ürünler: ") + kopya.atlanan,
                    mtDikkat);
    else
        MesajGoster(QStringLiteral("Siparişin kalemleri sepete eklendi. Satışta olmadığı ya da fiyatı bulunmadığı için "
                                   "eklenemeyen ürünler: ") + kopya.atlanan,
                    mtDikkat);
    // Success and the notification need at least one added line. A copy that skipped nothing but
    // added nothing still returns false here.
    if (kopya.eklenen == 0)
        return false;
    SepetBildirimi::instance()->bildir(u.CariKodu);
    return true;
}

