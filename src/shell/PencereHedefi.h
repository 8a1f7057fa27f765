#pragma once

#include "shell/KolonDuzeni.h"
#include "shell/SunumProfili.h"

#include <QList>
#include <QStringList>

class QObject;
class QWidget;
namespace grid { class VeriGrid; }

// Shows or hides one control found by name: a work area hides its tool button, a page of a
// tab widget its tab, a widget placed on a tool bar the bar's action for it.
void nesneyiGoster(QObject *nesne, bool gorunur);

// Names below a window: grid columns by column name (the grids of the window, or the ones
// given), every other control, action and tab page by object name. Both the presentation
// profile and the column layout address the window through it.
class PencereHedefi : public ProfilHedefi, public KolonHedefi {
public:
    // Every grid below `kok`.
    explicit PencereHedefi(QWidget *kok);
    // Only the grids given; controls below `kok` (may be null: grids only).
    PencereHedefi(QList<grid::VeriGrid *> gridler, QWidget *kok);

    // Column layout: a name is a column of every grid that has it, else a control.
    bool gorunur(const QString &ad, bool gorunur) override;
    bool baslik(const QString &ad, const QString &baslik) override;

    // Presentation profile: a column of the first grid that has it; a row style of every grid.
    bool kolonBaslik(const QString &kolon, const QString &baslik) override;
    bool kolonGorunur(const QString &kolon, bool gorunur) override;
    bool kolonGenislik(const QString &kolon, int genislik) override;
    bool kolonSira(const QString &kolon, int sira) override;
    bool kolonYanina(const QString &kolon, const QString &komsu) override;
    bool kolonBagla(const QString &kolon, const QString &sonucKolonu) override;
    bool kolonBicim(const QString &kolon, const QString &bicim) override;
    bool stilYazi(const QString &stil, int punto, bool kalin) override;
    bool nesneBaslik(const QString &nesne, const QString &baslik) override;
    bool nesneGorunur(const QString &nesne, bool gorunur) override;
    bool nesneEtkin(const QString &nesne, bool etkin) override;
    bool nesneGenislik(const QString &nesne, int genislik) override;

    // Names of the column layout that no column or control answered to.
    const QStringList &bulunamayanlar() const { return m_bulunamayan; }

private:
    QObject *nesne(const QString &ad) const;
    template <typename F>
    bool ilkGridde(F &&f) const;
    template <typename F>
    bool hepsinde(F &&f) const;
    bool bulunamadi(const QString &ad);

    QList<grid::VeriGrid *> m_gridler;
    QWidget *m_kok;
    QStringList m_bulunamayan;
};
