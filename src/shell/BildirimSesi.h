#pragma once

#include <QObject>

class QSoundEffect;

// The notification sound (the program's resource "ses_wav"): loaded once for staff, played
// without waiting (new orders, card payments).
class BildirimSesi : public QObject {
    Q_OBJECT
public:
    explicit BildirimSesi(QObject *parent = nullptr);

    void yukle();
    bool yuklendi() const { return m_ses != nullptr; }
    // Starts the sound and returns at once; nothing when it was not loaded.
    void cal();
    int calinma() const { return m_calinma; }

private:
    QSoundEffect *m_ses = nullptr;
    int m_calinma = 0;
};
