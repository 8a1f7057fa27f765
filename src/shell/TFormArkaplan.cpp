#include "shell/TFormArkaplan.h"

namespace {
TFormArkaplan *g_instance = nullptr;
}

TFormArkaplan::TFormArkaplan(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setWindowOpacity(Saydamlik / 255.0);
    setWindowState(Qt::WindowMaximized);
    g_instance = this;
}

TFormArkaplan::~TFormArkaplan()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TFormArkaplan *TFormArkaplan::instance() { return g_instance; }
