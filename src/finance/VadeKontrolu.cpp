/*
 * Decides whether the overdue-debt warning is shown. VadeKontrol checks the settings and the
 * current user's customer code, asks YaslandirmaDeposu::vadeKontrol for the overdue amount, has
 * uyariMetni build the message and shows it with MesajGoster.
 */
#include "finance/VadeKontrolu.h"

#include "common/db/DbError.h"
#include "common/db/HataMetni.h"
#include "common/grid/SayiBicimi.h"
#include "config/MesajKapisi.h"
#include "config/TProperties.h"
#include "finance/YaslandirmaDeposu.h"
#include "session/TProgramUser.h"
#include "shell/HataIsleyici.h"

#include <cmath>

QString VadeKontrolu::uyariMetni(const TProperties &p, std::optional<double> gecikmis)
{
    // A NaN or infinite amount counts as no amount.
    if (!p.Vade_UyariSistemi || !gecikmis || !std::isfinite(*gecikmis))
        return QString();
    // Money is compared in kuruş: an amount equal to the limit gives no warning.
    if (std::llround(*gecikmis * 100) <= std::llround(p.Vade_AltLimit * 100))
        return QString();
    // The amount is shown with grouping and two decimals, followed by the company's Vade_Mesaj
    // text.
    static const grid::SayiBicimi bicim(QStringLiteral("###,##0.00"));
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + bicim.bicimle(*gecikmis)
           + QStringLiteral(" TL Dir.") + p.Vade_Mesaj;
}

bool VadeKontrolu::VadeKontrol(const AlanBaglami &baglam)
{
    if (!baglam.ayarlar || !baglam.ayarlar->Vade_UyariSistemi || !baglam.kullanici
        || baglam.kullanici->CariKodu.isEmpty())
        return false;
    double gecikmis = 0;
    try {
        gecikmis = YaslandirmaDeposu::vadeKontrol(baglam.db, baglam.kullanici->CariKodu, baglam.ayarlar->Vade_GecmisGun);
    } catch (const db::DbError &e) {
        HataMesaji(QStringLiteral("Hata : ") + db::hataMetni(e), mtDikkat, e);
        return false;
    }
    const QString metin = uyariMetni(*baglam.ayarlar, gecikmis);
    if (metin.isEmpty())
        return false;
    MesajGoster(metin, mtDikkat);
    return true;
}
