/*
 * Keeps one translucent black overlay as a child of the window it covers; an event filter on that
 * window makes the overlay follow its resizes until it moves to another window.
 */
#include "shell/TFormArkaplan.h"

#include <QEvent>
#include <QPainter>

namespace {
// The most recently constructed backdrop; the destructor clears it only while it still points at
// that object.
TFormArkaplan *g_instance = nullptr;
}

TFormArkaplan::TFormArkaplan(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    g_instance = this;
}

TFormArkaplan::~TFormArkaplan()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TFormArkaplan *TFormArkaplan::instance() { return g_instance; }

void TFormArkaplan::kapla(QWidget *pencere)
{
    if (!pencere)
        return;
    // On a change of window the filter moves too, so the old window no longer resizes the overlay.
    if (parentWidget() != pencere) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        setParent(pencere);
        pencere->installEventFilter(this);
    }
    setGeometry(pencere->rect());
    raise();
    // setParent leaves a widget hidden, so show() is needed after it; raise() puts it above the
    // window's other children.
    show();
}

void TFormArkaplan::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, Saydamlik));
}

bool TFormArkaplan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
