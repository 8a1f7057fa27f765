#pragma once

#include <QWidget>

// The dimming backdrop: a borderless, maximised, black window at opacity 100/255 that the main
// window shows behind modal windows when dimming is on.
class TFormArkaplan : public QWidget {
    Q_OBJECT
public:
    explicit TFormArkaplan(QWidget *parent = nullptr);
    ~TFormArkaplan() override;

    static TFormArkaplan *instance();
    static constexpr int Saydamlik = 100;  // of 255
};
