/*
 * Holds the customer's order sheets as tabs of the work area. It passes the context, role rights
 * and customer changes on to the pages. Only the waiting and transferred list pages load
 * themselves, when they come to the front. The balances page keeps its rows until it is cleared or
 * its own Getir runs.
 */
#include "orders/SiparisAlani.h"

#include "orders/SiparisBakiyeleriSayfasi.h"
#include "orders/SiparisListesiSayfasi.h"
#include "shell/RolKurallari.h"

#include <QTabWidget>

SiparisAlani::SiparisAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabSiparis"), QStringLiteral("Sipariş"),
                   {QStringLiteral("Onaylanmamış Siparişler"), QStringLiteral("Onaylanmış Siparişler"),
                    QStringLiteral("Takip Edilecek Stok Listesi"), QStringLiteral("Sipariş Bakiyeleri")},
                   parent),
      m_bekleyen(new SiparisListesiSayfasi(QStringLiteral("H"))),
      m_onayli(new SiparisListesiSayfasi(QStringLiteral("E"))),
      m_bakiye(new SiparisBakiyeleriSayfasi)
{
    icerikKur(QStringLiteral("Onaylanmamış Siparişler"), m_bekleyen);
    icerikKur(QStringLiteral("Onaylanmış Siparişler"), m_onayli);
    icerikKur(QStringLiteral("Sipariş Bakiyeleri"), m_bakiye);
    bekleyenMenu(QStringLiteral("ppTakipListesi"), {{QStringLiteral("mnTakipSatirSil"), QStringLiteral("Satır Sil")}});
    // Switching tabs loads the order list that has come to the front.
    connect(icSayfalar(), &QTabWidget::currentChanged, this, [this] { gorunenSayfayiYukle(); });
}

void SiparisAlani::hazirla(const AlanBaglami &baglam)
{
    // The base is prepared first, then each page gets the same context.
    CalismaAlani::hazirla(baglam);
    m_bekleyen->hazirla(baglam);
    m_onayli->hazirla(baglam);
    m_bakiye->hazirla(baglam);
}

void SiparisAlani::musteriDegisti()
{
    m_bekleyen->temizle();
    m_onayli->temizle();
    m_bakiye->temizle();
    // All pages are emptied, but a reload happens only when the area is on screen; otherwise
    // acilirken loads the front sheet later.
    if (isVisible())
        gorunenSayfayiYukle();
}

void SiparisAlani::rolUygula(const RolSonucu &r)
{
    m_bakiye->kolonHaklari(r.bakiyeKolonlari, r.muadilKolonlari);
    m_bakiye->irsaliyeGorunur(r.satisDestekButonu);
}

void SiparisAlani::acilirken()
{
    gorunenSayfayiYukle();
}

void SiparisAlani::gorunenSayfayiYukle()
{
    QWidget *w = icSayfalar()->currentWidget();
    if (w == m_bekleyen)
        m_bekleyen->yukle();
    else if (w == m_onayli)
        m_onayli->yukle();
}
