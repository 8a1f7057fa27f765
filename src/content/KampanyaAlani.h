/*
 * Declares the campaign and announcement work area with two pages; its button follows the
 * kampanyaButonu effect of the applied settings.
 */
#pragma once

#include "shell/CalismaAlani.h"
#include "shell/SirketAyarlari.h"

// Work area tabKampanya: Campaign and announcement pages.
class KampanyaAlani : public CalismaAlani {
public:
    explicit KampanyaAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabKampanya"), QStringLiteral("Kampanya ve Duyurular"), {QStringLiteral("Kampanyalar"), QStringLiteral("Duyurular")}, parent)
    {
    }

    void ayarlarUygula(const AyarEtkileri &e, const TProperties &) override { butonGorunur(e.kampanyaButonu); }
};
