#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QMenu;

// "OEM Numaraları" beside "Stok Listesi": the OEM codes of the current search row under its
// code and name. Enter adds the current search row to the basket (as in the results); the
// pop-up menu is the results'.
class OemNumaralariSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit OemNumaralariSayfasi(QWidget *parent = nullptr);

    // The row shown: its code, name and OEM codes; `goster({}, {}, {})` empties it.
    void goster(const QString &stokKodu, const QString &stokAdi, const QStringList &oemNumaralari);
    void menuAyarla(QMenu *menu) { m_menu = menu; }

    QListWidget *liste() const { return m_liste; }
    QString stokKodu() const;

signals:
    void urunEkleIstendi();
    // The page is being shown (tabOemNumaralariShow).
    void gosteriliyor();

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QLabel *m_kod = nullptr;
    QLabel *m_ad = nullptr;
    QListWidget *m_liste = nullptr;
    QMenu *m_menu = nullptr;
};
