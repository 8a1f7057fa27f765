#include "common/MesajKaydedici.h"

#include <QStringList>

MesajKaydedici::MesajKaydedici() { mesajDinleyiciKur(this); }
MesajKaydedici::~MesajKaydedici() { mesajDinleyiciKur(nullptr); }

void MesajKaydedici::mesaj(const QString &text, int kind) { m_records.append({text, kind}); }

bool MesajKaydedici::onay(const QString &text)
{
    m_records.append({text, -1});
    return m_answers.isEmpty() ? m_default : m_answers.dequeue();
}

QStringList MesajKaydedici::metinler() const
{
    QStringList out;
    for (const Kayit &k : m_records)
        out << k.metin;
    return out;
}
