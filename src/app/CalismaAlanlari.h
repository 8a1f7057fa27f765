#pragma once

#include <QStringList>

class TfrmListeMain;

// Object names of the work areas in tool-bar order.
const QStringList &calismaAlaniAdlari();

// Creates the work areas, adds them to the main window and connects them to one another and to
// the window: search → add → basket → order, the customer choice and its effects, the window's
// actions and buttons that a feature answers. Called once, right after the window is created.
void calismaAlanlariniKur(TfrmListeMain &pencere);
