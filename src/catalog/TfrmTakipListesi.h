#pragma once

#include "catalog/TakipDeposu.h"
#include "shell/AlanBaglami.h"

#include <QDialog>
#include <functional>

class QPushButton;
namespace grid { class VeriGrid; }

// "Takip Listesi Gelenler": the tracked products of the current customer that are in stock
// now. A tick in "Onay" is written at once (it stays for the next check). "Sepete Ekle"
// hands every ticked product with its tracked quantity to the one add operation in turn
// (its questions, refusals and the add dialog apply); each product that went into the basket
// leaves the tracking list, the others stay. "Vazgeç" closes without changes.
class TfrmTakipListesi : public QDialog {
    Q_OBJECT
public:
    using Ekleyici = std::function<bool(const QString &stokKodu, double miktar)>;

    TfrmTakipListesi(const AlanBaglami &baglam, const QList<TakipDeposu::Gelen> &gelenler, QWidget *parent = nullptr);

    void ekleyiciKur(Ekleyici ekleyici) { m_ekleyici = std::move(ekleyici); }

    // The tick of a row, written to the tracking list.
    bool onayla(int satir, bool onay);
    // "Sepete Ekle": the number of products moved into the basket (the window then closes);
    // 0 when none was ticked (the message says so) or none went in.
    int sepeteEkle();

    // Products moved into the basket so far.
    int tasinanAdet() const { return m_tasinan; }
    grid::VeriGrid *grid() const { return m_grid; }
    int satirSayisi() const { return static_cast<int>(m_gelenler.size()); }
    bool onayli(int satir) const;

private:
    void onayDegisti(int satir, int alan);

    AlanBaglami m_baglam;
    QList<TakipDeposu::Gelen> m_gelenler;
    Ekleyici m_ekleyici;
    grid::VeriGrid *m_grid = nullptr;
    int m_tasinan = 0;
};
