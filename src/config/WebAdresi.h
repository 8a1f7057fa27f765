#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Web addresses opened in the user's default browser. Only http and https addresses open;
// anything else (files, other programs' schemes, an address without a host) is refused.

// True for an http or https address with a host.
bool webAdresiGecerli(const QUrl &adres);

// Opens the address in the default browser when it is valid. False when it was refused or
// the browser could not be started.
bool webAdresiAc(const QUrl &adres);

// Receives the addresses instead of the browser (the tests); an empty function restores it.
using WebAcici = std::function<bool(const QUrl &adres)>;
void webAciciKur(WebAcici acici);

// A base address (from the settings) with query values added; values are encoded. An invalid
// or non-http(s) base gives an invalid address.
QUrl webAdresi(const QString &taban, const QList<std::pair<QString, QString>> &sorgu);
