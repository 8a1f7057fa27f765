/*
 * Implements the kernel's objects. Kernel checks its settings and opens Sirket objects; each
 * Sirket opens its own named database connection with an ErpDeposu on it, and hands out Belge
 * documents that share that ErpDeposu. Repository calls go through erpCagrisi, so database
 * failures surface as Hata. Every open Sirket registers itself in a vector shared with its Kernel,
 * and Sirket::kapat removes it again, so the kernel's kapat and destructor can close whatever
 * callers left open.
 */
#include "erp/ErpKernel.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "erp/ErpBelgeBaskisi.h"
#include "erp/ErpDeposu.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace erp {

namespace {

// Gives every connection a unique name even when companies are opened on several threads; the
// pre-increment makes the first name erp_kernel_1.
std::atomic<int> g_baglantiSayaci{0};

// The text of a database failure as the kernel reports it.
QString kernelHataMetni(const db::DbError &e)
{
    // 22001 and 23505 are the standard SQLSTATE codes for string data too long and unique-key
    // violation; they get a prefix, and every other state passes through with the plain text.
    if (e.sqlState() == QLatin1String("22001"))
        return QStringLiteral("Alan değeri çok uzun: ") + db::hataMetni(e);
    if (e.sqlState() == QLatin1String("23505"))
        return QStringLiteral("Kayıt daha önce yapılmış: ") + db::hataMetni(e);
    return db::hataMetni(e);
}

// Only db::DbError is translated; any other exception, including a Hata thrown inside f, passes
// unchanged, and the result is whatever f returns.
template <class F>
auto erpCagrisi(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const db::DbError &e) {
        throw Hata(kernelHataMetni(e));
    }
}

// The check is on the double value and inclusive, so 0 and 100 pass while -1 or 100.5 fail.
bool oranGecerli(const Sayi &s)
{
    const double d = s.deger();
    return d >= 0 && d <= 100;
}

} // namespace

// The QString is kept beside what() so mesaj() answers the text without converting back from
// std::string.
Hata::Hata(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}

// --- Sayi ------------------------------------------------------------------------------------

Sayi::Sayi(int deger) : m_metin(QString::number(deger)) {}

// NaN and infinity become "0"; 15 significant digits in 'g' format keep 0.1 as "0.1" and turn 1e20
// into "1e+20".
Sayi::Sayi(double deger)
    : m_metin(std::isfinite(deger) ? QString::number(deger, 'g', 15) : QStringLiteral("0"))
{
}

// The trimmed text is kept exactly as given, but only when it parses as a double; otherwise the
// default "0" stays. " 12.50 " becomes "12.50", while "12,5" fails the C-locale parse and becomes
// "0".
Sayi Sayi::metinden(const QString &metin)
{
    Sayi s;
    bool ok = false;
    const QString t = metin.trimmed();
    t.toDouble(&ok);
    if (ok && !t.isEmpty())
        s.m_metin = t;
    return s;
}

// Integer types go through toLongLong so large values keep every digit. Strings keep their exact
// text, and everything else is converted through a double.
Sayi Sayi::degerden(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return Sayi();
    switch (deger.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return metinden(deger.toString());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        Sayi s;
        s.m_metin = QString::number(deger.toLongLong());
        return s;
    }
    default:
        return Sayi(deger.toDouble());
    }
}

// --- Baslik ----------------------------------------------------------------------------------

QString &Baslik::Acik(int n)
{
    // n is 1-based (ACIK1 to ACIK16) and maps to index n-1; anything outside 1 to 16 throws
    // instead of indexing past the array.
    if (n < 1 || n > 16)
        throw Hata(QStringLiteral("Açıklama alanı yok: ACIK%1").arg(n));
    return m_acik[std::size_t(n - 1)];
}

const QString &Baslik::Acik(int n) const
{
    if (n < 1 || n > 16)
        throw Hata(QStringLiteral("Açıklama alanı yok: ACIK%1").arg(n));
    return m_acik[std::size_t(n - 1)];
}

// --- Belge -----------------------------------------------------------------------------------

Belge::Belge(BelgeTipi tip, std::shared_ptr<ErpDeposu> depo, int subeKodu)
    : m_tip(tip), m_depo(std::move(depo)), m_subeKodu(subeKodu)
{
}

Belge::~Belge() = default;

