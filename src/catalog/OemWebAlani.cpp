/*
 * Shows the OEM price page in an embedded browser. ayarlarUygula reads the address from the
 * settings and sets the note's text. acilirken creates the browser on the first opening and hides
 * the note. Settings applied after the browser exists point it at the new address. While the
 * address is invalid, the note stays and no browser is created.
 */
#include "catalog/OemWebAlani.h"

#include "config/WebAdresi.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineView>

QUrl oemWebAdresi(const TProperties &ayarlar)
{
    const QUrl adres(ayarlar.OemWebAdres.trimmed(), QUrl::StrictMode);
    // StrictMode refuses malformed text. Whatever webAdresiGecerli rejects comes back as an empty
    // QUrl, whose isValid is false.
    return webAdresiGecerli(adres) ? adres : QUrl();
}

OemWebAlani::OemWebAlani(QWidget *parent)
    : CalismaAlani(QStringLiteral("tabOemWeb"), QStringLiteral("Oem Fiyatlar"), {}, parent)
{
    auto *icerik = new QWidget;
    auto *l = new QVBoxLayout(icerik);
    l->setContentsMargins(0, 0, 0, 0);
    m_not = new QLabel(icerik);
    m_not->setObjectName(QStringLiteral("lblOemWebNot"));
    m_not->setAlignment(Qt::AlignCenter);
    m_not->setWordWrap(true);
    l->addWidget(m_not);
    icerikKur(QString(), icerik);
}

void OemWebAlani::ayarlarUygula(const AyarEtkileri &, const TProperties &ayarlar)
{
    butonGorunur(ayarlar.WebOem);
    m_adres = oemWebAdresi(ayarlar);
    m_not->setText(m_adres.isValid() ? QStringLiteral("OEM fiyat sayfası açılıyor...")
                                     : QStringLiteral("OEM fiyat sayfasının adresi tanımlı değil. Lütfen firmanızla görüşün."));
    if (auto *t = qobject_cast<QWebEngineView *>(m_tarayici); t && m_adres.isValid())
        t->setUrl(m_adres);
}

void OemWebAlani::acilirken()
{
    // The browser is created at most once. Later openings return here, and with no valid address
    // the note keeps showing.
    if (m_tarayici || !m_adres.isValid())
        return;
    auto *t = new QWebEngineView(m_not->parentWidget());
    t->setObjectName(QStringLiteral("wbOemFiyat"));
    m_not->parentWidget()->layout()->addWidget(t);
    m_not->hide();
    t->setUrl(m_adres);
    m_tarayici = t;
}
