#pragma once

#include "config/TProperties.h"
#include "shell/CalismaAlani.h"

#include <QUrl>

class QLabel;

// The address the OEM price web page shows: the company's setting when it is an http or https
// address with a host; invalid otherwise.
QUrl oemWebAdresi(const TProperties &ayarlar);

// Work area tabOemWeb: the OEM price web page in an embedded browser, shown instead of the
// local page when the company uses it (WebOem). The browser starts when the area is first
// opened; without a usable address the area says so.
class OemWebAlani : public CalismaAlani {
public:
    explicit OemWebAlani(QWidget *parent = nullptr);

    void ayarlarUygula(const AyarEtkileri &, const TProperties &ayarlar) override;
    void acilirken() override;

    // The note shown instead of the page (nullptr once the browser is there).
    QLabel *not_() const { return m_not; }
    bool tarayiciVar() const { return m_tarayici != nullptr; }

private:
    QUrl m_adres;
    QLabel *m_not = nullptr;
    QWidget *m_tarayici = nullptr;
};
