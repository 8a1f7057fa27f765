/*
 * Keeps signed integers in one byte buffer at a shared width, and re-packs every stored value when
 * a new value needs more bytes. ekle and ayarla first work out the width they need, widen through
 * genislet if it is larger, and then write; al reads at index times width. The width only grows,
 * so it stays as wide as the widest value written since the last temizle.
 */
#include "common/grid/PaketliTamsayilar.h"

#include <cstring>

namespace grid {

namespace {

std::int64_t oku(const std::uint8_t *p, int genislik)
{
    // Copying through memcpy works at any alignment, and reading into a signed type of the stored
    // width sign-extends the value to 64 bits.
    switch (genislik) {
    case 1: { std::int8_t v; std::memcpy(&v, p, 1); return v; }
    case 2: { std::int16_t v; std::memcpy(&v, p, 2); return v; }
    case 4: { std::int32_t v; std::memcpy(&v, p, 4); return v; }
    default: { std::int64_t v; std::memcpy(&v, p, 8); return v; }
    }
}

void yaz(std::uint8_t *p, int genislik, std::int64_t deger)
{
    switch (genislik) {
    case 1: { const auto v = static_cast<std::int8_t>(deger); std::memcpy(p, &v, 1); break; }
    case 2: { const auto v = static_cast<std::int16_t>(deger); std::memcpy(p, &v, 2); break; }
    case 4: { const auto v = static_cast<std::int32_t>(deger); std::memcpy(p, &v, 4); break; }
    default: std::memcpy(p, &deger, 8); break;
    }
}

} // namespace

int PaketliTamsayilar::gerekenGenislik(std::int64_t d)
{
    // Example: 100 fits in 1 byte, 200 needs 2, and 70000 needs 4.
    if (d >= INT8_MIN && d <= INT8_MAX)
        return 1;
    if (d >= INT16_MIN && d <= INT16_MAX)
        return 2;
    if (d >= INT32_MIN && d <= INT32_MAX)
        return 4;
    return 8;
}

void PaketliTamsayilar::genislet(int yeni)
{
    std::vector<std::uint8_t> veri(m_boyut * static_cast<std::size_t>(yeni));
    // Reserved capacity scales by the width ratio, so 1000 reserved one-byte slots become 4000
    // bytes at width 4.
    veri.reserve(m_veri.capacity() / static_cast<std::size_t>(m_genislik) * static_cast<std::size_t>(yeni));
    for (std::size_t i = 0; i < m_boyut; ++i)
        yaz(veri.data() + i * static_cast<std::size_t>(yeni), yeni, oku(m_veri.data() + i * static_cast<std::size_t>(m_genislik), m_genislik));
    m_veri.swap(veri);
    m_genislik = yeni;
}

void PaketliTamsayilar::ekle(std::int64_t deger)
{
    const int gerek = gerekenGenislik(deger);
    if (gerek > m_genislik)
        genislet(gerek);
    m_veri.resize(m_veri.size() + static_cast<std::size_t>(m_genislik));
    yaz(m_veri.data() + m_boyut * static_cast<std::size_t>(m_genislik), m_genislik, deger);
    ++m_boyut;
}

std::int64_t PaketliTamsayilar::al(std::size_t i) const
{
    return oku(m_veri.data() + i * static_cast<std::size_t>(m_genislik), m_genislik);
}

void PaketliTamsayilar::ayarla(std::size_t i, std::int64_t deger)
{
    const int gerek = gerekenGenislik(deger);
    if (gerek > m_genislik)
        genislet(gerek);
    // The index must be below boyut. A narrower value is written at the current width, which does
    // not shrink.
    yaz(m_veri.data() + i * static_cast<std::size_t>(m_genislik), m_genislik, deger);
}

void PaketliTamsayilar::temizle()
{
    // Swapping with an empty vector releases the buffer itself, which clear would keep.
    std::vector<std::uint8_t>().swap(m_veri);
    m_boyut = 0;
    m_genislik = 1;
}

} // namespace grid
