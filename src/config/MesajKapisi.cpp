#include "config/MesajKapisi.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace {
MesajDinleyici *g_listener = nullptr;
}

void mesajDinleyiciKur(MesajDinleyici *listener) { g_listener = listener; }

void MesajGoster(const QString &text, int kind)
{
    if (g_listener) {
        g_listener->mesaj(text, kind);
        return;
    }
    QMessageBox box(kind == mtOlumlu ? QMessageBox::Information
                    : kind == mtDikkat ? QMessageBox::Warning
                    : kind == mtUyari  ? QMessageBox::Critical
                                       : QMessageBox::NoIcon,
                    QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

bool OnayAl(const QString &text)
{
    if (g_listener)
        return g_listener->onay(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Onay"), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    return box.exec() == QMessageBox::Yes;
}
