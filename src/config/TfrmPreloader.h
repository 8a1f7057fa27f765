#pragma once

#include <QWidget>

class QLabel;

// The busy window "Lütfen Bekleyin...": borderless, always on top, 179 x 42. Shown and
// repainted before a long database call; MesgulGostergesi hides it on every exit path.
class TfrmPreloader : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget *parent = nullptr);
    ~TfrmPreloader() override;

    static TfrmPreloader *instance();

    // Shows the window centred on the main window and paints it at once.
    void goster();

    QLabel *lblBekle = nullptr;
};

// Shows the busy window while it lives (nothing when there is none). Nesting-safe.
class MesgulGostergesi {
public:
    MesgulGostergesi();
    ~MesgulGostergesi();
    MesgulGostergesi(const MesgulGostergesi &) = delete;
    // True while a busy period runs (timers wait for their next tick then).
    static bool etkin();
    MesgulGostergesi &operator=(const MesgulGostergesi &) = delete;
};
