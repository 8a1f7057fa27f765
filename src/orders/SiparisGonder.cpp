#include "orders/SiparisGonder.h"

#include "common/db/HataMetni.h"
#include "common/db/SqlSorgu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "orders/CariSecimi.h"
#include "orders/TfrmSiparisBilgi.h"
#include "session/TProgramUser.h"

#include <QApplication>
#include <QUrlQuery>

namespace {

const QString kHakYok = QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..");
const QString kIsaretYok = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
const QString kYerYok = QStringLiteral("Sevkiyat yeri seçilmemiş; sipariş gönderilemez.");
constexpr int kUzunSure = 90000;   // ms: the basket and order calls

// The wait cursor while a database call runs.
class Bekleme {
public:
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

QString metinVeya(const QString &metin, const QString &yedek)
{
    return metin.trimmed().isEmpty() ? yedek : metin;
}

} // namespace

QList<SevkiyatYeri> sevkiyatYerleriOku(const QSqlDatabase &db, bool cokluSube)
{
    const QString tablo = cokluSube ? QStringLiteral("TB_SUBELER") : QStringLiteral("TB_AYARLAR");
    db::SqlSorgu q(db, QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM %1 ORDER BY SUBE_KODU,DEPO_KODU").arg(tablo));
    q.ac();
    QList<SevkiyatYeri> yerler;
    while (q.sonraki())
        yerler.append({q.metin(QStringLiteral("SUBE_ADI")), q.metin(QStringLiteral("SUBE_KODU")),
                       q.tamsayi(QStringLiteral("DEPO_KODU"))});
    return yerler;
}

SepetOzeti sepetOzetiOku(const QSqlDatabase &db, const TProgramUser &user, bool tumSepet)
{
    db::SqlSorgu q = db::SqlSorgu::prosedur(
        db, QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:KAYIT_ID"));
    q.bagla(QStringLiteral("CARIKOD"), user.CariKodu)
        .bagla(QStringLiteral("PLASIYERMI"), user.Plasiyermi)
        .bagla(QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu)
        .bagla(QStringLiteral("TERMINALNO"), user.TerninalNo)
        .bagla(QStringLiteral("TUMU"), tumSepet)
        .bagla(QStringLiteral("KAYIT_ID"), QVariant(QMetaType(QMetaType::QString)));
    q.zamanAsimi(kUzunSure);
    q.ac();
    SepetOzeti o;
    if (q.bos())
        return o;
    // The totals are repeated on every row: those of the marked lines.
    o.genelToplam = q.ondalik(QStringLiteral("BRUTTUTAR")) - q.ondalik(QStringLiteral("TOPLAMISK"))
        + q.ondalik(QStringLiteral("KDV"));
    while (q.sonraki()) {
        ++o.satirAdedi;
        if (q.tamsayi(QStringLiteral("sp_onay")) == 1)
            ++o.isaretliAdet;
    }
    return o;
}

SiparisAkisi::SiparisAkisi(const AlanBaglami &baglam, SiparisSepeti sepet)
    : m_baglam(baglam), m_sepet(std::move(sepet))
{
    bilgiAl = [this](const QSqlDatabase &db, const TProgramUser &user, bool bakiyeTakibi) {
        return TfrmSiparisBilgi::sor(db, user.CariKodu, CariSecimi::temsilci(user), bakiyeTakibi,
                                     ebeveyn ? ebeveyn : anaPencere());
    };
}

QString SiparisAkisi::gonderenId() const
{
    const TProgramUser &u = *m_baglam.kullanici;
    return u.Plasiyermi == QLatin1String("H") ? u.CariKodu : u.PlasiyerKodu;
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
    m_nakliye = false;
    m_siparisNo = m_odemeNo = 0;

    if (m_sepet.onayYaz)
        m_sepet.onayYaz();
    SepetOzeti ozet;
    {
        Bekleme b;
        u.MusteriYukle(m_baglam.db, u.CariKodu);
        ozet = sepetOzetiOku(m_baglam.db, u, tumSepet());
    }
    if (!u.SiparisGecebilme)
        return reddet(kHakYok);
    if (u.Plasiyermi == QLatin1String("H") && p.SiparisLimitAktif && ozet.genelToplam < p.SiparisLimitTutar)
        return reddet(metinVeya(p.SiparisLimitMesaj,
                                QStringLiteral("Sipariş tutarı en az %1 olmalı.").arg(p.SiparisLimitTutar, 0, 'f', 2)));
    if (u.KargoLimitAktif && ozet.genelToplam < p.KargoLimitTutar) {
        m_nakliye = true;
        if (!OnayAl(metinVeya(p.KargoLimitMesaj, QStringLiteral("Sipariş tutarı kargo sınırının altında; kargo ücreti "
                                                                "alınacak. Devam edilsin mi?"))))
            return Sonuc::Vazgecildi;
    }
    const std::optional<SevkiyatYeri> yer = m_sepet.sevkiyatYeri ? m_sepet.sevkiyatYeri() : std::nullopt;
    if (!yer)
        return reddet(kYerYok);
    if (p.IsCokluSube && !OnayAl(QStringLiteral("Sipariş ") + yer->baslik + QStringLiteral(" geçilecek eminmisiniz?")))
        return Sonuc::Vazgecildi;

    if (m_sepet.onayYaz) {
        m_sepet.onayYaz();
        Bekleme b;
        ozet = sepetOzetiOku(m_baglam.db, u, tumSepet());
    }
    if (vadeUyarisi)
        vadeUyarisi();
    if (p.FaturaKilit && u.Durumu == QLatin1String("B"))
        return reddet(metinVeya(p.FaturaMesaj, CariSecimi::durumMesaji(u.Durumu)));
    if (p.TumKilit && u.Durumu == QLatin1String("C"))
        return reddet(metinVeya(p.TumMesaj, CariSecimi::durumMesaji(u.Durumu)));
    // Counted, not read from the total: marked lines may add up to 0.
    if (ozet.isaretliAdet == 0)
        return reddet(kIsaretYok);

    {
        db::SqlSorgu q = db::SqlSorgu::prosedur(
            m_baglam.db, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI"));
        q.bagla(QStringLiteral("CARIKOD"), u.CariKodu)
            .bagla(QStringLiteral("TUTAR"), ozet.genelToplam)
            .bagla(QStringLiteral("NAKLIYE"), m_nakliye)
            .bagla(QStringLiteral("PLASIYERMI"), u.Plasiyermi == QLatin1String("E"));
        q.ac();
        if (!q.bos() && q.deger(0).toBool())
            return odemeIstegi(q.deger(1).toDouble(), *yer);
    }

    if (ozet.satirAdedi == 0 || !bilgiAl)
        return Sonuc::Vazgecildi;
    const std::optional<SiparisBilgisi> bilgi = bilgiAl(m_baglam.db, u, p.BakiyeTakibi);
    if (!bilgi)
        return Sonuc::Vazgecildi;
    return kaydet(*bilgi, *yer);
}

SiparisAkisi::Sonuc SiparisAkisi::odemeIstegi(double tutar, const SevkiyatYeri &yer)
{
    const TProgramUser &u = *m_baglam.kullanici;
    {
        Bekleme b;
        db::SqlSorgu q = db::SqlSorgu::prosedur(
            m_baglam.db, QStringLiteral("EXEC ap_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                        ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR"));
        q.bagla(QStringLiteral("CARIKOD"), u.CariKodu)
            .bagla(QStringLiteral("PLASIYERMI"), u.Plasiyermi)
            .bagla(QStringLiteral("PLASIYERKODU"), u.PlasiyerKodu)
            .bagla(QStringLiteral("TERMINALNO"), u.TerninalNo)
            .bagla(QStringLiteral("TUMU"), tumSepet())
            .bagla(QStringLiteral("SIPARISNOT"), notlar())
            .bagla(QStringLiteral("SEVKTIPI"), QString())
            .bagla(QStringLiteral("SEVKFIRMA"), QString())
            .bagla(QStringLiteral("GONDERENID"), gonderenId())
            .bagla(QStringLiteral("NAKLIYE"), m_nakliye)
            .bagla(QStringLiteral("SUBEKODU"), yer.subeKodu)
            .bagla(QStringLiteral("DEPOKODU"), QString::number(yer.depoKodu))
            .bagla(QStringLiteral("TUTAR"), tutar);
        q.zamanAsimi(kUzunSure);
        q.ac();
        m_odemeNo = q.tamsayi(QStringLiteral("ODEMENO"));
    }
    const QUrl adres = odemeAdresi(m_baglam.ayarlar->SanalPosUrl, m_odemeNo);
    if (sanalPosAc && adres.isValid()) {
        MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), mtOlumlu);
        sanalPosAc(m_odemeNo, adres);
    } else {
        MesajGoster(QStringLiteral("Bu sipariş için önce ödeme yapılması gerekiyor. Ödeme isteğiniz %1 numarasıyla "
                                   "kaydedildi; sanal pos ödeme sayfası bu sürümde henüz açılamıyor. Sepetiniz "
                                   "olduğu gibi duruyor.")
                        .arg(m_odemeNo),
                    mtDikkat);
    }
    return Sonuc::OdemeIstegi;
}

SiparisAkisi::Sonuc SiparisAkisi::kaydet(const SiparisBilgisi &bilgi, const SevkiyatYeri &yer)
{
    const TProgramUser &u = *m_baglam.kullanici;
    QString mesaj;
    try {
        Bekleme b;
        db::SqlSorgu q(m_baglam.db, QStringLiteral(
            "select * from ap_sipariskaydetdepo(carikod => :CARIKOD, plasiyermi => :PLASIYERMI, "
            "plasiyerkodu => :PLASIYERKODU, terminalno => :TERMINALNO, tumu => :TUMU, siparisnot => :SIPARISNOT, "
            "sevktipi => :SEVKTIPI, sevkfirma => :SEVKFIRMA, nakliye => :NAKLIYE, subekodu => :SUBEKODU, "
            "depokodu => :DEPOKODU, mesaj => :MESAJ, gonderenid => :GONDERENID)"));
        q.bagla(QStringLiteral("CARIKOD"), u.CariKodu)
            .bagla(QStringLiteral("PLASIYERMI"), u.Plasiyermi)
            .bagla(QStringLiteral("PLASIYERKODU"), u.PlasiyerKodu)
            .bagla(QStringLiteral("TERMINALNO"), u.TerninalNo)
            .bagla(QStringLiteral("TUMU"), tumSepet())
            .bagla(QStringLiteral("SIPARISNOT"), notlar())
            .bagla(QStringLiteral("SEVKTIPI"), bilgi.sevkTipi)
            .bagla(QStringLiteral("SEVKFIRMA"), bilgi.sevkFirma)
            .bagla(QStringLiteral("NAKLIYE"), m_nakliye)
            .bagla(QStringLiteral("SUBEKODU"), yer.subeKodu)
            .bagla(QStringLiteral("DEPOKODU"), yer.depoKodu)
            .bagla(QStringLiteral("MESAJ"), QString())
            .bagla(QStringLiteral("GONDERENID"), gonderenId());
        q.zamanAsimi(kUzunSure);
        q.ac();
        mesaj = q.metin(QStringLiteral("MESAJ"));
        m_siparisNo = q.tamsayi(QStringLiteral("SIPARIS_NO"));
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi ") + db::hataMetni(e), mtDikkat);
        return Sonuc::Kaydedilemedi;
    }
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, mtOlumlu);
    if (m_sepet.notlariTemizle)
        m_sepet.notlariTemizle();
    if (m_sepet.sepetiYenile)
        m_sepet.sepetiYenile();
    return Sonuc::Kaydedildi;
}

QUrl SiparisAkisi::odemeAdresi(const QString &sanalPosUrl, int odemeNo)
{
    QUrl taban(sanalPosUrl.trimmed());
    if (!taban.isValid() || (taban.scheme() != QLatin1String("https") && taban.scheme() != QLatin1String("http"))
        || taban.host().isEmpty())
        return QUrl();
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
    if (!baglam.kullanici || !baglam.ayarlar)
        return false;
    SiparisAkisi akis(baglam, m_sepet);
    akis.vadeUyarisi = m_vadeUyarisi;
    akis.sanalPosAc = m_sanalPos;
    akis.ebeveyn = parent;
    SiparisAkisi::Sonuc sonuc;
    try {
        sonuc = akis.calistir();
    } catch (const db::DbError &e) {
        MesajGoster(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari);
        return false;
    }
    if (sonuc == SiparisAkisi::Sonuc::OdemeIstegi)
        emit odemeIstegiKaydedildi(akis.odemeNo());
    if (sonuc != SiparisAkisi::Sonuc::Kaydedildi)
        return false;
    emit siparisKaydedildi(akis.siparisNo());
    return true;
}
