/*
 * Loads the company settings from the single row of ap_AyarlarGetir() into TProperties and
 * AyarEtkileri. The mapping is a static table of Alan entries, each pairing a column name with a
 * lambda that converts the raw value and writes it to one target. kayittanYukle first checks that
 * the row has every column in the table, then applies the entries in table order. A later entry
 * that writes the same field therefore wins. A few more effects are then derived from the final
 * property values. yukle runs the query and feeds its row to kayittanYukle.
 */
#include "shell/SirketAyarlari.h"

#include "common/db/SqlSorgu.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"

#include <QSqlField>
#include <functional>
#include <vector>

namespace {

// The kind of a column; the conversion itself lives in each entry's lambda.
enum class Tur { Metin, Bayrak, Tamsayi, Sayi, EMetin, Ham };

// One table entry: the Latin-1 column name and a writer that receives both targets and the raw
// value.
struct Alan {
    const char *kolon;
    Tur tur;
    std::function<void(TProperties &, AyarEtkileri &, const QVariant &)> yaz;
};

// A Bool variant is used as is. Any other value is compared as trimmed text: " 1 " and "TRUE" give
// true, while "2", "E" and NULL give false.
bool bayrak(const QVariant &v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed();
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// An "E-text" switches on only when it is exactly "E".
bool eMetin(const QVariant &v) { return v.toString() == QLatin1String("E"); }

// Each macro expands to an Alan initializer with a captureless lambda. The plain forms write a
// TProperties field; the ETKI_ forms write an AyarEtkileri field.
#define METIN(k, alan) {k, Tur::Metin, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.alan = v.toString(); }}
#define BAYRAK(k, alan) {k, Tur::Bayrak, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.alan = bayrak(v); }}
#define TAMSAYI(k, alan) {k, Tur::Tamsayi, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.alan = v.toInt(); }}
#define SAYI(k, alan) {k, Tur::Sayi, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.alan = v.toString().toDouble(); }}
#define EMETIN(k, alan) {k, Tur::EMetin, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.alan = eMetin(v); }}
#define ETKI_BAYRAK(k, alan) {k, Tur::Bayrak, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.alan = bayrak(v); }}
#define ETKI_EMETIN(k, alan) {k, Tur::EMetin, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.alan = eMetin(v); }}

// The columns in the order they are read, with their targets.
const std::vector<Alan> &alanlar()
{
    // The table is built once, on the first call. Order matters where two columns share a target:
    // YASLANDIRMACIKSIN comes after YASLANDIRMA, so its "E" test decides Yaslandirma.
    static const std::vector<Alan> liste = {
        METIN("teccat_adres", katalogAdresi),
        ETKI_BAYRAK("ISKATALOG", katalogButonu),
        {"KATALOG_NAME", Tur::Metin, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.katalogButonuBasligi = v.toString(); }},
        METIN("VTSUNUCU_ADRES", vtHostName),
        METIN("VTSUNUCU_USER", vtUserName),
        {"VTSUNUCU_PASSWORD", Tur::Metin, [](TProperties &p, AyarEtkileri &, const QVariant &v) { p.vtPassword = Radix64Coz(v.toString()); }},
        METIN("vtsunucu_dbase", AktarimSirketi),
        METIN("WEBADRESI", websiteadresi),
        METIN("SERINO", SeriNo),
        METIN("VERSIYON", Versiyon),
        TAMSAYI("YAZIHIZI", YaziHizi),
        METIN("ISK1NAME", IskKolon1), METIN("ISK2NAME", IskKolon2), METIN("ISK3NAME", IskKolon3),
        METIN("ISK4NAME", IskKolon4), METIN("ISK5NAME", IskKolon5), METIN("ISK6NAME", IskKolon6),
        METIN("ISK7NAME", IskKolon7),
        METIN("KMPISKONTOSU", KmpIskontosu),
        METIN("CEPISKNAME", CepIsk),
        BAYRAK("DOVIZ_ISVISIBLE", DovizVisible),
        BAYRAK("HDOKUM_ISPASSWORD", IsHesapPassword),
        BAYRAK("ISIRSALIYE", IsIrsaliye),
        BAYRAK("FATURA_KILIT", FaturaKilit),
        BAYRAK("ISSEPETSORGU", IsSepetSorgu),
        BAYRAK("ISPRINTCHECK", IsPrintCheck),
        METIN("FATURA_MESAJ", FaturaMesaj),
        BAYRAK("TUM_KILIT", TumKilit),
        METIN("TUM_MESAJ", TumMesaj),
        METIN("PRG_BASLIK", Company),
        BAYRAK("ISMINSIPARIS", MinSiparisGelsin),
        TAMSAYI("SIPARIS_MIKTAR_SINIRI", SiparisMiktarSiniri),
        BAYRAK("ISPLSCHANGE", IsPlasiyerChange),
        BAYRAK("IS_SIPARISLIMIT", SiparisLimitAktif),
        BAYRAK("IS_KARGOLIMIT", KargoLimitAktif),
        METIN("SIPARIS_LIMITMESAJ", SiparisLimitMesaj),
        METIN("KARGO_LIMITMESAJ", KargoLimitMesaj),
        SAYI("SIPARIS_LIMITTUTAR", SiparisLimitTutar),
        SAYI("KARGO_LIMITTUTAR", KargoLimitTutar),
        BAYRAK("YASLANDIRMA", Yaslandirma),
        BAYRAK("IRSALIYE_OZELDIZAYN", IrsaliyeOzelBasim),
        BAYRAK("KDVDAHIL", KdvDahil),
        BAYRAK("ISSIPARISBAKIYE", SiparisBakiyeGorunsun),
        BAYRAK("WEBOEM", WebOem),
        TAMSAYI("BANNER_SURE", BannerSure),
        {"BANNER_TEKRAR", Tur::Tamsayi, [](TProperties &p, AyarEtkileri &, const QVariant &v) {
             // At least 100 repeats; the right banner and the footer take the same count.
             p.BannerLeftTekrar = qMax(100, v.toInt());
             // Example: 40 is raised to 100 and 250 stays 250. NULL converts to 0 and becomes 100.
             p.BannerRightTekrar = p.BannerLeftTekrar;
             p.FootherTekrar = p.BannerLeftTekrar;
         }},
        TAMSAYI("YAZI_TEKRAR", YYaziTekrar),
        BAYRAK("VADE_UYARI", Vade_UyariSistemi),
        SAYI("VADE_ALTLIMIT", Vade_AltLimit),
        TAMSAYI("VADE_GECMISGUN", Vade_GecmisGun),
        METIN("VADE_MESAJ", Vade_Mesaj),
        BAYRAK("ISBAKIYETAKIBI", BakiyeTakibi),
        BAYRAK("ISKALEMNOT", KalemNot),
        {"COKLUCARI", Tur::Metin, [](TProperties &p, AyarEtkileri &, const QVariant &v) {
             // Stored as a flag or as "E"/"H": either way on only for true / "E".
             p.CokluCari = v.typeId() == QMetaType::Bool ? v.toBool() : (eMetin(v) || bayrak(v));
         }},
        METIN("PROJE_KODU", ProjeKodu),
        BAYRAK("IS_PROJE", ProjeAktif),
        METIN("AKTARIM_TIPI", AktarimTipi),
        METIN("DEK_SERINO", DekSeriNo),
        BAYRAK("IS_AKTARIM", AktarimAktif),
        BAYRAK("MUADILVARYOK", MuadilVarYok),
        BAYRAK("EKRAN_KARARTMA", EkrarKarartma),
        BAYRAK("MUADIL_AYRIEKRAN", MuadilUygulama),
        BAYRAK("YOKSA_MUADILGOSTER", YoksaMuadilGoster),
        {"PRG_BILGI", Tur::Metin, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.durumCubuguBilgi = v.toString(); }},
        BAYRAK("IS_COKLUSUBE", IsCokluSube),
        BAYRAK("PUAN_AKTIF", PuanUygulamasi),
        BAYRAK("PUAN_URUN", PuanDeger),
        BAYRAK("MUADILCOKLUEKLEME", MuadilCokluEkleme),
        BAYRAK("SIPARIS_DEGISIM", SiparisDegisim),
        BAYRAK("SIPARIS_ISKONTODEGISTIREMESIN", SiparisIskontoDegistiremesin),
        BAYRAK("SANALPOS_EXTERNAL", PosExternal),
        BAYRAK("IADE_AKTIF", IadeAktif),
        BAYRAK("CEKSENET_BUGUN_UYARI", CekSenetBugunUyari),
        METIN("IADEURL", IadeUrl),
        BAYRAK("SEPET_HIZLICARI", SepetRehber_HizliCari),
        BAYRAK("AYLIKBORC_GOSTER", AylikBorcGoster),
        TAMSAYI("STOKBAKIYECOLON", StokDurum),
        METIN("STOKBAKIYECAPTION1", StokDurumCaption),
        METIN("STOKBAKIYECAPTION2", StokDurumCaption1),
        METIN("STOKBAKIYECAPTION3", StokDurumCaption2),
        METIN("STOKBAKIYECAPTION4", StokDurumCaption3),
        BAYRAK("ISKAMPANYA", KampanyaSekmesi),
        METIN("KAMPANYA_ADRES", KampanyaWeAdres),
        METIN("OEM_WEB_ADRES", OemWebAdres),
        METIN("DUYURU_ADRES", DuyuruWebAdres),
        METIN("EBELGE_ADRES", EBelgeAdres),
        METIN("KARGO_TAKIP_ADRES", KargoTakipAdres),
        METIN("KARGO_MUSTERI_NO", KargoMusteriNo),
        ETKI_BAYRAK("SEPET_KARSILANABILIR", karsilanabilirToplamlar),
        BAYRAK("IS_YOLDASIPMIKTARI", YoldaSiparisMiktari),
        BAYRAK("NETSISAKTARIM_YAZDIRMA", NetsisAktarim_Yazdirma),
        BAYRAK("NETSISAKTARIM_HATAGEC", NetsisAktarim_HataGec),
        ETKI_BAYRAK("KATALOG_GORUNUM", katalogGorunum),
        {"RENK1", Tur::Ham, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.renk1 = ayarRengi(v); }},
        {"RENK2", Tur::Ham, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.renk2 = ayarRengi(v); }},
        {"RENK3", Tur::Ham, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.renk3 = ayarRengi(v); }},
        BAYRAK("SANALPOS_ISACTIVE", SanalPos),
        METIN("SANALPOS_WEB_ADRESYENI", SanalPosUrl),
        EMETIN("SERIOTOGELSIN", SeriOtomatik),
        EMETIN("MUHASEBEONAY", MuhasebeOnay),
        EMETIN("YASLANDIRMACIKSIN", Yaslandirma),
        ETKI_EMETIN("MUSTERIISIM", musteriIsmi),
        ETKI_EMETIN("YURUYENYAZI", yuruyenYazi),
        {"POS_IMAGE", Tur::Ham, [](TProperties &, AyarEtkileri &e, const QVariant &v) { e.posResmi = v.toByteArray(); }},
        {"ALTBANNER", Tur::EMetin, [](TProperties &p, AyarEtkileri &e, const QVariant &v) {
             // ALTBANNER drives both the window effect and the footer property from the same "E"
             // test.
             e.altBanner = eMetin(v);
             p.FooterIsActive = e.altBanner;
         }},
        ETKI_EMETIN("FIYATSEKMESI", fiyatPaneli),
        EMETIN("MUADILGELSIN", MuadilGelsin),
        EMETIN("SIPARIS_UYARISI", SiparisUyarisi),
        ETKI_EMETIN("USTBANNER", ustBanner),
    };
    return liste;
}

