#pragma once

#include <QString>

#include <memory>

class HataIsleyici;
class QObject;

class TProperties;
class TfrmListeMain;
struct PostaAyarlari;
struct HataBilgisi;
struct HataRaporBilgisi;

// The program-wide error handler with its connections: the busy window, the connection
// check, the error window with the report's values, the timers' errors, the secrets of the
// settings, and the retry of queued error mail. Lives as long as the main window.
std::unique_ptr<HataIsleyici> hataIsleyicisiniKur(TfrmListeMain &main);

// A value of the settings file's [Kurulum] section (support mail, remote help):
//   MailSunucu, MailPort (587), MailKullanici (mailbox and sender), MailAlici (support
//   address), MailCaDosyasi (optional CA file), UzakDestek (remote-support program).
// The mail password stays in Kurulum/MailPass (TProperties::EmailSifresi).
QString kurulumAyari(const TProperties &p, const QString &key);

// The support mail settings of the settings file.
PostaAyarlari postaAyarlari();
// The report's values for an error (company, customer, version, caption).
HataRaporBilgisi raporBilgisi(const HataBilgisi &error);

// Shutdown: only log from now on, wait a little for mail being sent.
void hataIsleyicisiniKapat(HataIsleyici *handler);
