#pragma once

#include <QStringList>

#include <memory>

class HataIsleyici;
class TfrmListeMain;
class TDataListeModul;
class TfrmPreloader;
class TfrmUser;
class TFormArkaplan;
class TfrmUrunSepetListesi;

// The long-lived objects of the program, created in this order and destroyed in the reverse
// order: main window, data module, busy window, report holder, dimming backdrop, product-basket
// list window.
class ProgramNesneleri {
public:
    ProgramNesneleri();
    ~ProgramNesneleri();
    ProgramNesneleri(const ProgramNesneleri &) = delete;
    ProgramNesneleri &operator=(const ProgramNesneleri &) = delete;

    TfrmListeMain *anaPencere() const { return m_main.get(); }
    HataIsleyici *hataIsleyici() const { return m_errors.get(); }
    TDataListeModul *veriModulu() const { return m_data.get(); }
    TfrmPreloader *mesgulPenceresi() const { return m_preloader.get(); }
    TfrmUser *raporTutucu() const { return m_user.get(); }
    TFormArkaplan *arkaplan() const { return m_backdrop.get(); }
    TfrmUrunSepetListesi *urunSepetListesi() const { return m_basketList.get(); }

    // Class names in the order they were created.
    const QStringList &olusturmaSirasi() const { return m_order; }

private:
    std::unique_ptr<TfrmListeMain> m_main;
    std::unique_ptr<HataIsleyici> m_errors;  // the program-wide error handler, right after the main window
    std::unique_ptr<TDataListeModul> m_data;
    std::unique_ptr<TfrmPreloader> m_preloader;
    std::unique_ptr<TfrmUser> m_user;
    std::unique_ptr<TFormArkaplan> m_backdrop;
    std::unique_ptr<TfrmUrunSepetListesi> m_basketList;
    QStringList m_order;
};
