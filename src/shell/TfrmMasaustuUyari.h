#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The desktop alert: a small frameless pop-up in the lower right corner of the screen with
// the heading "Uyari (count)" and a message. It fades in (25 ms steps, 10 steps), stays for
// three seconds, fades out (50 ms steps, 10 steps) and frees itself; a click runs the
// caller's action and closes it.
class TfrmMasaustuUyari : public QWidget {
    Q_OBJECT
public:
    // Shows an alert owned by `sahip` (the main window). `sayi` is already formatted.
    static TfrmMasaustuUyari *PopupMessage(const QString &mesaj, const QString &sayi,
                                           std::function<void()> tiklaninca = {}, QWidget *sahip = nullptr);

    QString baslik() const;
    QString mesaj() const;

protected:
    void mousePressEvent(QMouseEvent *olay) override;

private:
    TfrmMasaustuUyari(const QString &mesaj, const QString &sayi, std::function<void()> tiklaninca, QWidget *sahip);
    void adim();

    QLabel *m_baslik;
    QLabel *m_mesaj;
    QTimer *m_zamanlayici;
    std::function<void()> m_tiklaninca;
    int m_adim = 0;
};
