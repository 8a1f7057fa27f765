/*
 * Builds the table of lookup definitions, one per RehberTuru, and serves each by its kind.
 * tanimlar fills an array indexed by the enum value. rehberTanimi builds that array once, in a
 * function-local static on its first call, and hands out references that stay valid for the rest
 * of the program. Shared field lists come from stokAlanlari, which the stock and the Muadil kinds
 * both use, and from plsSepetAlanlari, which the two representative open-basket kinds use.
 */
#include "support/RehberTurleri.h"

#include <array>

namespace {

using A = RehberAlani;

// Field list of the stock lookup; rbMuadil starts from a copy of it and appends one more field.
QList<RehberAlani> stokAlanlari()
{
    return {{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80},
            {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200},
            {QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80},
            {QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80},
            {QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80}};
}

// The open-basket lookups of the representatives share their fields; only the widths differ.
QList<RehberAlani> plsSepetAlanlari(const std::array<int, 7> &g)
{
    // The seven widths go to the seven fields in order; for example, rbPlsAcikSepet passes {100,
    // 400, 100, 100, 40, 40, 60}, so cari_isim is 400 wide and TUTAR is 60 wide, shown as money.
    return {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), g[0]},
            {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), g[1]},
            {QStringLiteral("ilce"), QStringLiteral("ilçe"), g[2]},
            {QStringLiteral("il"), QStringLiteral("İl"), g[3]},
            {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), g[4]},
            {QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), g[5]},
            {QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), g[6], A::Para}};
}

// Each entry is brace-initialised in RehberTanimi's member order: caption, row source, returned
// column, fields, ORDER BY text, focus field, window width. Every value from rbCari to rbMarka
// gets an entry here. A new kind needs RehberTuruSayisi raised and its own entry; without one it
// stays default-constructed, with empty strings and a width of 700.
std::array<RehberTanimi, RehberTuruSayisi> tanimlar()
{
    std::array<RehberTanimi, RehberTuruSayisi> t;
    // The customer-balance lookup returns cari_kod, sorts by it and puts the focus on the
    // cari_isim search field; BAKIYE_R is shown as money.
    t[rbCari] = {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARIBAKIYE where 1=1"), QStringLiteral("cari_kod"),
                 {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 120},
                  {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
                  {QStringLiteral("tel1"), QStringLiteral("Telefon"), 80},
                  {QStringLiteral("il"), QStringLiteral("İl"), 80},
                  {QStringLiteral("ilce"), QStringLiteral("İlçe"), 80},
                  {QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100, A::Para},
                  {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60},
                  {QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 60},
                  {QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60}},
                 QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 1080};
    // An empty focus name means no search field gets the focus when the window opens.
    t[rbStok] = {QStringLiteral("Stok Rehber"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("stok_kodu"),
                 stokAlanlari(), QStringLiteral("stok_kodu"), QString(), 800};
    // Both open-basket kinds read the same view and fields; they differ only in caption, column
    // widths and window width.
    t[rbPlsAcikSepet] = {QStringLiteral("Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"), plsSepetAlanlari({100, 400, 100, 100, 40, 40, 60}),
                         QStringLiteral("cari_kodu"), QString(), 1100};
    t[rbTumAcikSepet] = {QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"), plsSepetAlanlari({80, 300, 100, 100, 40, 40, 60}),
                         QStringLiteral("cari_kodu"), QString(), 950};
    t[rbMusteriAcikSepet] = {QStringLiteral("Tüm Açık Sepet Rehberi"), QStringLiteral("vw_musteri_aciksepet where 1=1"),
                             QStringLiteral("cari_kodu"),
                             {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
                              {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300},
                              {QStringLiteral("ilce"), QStringLiteral("ilçe"), 100},
                              {QStringLiteral("il"), QStringLiteral("İl"), 100},
                              {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60},
                              {QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60},
                              {QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80, A::Tarih},
                              {QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40},
                              {QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70, A::Para}},
                             QStringLiteral("cari_kodu"), QString(), 1120};
    // The ORDER BY text is used as it stands, so "TARIH DESC" lists the newest first. The focus
    // name "tarih" still finds the field "Tarih", because the window matches names without regard
    // to letter case.
    t[rbBekleyenSip] = {QStringLiteral("Bekleyen Sipariş Rehberi"), QStringLiteral("VW_SIPARIS_TESLIM where 1=1"),
                        QStringLiteral("sipno"),
                        {{QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120},
                         {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
                         {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220},
                         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100, A::Tarih}},
                        QStringLiteral("TARIH DESC"), QStringLiteral("tarih"), 700};
    t[rbMusteriSiparis] = {QStringLiteral("Müşteri Sipariş Rehberi"), QStringLiteral("VW_MUSTERI_SIPARIS where 1=1"),
                           QStringLiteral("FATIRS_NO"),
                           {{QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120},
                            {QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100},
                            {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
                            {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100, A::Tarih}},
                           QStringLiteral("TARIH DESC"), QStringLiteral("TARIH"), 700};
    // Muadil returns the MUADIL_GRUP column, not the stock code, and focuses the stock-name search
    // field.
    QList<RehberAlani> muadil = stokAlanlari();
    muadil.append({QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80});
    t[rbMuadil] = {QStringLiteral("Muadil Rehberi"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("MUADIL_GRUP"),
                   muadil, QStringLiteral("MUADIL_GRUP"), QStringLiteral("stok_adi"), 800};
    t[rbTamamlayici] = {QStringLiteral("Tamamlayıcı Rehberi"), QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1"),
                        QStringLiteral("TAMAMLAYICI_ID"),
                        {{QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100},
                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300}},
                        QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("ACIKLAMA"), 500};
    t[rbMusteri] = {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARI where 1=1"), QStringLiteral("cari_kod"),
                    {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                     {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
                     {QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80}},
                    QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 580};
    // An empty ORDER BY text means the brand list gets no sorting clause.
    t[rbMarka] = {QStringLiteral("Marka Rehberi"), QStringLiteral("VW_MARKA where 1=1"), QStringLiteral("MARKA"),
                  {{QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300}}, QString(), QStringLiteral("MARKA"), 700};
    return t;
}

} // namespace

// at() throws std::out_of_range for a kind outside 0 to RehberTuruSayisi - 1 instead of reading
// past the array.
const RehberTanimi &rehberTanimi(RehberTuru tur)
{
    // A function-local static is initialised once, even when first reached from several threads,
    // so tanimlar runs a single time.
    static const std::array<RehberTanimi, RehberTuruSayisi> t = tanimlar();
    return t.at(static_cast<std::size_t>(tur));
}
