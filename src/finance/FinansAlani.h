#pragma once

#include "shell/CalismaAlani.h"

// Work area tabFinans: Account statement, aging, pending documents and the other finance pages.
class FinansAlani : public CalismaAlani {
public:
    explicit FinansAlani(QWidget *parent = nullptr)
        : CalismaAlani(QStringLiteral("tabFinans"), QStringLiteral("Finans"), {QStringLiteral("Cari Hareket"), QStringLiteral("Yaşlandırma Hesaplama"), QStringLiteral("Beklemedeki Evrak Listesi"), QStringLiteral("BA / BS"), QStringLiteral("Banka Hesapları"), QStringLiteral("Kazanılan Puanlar")}, parent)
    {
    }
};
