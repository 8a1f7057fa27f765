#pragma once

#include "config/MesajKapisi.h"

#include <QList>
#include <QQueue>
#include <QString>

// Captures every MesajGoster / OnayAl while it lives; confirmations are answered from a
// queue the test fills (then with the default answer).
class MesajKaydedici : public MesajDinleyici {
public:
    struct Kayit {
        QString metin;
        int tur;       // message kind, or -1 for a confirmation
    };

    MesajKaydedici();
    ~MesajKaydedici() override;

    void mesaj(const QString &text, int kind) override;
    bool onay(const QString &text) override;

    void cevapla(bool answer) { m_answers.enqueue(answer); }
    void varsayilanCevap(bool answer) { m_default = answer; }

    const QList<Kayit> &kayitlar() const { return m_records; }
    QStringList metinler() const;
    QString sonMetin() const { return m_records.isEmpty() ? QString() : m_records.last().metin; }
    int sonTur() const { return m_records.isEmpty() ? -2 : m_records.last().tur; }
    void temizle() { m_records.clear(); }

private:
    QList<Kayit> m_records;
    QQueue<bool> m_answers;
    bool m_default = false;
};
