#pragma once

#include <QLocale>
#include <QString>
#include <QList>

namespace grid {

// A number display mask in the form the lists have always used: up to three sections
// "positive;negative;zero", digit placeholders '0' (always shown) and '#' (shown when
// needed), ',' anywhere in the whole part for thousands grouping, '.' before the decimals,
// anything else (or text in quotes) literal. ",0.00;-,0.00" shows 1234.5 as "1.234,50" and
// -3 as "-3,00"; "#,###.##" shows 0 as an empty text. Digits are grouped and separated the
// Turkish way (QLocale Turkish).
class SayiBicimi {
public:
    SayiBicimi() = default;
    explicit SayiBicimi(const QString &maske);

    bool bos() const { return m_bolumler.isEmpty(); }
    const QString &maske() const { return m_maske; }

    QString bicimle(double deger) const;
    // An exact decimal: tamsayi × 10^-olcek.
    QString bicimleOndalik(qint64 tamsayi, int olcek) const;

    // The same mask in the spreadsheet's number-format language ("#,##0.00;-#,##0.00").
    QString excelBicimi() const;

    static const QLocale &turkce();

private:
    struct Bolum {
        QString onEk;
        QString sonEk;
        bool gruplu = false;
        int enAzTam = 0;
        int enAzKesir = 0;
        int enCokKesir = 0;
        bool rakamVar = false;
    };
    static Bolum bolumCoz(const QString &metin);
    QString yaz(const Bolum &b, bool eksiIsareti, const QString &tam, const QString &kesir) const;
    const Bolum &bolumSec(bool eksi, bool sifir, bool &isaretYaz) const;
    QString bicimleRakamlar(bool eksi, qint64 tamsayi, int olcek) const;

    QString m_maske;
    QList<Bolum> m_bolumler;
};

} // namespace grid
