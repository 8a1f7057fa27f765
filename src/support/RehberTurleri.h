#pragma once

#include <QList>
#include <QString>

// The kinds of the generic lookup window and what each one lists.
enum RehberTuru : int {
    rbCari = 0,
    rbStok = 1,
    rbPlsAcikSepet = 2,
    rbTumAcikSepet = 3,
    rbMusteriAcikSepet = 4,
    rbBekleyenSip = 5,
    rbMusteriSiparis = 6,
    rbMuadil = 7,
    rbTamamlayici = 8,
    rbMusteri = 9,
    rbMarka = 10
};
inline constexpr int RehberTuruSayisi = 11;

// One searchable field: a column of the row source, its caption and width in the grid.
struct RehberAlani {
    enum Tur { Metin, Para, Tarih };
    QString ad;
    QString baslik;
    int genislik = 80;
    Tur tur = Metin;
};

struct RehberTanimi {
    QString baslik;             // window caption
    QString kaynak;             // row source, "<view> where 1=1"
    QString donen;              // the column handed back
    QList<RehberAlani> alanlar;
    QString siralama;           // ORDER BY text; empty: none
    QString odak;               // field that gets the focus (any letter case); empty: none
    int genislik = 700;         // window width
};

const RehberTanimi &rehberTanimi(RehberTuru tur);
