#pragma once

#include "catalog/UrunDeposu.h"

#include <QDialog>
#include <QPoint>
#include <QSqlDatabase>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Stok Resim": the pictures of one product, one page each ("Resim 1", "Resim 2", ...), under
// a header with the stock code and name. "Geri" and "İleri" step through the list the window
// was opened from (the search results) and show the pictures of that product; opened without
// such a list, they are disabled. A click on a picture switches between its natural size and
// the page's size. A picture that cannot be read leaves its page with a note and the others
// load. The dark frame drags the window; Esc closes it.
class TfrmResim : public QDialog {
    Q_OBJECT
public:
    // The list the window steps through: `adim` moves its current row by -1 or +1 (no move at
    // either end) and answers the product now current (stock code, name).
    using Gezgin = std::function<QPair<QString, QString>(int adim)>;

    TfrmResim(const QSqlDatabase &db, const QString &stokKodu, const QString &stokAdi, Gezgin gezgin = {},
              QWidget *parent = nullptr);

    // Reads the pictures of the product in the header anew (on showing and after a step).
    void resimleriYukle();
    // "Geri" (-1) / "İleri" (+1).
    void adim(int yon);

    QTabWidget *sayfalar() const { return m_sayfalar; }
    QPushButton *geriDugmesi() const { return m_geri; }
    QPushButton *ileriDugmesi() const { return m_ileri; }
    QString stokKodu() const;
    // Texts of the pages that could not be shown (tests).
    QStringList okunamayanlar() const { return m_okunamayanlar; }

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *resimSayfasi(const UrunDeposu::Resim &r, int no);

    QSqlDatabase m_db;
    Gezgin m_gezgin;
    bool m_yuklendi = false;
    QPoint m_surukleme;
    QWidget *m_cerceve = nullptr;
    QLineEdit *m_kod = nullptr;
    QPlainTextEdit *m_isim = nullptr;
    QPushButton *m_geri = nullptr;
    QPushButton *m_ileri = nullptr;
    QTabWidget *m_sayfalar = nullptr;
    QStringList m_okunamayanlar;
};
