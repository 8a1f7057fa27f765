#pragma once

#include <QString>

// The calculator's logic: digits, the decimal comma, + − × ÷, =, %, sign change, C (clear)
// and back-space, evaluated left to right like a pocket calculator. Division by zero shows
// "Hata" until the next key.
class HesapMakinesi {
public:
    // One key: '0'-'9', ',' or '.', '+', '-', '*', '/', '=', '%', '~' (sign), 'C', '\b'.
    void tus(QChar key);
    // Several keys in a row (tests, pasted text).
    void tuslar(const QString &keys);
    // What the display shows ("0", "12,5", "Hata").
    QString ekran() const;

private:
    void islemYap();
    QString m_entry;          // the number being typed (empty: shows the last result)
    double m_acc = 0;
    double m_last = 0;
    QChar m_op;               // pending operator
    bool m_error = false;
};
