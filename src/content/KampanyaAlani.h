#pragma once

#include "shell/CalismaAlani.h"

// Work area tabKampanya: Campaign and announcement pages.
class KampanyaAlani : public CalismaAlani {
public:
    explicit KampanyaAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabKampanya"), QStringLiteral("Kampanya ve Duyurular"), {QStringLiteral("Kampanyalar"), QStringLiteral("Duyurular")}, parent)
    {
    }
};
