#include "orders/SatisDestekAlani.h"

#include "orders/SiparisOnaySayfasi.h"
#include "shell/RolKurallari.h"

#include <QTabWidget>
#include <QTimer>

SatisDestekAlani::SatisDestekAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabSatisDestek"), QStringLiteral("Satış\nDestek"),
                   {QStringLiteral("Sipariş Onay"), QStringLiteral("Sipariş Bakiye İşlemleri"), QStringLiteral("Sevke Hazır"),
                    QStringLiteral("Sevk Edilemeyen"), QStringLiteral("Tüm Plasiyer Prim Hesabı"),
                    QStringLiteral("Kritik Stok Raporu"), QStringLiteral("Marka Satiş Analizi"),
                    QStringLiteral("Marka Alış Analizi"), QStringLiteral("BA - BS"), QStringLiteral("İşlemler")},
                   parent),
      m_siparisOnay(new SiparisOnaySayfasi)
{
    // The page exists from the start, so that the main window restores its check boxes.
    icerikKur(QStringLiteral("Sipariş Onay"), m_siparisOnay);
    connect(icSayfalar(), &QTabWidget::currentChanged, this, [this] {
        if (isVisible() && icSayfalar()->currentWidget() == m_siparisOnay)
            m_siparisOnay->yukle();
    });
}

void SatisDestekAlani::hazirla(const AlanBaglami &baglam)
{
    CalismaAlani::hazirla(baglam);
    m_siparisOnay->hazirla(baglam);
}

void SatisDestekAlani::rolUygula(const RolSonucu &r) { butonGorunur(r.satisDestekButonu); }

void SatisDestekAlani::acilirken()
{
    // After the page is in front, so that the load sees it shown (and does not alert).
    if (icSayfalar()->currentWidget() == m_siparisOnay)
        QTimer::singleShot(0, m_siparisOnay, [sayfa = m_siparisOnay] { sayfa->yukle(); });
}

bool SatisDestekAlani::siparisOnayGorunur() const
{
    return isVisible() && icSayfalar()->currentWidget() == m_siparisOnay;
}
