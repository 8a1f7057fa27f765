#pragma once

#include "support/RehberSorgusu.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

class QWidget;

// What a caller asks the lookup service for.
struct RehberIstegi {
    RehberTuru tur = rbCari;
    bool zorunlu = false;              // a mandatory choice; the caller enforces it
    QList<RehberKisiti> kisitlar;
};

// The lookup service: shows the lookup window of a kind modally and hands back the chosen
// row's key.
class TRehber {
public:
    // Shows the lookup of `xRehber` restricted by `sListKisit` (in list order). `result` gets
    // the chosen key, empty when nothing was chosen; the answer says whether one was chosen.
    static bool RehberCreate(const QSqlDatabase &db, RehberTuru xRehber, bool bZorunlu, QString &result,
                             const QList<RehberKisiti> &sListKisit = {}, QWidget *parent = nullptr);

    // Answers lookups instead of the window (tests); an empty function restores the window.
    // The answer is the chosen key, or nothing for a cancelled lookup.
    using Secici = std::function<std::optional<QString>(const RehberIstegi &)>;
    static void seciciKur(Secici secici);
};
