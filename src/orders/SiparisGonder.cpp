/*
 * Runs "Sipariş Gönder" for the basket tab. For each run, SiparisGonder builds a SiparisAkisi from
 * the basket callbacks it stored earlier. SiparisAkisi::calistir reloads the customer and reads
 * the basket summary, then applies its checks one after another; each refusal shows its message
 * and returns early. After the checks it either registers a payment request and opens the payment
 * page, or asks for the order information and saves the order. The flow keeps the transport flag
 * and the resulting order and payment numbers; calistir resets them first. SiparisGonder turns the
 * result into signals and a true or false answer.
 */
#include "orders/SiparisGonder.h"

#include "common/db/BaglantiKaybi.h"
#include "common/db/HataMetni.h"
#include "common/db/DbError.h"
#include "orders/SepetDeposu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "config/WebAdresi.h"
#include "orders/CariSecimi.h"
#include "orders/TfrmSiparisBilgi.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <QApplication>
#include <QUrlQuery>

namespace {

const QString kHakYok = QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..");
const QString kIsaretYok = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
const QString kYerYok = QStringLiteral("Sevkiyat yeri seçilmemiş; sipariş gönderilemez.");

// The wait cursor while a database call runs.
class Bekleme {
public:
    // The cursor is changed only when the running application is a QApplication, and the
    // destructor checks the same thing, so setting and restoring stay paired.
    Bekleme()
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Bekleme()
    {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    Bekleme(const Bekleme &) = delete;
    Bekleme &operator=(const Bekleme &) = delete;
};

// A message made only of whitespace counts as missing, but a message that is present is returned
// as written, without trimming.
QString metinVeya(const QString &metin, const QString &yedek)
{
    return metin.trimmed().isEmpty() ? yedek : metin;
}

} // namespace

SiparisAkisi::SiparisAkisi(const AlanBaglami &baglam, SiparisSepeti sepet)
    : m_baglam(baglam), m_sepet(std::move(sepet))
{
    // The default reads the order information from the "Sipariş Bilgi" dialog. It is bound to this
    // object through `this`, and when no parent was given the dialog falls back to the main
    // window.
    bilgiAl = [this](const QSqlDatabase &db, const TProgramUser &user, bool bakiyeTakibi) {
        return TfrmSiparisBilgi::sor(db, user.CariKodu, CariSecimi::temsilci(user), bakiyeTakibi,
                                     ebeveyn ? ebeveyn : anaPencere());
    };
}

QString SiparisAkisi::gonderenId() const
{
    const TProgramUser &u = *m_baglam.kullanici;
    // Any Plasiyermi value other than "H" sends the representative's code.
    return u.Plasiyermi == QLatin1String("H") ? u.CariKodu : u.PlasiyerKodu;
}

SepetOzeti SiparisAkisi::sepetOzeti() const
{
    // The summary covers the whole basket or only the marked scope, as tumSepet() answers.
    return SepetDeposu(m_baglam.db).ozet(SepetKapsami::kullanicidan(*m_baglam.kullanici, tumSepet()));
}

SiparisIstegi SiparisAkisi::istek(const SevkiyatYeri &yer) const
{
    const TProgramUser &u = *m_baglam.kullanici;
    SiparisIstegi i;
    i.cariKodu = u.CariKodu;
    i.plasiyermi = u.Plasiyermi;
    i.plasiyerKodu = u.PlasiyerKodu;
    i.terminalNo = u.TerninalNo;
    i.tumu = tumSepet();
    i.siparisNot = notlar();
    i.gonderenId = gonderenId();
    i.nakliye = m_nakliye;
    i.subeKodu = yer.subeKodu;
    i.depoKodu = yer.depoKodu;
    return i;
}

SiparisAkisi::Sonuc SiparisAkisi::reddet(const QString &mesaj)
{
    MesajGoster(mesaj, mtDikkat);
    return Sonuc::Reddedildi;
}

SiparisAkisi::Sonuc SiparisAkisi::calistir()
{
    TProgramUser &u = *m_baglam.kullanici;
    const TProperties &p = *m_baglam.ayarlar;
    // The flags are reset so a result that ends early never reports numbers from an earlier run.
    m_nakliye = false;
    m_siparisNo = m_odemeNo = 0;

    // A pending "Onay" edit is written before the summary is read, so the marks it changes are
    // counted.
    if (m_sepet.onayYaz)
        m_sepet.onayYaz();
    SepetOzeti ozet;
    {
        Bekleme b;
        // The customer is reloaded from the database so the rights and limit flags checked below
        // are current.
        u.MusteriYukle(m_baglam.db, u.CariKodu);
        ozet = sepetOzeti();
    }
    if (!u.SiparisGecebilme)
        return reddet(kHakYok);
    // The minimum order amount applies only to customers. Example: with a limit of 500 and a total
    // of 420, the order is refused with the company message, or with the default text showing
    // 500.00.
    if (u.Plasiyermi == QLatin1String("H") && p.SiparisLimitAktif && ozet.genelToplam < p.SiparisLimitTutar)
        return reddet(metinVeya(p.SiparisLimitMesaj,
                                QStringLiteral("Sipariş tutarı en az %1 olmalı.").arg(p.SiparisLimitTutar, 0, 'f', 2)));
    if (u.KargoLimitAktif && ozet.genelToplam < p.KargoLimitTutar) {
        // The transport flag is set before the question and stays set even if the user declines;
        // it goes into the request and the payment routing.
        m_nakliye = true;
        if (!OnayAl(metinVeya(p.KargoLimitMesaj, QStringLiteral("Sipariş tutarı kargo sınırının altında; kargo ücreti "
                                                                "alınacak. Devam edilsin mi?"))))
            return Sonuc::Vazgecildi;
    }
    // Without the shipping-place callback there is no place, so the order is refused.
    const std::optional<SevkiyatYeri> yer = m_sepet.sevkiyatYeri ? m_sepet.sevkiyatYeri() : std::nullopt;
    if (!yer)
        return reddet(kYerYok);
    if (p.IsCokluSube && !OnayAl(QStringLiteral("Sipariş ") + yer->baslik + QStringLiteral(" geçilecek eminmisiniz?")))
        return Sonuc::Vazgecildi;

    // The pending edit is written again and the summary re-read, so the lock and mark checks and
    // the payment amount see the basket as it is after the questions.
    if (m_sepet.onayYaz) {
        m_sepet.onayYaz();
        Bekleme b;
        ozet = sepetOzeti();
    }
    if (vadeUyarisi)
        vadeUyarisi();
    // Invoice lock for state "B" and full lock for "C", each with the company message or the
    // state's default text.
    if (p.FaturaKilit && u.Durumu == QLatin1String("B"))
        return reddet(metinVeya(p.FaturaMesaj, CariSecimi::durumMesaji(u.Durumu)));
    if (p.TumKilit && u.Durumu == QLatin1String("C"))
        return reddet(metinVeya(p.TumMesaj, CariSecimi::durumMesaji(u.Durumu)));
    // Counted, not read from the total: marked lines may add up to 0.
    if (ozet.isaretliAdet == 0)
        return reddet(kIsaretYok);

    // The routing decides from the customer, the total, the transport flag and whether the sender
    // is a representative whether payment must come first.
    const OdemeYonlendirmesi odeme = SiparisDeposu::odemeyeYonlendir(m_baglam.db, u.CariKodu, ozet.genelToplam,
                                                                       m_nakliye, u.Plasiyermi == QLatin1String("E"));
    if (odeme.odemeOnce)
        return odemeIstegi(odeme.tutar, *yer);

    // An empty basket ends the flow with no message.
    if (ozet.satirAdedi == 0 || !bilgiAl)
        return Sonuc::Vazgecildi;
    const std::optional<SiparisBilgisi> bilgi = bilgiAl(m_baglam.db, u, p.BakiyeTakibi);
    if (!bilgi)
        return Sonuc::Vazgecildi;
    return kaydet(*bilgi, *yer);
}

SiparisAkisi::Sonuc SiparisAkisi::odemeIstegi(double tutar, const SevkiyatYeri &yer)
{
    // The payment page opens in the browser when the company takes payments outside the
    // program, else on the program's own page. Without either the request could never be
    // paid, so none is written.
    const bool tarayicida = m_baglam.ayarlar->PosExternal;
    // The address is built with number 0 only to test the base; no request is written unless one
    // of the two ways of opening the page exists.
    if (!odemeAdresi(m_baglam.ayarlar->SanalPosUrl, 0).isValid() || (!tarayicida && !sanalPosAc)) {
        MesajGoster(QStringLiteral("Bu sipariş için önce ödeme yapılması gerekiyor, ancak sanal pos ödeme sayfası "
                                   "tanımlı değil. Lütfen firmanızla görüşün. Sepetiniz olduğu gibi duruyor."),
                    mtDikkat);
        return Sonuc::Reddedildi;
    }
    {
        Bekleme b;
        // The request is registered first because its number is part of the payment address.
        m_odemeNo = SiparisDeposu::odemeIstegiKaydet(m_baglam.db, istek(yer), tutar);
    }
    const QUrl adres = odemeAdresi(m_baglam.ayarlar->SanalPosUrl, m_odemeNo);
    MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), mtOlumlu);
    // If the browser cannot open, the request stays registered and the result is still
    // OdemeIstegi.
    if (!tarayicida)
        sanalPosAc(m_odemeNo, adres);
    else if (!webAdresiAc(adres))
        MesajGoster(QStringLiteral("Ödeme sayfası tarayıcıda açılamadı. Ödeme isteğiniz %1 numarasıyla kaydedildi; "
                                   "sepetiniz olduğu gibi duruyor.")
                        .arg(m_odemeNo),
                    mtUyari);
    return Sonuc::OdemeIstegi;
}

