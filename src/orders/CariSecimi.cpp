/*
 * Drives the choice of the current customer. TRehber lookups pick a code, yukle loads it into the
 * shared TProgramUser through MusteriYukle and emits musteriDegisti, and the optional
 * CariSecimKancalari hooks then clear or warn in the main window. Each entry point first checks
 * the user's role (temsilci, KullaniciTipi) and returns early otherwise. Database errors are
 * caught at the entry points and shown through hataGoster, so callers get false, Secilmedi or
 * nothing instead of an exception; aktarimHedefi catches nothing and lets db::DbError reach its
 * caller.
 */
#include "orders/CariSecimi.h"

#include "common/db/HataMetni.h"
#include "orders/CariDeposu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "orders/TfrmMusteriBilgileri.h"
#include "orders/TfrmSepetCariAktar.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"
#include "support/TRehber.h"

namespace {

void hataGoster(const db::DbError &e)
{
    // The text gets the "Hata : " prefix, and the error object itself is passed along with it.
    HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtUyari, e);
}

} // namespace

CariSecimi::CariSecimi(QObject *parent) : QObject(parent) {}

QList<RehberKisiti> CariSecimi::plasiyerKisitlari(const TProgramUser &user)
{
    return rehberKisitlari(user.PlasiyerCariKisit);
}

QString CariSecimi::durumMesaji(const QString &durumu)
{
    // Only "B" and "C" produce a message; any other state, empty included, gives an empty string,
    // which durumUyarisi takes as no warning.
    if (durumu == QLatin1String("B"))
        return QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    if (durumu == QLatin1String("C"))
        return QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    return QString();
}

bool CariSecimi::temsilci(const TProgramUser &user)
{
    return user.Plasiyermi == QLatin1String("E");
}

void CariSecimi::yukle(const QString &kod)
{
    m_baglam.kullanici->MusteriYukle(m_baglam.db, kod);
    // Emitted only after MusteriYukle returns; if it throws, listeners are not told and the
    // previous customer stays announced.
    emit musteriDegisti(kod);
}

void CariSecimi::durumUyarisi()
{
    const QString mesaj = durumMesaji(m_baglam.kullanici->Durumu);
    if (!mesaj.isEmpty())
        MesajGoster(mesaj, mtDikkat);
}

