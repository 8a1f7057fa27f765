/*
 * Loads the notification sound once, on demand, and plays it without blocking, counting the plays.
 */
#include "shell/BildirimSesi.h"

#include <QSoundEffect>
#include <QUrl>

BildirimSesi::BildirimSesi(QObject *parent) : QObject(parent) {}

void BildirimSesi::yukle()
{
    if (m_ses)
        return;
    m_ses = new QSoundEffect(this);
    m_ses->setSource(QUrl(QStringLiteral("qrc:/shell/ses_wav.wav")));
    m_ses->setVolume(0.8f);
}

void BildirimSesi::cal()
{
    if (!m_ses)
        return;
    // A play is counted only when the sound was loaded; QSoundEffect::play returns without
    // waiting.
    ++m_calinma;
    m_ses->play();
}
