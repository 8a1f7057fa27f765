#pragma once

#include "support/RehberSorgusu.h"

#include <QDialog>
#include <QSqlDatabase>

class QLineEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// The generic lookup window: one search field per field of the kind on the left, the grid of
// the found rows, "Bul" (runs the search), "Tamam" / Enter / double-click (hands back the
// focused row's key), "İptal"; "Excel'e Aktar" in the grid's pop-up menu. Opens with an empty
// grid and the focus on the kind's focus field.
class TfrmRehber : public QDialog {
    Q_OBJECT
public:
    TfrmRehber(const QSqlDatabase &db, RehberTuru tur, const QList<RehberKisiti> &kisitlar,
               QWidget *parent = nullptr);
    ~TfrmRehber() override;

    RehberTuru tur() const { return m_tur; }
    // The search field of a field name (any letter case); nullptr when the kind has none.
    QLineEdit *aramaAlani(const QString &alanAdi) const;
    grid::VeriGrid *grid() const { return m_grid; }

    // "Bul": lists the rows of the filled search fields and moves the focus to the grid.
    void Bul();
    // Hands back the focused row's key and closes; false (and nothing happens) without rows.
    bool Sec();
    // The key handed back; empty until a row was chosen.
    const QString &sonuc() const { return m_sonuc; }

    QPushButton *btnBul = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *aramaSutunu();
    void odakDegisti(QWidget *eski, QWidget *yeni);

    QSqlDatabase m_db;
    RehberTuru m_tur;
    QList<RehberKisiti> m_kisitlar;
    QList<QLineEdit *> m_alanlar;   // in the order of the kind's fields
    grid::VeriGrid *m_grid = nullptr;
    QString m_sonuc;
    QMetaObject::Connection m_odakBaglantisi;
};
