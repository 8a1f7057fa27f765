#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

// Single-instance guard named after the program file's full path: a lock file (released by the
// system when the process ends, also when it crashes) and a local socket through which a second
// copy asks the first one to come to the front. Copies in other folders do not see each other.
class TekKopya : public QObject {
    Q_OBJECT
public:
    // `programPath` defaults to the running executable.
    explicit TekKopya(const QString &programPath = QString(), QObject *parent = nullptr);
    ~TekKopya() override;

    // True when this process must not run: another copy of the same program file holds the
    // guard; it has been asked to come to the front. False when this copy took the guard.
    // Throws std::runtime_error when the guard cannot be created at all.
    bool CheckPrevious();

    // Lock file and socket of this program file.
    QString kilitDosyasi() const;
    QString soketAdi() const;

signals:
    // A second copy asked this one to come to the front.
    void oneGetirIstendi();

private:
    void dinle();
    void istekOku();

    QString m_base;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

// Program entry step 1: answers true (after "Program zaten çalışıyor") when another copy runs.
bool ikinciKopyaMi(TekKopya &guard);

// Restores the window when minimised, raises and activates it.
void pencereyiOneGetir(QWidget *window);
