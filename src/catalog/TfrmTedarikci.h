#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QListWidget;
class TProperties;

// "Tedarikçi Listesi": one card per supplier of the active products, wrapping to the window's
// width. A key jumps to the first supplier that begins with it; a click on a card chooses that
// supplier and closes the window; Esc closes it without a choice.
class TfrmTedarikci : public QDialog {
    Q_OBJECT
public:
    TfrmTedarikci(const QSqlDatabase &db, const TProperties *ayarlar, QWidget *parent = nullptr);

    // Reads the suppliers (on showing); a database error is told.
    void yukle();
    QListWidget *kartlar() const { return m_kartlar; }
    // The supplier chosen by a card; empty when the window was closed without one.
    const QString &secilen() const { return m_secilen; }
    void sec(int satir);

protected:
    void showEvent(QShowEvent *olay) override;
    void keyReleaseEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QSqlDatabase m_db;
    QListWidget *m_kartlar = nullptr;
    QStringList m_tedarikciler;
    QString m_secilen;
    bool m_yuklendi = false;
};