SiparisAkisi::Sonuc SiparisAkisi::kaydet(const SiparisBilgisi &bilgi, const SevkiyatYeri &yer)
{
    QString mesaj;
    try {
        // The wait cursor lives inside the try, so it is restored during unwinding before any
        // error message appears.
        Bekleme b;
        SiparisIstegi i = istek(yer);
        i.sevkTipi = bilgi.sevkTipi;
        i.sevkFirma = bilgi.sevkFirma;
        const SiparisKaydi kayit = SiparisDeposu::siparisKaydet(m_baglam.db, i);
        mesaj = kayit.mesaj;
        m_siparisNo = kayit.siparisNo;
    } catch (const db::DbError &e) {
        // Baska means the error was not a lost connection, so it is reported with the database
        // text below.
        if (const auto durum = db::baglantiKaybiniIsle(e); durum != db::BaglantiDurumu::Baska) {
            // Not repeated: saved or not, the basket then shows what the database holds.
            if (durum == db::BaglantiDurumu::YenidenBaglandi) {
                MesajGoster(db::yarimKalanIslemMesaji, mtDikkat);
                if (m_sepet.sepetiYenile)
                    m_sepet.sepetiYenile();
            }
            return Sonuc::Kaydedilemedi;
        }
        HataMesaji(QStringLiteral("Sipariş Kaydedilemedi ") + db::hataMetni(e), mtDikkat, e);
        return Sonuc::Kaydedilemedi;
    }
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, mtOlumlu);
    // Notes are cleared and the basket reloaded only after a successful save.
    if (m_sepet.notlariTemizle)
        m_sepet.notlariTemizle();
    if (m_sepet.sepetiYenile)
        m_sepet.sepetiYenile();
    return Sonuc::Kaydedildi;
}

