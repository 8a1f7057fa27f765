/*
 * Resolves names below one root widget to grid columns or to Qt objects, serving both the column
 * layout (KolonHedefi) and the presentation profile (ProfilHedefi). For the column layout, gorunur
 * and baslik try every grid that has the column and fall back to a control only when no grid
 * answered. Names nothing answered to are collected in m_bulunamayan. For the profile, each column
 * operation goes to the first grid that accepts it, while stilYazi and the nesne... calls act on
 * every grid or on the named object. The grid list is fixed when the object is built.
 */
#include "shell/PencereHedefi.h"

#include "common/grid/VeriGrid.h"
#include "shell/CalismaAlani.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>

// The checks run from most to least specific: an action, a work area, a tab page, a tool-bar
// widget, and only then the widget itself.
void nesneyiGoster(QObject *nesne, bool gorunur)
{
    if (auto *a = qobject_cast<QAction *>(nesne)) {
        a->setVisible(gorunur);
        return;
    }
    auto *w = qobject_cast<QWidget *>(nesne);
    if (!w)
        return;
    if (auto *alan = qobject_cast<CalismaAlani *>(w)) {
        alan->butonGorunur(gorunur);
        return;
    }
    QWidget *ust = w->parentWidget();
    // A page of a tab widget: its tab goes, not just the page.
    auto *yigin = qobject_cast<QStackedWidget *>(ust);
    // A QTabWidget keeps its pages in an internal QStackedWidget, so a page's parent's parent is
    // the tab widget. indexOf confirms that w is one of its pages.
    if (auto *sekmeler = yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr;
        sekmeler && sekmeler->indexOf(w) >= 0) {
        sekmeler->setTabVisible(sekmeler->indexOf(w), gorunur);
        return;
    }
    // A widget on a tool bar lives there through an action of its own.
    if (auto *cubuk = qobject_cast<QToolBar *>(ust)) {
        // A widget added to a tool bar is shown and hidden through the action the bar made for it;
        // hiding only the widget would leave its slot in the bar.
        for (QAction *a : cubuk->actions()) {
            if (cubuk->widgetForAction(a) == w) {
                a->setVisible(gorunur);
                return;
            }
        }
    }
    w->setVisible(gorunur);
}

// findChildren is recursive and runs once here, so grids created under kok later are not reached.
// A null kok gives no grids and no controls.
PencereHedefi::PencereHedefi(QWidget *kok)
    : m_gridler(kok ? kok->findChildren<grid::VeriGrid *>() : QList<grid::VeriGrid *>()), m_kok(kok)
{
}

PencereHedefi::PencereHedefi(QList<grid::VeriGrid *> gridler, QWidget *kok)
    : m_gridler(std::move(gridler)), m_kok(kok)
{
}

QObject *PencereHedefi::nesne(const QString &ad) const
{
    if (!m_kok)
        return nullptr;
    // When a widget and an action share a name, the widget is used.
    if (QWidget *w = m_kok->findChild<QWidget *>(ad))
        return w;
    return m_kok->findChild<QAction *>(ad);
}

template <typename F>
bool PencereHedefi::ilkGridde(F &&f) const
{
    for (grid::VeriGrid *g : m_gridler) {
        if (g && f(*g))
            return true;
    }
    return false;
}

template <typename F>
bool PencereHedefi::hepsinde(F &&f) const
{
    bool bulundu = false;
    // f is called before the ||, so every grid is visited even after one has answered; swapping
    // the operands would short-circuit and skip the remaining grids.
    for (grid::VeriGrid *g : m_gridler)
        bulundu = (g && f(*g)) || bulundu;
    return bulundu;
}

// Each name is listed at most once. The result is always false, so callers can return it directly.
bool PencereHedefi::bulunamadi(const QString &ad)
{
    if (!m_bulunamayan.contains(ad))
        m_bulunamayan << ad;
    return false;
}

bool PencereHedefi::gorunur(const QString &ad, bool v)
{
    // Because of the ||, a name that is a column of any grid never reaches the controls, even if a
    // control has the same name.
    if (hepsinde([&](grid::VeriGrid &g) { return g.kolonGorunur(ad, v); }) || nesneGorunur(ad, v))
        return true;
    return bulunamadi(ad);
}

bool PencereHedefi::baslik(const QString &ad, const QString &metin)
{
    if (hepsinde([&](grid::VeriGrid &g) { return g.kolonBaslik(ad, metin); }) || nesneBaslik(ad, metin))
        return true;
    return bulunamadi(ad);
}

// ilkGridde stops at the first grid that returns true, so a column present in two grids changes
// only in the earlier one in m_gridler.
bool PencereHedefi::kolonBaslik(const QString &k, const QString &v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonBaslik(k, v); });
}

bool PencereHedefi::kolonGorunur(const QString &k, bool v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonGorunur(k, v); });
}

bool PencereHedefi::kolonGenislik(const QString &k, int v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonGenislik(k, v); });
}

bool PencereHedefi::kolonSira(const QString &k, int v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonSira(k, v); });
}

bool PencereHedefi::kolonYanina(const QString &k, const QString &v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonYanina(k, v); });
}

bool PencereHedefi::kolonBagla(const QString &k, const QString &v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonBagla(k, v); });
}

bool PencereHedefi::kolonBicim(const QString &k, const QString &v)
{
    return ilkGridde([&](grid::VeriGrid &g) { return g.kolonBicim(k, v); });
}

bool PencereHedefi::stilYazi(const QString &s, int punto, bool kalin)
{
    return hepsinde([&](grid::VeriGrid &g) { return g.stilYazi(s, punto, kalin); });
}

bool PencereHedefi::nesneBaslik(const QString &n, const QString &metin)
{
    QObject *o = nesne(n);
    // Only these four types take a caption; any other object, or no object, gives false.
    if (auto *b = qobject_cast<QAbstractButton *>(o)) { b->setText(metin); return true; }
    if (auto *l = qobject_cast<QLabel *>(o)) { l->setText(metin); return true; }
    if (auto *a = qobject_cast<QAction *>(o)) { a->setText(metin); return true; }
    if (auto *g = qobject_cast<QGroupBox *>(o)) { g->setTitle(metin); return true; }
    return false;
}

bool PencereHedefi::nesneGorunur(const QString &n, bool v)
{
    QObject *o = nesne(n);
    if (!qobject_cast<QWidget *>(o) && !qobject_cast<QAction *>(o))
        return false;
    nesneyiGoster(o, v);
    return true;
}

bool PencereHedefi::nesneEtkin(const QString &n, bool v)
{
    QObject *o = nesne(n);
    if (auto *w = qobject_cast<QWidget *>(o)) { w->setEnabled(v); return true; }
    if (auto *a = qobject_cast<QAction *>(o)) { a->setEnabled(v); return true; }
    return false;
}

bool PencereHedefi::nesneGenislik(const QString &n, int v)
{
    if (auto *w = qobject_cast<QWidget *>(nesne(n))) {
        // setFixedWidth sets both the minimum and the maximum width, so layouts can no longer
        // stretch or shrink the control.
        w->setFixedWidth(v);
        return true;
    }
    return false;
}