bool CariSecimi::musteriDegistir(const QString &kod)
{
    try {
        yukle(kod);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
    // The hooks run after the load and its signal, so the statement grid is emptied for the new
    // customer before the lock warning shows.
    if (m_kancalar.cariHareketTemizle)
        m_kancalar.cariHareketTemizle();
    durumUyarisi();
    return true;
}

ZorunluCariSonucu CariSecimi::zorunluCariSecimi(QWidget *parent)
{
    TProgramUser &u = *m_baglam.kullanici;
    // Non-representatives are never asked; a cancelled lookup and a failed load both come back as
    // Secilmedi.
    if (!temsilci(u))
        return ZorunluCariSonucu::GerekYok;
    QString kod;
    if (!TRehber::RehberCreate(m_baglam.db, rbCari, true, kod, plasiyerKisitlari(u), parent))
        return ZorunluCariSonucu::Secilmedi;
    try {
        yukle(kod);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return ZorunluCariSonucu::Secilmedi;
    }
    return ZorunluCariSonucu::Secildi;
}

void CariSecimi::ackCariSecim(QWidget *parent)
{
    TProgramUser &u = *m_baglam.kullanici;
    // A type 0 user may switch only when the CokluCari setting is on; with no settings the answer
    // is no.
    const bool cokluCari = u.KullaniciTipi == 0 && m_baglam.ayarlar && m_baglam.ayarlar->CokluCari;
    if (!temsilci(u) && !cokluCari)
        return;
    if (m_kancalar.aramaKriterleriniTemizle)
        m_kancalar.aramaKriterleriniTemizle();
    // A supplied hook replaces the TDataListeModul check, and with neither the switch goes ahead;
    // a failed check stops before any lookup opens.
    if (m_kancalar.baglantiKontrol) {
        if (!m_kancalar.baglantiKontrol())
            return;
    } else if (TDataListeModul *dm = TDataListeModul::instance(); dm && !dm->BaglantiKontrol()) {
        return;
    }
    try {
        QString kod;
        if (temsilci(u)) {
            if (TRehber::RehberCreate(m_baglam.db, rbCari, false, kod, plasiyerKisitlari(u), parent))
                yukle(kod);
            // Also after a cancelled lookup: the warnings of the (unchanged) customer.
            if (m_kancalar.cariHareketTemizle)
                m_kancalar.cariHareketTemizle();
            durumUyarisi();
            for (const auto &kanca : {m_kancalar.vadeKontrol, m_kancalar.cekSenetUyari})
                if (kanca)
                    kanca();
            if (m_baglam.ayarlar && m_baglam.ayarlar->OzelYaslandirma && m_kancalar.ozelYaslandirma)
                m_kancalar.ozelYaslandirma();
            return;
        }
        // Other users may switch only among customers of their own AyniCari group. musteriDegistir
        // catches its own load errors, so the outer catch covers only the lookup.
        const QList<RehberKisiti> grup{RehberKisiti::esit(QStringLiteral("AYNICARI"), u.AyniCari)};
        if (TRehber::RehberCreate(m_baglam.db, rbMusteri, false, kod, grup, parent))
            musteriDegistir(kod);
    } catch (const db::DbError &e) {
        hataGoster(e);
    }
}

bool CariSecimi::sepetRehberi(RehberTuru tur, const QList<RehberKisiti> &kisitlar, QWidget *parent)
{
    try {
        QString kod;
        if (!TRehber::RehberCreate(m_baglam.db, tur, false, kod, kisitlar, parent))
            return false;
        yukle(kod);
        return true;
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
}

bool CariSecimi::ackSepetSecim(QWidget *parent)
{
    const TProgramUser &u = *m_baglam.kullanici;
    if (!temsilci(u))
        return false;
    // Lines carry the representative's register code; his login code may differ from it.
    QString kod;
    try {
        // If the register code cannot be read, the basket lookup never opens.
        kod = CariDeposu::plasiyerKanonik(m_baglam.db, u.KullaniciKodu);
    } catch (const db::DbError &e) {
        hataGoster(e);
        return false;
    }
    return sepetRehberi(rbPlsAcikSepet, {RehberKisiti::esit(QStringLiteral("plasiyer_kodu"), kod)}, parent);
}

bool CariSecimi::ackTumSepetSecim(QWidget *parent)
{
    // Only user type 2 sees every open basket, and with no restriction.
    if (m_baglam.kullanici->KullaniciTipi != 2)
        return false;
    return sepetRehberi(rbTumAcikSepet, {}, parent);
}

bool CariSecimi::ackMusteriSepetSecim(QWidget *parent)
{
    const TProgramUser &u = *m_baglam.kullanici;
    if (!temsilci(u))
        return false;
    return sepetRehberi(rbMusteriAcikSepet, plasiyerKisitlari(u), parent);
}

bool CariSecimi::sepetSatirlariniAktar(bool tumSepet, bool sepetDolu, QWidget *parent)
{
    if (!temsilci(*m_baglam.kullanici) || !sepetDolu)
        return false;
    TfrmSepetCariAktar pencere(m_baglam.db, *m_baglam.kullanici, tumSepet, parent ? parent : anaPencere());
    ModalCalistir(pencere);
    // Emitted each time the window closes, whether or not lines moved; only the return value tells
    // whether any moved.
    emit sepetYenilenmeli();
    return pencere.aktarilan() > 0;
}

void CariSecimi::musteriBilgileri(QWidget *parent)
{
    if (!temsilci(*m_baglam.kullanici))
        return;
    TfrmMusteriBilgileri pencere(*m_baglam.kullanici, parent ? parent : anaPencere());
    ModalCalistir(pencere);
}

QString aktarimHedefi(const QSqlDatabase &db, const TProgramUser &user, const QString &kod)
{
    // A blank code is refused before any query; a code outside the representative's restrictions
    // finds no row and so gives an empty answer.
    if (kod.trimmed().isEmpty())
        return QString();
    const QVariantMap satir = rehberSatiri(db, rbCari, kod, CariSecimi::plasiyerKisitlari(user));
    if (satir.isEmpty())
        return QString();
    const QString isim = satir.value(QStringLiteral("cari_isim")).toString();
    // A customer without a name is still a customer.
    return isim.isEmpty() ? kod : isim;
}
