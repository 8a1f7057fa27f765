#pragma once

#include "shell/AlanBaglami.h"

#include <QStringList>
#include <QTabWidget>
#include <QWidget>

class QMenu;
class QToolButton;
class TProperties;
struct AyarEtkileri;
struct RolSonucu;

// A work area of the main window: one page of pgcWorkArea, shown by its tool button. Most work
// areas hold inner pages; an inner page whose feature is not in this version yet says so
// instead of showing anything that looks like data. The main window knows work areas only
// through this class: each area applies the settings, the role rules and the customer's
// rights to its own pages, buttons and menus.
class CalismaAlani : public QWidget {
    Q_OBJECT
public:
    // `name` is the page's object name (e.g. "tabSiparis"); `caption` the tool button's text.
    CalismaAlani(const QString &name, const QString &caption, const QStringList &innerPages = {},
                 QWidget *parent = nullptr);

    const QString &baslik() const { return m_caption; }
    QTabWidget *icSayfalar() const { return m_tabs; }  // nullptr for an area without inner pages
    // Inner page by caption (nullptr when none).
    QWidget *icSayfa(const QString &caption) const;
    void icSayfaGorunur(const QString &caption, bool visible);
    void icSayfaSec(const QString &caption);
    QStringList icSayfaBasliklari() const;

    // Puts a feature's widget in place of an inner page's "not ready" note (or of the whole
    // area's note when it has no inner pages).
    void icerikKur(const QString &caption, QWidget *content);
    // Adds a part (a row of buttons, say) to a sheet that several features share, under the
    // parts added before; the sheet is made on the first call.
    void icerigeEkle(const QString &caption, QWidget *parca);

    static QString hazirDegilMetni();

    // The tool button that shows the area (set by the main window when the area is added).
    void butonKur(QToolButton *button) { m_button = button; }
    QToolButton *buton() const { return m_button; }
    void butonGorunur(bool visible);
    void butonBaslik(const QString &text);

    // The company settings were loaded (first showing, step "Şirket ayarları").
    virtual void ayarlarUygula(const AyarEtkileri &etkiler, const TProperties &ayarlar);
    // The role rules were computed (again): the area's buttons, pages and menu items.
    virtual void rolUygula(const RolSonucu &roller);
    // Views after the login (step "Görünümlerin hazırlanması"): the first inner page.
    virtual void girisSonrasi(const TProperties &ayarlar);
    // The area is being opened through its tool button.
    virtual void acilirken() {}

    // After the login (and after a new login): the area keeps what it needs of the context.
    virtual void hazirla(const AlanBaglami &baglam) { m_baglam = baglam; }
    // The current customer changed (TProgramUser::MusteriYukle ran).
    virtual void musteriDegisti() {}
    // The customer's rights were loaded (after hazirla, at the end of the login).
    virtual void yetkilerDegisti(const CariYetkileri &yetkiler) { m_baglam.yetkiler = yetkiler; }
    const AlanBaglami &baglam() const { return m_baglam; }

protected:
    // A pop-up menu of the area whose items stay disabled until the feature that answers
    // them connects them: (object name, caption) pairs.
    QMenu *bekleyenMenu(const QString &name, const QList<QPair<QString, QString>> &items);

    AlanBaglami m_baglam;

private:
    QWidget *notSayfasi(QWidget *parent);

    QString m_caption;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_body = nullptr;
    QToolButton *m_button = nullptr;
};
