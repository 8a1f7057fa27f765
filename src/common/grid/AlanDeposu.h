#pragma once

#include "common/grid/PaketliTamsayilar.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <vector>

namespace grid {

// The kind of a result column as the grid stores and shows it.
enum class AlanTuru { Metin, Tamsayi, Mantiksal, Ondalik, Tarih, TarihSaat, Saat, Bayt };

// The storage kind of a driver type (numeric and float come as Ondalik).
AlanTuru alanTuruBul(QMetaType tur);
bool sayisal(AlanTuru tur);

// Decimal text ("-1234.5600") as a whole number and a scale (-12345600, 4). False when the
// text is not a plain decimal or has more than 18 significant digits.
bool ondalikCoz(QStringView metin, qint64 &tamsayi, int &olcek);
QString ondalikMetni(qint64 tamsayi, int olcek);

// One result column of many rows, stored compactly: integers, flags, dates and decimals
// packed to the narrowest width; text in a dictionary while a column has few distinct values
// (brands, units, state codes) and as UTF-8 in one block otherwise; nulls in a bit set made
// only when the first null arrives.
class AlanDeposu {
public:
    explicit AlanDeposu(AlanTuru tur = AlanTuru::Metin);

    AlanTuru tur() const { return m_tur; }
    std::size_t boyut() const { return m_boyut; }
    void ayir(std::size_t adet);

    void ekle(const QVariant &deger);

    bool bos(std::size_t i) const { return !m_bos.empty() && m_bos[i]; }
    // The value as the driver gives it: text, qlonglong, bool, exact decimal text, QDate,
    // QDateTime, QTime or bytes; an invalid QVariant for null.
    QVariant deger(std::size_t i) const;
    // The value as a number (decimals, integers, flags); 0 for null and text.
    double sayi(std::size_t i) const;
    QString metin(std::size_t i) const;

    // Integers and flags can be changed in place (check-box cells).
    bool tamsayiAyarla(std::size_t i, qint64 deger);

    std::size_t bellek() const;

private:
    void bosIsaretle(bool bosMu);
    void metinEkle(const QString &metin);
    void sozluktenBlogaGec();
    QString metinAl(std::size_t i) const;

    AlanTuru m_tur;
    std::size_t m_boyut = 0;
    PaketliTamsayilar m_deger;     // integers, flags, day numbers, msecs, mantissas, text refs
    PaketliTamsayilar m_olcek;     // decimal scale per cell; -1: m_deger holds a double's bits
    std::vector<bool> m_bos;

    // text: dictionary while it stays small, then one UTF-8 block with end offsets
    bool m_sozlukModu = true;
    QHash<QString, qint64> m_sozlukSira;
    QList<QString> m_sozluk;
    QByteArray m_blok;

    std::vector<QByteArray> m_baytlar;
};

} // namespace grid
