#pragma once

#include "catalog/UrunKurallari.h"
#include "common/grid/VeriGrid.h"
#include "shell/AlanBaglami.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMetaObject>
#include <functional>
#include <optional>

class QMenu;
class TProperties;

// The search results (grdAramaView): every result column of the search procedure, all
// hidden at first but "Alım / Sepet" (the column configuration and the presentation profile
// show them), stock-state and flag icons, hints per column (some ask the database when they
// are shown), balance colours, campaign and marked rows, the row count under the stock code,
// Enter and double click to add the current product to the basket, and the pop-up menu.
class AramaSonucGridi : public grid::VeriGrid {
    Q_OBJECT
public:
    static inline const QString gorunumAdi = QStringLiteral("grdAramaView");
    static QString kolonAdi(const QString &kisaAd) { return gorunumAdi + kisaAd; }
    // The columns as declared (without the hints that need a grid).
    static QList<grid::GridKolonu> kolonlar();
    // The grid colours of the configuration record (row marks RENK1..RENK3 not included).
    static grid::GridRenkleri renkler(const TProperties &p);
    // The items of the pop-up menu pmArama in order: object name, caption, shortcut.
    struct MenuOgesi {
        QString ad, baslik;
        QKeySequence kisayol;
        bool gorunur = true;   // false: shown by the role rules only
    };
    static const QList<MenuOgesi> &menuOgeleri();
    // A pmArama of the grid's own (the main window may hand over its own instead).
    static QMenu *menuOlustur(QWidget *parent);

    explicit AramaSonucGridi(QWidget *parent = nullptr);

    // Database, user and settings the hints read.
    void baglamAyarla(const AlanBaglami &baglam);
    // Captions of the stock-state, balance and discount columns from the company settings,
    // and the grid colours.
    void ayarlariUygula(const TProperties &p);
    // Colours of the rows marked 1..3 (company settings RENK1..RENK3; none: default).
    void satirRenkleriAyarla(std::optional<QColor> renk1, std::optional<QColor> renk2, std::optional<QColor> renk3);
    // Where the hint of "3ARA" comes from (the call-us legend's current caption).
    void arayinizMetniKaynagi(std::function<QString()> kaynak) { m_arayinizMetni = std::move(kaynak); }

    // Wires the items this grid answers and those of `digerIsler` (by object name), disables
    // the others; replaces the menu.
    void menuBagla(QMenu *pmArama, const QHash<QString, std::function<void()>> &digerIsler = {});

    // The stock code of a result row; of the current row (the first when none is current).
    QString stokKodu(int kaynakSatir) const;
    int gecerliVeyaIlkSatir() const;
    // The hint of a cell as shown (line breaks as "\n"), by column name.
    QString ipucu(int kaynakSatir, const QString &kolonAdi) const;

    // The user's rights that the double click reads (the customer may see pictures /
    // equivalents).
    void haklariAyarla(bool resim, bool muadil);
    // The facts of a result row the double click and the menu read.
    urun_kurallari::SonucSatiri sonucSatiri(int kaynakSatir) const;
    urun_kurallari::CiftTiklamaAyarlari ciftTiklamaAyarlari() const;
    // What a double click on the cell of the named grid column does.
    urun_kurallari::CiftTiklama ciftTiklamaKarari(int kaynakSatir, const QString &kolonAdi) const;
    // Runs it (grdAramaViewCellDblClick).
    void ciftTikla(int kaynakSatir, const QString &kolonAdi);
    // The hit a row was found through as its equivalent; empty for a row the search found
    // itself.
    QString muadilBulgusu(int kaynakSatir) const;
    static inline const QColor muadilBulguRengi{255, 228, 181};

signals:
    // Enter or a double click on a result row (the add operation).
    void urunEkleIstendi(const QString &stokKodu);
    // A double click that opens the picture window (browsing the results).
    void resimIstendi(int kaynakSatir);
    // A double click that shows the equivalents: in their window, or as a search.
    void muadilIstendi(int kaynakSatir, bool pencere);
    // A double click that shows the complementary groups.
    void tamamlayiciIstendi(int kaynakSatir);
    // "Alan Ayarları".
    void alanAyarlariIstendi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ipuclariniKur();
    void ipucuKur(const QString &kisaAd, std::function<QString(int)> ipucu);
    QString metin(int satir, const QString &alan) const;
    double sayi(int satir, const QString &alan) const;
    // Runs a look-up for a hint: the stream of the results is read to its end first (the
    // connection serves one statement at a time); a database error gives no hint.
    QString sorgula(const std::function<QString(const QSqlDatabase &)> &is) const;
    bool musteri() const;
    bool plasiyer() const;

    AlanBaglami m_baglam;
    bool m_resimHakki = true;
    bool m_muadilHakki = true;
    std::function<QString()> m_arayinizMetni;
    QList<QMetaObject::Connection> m_menuBaglantilari;
};
