#pragma once

#include "catalog/MuadilDeposu.h"

#include <QDialog>
#include <QSqlDatabase>

class QListWidget;

// The complementary groups of one product ("Tamamlayıcı Ürün"). A double click on a group
// hands its members to the search (as the list the search's complementary filter takes) and
// closes the window; a group without members does nothing.
class TfrmTamamlayiciUrun : public QDialog {
    Q_OBJECT
public:
    TfrmTamamlayiciUrun(const QSqlDatabase &db, const QString &stokKodu, QWidget *parent = nullptr);

    // Reads the groups (on showing). A database error is told.
    void yukle();
    QListWidget *liste() const { return m_liste; }
    // The double click on a row: true when the search was asked for.
    bool grupSec(int satir);

signals:
    // The search with the complementary list " ('AB1','CD2')".
    void aramaIstendi(const QString &tamamlayiciListesi);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QSqlDatabase m_db;
    QString m_stokKodu;
    QList<MuadilDeposu::Grup> m_gruplar;
    QListWidget *m_liste = nullptr;
    bool m_yuklendi = false;
};