// The cached card is reloaded only when the header's CariKod differs from the cached one, so
// changing the customer later picks up the new card. An empty code throws before any query.
const CariKarti &Belge::cari()
{
    const QString kod = m_baslik.CariKod;
    if (kod.isEmpty())
        throw Hata(QStringLiteral("Belgenin cari kodu boş"));
    if (!m_cari || m_cari->CariKod != kod) {
        const std::optional<CariKarti> c = erpCagrisi([&] { return m_depo->cariKarti(kod); });
        if (!c)
            throw Hata(QStringLiteral("Cari kart bulunamadı: %1").arg(kod));
        m_cari = std::make_shared<CariKarti>(*c);
    }
    return *m_cari;
}

// The header's condition code is always replaced by the card's, but payment days only while still
// 0, so a value the caller set survives. The flag stops kaydet from filling KosulKodu again.
void Belge::kosulUygula()
{
    const CariKarti &c = cari();
    m_baslik.KosulKodu = c.KosulKodu;
    if (m_baslik.OdemeGunu == 0)
        m_baslik.OdemeGunu = c.VadeGunu;
    m_kosulUygulandi = true;
}

// Only lines already present are updated here; lines added later get the card values in kalemEkle
// because m_kosulluHesap stays set.
void Belge::kosulluHesapla()
{
    const CariKarti &c = cari();
    for (HesapKalemi &h : m_hesap) {
        h.KosulKodu = c.KosulKodu;
        h.OdemeGunu = c.VadeGunu;
    }
    m_kosulluHesap = true;
}

// m_hesap and m_kalemler always grow together, so index i in one matches i in the other, which
// kaydet relies on. The returned reference holds only until the next kalemEkle, since push_back
// may reallocate.
Kalem &Belge::kalemEkle(const QString &stokKodu)
{
    if (m_kaydedildi)
        throw Hata(QStringLiteral("Kaydedilmiş belgeye kalem eklenemez"));
    const std::optional<HesapKalemi> h = erpCagrisi([&] { return m_depo->stokKarti(stokKodu); });
    if (!h)
        throw Hata(QStringLiteral("Stok kartı bulunamadı: %1").arg(stokKodu));
    HesapKalemi hesap = *h;
    if (m_kosulluHesap) {
        const CariKarti &c = cari();
        hesap.KosulKodu = c.KosulKodu;
        hesap.OdemeGunu = c.VadeGunu;
    }
    Kalem k;
    k.StokKodu = hesap.StokKodu;
    k.OlcuBirimi = hesap.OlcuBirimi;
    m_hesap.push_back(hesap);
    m_kalemler.push_back(k);
    return m_kalemler.back();
}

Kalem &Belge::kalem(int i)
{
    // The message counts lines from 1, so a missing index 0 is reported as "1. kalem".
    if (i < 0 || i >= kalemSayisi())
        throw Hata(QStringLiteral("Belgede %1. kalem yok").arg(i + 1));
    return m_kalemler[std::size_t(i)];
}

const HesapKalemi &Belge::hesapKalemi(int i) const
{
    if (i < 0 || i >= int(m_hesap.size()))
        throw Hata(QStringLiteral("Belgede %1. kalem yok").arg(i + 1));
    return m_hesap[std::size_t(i)];
}

const HesapKalemi &Belge::kosulluHesapKalemi(int i) const
{
    if (!m_kosulluHesap)
        throw Hata(QStringLiteral("Belge koşullu hesaplanmadı"));
    return hesapKalemi(i);
}

