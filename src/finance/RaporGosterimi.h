#pragma once

#include "reports/RaporSablonu.h"
#include "reports/VeriKaynagi.h"

#include <functional>
#include <memory>

class QWidget;

// Shows a finance report in the preview window (modal). The tests put their own receiver in
// its place to write the report as PDF instead.
void finansRaporuGoster(const rapor::RaporSablonu &sablon, std::unique_ptr<rapor::VeriKaynagi> kaynak,
                        const rapor::Degiskenler &degiskenler, QWidget *parent);

using FinansRaporAlicisi = std::function<void(const rapor::RaporSablonu &sablon, std::unique_ptr<rapor::VeriKaynagi> kaynak,
                                              const rapor::Degiskenler &degiskenler)>;
// An empty function restores the preview window.
void finansRaporAlicisiKur(FinansRaporAlicisi alici);
