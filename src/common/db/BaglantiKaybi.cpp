/*
 * Sends a lost-connection DbError to the single restoring function, held in a function-local
 * static, and turns its outcome into a BaglantiDurumu. kopukBaglantiyiIsle adds the warning shown
 * after a write whose outcome is unknown. A flag stops a failure raised during restoring from
 * starting a second restore.
 */
#include "common/db/BaglantiKaybi.h"

#include "config/MesajKapisi.h"

namespace db {

namespace {
BaglantiOnarici &onarici()
{
    static BaglantiOnarici o;
    return o;
}
// Set only while the restorer runs, so a lost connection reported from inside it returns Bitti at
// once instead of recursing.
bool g_onariyor = false;
} // namespace

const QString yarimKalanIslemMesaji = QStringLiteral(
    "Ana makina ile bağlantı koptu ve yeniden kuruldu. Son işleminiz tamamlanmamış olabilir; "
    "lütfen kontrol edip gerekirse tekrar deneyiniz.");

void baglantiOnariciKur(BaglantiOnarici o) { onarici() = std::move(o); }

BaglantiDurumu baglantiKaybiniIsle(const DbError &e)
{
    if (!e.baglantiKoptu() || !onarici())
        return BaglantiDurumu::Baska;
    // A failure inside the restoring itself is that path's own business.
    if (g_onariyor)
        return BaglantiDurumu::Bitti;
    g_onariyor = true;
    bool ok = false;
    try {
        // An exception from the restorer counts as a failed restore, so the flag below is still
        // cleared.
        ok = onarici()();
    } catch (...) {
        ok = false;
    }
    g_onariyor = false;
    return ok ? BaglantiDurumu::YenidenBaglandi : BaglantiDurumu::Bitti;
}

bool kopukBaglantiyiIsle(const DbError &e)
{
    switch (baglantiKaybiniIsle(e)) {
    case BaglantiDurumu::Baska:
        return false;
    case BaglantiDurumu::YenidenBaglandi:
        MesajGoster(yarimKalanIslemMesaji, mtDikkat);
        return true;
    case BaglantiDurumu::Bitti:
        return true;
    }
    return true;
}

} // namespace db
