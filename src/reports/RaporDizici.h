#pragma once

#include "reports/RaporBelgesi.h"
#include "reports/RaporSablonu.h"
#include "reports/VeriKaynagi.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <memory>
#include <vector>

namespace grid { class SatirModeli; }

namespace rapor {

// Lays a template out into pages, row by row, so that a long report can be laid out in
// slices while a window stays responsive (ilerle), or at once (raporuDiz).
//
// Page breaks: a band that does not fit below the last one goes whole to the next page; a
// group header goes there together with the group's first row. A band taller than a whole
// page (a very long wrapped text) is cut: the part that fits stays, cut between text lines,
// its frames closed at the cut, and the rest continues at the top of the next page below its
// headers, each text line whole on one page.
class RaporDizici {
public:
    // The template, the data and the variables must outlive the layout.
    RaporDizici(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler);
    ~RaporDizici();
    RaporDizici(const RaporDizici &) = delete;
    RaporDizici &operator=(const RaporDizici &) = delete;

    // Keeps the detail rows for the spreadsheet export while laying out (when the template
    // offers it).
    void excelIcinSakla(bool sakla) { m_excelSakla = sakla; }

    // Lays out until done, or until `sureMs` milliseconds passed (-1: until done). True when
    // the report is laid out or stopped on an error.
    bool ilerle(int sureMs = -1);
    bool bitti() const { return m_asama == Asama::Bitti; }
    // Empty unless the template does not match the data or the data could not be read.
    const QString &hata() const { return m_hata; }

    int okunanSatir() const { return m_satirNo; }
    int toplamSatir() const { return m_kaynak.satirSayisi(); }
    // Pages whose every band is placed (all of them once done).
    int hazirSayfa() const;

    const RaporBelgesi &belge() const { return *m_belge; }
    std::unique_ptr<RaporBelgesi> belgeyiAl() { return std::move(m_belge); }
    // The detail rows kept for the export (null unless asked for and the template offers it).
    std::unique_ptr<grid::SatirModeli> excelSatirlariniAl();

private:
    enum class Asama { Baslangic, Satirlar, Bitti };

    struct CozulmusOge;
    struct CozulmusBant;
    struct Toplayici;
    struct BantOrnegi;

    void coz();
    bool bantCoz(const Bant &bant, BantTuru tur, int grup, CozulmusBant &sonuc);
    int stilEkle(const Oge &oge);
    QString ogeMetni(const CozulmusOge &c, const QVariantList &satir) const;
    QVariant ozetDegeri(int ozet) const;

    BantOrnegi ornekOlustur(const CozulmusBant &bant, const QVariantList &satir) const;
    void yerlestir(BantOrnegi ornek, BantTuru tur, int grup, int satir, double birlikte = 0);
    void ornekKoy(const BantOrnegi &ornek, BantTuru tur, int grup, int satir, int parca);
    void sayfaAc();
    void sayfaKapat();
    void basla();
    void satirIsle();
    void bitir();
    void hataylaBitir(const QString &hata);

    const RaporSablonu &m_sablon;
    VeriKaynagi &m_kaynak;
    const Degiskenler &m_degiskenler;
    std::unique_ptr<RaporBelgesi> m_belge;
    Asama m_asama = Asama::Baslangic;
    QString m_hata;

    std::vector<std::unique_ptr<CozulmusBant>> m_bantlar;
    CozulmusBant *m_sayfaBasligi = nullptr;
    CozulmusBant *m_raporBasligi = nullptr;
    CozulmusBant *m_kolonBasligi = nullptr;
    CozulmusBant *m_detay = nullptr;
    CozulmusBant *m_ozet = nullptr;
    CozulmusBant *m_sayfaAltligi = nullptr;
    std::vector<CozulmusBant *> m_grupBasliklari;
    std::vector<CozulmusBant *> m_grupAltliklari;
    std::vector<int> m_grupAlanlari;
    std::vector<Toplayici> m_toplayicilar;
    std::vector<QFontMetricsF> m_olculer;   // per style

    QRectF m_alan;          // printable area, mm on the sheet
    double m_y = 0;         // next band's top, mm on the sheet
    double m_altSinir = 0;  // where the page footer begins
    bool m_sayfaTaze = true;
    double m_tazeUst = 0;   // top of the first band below the headers of the last page
    int m_kapananSayfa = 0;

    QVariantList m_satir;
    QVariantList m_onceki;
    int m_satirNo = 0;
    int m_grupSatirNo = 0;

    bool m_excelSakla = false;
    std::unique_ptr<grid::SatirModeli> m_excel;
    std::vector<int> m_excelAlanlari;
};

// Lays the whole report out at once. Null with `hata` set when the template does not match
// the data or the data could not be read.
std::unique_ptr<RaporBelgesi> raporuDiz(const RaporSablonu &sablon, VeriKaynagi &kaynak,
                                        const Degiskenler &degiskenler, QString *hata = nullptr);

} // namespace rapor
