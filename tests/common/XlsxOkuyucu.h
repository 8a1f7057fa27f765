#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads back an .xlsx file for the tests: the zip entries (stored or deflated) and the cells
// of a sheet with their kind, value and number format.
class XlsxOkuyucu {
public:
    struct Hucre {
        QString tur;     // "s" shared text, "inlineStr", "str", "b", "n" (number, also dates)
        QString deger;   // the text, or the number as written
        QString bicim;   // number format code ("General" when none)
        bool kalin = false;
    };

    explicit XlsxOkuyucu(const QString &dosya);

    bool gecerli() const { return m_hata.isEmpty(); }
    const QString &hata() const { return m_hata; }
    QStringList girdiler() const { return m_girdiler.keys(); }
    QByteArray girdi(const QString &ad) const;

    // Cells of sheet n (1-based) by reference ("A1").
    QMap<QString, Hucre> sayfa(int no = 1) const;
    QStringList sayfaAdlari() const;

private:
    struct Girdi {
        quint16 yontem = 0;
        quint32 sikisik = 0;
        quint32 acik = 0;
        quint32 yerel = 0;
    };
    QByteArray m_veri;
    QHash<QString, Girdi> m_girdiler;
    QString m_hata;
};
