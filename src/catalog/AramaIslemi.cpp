/*
 * Turns the panel's criteria into the search procedure's parameters and into the texts of the
 * messages and the search log, without touching widgets or the database. A search is gated by
 * yetkiVar and kriterVar; after that, parametreler applies the company variant and baglamalar
 * names each value for binding. AramaGecmisi keeps a fixed ring of remembered searches: ekle
 * shifts a new one in at the newest end, and onceki walks a cursor backwards that only
 * indeksSifirla resets.
 */
#include "catalog/AramaIslemi.h"

#include <QLocale>


AramaVaryanti aramaVaryantiCoz(const QString &deger)
{
    // Trimmed and case-insensitive: " b " gives B. An empty or unknown value gives Standart.
    const QString d = deger.trimmed().toUpper();
    if (d == QLatin1String("A"))
        return AramaVaryanti::A;
    if (d == QLatin1String("B"))
        return AramaVaryanti::B;
    if (d == QLatin1String("C"))
        return AramaVaryanti::C;
    return AramaVaryanti::Standart;
}

QList<grid::SatirModeli::Baglama> AramaParametreleri::baglamalar() const
{
    // The names must match the procedure's placeholders; all fourteen values are bound on every
    // search, including empty ones.
    return {
        {QStringLiteral("METIN"), metin},         {QStringLiteral("MARKA"), marka},
        {QStringLiteral("CARIKOD"), cariKod},     {QStringLiteral("ANAGRUP"), anaGrup},
        {QStringLiteral("ALTGRUP1"), altGrup1},   {QStringLiteral("ALTGRUP2"), altGrup2},
        {QStringLiteral("ARACMARKA"), aracMarka}, {QStringLiteral("ARACMODEL"), aracModel},
        {QStringLiteral("MUADIL"), muadil},       {QStringLiteral("TAMAMLAYICI"), tamamlayici},
        {QStringLiteral("STOKDURUM"), stokDurum}, {QStringLiteral("KMP"), kmp},
        {QStringLiteral("YENI"), yeni},           {QStringLiteral("ISPLASIYER"), isPlasiyer},
    };
}

bool AramaIslemi::yetkiVar(const QString &plasiyermi, bool aramayapsin)
{
    // Only the exact value "H" is checked. Any other value, including an empty one, may search.
    return plasiyermi != QLatin1String("H") || aramayapsin;
}

bool AramaIslemi::kriterVar(const AramaKriterleri &k)
{
    for (const QString *metin : {&k.hizliArama, &k.anaMetin, &k.alt1Metin, &k.alt2Metin, &k.tedarikci, &k.aracModel,
                                 &k.grupKodu, &k.orjinalKodu, &k.aracMarka, &k.muadil, &k.tamamlayici}) {
        if (!metin->isEmpty())
            return true;
    }
    // durumIndeks 0, the blank stock-state item, counts as a criterion; only −1 means no choice.
    return k.durumIndeks != -1 || k.kampanya || k.yeni || k.ldYedek;
}

AramaParametreleri AramaIslemi::parametreler(const AramaKriterleri &k, AramaVaryanti varyant, const QString &cariKod,
                                             bool plasiyer)
{
    AramaParametreleri p;
    p.metin = k.hizliArama;
    p.marka = k.tedarikci;
    p.cariKod = cariKod;
    // The blank item (0) and no choice (−1) both give an empty main group; a chosen value gets a
    // trailing '%', so "01" becomes "01%". The two sub-lists and the stock state pass their value
    // from index 0 upward, so the blank stock item sends " ".
    p.anaGrup = k.anaIndeks > 0 ? k.anaDeger + QLatin1Char('%') : QString();
    p.altGrup1 = k.alt1Indeks >= 0 ? k.alt1Deger : QString();
    p.altGrup2 = k.alt2Indeks >= 0 ? k.alt2Deger : QString();
    p.stokDurum = k.durumIndeks >= 0 ? k.durumDegeri : QString();
    p.aracMarka = k.aracMarka;
    p.aracModel = k.aracModel;
    // Variants overwrite the category parameters. A and B send the fixed "E" in place of a
    // category value. B sends "E" for a non-empty group code rather than the code itself. C
    // replaces the main group and the first sub-group with the original and group codes even when
    // those are empty, which drops the combo values and the '%'.
    switch (varyant) {
    case AramaVaryanti::A:
        if (k.ldYedek)
            p.altGrup2 = QStringLiteral("E");
        break;
    case AramaVaryanti::B:
        if (k.ldYedek)
            p.altGrup1 = QStringLiteral("E");
        if (!k.grupKodu.isEmpty())
            p.altGrup2 = QStringLiteral("E");
        break;
    case AramaVaryanti::C:
        p.anaGrup = k.orjinalKodu;
        p.altGrup1 = k.grupKodu;
        break;
    case AramaVaryanti::Standart:
        break;
    }
    p.muadil = k.muadil;
    p.tamamlayici = k.tamamlayici;
    p.kmp = k.kampanya;
    p.yeni = k.yeni;
    p.isPlasiyer = plasiyer;
    return p;
}