QString Belge::kaydet()
{
    if (m_kaydedildi)
        throw Hata(QStringLiteral("Belge zaten kaydedildi: %1").arg(m_baslik.BelgeNo));
    if (m_baslik.BelgeNo.size() > 15)
        throw Hata(QStringLiteral("Belge numarası 15 karakterden uzun: %1").arg(m_baslik.BelgeNo));
    const CariKarti &c = cari();
    if (m_kalemler.empty())
        throw Hata(QStringLiteral("Belgede kalem yok"));

    // With m_karttanFiyat set, the card's price and VAT overwrite the caller's values before the
    // checks, so the checks apply to the card values. Lines changed before a failing line keep
    // their changes.
    for (std::size_t i = 0; i < m_kalemler.size(); ++i) {
        Kalem &k = m_kalemler[i];
        const HesapKalemi &h = m_hesap[i];
        if (m_karttanFiyat) {
            k.BrutFiyat = h.Fiyat;
            k.KdvOrani = h.KdvOrani;
        }
        if (k.Miktar.deger() <= 0)
            throw Hata(QStringLiteral("Miktar sıfırdan büyük olmalı: %1").arg(k.StokKodu));
        if (k.BrutFiyat.deger() < 0)
            throw Hata(QStringLiteral("Fiyat eksi olamaz: %1").arg(k.StokKodu));
        if (!oranGecerli(k.KdvOrani) || !std::all_of(k.Iskonto.begin(), k.Iskonto.end(), oranGecerli))
            throw Hata(QStringLiteral("Oranlar 0 ile 100 arasında olmalı: %1").arg(k.StokKodu));
        if (m_kosulsuz)
            k.KosulKodu.clear();
    }
    // A condition code the caller set on the header is kept; the card's code fills it only when
    // kosulUygula was not called and it is empty.
    if (m_kosulsuz)
        m_baslik.KosulKodu.clear();
    else if (!m_kosulUygulandi && m_baslik.KosulKodu.isEmpty())
        m_baslik.KosulKodu = c.KosulKodu;

    // m_kaydedildi is set only after the repository call returns, so a failed save leaves the
    // document open for another try.
    const QString no = erpCagrisi([&] {
        return m_tip == BelgeTipi::Siparis ? m_depo->siparisKaydet(m_subeKodu, m_baslik, m_kalemler)
                                           : m_depo->irsaliyeKaydet(m_subeKodu, m_baslik, m_kalemler);
    });
    m_baslik.BelgeNo = no;
    m_kaydedildi = true;
    return no;
}

// --- Sirket ----------------------------------------------------------------------------------

Sirket::Sirket(const KernelAyarlari &ayarlar, int subeKodu, const QString &kullanici,
               std::shared_ptr<std::vector<Sirket *>> acikSirketler)
    : m_ayarlar(ayarlar), m_subeKodu(subeKodu), m_kullanici(kullanici), m_acikSirketler(std::move(acikSirketler))
{
    // The settings are copied, so forcing the erp search path and a default application name does
    // not touch the kernel's settings.
    m_baglantiAdi = QStringLiteral("erp_kernel_%1").arg(++g_baglantiSayaci);
    db::BaglantiAyarlari a = m_ayarlar.baglanti;
    a.searchPath = QStringLiteral("erp");
    if (a.applicationName.isEmpty())
        a.applicationName = QStringLiteral("ERP");
    try {
        db::baglantiAc(m_baglantiAdi, a);
    } catch (const db::DbError &e) {
        // The named connection is closed again before rethrowing, so a failed open leaves nothing
        // registered under that name.
        db::baglantiKapat(m_baglantiAdi);
        throw Hata(db::hataMetni(e));
    }
    m_depo = std::make_shared<ErpDeposu>(baglanti(), m_kullanici);
    m_acik = true;
    // Registering last means only a fully opened company appears in the shared list.
    m_acikSirketler->push_back(this);
}

Sirket::~Sirket()
{
    kapat();
}

bool Sirket::acik() const { return m_acik; }

QSqlDatabase Sirket::baglanti() const
{
    // Passing false returns the registered connection without opening it; once kapat has removed
    // the connection, Qt answers an invalid QSqlDatabase.
    return QSqlDatabase::database(m_baglantiAdi, false);
}

std::unique_ptr<Belge> Sirket::yeniBelge(BelgeTipi tip)
{
    if (!m_acik)
        throw Hata(QStringLiteral("Şirket açık değil"));
    // Each Belge holds its own shared_ptr to the repository, so it keeps the ErpDeposu object
    // alive after the company is closed.
    return std::unique_ptr<Belge>(new Belge(tip, m_depo, m_subeKodu));
}

QString Sirket::belgeNumarasiAl(BelgeTipi tip, const QString &seri)
{
    if (!m_acik)
        throw Hata(QStringLiteral("Şirket açık değil"));
    return erpCagrisi([&] { return m_depo->belgeNoAl(tip, seri); });
}

bool Sirket::kosulModu(int subeKodu)
{
    if (!m_acik)
        throw Hata(QStringLiteral("Şirket açık değil"));
    return erpCagrisi([&] { return m_depo->kosulModu(subeKodu); });
}

