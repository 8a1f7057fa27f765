/*
 * Builds the program's long-lived objects in a fixed order and records the class name of each one
 * made through olustur. It tears them down in reverse order. The error handler and the work areas
 * are set up right after the main window, which is before the data module, busy window and the
 * others exist.
 */
#include "app/ProgramNesneleri.h"

#include "app/CalismaAlanlari.h"
#include "app/HataKurulumu.h"
#include "catalog/TfrmUrunSepetListesi.h"
#include "app/TfrmUser.h"
#include "config/TfrmPreloader.h"
#include "session/TDataListeModul.h"
#include "shell/HataIsleyici.h"
#include "shell/TFormArkaplan.h"
#include "shell/TfrmListeMain.h"

namespace {
// Creates a T and appends its name to the creation order. The error handler is not made through
// this helper, so it never appears in that list.
template <typename T>
std::unique_ptr<T> olustur(QStringList &order, const char *name)
{
    auto object = std::make_unique<T>();
    order << QString::fromLatin1(name);
    return object;
}
} // namespace

ProgramNesneleri::ProgramNesneleri()
{
    m_main = olustur<TfrmListeMain>(m_order, "TfrmListeMain");
    m_errors = hataIsleyicisiniKur(*m_main);
    calismaAlanlariniKur(*m_main);
    m_data = olustur<TDataListeModul>(m_order, "TDataListeModul");
    m_preloader = olustur<TfrmPreloader>(m_order, "TfrmPreloader");
    m_user = olustur<TfrmUser>(m_order, "TfrmUser");
    m_backdrop = olustur<TFormArkaplan>(m_order, "TFormArkaplan");
    m_basketList = olustur<TfrmUrunSepetListesi>(m_order, "TfrmUrunSepetListesi");
}

ProgramNesneleri::~ProgramNesneleri()
{
    // From here on errors are only logged.
    hataIsleyicisiniKapat(m_errors.get());
    // Each object is reset explicitly in the reverse order of creation, with the error handler and
    // then the main window last.
    m_basketList.reset();
    m_backdrop.reset();
    m_user.reset();
    m_preloader.reset();
    m_data.reset();
    m_errors.reset();
    m_main.reset();
}
