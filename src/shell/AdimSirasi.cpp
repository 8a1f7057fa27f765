/*
 * Keeps named steps in insertion order and runs them one after another. calistir records every
 * step it reaches, including unfilled ones, and stops at the first ProgramBitti.
 */
#include "shell/AdimSirasi.h"

void AdimSirasi::ekle(const QString &name, Islev step) { m_steps.push_back({name, std::move(step)}); }

void AdimSirasi::ekleDevam(const QString &name, std::function<void()> step)
{
    ekle(name, [step = std::move(step)] {
        if (step)
            step();
        return AdimSonucu::Devam;
    });
}

bool AdimSirasi::doldur(const QString &name, Islev step)
{
    // With duplicate names, only the first matching step is filled.
    for (Adim &s : m_steps) {
        if (s.ad == name) {
            s.islev = std::move(step);
            return true;
        }
    }
    return false;
}

QStringList AdimSirasi::adlar() const
{
    QStringList out;
    for (const Adim &s : m_steps)
        out << s.ad;
    return out;
}

bool AdimSirasi::calistir()
{
    m_ran.clear();
    m_ender.clear();
    for (const Adim &s : m_steps) {
        m_ran << s.ad;
        if (s.islev && s.islev() == AdimSonucu::ProgramBitti) {
            // The ending step appears in calisanlar as well as in bitirenAdim.
            m_ender = s.ad;
            return false;
        }
    }
    return true;
}
