#pragma once

#include "reports/RaporSablonu.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace grid { class SatirModeli; }

namespace rapor {

class RaporDizici;
class SayfaGorunumu;
class VeriKaynagi;
struct RaporBelgesi;

// The report preview: lays the report out in slices (a progress bar with "Vazgeç" while it
// runs, the first page shown as soon as it is ready), then pages through it, zooms, prints,
// saves as PDF and, when the report offers it, exports the rows to a spreadsheet.
class TfrmRaporOnizleme : public QDialog {
    Q_OBJECT
public:
    enum class Yakinlik { SayfaGenisligi, TamSayfa, Yuzde };

    // The template and the variables are copied; the rows are read while the report is laid out.
    TfrmRaporOnizleme(const RaporSablonu &sablon, std::unique_ptr<VeriKaynagi> kaynak,
                      const Degiskenler &degiskenler, QWidget *parent = nullptr);
    ~TfrmRaporOnizleme() override;

    // Shows a report in the preview, modally. Answers the dialog's result.
    static int goster(const RaporSablonu &sablon, std::unique_ptr<VeriKaynagi> kaynak,
                      const Degiskenler &degiskenler, QWidget *parent = nullptr);

    // Prints without the preview (the printer dialog shown): lays the report out with a
    // progress window whose "Vazgeç" stops it, then asks for the printer. True when printed.
    static bool dogrudanYazdir(const RaporSablonu &sablon, VeriKaynagi &kaynak, const Degiskenler &degiskenler,
                               QWidget *parent = nullptr);

    // Asks for a file to save into: parent, caption, filter, suggested name; empty: cancelled.
    // The program uses the save dialog; the tests put their own in its place.
    using DosyaSecici = std::function<QString(QWidget *parent, const QString &baslik, const QString &filtre,
                                              const QString &onerilen)>;
    static void dosyaSeciciKur(DosyaSecici secici);
    // Lets the user set up the printer (the print dialog); false: cancelled.
    using YaziciSecici = std::function<bool(QPrinter &yazici, int sayfaSayisi, QWidget *parent)>;
    static void yaziciSeciciKur(YaziciSecici secici);

    bool hazir() const;          // laid out completely
    int sayfaSayisi() const;     // pages ready so far
    int gecerliSayfa() const { return m_sayfa; }   // 0-based
    Yakinlik yakinlik() const { return m_yakinlik; }
    double noktaPerMm() const { return m_noktaPerMm; }
    const RaporBelgesi *belge() const;
    QString sayfaEtiketi() const;

    void sayfayaGit(int sayfa);
    void ilkSayfa() { sayfayaGit(0); }
    void oncekiSayfa() { sayfayaGit(m_sayfa - 1); }
    void sonrakiSayfa() { sayfayaGit(m_sayfa + 1); }
    void sonSayfa() { sayfayaGit(sayfaSayisi() - 1); }
    void yakinlastir(Yakinlik yakinlik, int yuzde = 100);

    // Most of the screen (ModalCalistir sizes the window by it).
    QSize sizeHint() const override;

    bool yazdir();
    bool pdfKaydet();
    bool excelAktar();

signals:
    void dizimBitti();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void arayuzuKur();
    void dizimAdimi();
    void vazgec();
    void olcekGuncelle();
    void durumGuncelle();
    void yakinlikSecildi(int indeks);
    QString onerilenAd(const QString &uzanti) const;

    RaporSablonu m_sablon;
    Degiskenler m_degiskenler;
    std::unique_ptr<VeriKaynagi> m_kaynak;
    std::unique_ptr<RaporDizici> m_dizici;
    std::unique_ptr<grid::SatirModeli> m_excelSatirlari;
    QTimer m_zamanlayici;
    bool m_basladi = false;

    int m_sayfa = 0;
    Yakinlik m_yakinlik = Yakinlik::SayfaGenisligi;
    int m_yuzde = 100;
    double m_noktaPerMm = 1;

    QToolBar *m_arac = nullptr;
    QAction *m_ilk = nullptr;
    QAction *m_onceki = nullptr;
    QAction *m_sonraki = nullptr;
    QAction *m_son = nullptr;
    QSpinBox *m_sayfaKutusu = nullptr;
    QLabel *m_sayfaToplam = nullptr;
    QComboBox *m_yakinlikKutusu = nullptr;
    QAction *m_yazdir = nullptr;
    QAction *m_pdf = nullptr;
    QAction *m_excel = nullptr;
    QScrollArea *m_kaydirma = nullptr;
    SayfaGorunumu *m_gorunum = nullptr;
    QWidget *m_ilerlemeAlani = nullptr;
    QLabel *m_ilerlemeMetni = nullptr;
    QProgressBar *m_ilerleme = nullptr;
    QPushButton *m_vazgec = nullptr;
};

} // namespace rapor