QString AramaIslemi::bulunamadiMesaji(const AramaKriterleri &k)
{
    QString s;
    // Only supplier, campaign, new and quick search contribute. Each part brings its own spaces:
    // supplier "ABC" with campaign gives "ABC Markalı  Kampanyalı  ürün bulunamadı.. ". Other
    // criteria alone give an empty message.
    if (!k.tedarikci.isEmpty())
        s += k.tedarikci + QStringLiteral(" Markalı ");
    if (k.kampanya)
        s += QStringLiteral(" Kampanyalı ");
    if (k.yeni)
        s += QStringLiteral(" Yeni ");
    if (!k.hizliArama.isEmpty())
        s += QLatin1Char(' ') + k.hizliArama + QStringLiteral(" aramalı ");
    if (!s.isEmpty())
        s += QStringLiteral(" ürün bulunamadı.. ");
    return s;
}

QString AramaIslemi::aramaAciklamasi(const AramaKriterleri &k)
{
    QString s;
    // Each part reads "label{value} ". The stock state needs index > 0, so the blank item is not
    // logged although kriterVar counts it.
    auto parca = [&s](const char *etiket, const QString &deger, bool kosul) {
        if (kosul)
            s += QString::fromUtf8(etiket) + deger + QStringLiteral("} ");
    };
    parca("[Hızlı Arama]->{", k.hizliArama, !k.hizliArama.isEmpty());
    parca("[Araç Marka]->{", k.aracMarka, !k.aracMarka.isEmpty());
    parca("[Araç Model]->{", k.aracModel, !k.aracModel.isEmpty());
    parca("[Stok Durumu]->{", k.durumAciklamasi, k.durumIndeks > 0);
    parca("[Tedarikçi]->{", k.tedarikci, !k.tedarikci.isEmpty());
    parca("[Ana Ürün Grubu]->{", k.anaMetin, !k.anaMetin.isEmpty());
    parca("[Alt Ürün Grubu 1]->{", k.alt1Metin, !k.alt1Metin.isEmpty());
    parca("[Alt Ürün Grubu 2]->{", k.alt2Metin, !k.alt2Metin.isEmpty());
    parca("[Kampanya]->{", QStringLiteral("x"), k.kampanya);
    parca("[Yeni]->{", QStringLiteral("x"), k.yeni);
    parca("[Muadil]->{", k.muadil, !k.muadil.isEmpty());
    parca("[Orjinal Kodu]->{", k.orjinalKodu, !k.orjinalKodu.isEmpty());
    parca("[Grup Kodu]->{", k.grupKodu, !k.grupKodu.isEmpty());
    return s;
}

QString AramaIslemi::kullId(const QString &plasiyermi, const QString &plasiyerKodu, const QString &cariKodu)
{
    // Only "E" selects the representative's code; "H" or any other value gives the customer's.
    return plasiyermi == QLatin1String("E") ? plasiyerKodu : cariKodu;
}

void AramaGecmisi::ekle(const AramaGecmisKaydi &kayit)
{
    // Slot i takes slot i + 1 for i = 0 … 19, dropping the old slot 0. The cursor is left where it
    // was.
    for (int i = 0; i < slotSayisi - 1; ++i)
        m_slotlar[static_cast<std::size_t>(i)] = m_slotlar[static_cast<std::size_t>(i + 1)];
    m_slotlar[slotSayisi - 1] = kayit;
}

const AramaGecmisKaydi &AramaGecmisi::onceki()
{
    // From 0 the cursor wraps to 20, so the first "<" after indeksSifirla answers the newest
    // search, the next one slot 19, and the 21st wraps back to 20.
    m_indeks = m_indeks == 0 ? slotSayisi - 1 : m_indeks - 1;
    return m_slotlar[static_cast<std::size_t>(m_indeks)];
}

QString AramaIslemi::sinirMesaji(int gosterilen, int toplam)
{
    // There is no note when nothing is shown or when every product found is shown.
    if (gosterilen <= 0 || toplam <= gosterilen)
        return QString();
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // With 500 shown, a total of 850 or 1000 prints as is, while 1001 prints as "En az 1.001",
    // using the Turkish group separator.
    const QString kac = toplam > 2 * gosterilen ? QStringLiteral("En az ") + tr.toString(toplam) : tr.toString(toplam);
    return kac + QStringLiteral(" ürünün ilk ") + tr.toString(gosterilen)
           + QStringLiteral(" tanesi gösteriliyor, aramayı daraltın");
}
