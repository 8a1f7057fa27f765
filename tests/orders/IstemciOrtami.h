#pragma once
// The client side of the order tests: a configuration record loaded from the test database's
// settings row, a user context filled as a login fills it, and the work-area context.

#include "SiparisTestYardimci.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"
#include "shell/AlanBaglami.h"
#include "shell/SirketAyarlari.h"

#include <QTemporaryDir>

namespace sipt {

class IstemciOrtami {
public:
    IstemciOrtami() : ayarlar(dizin.filePath(QStringLiteral("Ayarlar.ini")))
    {
        baglam.kullanici = &kullanici;
        baglam.ayarlar = &ayarlar;
    }

    // Logs `k` in on connection `ad`, loads the settings row and makes `cari` current.
    void girisYap(TestVeritabani &tdb, const QString &ad, const Kullanici &k, const QString &cari)
    {
        kullanici.temizle();
        kullanici.KullaniciTipi = k.tip;
        kullanici.KullaniciKodu = k.tip == 0 ? k.cari : k.kod;
        kullanici.Plasiyermi = k.tip == 0 ? QStringLiteral("H") : QStringLiteral("E");
        kullanici.PlasiyerKodu = k.pls;
        kullanici.TerninalNo = k.terminal;
        kullanici.SiparisGecebilme = true;
        kullanici.Aramayapsin = true;
        baglam.db = girisliIstemci(tdb, ad, k);
        SirketAyarlari::yukle(baglam.db, ayarlar);
        kullanici.MusteriYukle(baglam.db, cari);
    }

    QTemporaryDir dizin;
    TProperties ayarlar;
    TProgramUser kullanici;
    AlanBaglami baglam;
};

} // namespace sipt
