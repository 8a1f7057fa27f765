#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grid {

// A growing array of signed integers stored with the narrowest width (1, 2, 4 or 8 bytes)
// that holds every value so far; a wider value re-packs the array once. Flags, small codes
// and dictionary ids of a large result thus take one byte a cell.
class PaketliTamsayilar {
public:
    void ekle(std::int64_t deger);
    std::int64_t al(std::size_t i) const;
    void ayarla(std::size_t i, std::int64_t deger);

    std::size_t boyut() const { return m_boyut; }
    int genislik() const { return m_genislik; }
    std::size_t bellek() const { return m_veri.capacity(); }
    void ayir(std::size_t adet) { m_veri.reserve(adet * static_cast<std::size_t>(m_genislik)); }
    void temizle();

private:
    static int gerekenGenislik(std::int64_t deger);
    void genislet(int yeniGenislik);

    std::vector<std::uint8_t> m_veri;
    std::size_t m_boyut = 0;
    int m_genislik = 1;
};

} // namespace grid
