/*
 * Starts the desktop program: it sets the shared drawing context before the application exists and
 * names the program. It quits when another copy is running, then builds the program objects and
 * shows the main window.
 */
#include "app/BayiUygulamasi.h"
#include "app/ProgramNesneleri.h"
#include "app/TekKopya.h"
#include "config/MesajKapisi.h"
#include "config/Sistem.h"
#include "shell/TfrmListeMain.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    // The embedded browser shares the window's drawing context; set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    BayiUygulamasi app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bayiliste"));
    QCoreApplication::setApplicationVersion(SurumMetni());

    TekKopya guard;
    try {
        if (ikinciKopyaMi(guard))
            return 0;
    } catch (const std::exception &e) {
        MesajGoster(QString::fromLocal8Bit(e.what()), mtUyari, QStringLiteral("Hata"));
        return 1;
    }

    ProgramNesneleri objects;
    TfrmListeMain *main = objects.anaPencere();
    // A request from a later copy brings this main window to the front.
    QObject::connect(&guard, &TekKopya::oneGetirIstendi, main, [main] { pencereyiOneGetir(main); });
    main->show();
    return app.exec();
}
