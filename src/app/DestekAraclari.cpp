/*
 * Wires the main window's support buttons and its calculator action to modal tool windows. Each
 * handler builds its window on the stack, and ortadaAc shows it centred over the main window. The
 * suggestion window will not open until a customer code is set. The robot-keyword window needs the
 * data module. When a work area named tabSatisDestek exists, a page with one button is added to it
 * under "İşlemler"; without that area the button is never made.
 */
#include "app/DestekAraclari.h"

#include "app/HataKurulumu.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shell/CalismaAlani.h"
#include "shell/TfrmListeMain.h"
#include "support/TfrmAbout.h"
#include "support/TfrmCalculator.h"
#include "support/TfrmIstekSikayet.h"
#include "support/TfrmRobot.h"
#include "support/TfrmTusBilgi.h"
#include "support/UzaktanYardim.h"

#include <QPushButton>
#include <QHBoxLayout>

namespace {

// A tool window is centred on the main window.
template <typename Pencere>
void ortadaAc(Pencere &w, TfrmListeMain &pencere)
{
    // Sizes the window to its contents first, so that rect() below gives its final size and the
    // centring comes out right.
    w.adjustSize();
    // Moves the window so that its centre lands on the frame's centre. For example, a frame
    // centred at (600,400) and a 200×100 window, whose rect centre is (99,49), give a top-left of
    // (501,351).
    w.move(pencere.frameGeometry().center() - w.rect().center());
    ModalCalistir(w);
}

// True only when a user is logged in and their Plasiyermi flag is exactly "E"; with no user it is
// false.
bool temsilci()
{
    const TProgramUser *u = TProgramUser::instance();
    return u && u->Plasiyermi == QLatin1String("E");
}

} // namespace

void destekAraclariniKur(TfrmListeMain &pencere)
{
    pencere.dugmeBagla(QStringLiteral("btnUzaktanYardim"), [] {
        const TProperties *p = TProperties::instance();
        // The remote-help program comes from the settings file's Kurulum/UzakDestek entry; with no
        // settings object an empty string is passed.
        uzaktanYardimBaslat(p ? kurulumAyari(*p, QStringLiteral("UzakDestek")) : QString());
    });
    pencere.dugmeBagla(QStringLiteral("btnHakkinda"), [&pencere] {
        TfrmAbout w(hakkindaBilgisi(TDataListeModul::instance()), &pencere);
        ortadaAc(w, pencere);
    });
    pencere.dugmeBagla(QStringLiteral("btnKisayolTuslari"), [&pencere] {
        TfrmTusBilgi w(&pencere, temsilci(), &pencere);
        ortadaAc(w, pencere);
    });
    pencere.dugmeBagla(QStringLiteral("btnIstekOneri"), [&pencere] {
        const TProgramUser *u = TProgramUser::instance();
        TDataListeModul *dm = TDataListeModul::instance();
        // Without a user, a data module or a chosen customer code, there is nothing to file the
        // request against, so only a warning appears.
        if (!u || !dm || u->CariKodu.isEmpty()) {
            MesajGoster(QStringLiteral("Önce bir müşteri seçiniz."), mtDikkat);
            return;
        }
        TfrmIstekSikayet w(dm->dbSirket(), u->CariKodu, &pencere);
        ortadaAc(w, pencere);
    });
    pencere.eylemBagla(QStringLiteral("ackCalculator"), [&pencere] {
        TfrmCalculator w(&pencere);
        ortadaAc(w, pencere);
    });

    // The sheet is built only when this work area exists.
    if (CalismaAlani *destek = pencere.calismaAlani(QStringLiteral("tabSatisDestek"))) {
        auto *sayfa = new QWidget;
        auto *robot = new QPushButton(QStringLiteral("Robot Kelime Kayıtları"), sayfa);
        // The object name lets other code find the button by name.
        robot->setObjectName(QStringLiteral("btnRobotKelime"));
        robot->setMinimumSize(220, 48);
        auto *l = new QHBoxLayout(sayfa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(robot);
        l->addStretch(1);
        destek->icerigeEkle(QStringLiteral("İşlemler"), sayfa);
        // The main window is the connection's context, so the handler goes away with it.
        QObject::connect(robot, &QPushButton::clicked, &pencere, [&pencere] {
            TDataListeModul *dm = TDataListeModul::instance();
            if (!dm)
                return;
            TfrmRobot w(dm->dbSirket(), &pencere);
            ortadaAc(w, pencere);
        });
    }
}
