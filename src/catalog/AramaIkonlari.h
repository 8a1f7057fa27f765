#pragma once

#include <QIcon>
#include <QMap>
#include <QString>

// The icons of the search results' flag columns, drawn once: one per purchase/basket code,
// the two equivalent marks (60 × 18), and the small marks of the note, complementary,
// campaign-description, factory-stock and campaign-kind columns.
namespace arama_ikonlari {

// Purchase/basket codes "1" … "1234": one dot per digit (this year, last year, basket,
// other baskets).
const QMap<QString, QIcon> &alimSepet();
// muadil: "1" equivalents in stock, "2" equivalents not in stock.
const QMap<QString, QIcon> &muadil();
// KAMPANYA: "1" net-price campaign, "2" percentage campaign.
const QMap<QString, QIcon> &kampanya();
QIcon stokNot();
QIcon tamamlayici();
QIcon kampanyaAciklamasi();
QIcon fabrikaStok();

} // namespace arama_ikonlari
