/*
 * Computes the amount-weighted average due day. bolYuvarla divides with floor and rounds halves to
 * the even neighbour, and ortalamaGun does this once for a list. Each added row keeps running
 * totals, so its day is the average up to it. A delete or a base change replays the rows with
 * their keys.
 */
#include "finance/OrtalamaVadeHesabi.h"

qint64 OrtalamaVadeHesabi::bolYuvarla(__int128 a, __int128 b)
{
    if (b < 0) {
        a = -a;
        b = -b;
    }
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) {   // floor
        --q;
        r += b;
    }
    // Example: 5/2 gives q 2 and r 1, an exact half with q even, so 2; 7/2 gives 4; −5/2 floors to
    // −3 with r 1, then rounds to −2.
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        ++q;
    return static_cast<qint64>(q);
}

std::optional<int> OrtalamaVadeHesabi::ortalamaGun(const QDate &baz, const QList<Kalem> &kalemler)
{
    __int128 toplam = 0;
    __int128 agirlik = 0;
    for (const Kalem &k : kalemler) {
        toplam += k.tutarKurus;
        agirlik += static_cast<__int128>(baz.daysTo(k.vade)) * k.tutarKurus;
    }
    if (toplam == 0)
        return std::nullopt;
    return static_cast<int>(bolYuvarla(agirlik, toplam));
}

void OrtalamaVadeHesabi::satirEkle(int anahtar, const QDate &vade, qint64 tutarKurus)
{
    m_toplam += tutarKurus;
    m_agirlik += static_cast<__int128>(m_baz.daysTo(vade)) * tutarKurus;
    Satir s;
    s.anahtar = anahtar;
    s.vade = vade;
    s.tutarKurus = tutarKurus;
    s.toplamKurus = m_toplam;
    s.gun = static_cast<int>(bolYuvarla(m_agirlik, m_toplam));
    s.ortalamaVade = m_baz.addDays(s.gun);
    m_satirlar << s;
}

bool OrtalamaVadeHesabi::ekle(const QDate &vade, qint64 tutarKurus)
{
    if (tutarKurus <= 0 || !vade.isValid())
        return false;
    satirEkle(++m_sayac, vade, tutarKurus);
    return true;
}

void OrtalamaVadeHesabi::yenidenHesapla()
{
    const QList<Satir> eski = m_satirlar;
    m_satirlar.clear();
    m_toplam = 0;
    m_agirlik = 0;
    for (const Satir &s : eski)
        satirEkle(s.anahtar, s.vade, s.tutarKurus);
}

void OrtalamaVadeHesabi::bazDegistir(const QDate &baz)
{
    m_baz = baz;
    yenidenHesapla();
}

void OrtalamaVadeHesabi::sil(int indeks)
{
    // Keys stay as they were and m_sayac is not lowered, so no key is reused until temizle.
    if (indeks < 0 || indeks >= m_satirlar.size())
        return;
    m_satirlar.removeAt(indeks);
    yenidenHesapla();
}

void OrtalamaVadeHesabi::temizle()
{
    m_satirlar.clear();
    m_toplam = 0;
    m_agirlik = 0;
    m_sayac = 0;
}
