#pragma once

#include "shell/AlanBaglami.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QPushButton;
namespace grid { class VeriGrid; }

// "Bölge Yaşlandırma Listesi" of the representative page: one row per customer of the
// representative's region with the balance split into six age columns (captions from the
// company's presentation profile), sums in the footer. "Yenile" reads it, of today or as it
// stood at the end of the day chosen beside it.
class BolgeYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    static inline const QString gorunumAdi = QStringLiteral("grdYaslandirmaView");

    explicit BolgeYaslandirmaSayfasi(QWidget *parent = nullptr);

    void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }

    // "Yenile": only while logged in. The representative code is the user's CariPlasiyerKodu
    // (NULL when it is empty). True when the list was read; a database error is told.
    bool yenile();

    // The day of the list: invalid for today.
    QDate tarih() const;
    // CARI_KOD of the current row, empty when there is none.
    QString gecerliCariKodu() const;

    grid::VeriGrid *grid() const { return m_grid; }
    QDateEdit *tarihKutusu() const { return m_tarih; }
    QPushButton *yenileDugmesi() const { return m_yenile; }

private:
    void toplamlariSigdir();

    AlanBaglami m_baglam;
    QDateEdit *m_tarih;
    QPushButton *m_yenile;
    grid::VeriGrid *m_grid;
};