#undef METIN
#undef BAYRAK
#undef TAMSAYI
#undef SAYI
#undef EMETIN
#undef ETKI_BAYRAK
#undef ETKI_EMETIN

} // namespace

// A NULL or invalid value gives no colour; anything else goes through toInt, so non-numeric text
// gives renk(0).
std::optional<QColor> ayarRengi(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return renk(value.toInt());
}

// select * returns every column of the function's result, which kayittanYukle then looks up by
// name.
QString SirketAyarlari::sorgu() { return QStringLiteral("select * from ap_AyarlarGetir()"); }

// The names are returned in table order, the same order in which kayittanYukle applies them.
QStringList SirketAyarlari::kolonlar()
{
    QStringList out;
    for (const Alan &a : alanlar())
        out << QString::fromLatin1(a.kolon);
    return out;
}

AyarEtkileri SirketAyarlari::kayittanYukle(const QSqlRecord &row, TProperties &p)
{
    // All columns are checked before any entry is applied, so a missing column throws with p still
    // untouched and the message lists every missing name.
    QStringList eksik;
    for (const Alan &a : alanlar()) {
        if (row.indexOf(QString::fromLatin1(a.kolon)) < 0)
            eksik << QString::fromLatin1(a.kolon);
    }
    if (!eksik.isEmpty())
        throw AyarYuklemeHatasi(QStringLiteral("Şirket ayarları okunamadı: ayar tablosunda %1 sütunu yok.")
                                    .arg(eksik.join(QStringLiteral(", "))));
    AyarEtkileri etkiler;
    for (const Alan &a : alanlar())
        a.yaz(p, etkiler, row.value(QString::fromLatin1(a.kolon)));
    // The remaining direct effects that follow from the values above.
    etkiler.kampanyaButonu = p.KampanyaSekmesi;
    etkiler.aylikBorcPaneli = p.AylikBorcGoster;
    etkiler.iadeButonu = p.IadeAktif;
    etkiler.posSayfasiGizli = p.PosExternal;
    etkiler.cokluSube = p.IsCokluSube;
    return etkiler;
}

AyarEtkileri SirketAyarlari::yukle(const QSqlDatabase &db, TProperties &p)
{
    db::SqlSorgu q(db, sorgu());
    q.ac();
    // An empty result throws rather than leaving p at its previous values without notice.
    if (q.bos())
        throw AyarYuklemeHatasi(QStringLiteral("Şirket ayarları bulunamadı. Lütfen satıcı firmanızla görüşünüz."));
    return kayittanYukle(q.kayit(), p);
}
