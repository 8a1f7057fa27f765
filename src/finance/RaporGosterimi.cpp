/*
 * Sends finance reports to a stored receiver when one is set, otherwise to the preview window; the
 * receiver lives in a function-local static that both functions share.
 */
#include "finance/RaporGosterimi.h"

#include "reports/TfrmRaporOnizleme.h"

namespace {
FinansRaporAlicisi &alici()
{
    static FinansRaporAlicisi a;
    return a;
}
} // namespace

void finansRaporuGoster(const rapor::RaporSablonu &sablon, std::unique_ptr<rapor::VeriKaynagi> kaynak,
                        const rapor::Degiskenler &degiskenler, QWidget *parent)
{
    if (alici()) {
        alici()(sablon, std::move(kaynak), degiskenler);
        return;
    }
    rapor::TfrmRaporOnizleme::goster(sablon, std::move(kaynak), degiskenler, parent);
}

void finansRaporAlicisiKur(FinansRaporAlicisi a) { alici() = std::move(a); }
