#pragma once

#include "app/AdimSirasi.h"

#include <QMainWindow>

#include <memory>

class TProperties;

// The main window. Its creation step makes the configuration record and the other per-program
// objects; its first showing runs the login and prepares the logged-in work. Both are ordered
// lists of named steps: a step that ends the program ends the first showing at once.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT
public:
    // Names of the creation steps, in order.
    static const QStringList OlusturmaAdimAdlari;
    // Names of the first showing's steps, in order.
    static const QStringList IlkGosterimAdimAdlari;

    explicit TfrmListeMain(QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    static TfrmListeMain *instance();

    AdimSirasi &olusturmaAdimlari() { return m_creation; }
    AdimSirasi &ilkGosterimAdimlari() { return m_firstShow; }

    // Runs the first showing once (the first show of the window queues it).
    void ilkGosterimiCalistir();
    bool ilkGosterimYapildi() const { return m_firstShowDone; }

    // Ends the program: clears GirisOnay, closes the window and leaves the message loop.
    // Answers ProgramBitti so that a step can `return programiBitir();`.
    AdimSonucu programiBitir();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void olusturmaAdimlariniKur();
    void ilkGosterimAdimlariniKur();

    std::unique_ptr<TProperties> m_properties;
    AdimSirasi m_creation;
    AdimSirasi m_firstShow;
    bool m_firstShowQueued = false;
    bool m_firstShowDone = false;
};
