/*
 * Answers lookups either through an installed Secici function or by showing TfrmRehber modally.
 * The Secici lives in a function-local static, so seciciKur and RehberCreate always share the same
 * one.
 */
#include "support/TRehber.h"

#include "config/ModalYardimci.h"
#include "support/TfrmRehber.h"

namespace {
TRehber::Secici &secici()
{
    static TRehber::Secici s;
    return s;
}
} // namespace

void TRehber::seciciKur(Secici s) { secici() = std::move(s); }

bool TRehber::RehberCreate(const QSqlDatabase &db, RehberTuru xRehber, bool bZorunlu, QString &result,
                           const QList<RehberKisiti> &sListKisit, QWidget *parent)
{
    result.clear();
    // An installed Secici takes over entirely. A nullopt answer and an empty string both count as
    // nothing chosen.
    if (const Secici s = secici()) {
        result = s({xRehber, bZorunlu, sListKisit}).value_or(QString());
        return !result.isEmpty();
    }
    // Without a parent, the window is parented to anaPencere().
    TfrmRehber pencere(db, xRehber, sListKisit, parent ? parent : anaPencere());
    if (ModalCalistir(pencere) == QDialog::Accepted)
        result = pencere.sonuc();
    return !result.isEmpty();
}