QUrl SiparisAkisi::odemeAdresi(const QString &sanalPosUrl, int odemeNo)
{
    QUrl taban(sanalPosUrl.trimmed());
    // Only an http or https address with a host is accepted; anything else returns an invalid
    // QUrl, which odemeIstegi treats as no payment page.
    if (!taban.isValid() || (taban.scheme() != QLatin1String("https") && taban.scheme() != QLatin1String("http"))
        || taban.host().isEmpty())
        return QUrl();
    // A slash is added when missing: a base path "/odeme" becomes "/odeme/Home/IndexNewLite", and
    // an empty path becomes "/Home/IndexNewLite". setQuery replaces any query the base had with
    // SiparisOnNo.
    QString yol = taban.path();
    if (!yol.endsWith(QLatin1Char('/')))
        yol += QLatin1Char('/');
    taban.setPath(yol + QStringLiteral("Home/IndexNewLite"));
    QUrlQuery sorgu;
    sorgu.addQueryItem(QStringLiteral("SiparisOnNo"), QString::number(odemeNo));
    taban.setQuery(sorgu);
    return taban;
}

SiparisGonder::SiparisGonder(QObject *parent) : QObject(parent) {}

bool SiparisGonder::calistir(const AlanBaglami &baglam, QWidget *parent)
{
    // Without a user or settings nothing is shown and nothing runs.
    if (!baglam.kullanici || !baglam.ayarlar)
        return false;
    // Each run copies the stored callbacks, so a later sepetKur does not affect a flow that is
    // already running.
    SiparisAkisi akis(baglam, m_sepet);
    akis.vadeUyarisi = m_vadeUyarisi;
    akis.sanalPosAc = m_sanalPos;
    akis.ebeveyn = parent;
    SiparisAkisi::Sonuc sonuc;
    try {
        sonuc = akis.calistir();
    } catch (const db::DbError &e) {
        // Database errors thrown by the read or payment calls end here: a lost connection is
        // handled, and any other error is shown.
        if (!db::kopukBaglantiyiIsle(e))
            HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
        return false;
    }
    // A payment request is signalled, yet the call still returns false because no order was saved.
    if (sonuc == SiparisAkisi::Sonuc::OdemeIstegi)
        emit odemeIstegiKaydedildi(akis.odemeNo());
    if (sonuc != SiparisAkisi::Sonuc::Kaydedildi)
        return false;
    emit siparisKaydedildi(akis.siparisNo());
    return true;
}
