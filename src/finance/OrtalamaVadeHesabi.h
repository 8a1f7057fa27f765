#pragma once

#include <QDate>
#include <QList>
#include <optional>

// Average due date (adat) of amounts due on different days: the amount-weighted average of
// the days from a base date to each due date, rounded to a whole day with halves going to the
// even neighbour, and the base date moved by it. Amounts are kept in kuruş, so the average is
// exact.
class OrtalamaVadeHesabi {
public:
    // One entered amount with the results up to it (VD_TOPLAM, VD_GUN, VD_ORTVADE).
    struct Satir {
        int anahtar = 0;        // INC_KEYNO: 1, 2, ... within the calculator
        QDate vade;             // VD_VADE
        qint64 tutarKurus = 0;  // VD_TUTAR
        qint64 toplamKurus = 0; // VD_TOPLAM
        int gun = 0;            // VD_GUN
        QDate ortalamaVade;     // VD_ORTVADE
    };

    explicit OrtalamaVadeHesabi(const QDate &baz = QDate::currentDate()) : m_baz(baz) {}

    // a / b rounded to the nearest whole number, halves to the even one (b != 0).
    static qint64 bolYuvarla(__int128 a, __int128 b);
    // Whole days from `baz` to each due date, weighted by the amounts; none when the amounts
    // add up to 0 (or there are none).
    struct Kalem {
        QDate vade;
        qint64 tutarKurus;
    };
    static std::optional<int> ortalamaGun(const QDate &baz, const QList<Kalem> &kalemler);

    const QDate &baz() const { return m_baz; }
    // A new base date: every row is worked out again against it.
    void bazDegistir(const QDate &baz);

    // Adds an amount due on `vade`; only amounts above 0 are taken (false otherwise).
    bool ekle(const QDate &vade, qint64 tutarKurus);
    // Deletes the row at `indeks` and works out the rest again from the first.
    void sil(int indeks);
    void temizle();

    const QList<Satir> &satirlar() const { return m_satirlar; }
    // The results of the last row; with no rows 0, 0 and the base date.
    qint64 toplamKurus() const { return m_satirlar.isEmpty() ? 0 : m_satirlar.last().toplamKurus; }
    int ortalamaGun() const { return m_satirlar.isEmpty() ? 0 : m_satirlar.last().gun; }
    QDate ortalamaVade() const { return m_satirlar.isEmpty() ? m_baz : m_satirlar.last().ortalamaVade; }

private:
    void yenidenHesapla();
    void satirEkle(int anahtar, const QDate &vade, qint64 tutarKurus);

    QDate m_baz;
    QList<Satir> m_satirlar;
    int m_sayac = 0;
    qint64 m_toplam = 0;    // the amounts
    __int128 m_agirlik = 0; // days × amounts
};
