#pragma once

#include <QIcon>
#include <QMap>
#include <QString>
#include <functional>

namespace grid {

// How a column's cells are shown (and, for check boxes, edited).
enum class EditorTuru {
    Metin,       // text as it comes
    Sayi,        // number with the column's mask
    Para,        // money: number with the column's mask (",0.00;-,0.00" when none), right-aligned
    Tarih,       // date "dd.MM.yyyy" (or the column's Qt date mask)
    TarihSaat,   // date and time "dd.MM.yyyy HH:mm"
    OnayKutusu,  // check box: 1 / true / "E" ticked
    Ikon,        // one icon per value (state codes, flags): the column's `ikonlar`
    KucukResim,  // the picture icon for a value of 1 (list view)
    BuyukResim   // the picture itself from the bytes of the cell (catalogue view)
};

enum class OzetTuru { Yok, Toplam, Adet, EnBuyuk };

// A footer summary under a column: the sum, count or maximum of a result column (by default
// the column's own), formatted with a mask, after a caption ("Toplam", "Adet").
struct AltOzet {
    OzetTuru tur = OzetTuru::Yok;
    QString alan;
    QString bicim;
    QString metin;
};

// One grid column, declared once. `ad` is the name by which settings, rights and profiles
// find it ("grdAramaViewBakiye"); `alan` the result column it shows (empty: none bound).
struct GridKolonu {
    GridKolonu() = default;
    GridKolonu(QString ad_, QString baslik_, QString alan_, int genislik_)
        : ad(std::move(ad_)), baslik(std::move(baslik_)), alan(std::move(alan_)), genislik(genislik_) {}

    QString ad;
    QString baslik;
    QString alan;
    int genislik = 64;
    Qt::Alignment hizalama = Qt::AlignLeft | Qt::AlignVCenter;
    QString bicim;
    EditorTuru editor = EditorTuru::Metin;
    AltOzet ozet;
    bool gorunur = true;
    bool siralanabilir = true;
    // Check-box cells the user may change (the model is told; the owner stores it).
    bool duzenlenebilir = false;
    // The cost column style (bold, cost colour).
    bool maliyetKolonu = false;
    // Header hint shown while the mouse rests on the header.
    QString baslikIpucu;
    // Icons per cell value for Ikon / KucukResim columns.
    QMap<QString, QIcon> ikonlar;
    // Texts per cell value (a picture list's descriptions): the cell shows the text of its
    // value beside its icon; a value without a text shows nothing.
    QMap<QString, QString> aciklamalar;
    // Hint of a cell: row of the result model and the cell's value.
    std::function<QString(int satir)> ipucu;
};

} // namespace grid
