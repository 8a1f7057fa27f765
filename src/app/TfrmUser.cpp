/*
 * Records the newest instance for instance(); destruction clears it only when it still points at
 * this object.
 */
#include "app/TfrmUser.h"

namespace {
TfrmUser *g_instance = nullptr;
}

TfrmUser::TfrmUser(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmUser"));
    g_instance = this;
}

TfrmUser::~TfrmUser()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmUser *TfrmUser::instance() { return g_instance; }