QString Sirket::yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod)
{
    if (!m_acik)
        throw Hata(QStringLiteral("Şirket açık değil"));
    const std::optional<BelgeGoruntusu> g = erpCagrisi([&] { return m_depo->belgeOku(tip, belgeNo, cariKod); });
    if (!g)
        throw Hata(QStringLiteral("Belge bulunamadı: %1 (%2)").arg(belgeNo, cariKod));

    QString klasor = m_ayarlar.yazdirmaKlasoru;
    if (klasor.isEmpty()) {
        const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Without a configured folder, files go to the documents location, or to the temp path
        // when that is empty, under "ERP Belgeleri"; mkpath also succeeds when the folder exists.
        klasor = (belgeler.isEmpty() ? QDir::tempPath() : belgeler) + QStringLiteral("/ERP Belgeleri");
    }
    if (!QDir().mkpath(klasor))
        throw Hata(QStringLiteral("Yazdırma klasörü oluşturulamadı: %1").arg(klasor));
    // Every character outside ASCII letters, digits, "_" and "-" becomes "_", e.g. order "A/7 1"
    // is written as "Siparis_A_7_1.pdf".
    static const QRegularExpression yasak(QStringLiteral("[^A-Za-z0-9_-]"));
    QString ad = (tip == BelgeTipi::Siparis ? QStringLiteral("Siparis_") : QStringLiteral("Irsaliye_"))
                 + QString(belgeNo).replace(yasak, QStringLiteral("_")) + QStringLiteral(".pdf");
    const QString yol = QDir(klasor).filePath(ad);
    belgePdfYaz(*g, yol);
    if (m_ayarlar.belgeAc)
        m_ayarlar.belgeAc(yol);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    return yol;
}

void Sirket::kapat()
{
    // Repeated calls do nothing. The flag is cleared first, and the repository reference is
    // dropped before the connection is closed.
    if (!m_acik)
        return;
    m_acik = false;
    auto &liste = *m_acikSirketler;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    m_depo.reset();
    db::baglantiKapat(m_baglantiAdi);
}

// --- Kernel ----------------------------------------------------------------------------------

Kernel::Kernel(KernelAyarlari ayarlar)
    : m_ayarlar(std::move(ayarlar)), m_acikSirketler(std::make_shared<std::vector<Sirket *>>())
{
    // Values are trimmed, so a database or user name made only of spaces counts as missing.
    if (m_ayarlar.baglanti.database.trimmed().isEmpty() || m_ayarlar.baglanti.user.trimmed().isEmpty())
        throw Hata(QStringLiteral("ERP veritabanının adı ya da kullanıcısı tanımlı değil"));
    m_ayarlar.baglanti.searchPath = QStringLiteral("erp");
}

Kernel::~Kernel()
{
    // The list is copied because each Sirket::kapat erases itself from it during the loop; callers
    // still own the Sirket objects through their unique_ptr.
    const std::vector<Sirket *> kalan = *m_acikSirketler;
    for (Sirket *s : kalan)
        s->kapat();
}

std::unique_ptr<Sirket> Kernel::sirketAc(int subeKodu, const QString &kullanici, const QString &sifre)
{
    if (m_kapali)
        throw Hata(QStringLiteral("Çekirdek kapatıldı"));
    if (kullanici.trimmed().isEmpty())
        throw Hata(QStringLiteral("ERP kullanıcı adı tanımlı değil"));
    // The constructor connects first and the password check runs on that new connection; on a
    // wrong password or any exception, the company is closed before throwing, so it leaves the
    // shared list.
    std::unique_ptr<Sirket> s(new Sirket(m_ayarlar, subeKodu, kullanici, m_acikSirketler));
    bool dogru = false;
    try {
        dogru = erpCagrisi([&] { return s->m_depo->kullaniciDogrula(kullanici, sifre); });
    } catch (...) {
        s->kapat();
        throw;
    }
    if (!dogru) {
        s->kapat();
        throw Hata(QStringLiteral("ERP kullanıcı adı veya şifresi hatalı: %1").arg(kullanici));
    }
    return s;
}

void Kernel::kapat()
{
    if (m_kapali)
        return;
    // Setting m_kapali first makes later sirketAc calls fail. The throw comes only after every
    // leftover company is closed, and a second call returns quietly.
    m_kapali = true;
    const std::vector<Sirket *> kalan = *m_acikSirketler;
    for (Sirket *s : kalan)
        s->kapat();
    if (!kalan.empty())
        throw Hata(QStringLiteral("Çekirdek kapatılırken açık şirket vardı; şirket kapatıldı"));
}

QString ReelCode(const QString &stokKodu)
{
    // The cut is at the first case-sensitive "_K": "ABC_K2_K3" gives "ABC", while "ABC_k2" and
    // codes without "_K" stay unchanged.
    const qsizetype i = stokKodu.indexOf(QStringLiteral("_K"));
    return i < 0 ? stokKodu : stokKodu.left(i);
}

} // namespace erp
