#pragma once

#include <QString>
#include <QVariant>

// The rules of "Sipariş Onay" without widgets.
namespace SiparisOnayKurallari {

// What the list shows and the user chose when a load ends.
struct UyariDurumu {
    bool sayfaGorunur = false;   // "Satış Destek" with "Sipariş Onay" in front
    bool programAktif = false;   // the program is the active application
    int satirSayisi = 0;
    bool ses = false;            // "Ses" checked
    bool mesaj = false;          // "Mesaj" checked
};

// What the alert after a load does.
struct UyariKarari {
    bool sonSatiraGit = false;   // move to the last row (only when alerting)
    bool sesCal = false;
    bool mesajGoster = false;
};

// No alert while the user looks at the list with the program in front, nor for an empty list;
// otherwise the last row, the sound when "Ses" and the desktop alert when "Mesaj" are checked.
UyariKarari uyariKarari(const UyariDurumu &d);

// The parameter KILIT: "H" with "Kilitliler Gelmesin" checked, no value otherwise.
QVariant kilitParametresi(bool kilitlilerGelmesin);

// One rule for the lock mark everywhere: an order is locked when its mark is "E".
bool kilitli(const QString &kilitMarki);

// "H" "Beklemede", "E" "Aktarildi", "X" "Hata Aktarılamadı".
QString islemDurumuMetni(const QString &onaylanmis);

// "Hata  Göster" works only for a failed transfer ("X").
bool hataGosterilir(const QString &onaylanmis);

// The desktop alert: the text (the last row's customer code and name) and the count.
QString uyariMetni(const QString &cariKodu, const QString &cariIsim);
QString uyariSayisi(int satirSayisi);

// The lock window's caption for an order with this mark.
QString kilitPenceresiBasligi(const QString &kilitMarki);

} // namespace SiparisOnayKurallari
