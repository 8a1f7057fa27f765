#pragma once

#include <QWidget>

// The dimming backdrop that the main window lays over itself behind modal windows when dimming
// is on: a child of the window it covers, exactly its size, painted black at opacity 100/255.
// Being a child, it needs no compositor (a top-level translucent window shows as an opaque black
// box on plain X11, VNC and thin clients).
class TFormArkaplan : public QWidget {
    Q_OBJECT
public:
    explicit TFormArkaplan(QWidget *parent = nullptr);
    ~TFormArkaplan() override;

    static TFormArkaplan *instance();
    static constexpr int Saydamlik = 100;  // of 255

    // Covers `pencere` (and follows its size) until hidden.
    void kapla(QWidget *pencere);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
