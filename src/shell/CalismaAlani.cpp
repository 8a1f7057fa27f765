/*
 * Builds a work area page filled with "not ready" notes: one note for the whole area, or one tab
 * per inner page, each note named after its caption. Features later swap their widgets in through
 * icerikKur, or stack parts onto a shared sheet through icerigeEkle. Inner pages are found by
 * their tab text. The virtual hooks here only keep the context or do nothing.
 */
#include "shell/CalismaAlani.h"

#include "shell/PencereHedefi.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

CalismaAlani::CalismaAlani(const QString &name, const QString &caption, const QStringList &innerPages,
                           QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without inner pages, m_tabs stays null, so the tab-based methods do nothing or return
    // nullptr, and icerikKur swaps m_body instead.
    if (innerPages.isEmpty()) {
        m_body = notSayfasi(this);
        layout->addWidget(m_body);
        return;
    }
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(name + QStringLiteral("Sayfalar"));
    for (const QString &page : innerPages) {
        QWidget *w = notSayfasi(m_tabs);
        w->setObjectName(page);
        m_tabs->addTab(w, page);
    }
    layout->addWidget(m_tabs);
}

QString CalismaAlani::hazirDegilMetni()
{
    return QStringLiteral("Bu bölüm programın bu sürümünde henüz kullanılamıyor.");
}

QWidget *CalismaAlani::notSayfasi(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *l = new QVBoxLayout(page);
    auto *label = new QLabel(hazirDegilMetni(), page);
    label->setObjectName(QStringLiteral("lblHazirDegil"));
    label->setAlignment(Qt::AlignCenter);
    l->addWidget(label);
    return page;
}

QWidget *CalismaAlani::icSayfa(const QString &caption) const
{
    if (!m_tabs)
        return nullptr;
    for (int i = 0; i < m_tabs->count(); ++i) {
        // The first tab with that caption wins, whereas icSayfaGorunur below changes every
        // matching tab.
        if (m_tabs->tabText(i) == caption)
            return m_tabs->widget(i);
    }
    return nullptr;
}

void CalismaAlani::icSayfaGorunur(const QString &caption, bool visible)
{
    if (!m_tabs)
        return;
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabText(i) == caption)
            m_tabs->setTabVisible(i, visible);
    }
}

void CalismaAlani::icSayfaSec(const QString &caption)
{
    if (QWidget *w = icSayfa(caption))
        m_tabs->setCurrentWidget(w);
}

QStringList CalismaAlani::icSayfaBasliklari() const
{
    QStringList out;
    if (m_tabs) {
        for (int i = 0; i < m_tabs->count(); ++i)
            out << m_tabs->tabText(i);
    }
    return out;
}

void CalismaAlani::icerikKur(const QString &caption, QWidget *content)
{
    if (!m_tabs) {
        // replaceWidget only swaps the layout item, so the old note is deleted here by hand.
        layout()->replaceWidget(m_body, content);
        delete m_body;
        m_body = content;
        return;
    }
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->tabText(i) != caption)
            continue;
        // The tab's visibility and whether it was current are read before removal, so the new
        // content inherits both. Content also takes the old page's object name, so lookups by name
        // keep working.
        const bool visible = m_tabs->isTabVisible(i);
        const bool current = m_tabs->currentIndex() == i;
        QWidget *old = m_tabs->widget(i);
        content->setObjectName(old->objectName());
        m_tabs->removeTab(i);
        m_tabs->insertTab(i, content, caption);
        m_tabs->setTabVisible(i, visible);
        if (current)
            m_tabs->setCurrentIndex(i);
        // removeTab does not delete the page widget, hence the explicit delete.
        delete old;
        return;
    }
}

void CalismaAlani::icerigeEkle(const QString &caption, QWidget *parca)
{
    QWidget *sayfa = nullptr;
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i) {
        // A tab counts as a shared sheet only when it carries the ortakSayfa property, so a
        // feature page installed by icerikKur is replaced rather than appended to.
        if (m_tabs->tabText(i) == caption && m_tabs->widget(i)->property("ortakSayfa").toBool())
            sayfa = m_tabs->widget(i);
    }
    if (!sayfa) {
        sayfa = new QWidget;
        sayfa->setProperty("ortakSayfa", true);
        auto *l = new QVBoxLayout(sayfa);
        l->addStretch(1);
        icerikKur(caption, sayfa);
    }
    auto *l = static_cast<QVBoxLayout *>(sayfa->layout());
    // Parts go in before the trailing stretch, so they stack from the top in call order: after two
    // calls the layout holds part 1, part 2, then the stretch.
    l->insertWidget(l->count() - 1, parca);
}

void CalismaAlani::butonGorunur(bool visible)
{
    if (m_button)
        nesneyiGoster(m_button, visible);
}

void CalismaAlani::butonBaslik(const QString &text)
{
    // An empty caption leaves the button's text unchanged.
    if (m_button && !text.isEmpty())
        m_button->setText(text);
}

void CalismaAlani::ayarlarUygula(const AyarEtkileri &, const TProperties &) {}

void CalismaAlani::rolUygula(const RolSonucu &) {}

void CalismaAlani::girisSonrasi(const TProperties &)
{
    if (m_tabs && m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
}

QMenu *CalismaAlani::bekleyenMenu(const QString &name, const QList<QPair<QString, QString>> &items)
{
    // The menu is a child of the area and is freed together with it.
    auto *m = new QMenu(this);
    m->setObjectName(name);
    for (const auto &[objectName, text] : items) {
        QAction *a = m->addAction(text);
        a->setObjectName(objectName);
        a->setEnabled(false);
    }
    return m;
}
