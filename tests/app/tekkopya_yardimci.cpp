// Test helper: takes the single-instance guard like the program does and reports on stdout.
//   "MESAJ <kind> <text>"   a message of the gateway
//   "CALISIYOR"             this copy runs (its window exists, minimised)
//   "ONE_GETIRILDI minimized=<0|1> visible=<0|1>"   a second copy asked it to come forward
// A refused copy ends with exit code 3. A running copy ends on "bitir" or end of input.

#include "app/TekKopya.h"
#include "config/MesajKapisi.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {
class Yazici : public MesajDinleyici {
public:
    void mesaj(const QString &text, int kind) override
    {
        std::printf("MESAJ %d %s\n", kind, text.toUtf8().constData());
        std::fflush(stdout);
    }
    bool onay(const QString &) override { return false; }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Yazici printer;
    mesajDinleyiciKur(&printer);

    TekKopya guard;
    if (ikinciKopyaMi(guard))
        return 3;

    QWidget window;
    window.setWindowTitle(QStringLiteral("ilk kopya"));
    window.showMinimized();
    QObject::connect(&guard, &TekKopya::oneGetirIstendi, &window, [&window] {
        pencereyiOneGetir(&window);
        std::printf("ONE_GETIRILDI minimized=%d visible=%d\n", int(window.isMinimized()), int(window.isVisible()));
        std::fflush(stdout);
    });
    std::printf("CALISIYOR\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, int(n)).contains("bitir"))
            app.quit();
    });
    return app.exec();
}
