// The main window's work areas after the login: the context each area works in, and the
// connections between the areas (search → basket → order, customer changes).
#include "shell/TfrmListeMain.h"

#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/CalismaAlani.h"

AlanBaglami TfrmListeMain::alanBaglami() const
{
    AlanBaglami b;
    if (TDataListeModul *dm = TDataListeModul::instance())
        b.db = dm->dbSirket();
    b.kullanici = m_user.get();
    b.ayarlar = m_properties.get();
    b.yetkiler = m_yetkiler;
    b.baglantiId = m_baglantiID;
    b.aktifSure = [this] { return aktifSure(); };
    return b;
}

void TfrmListeMain::alanlariHazirla()
{
    const AlanBaglami b = alanBaglami();
    for (CalismaAlani *area : std::as_const(m_areas))
        area->hazirla(b);
}

void TfrmListeMain::alanYetkileriniBildir()
{
    for (CalismaAlani *area : std::as_const(m_areas))
        area->yetkilerDegisti(m_yetkiler);
}
