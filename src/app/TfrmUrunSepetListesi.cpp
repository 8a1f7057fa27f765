/*
 * Creates the basket list as a top-level window and records the newest instance for instance().
 * The destructor clears that pointer only when it still points at this object.
 */
#include "app/TfrmUrunSepetListesi.h"

namespace {
TfrmUrunSepetListesi *g_instance = nullptr;
}

TfrmUrunSepetListesi::TfrmUrunSepetListesi(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Stok SepetListesi"));
    g_instance = this;
}

TfrmUrunSepetListesi::~TfrmUrunSepetListesi()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmUrunSepetListesi *TfrmUrunSepetListesi::instance() { return g_instance; }
