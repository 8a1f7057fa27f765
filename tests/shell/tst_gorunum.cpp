// The search list's list / catalogue view switch.
#include "common/MesajKaydedici.h"
#include "common/grid/VeriGrid.h"
#include "shell/GorunumDegistirici.h"

#include <QIcon>
#include <QPushButton>
#include <QtTest>

using namespace grid;

// Checks GorunumDegistirici on a grid with one picture column. It switches between list and
// catalogue view and puts back the starting state when switched twice.
class TstGorunum : public QObject {
    Q_OBJECT

    struct Kurulum {
        VeriGrid grid{QStringLiteral("grdAramaView")};
        QPushButton dugme;
        std::unique_ptr<GorunumDegistirici> gorunum;
        // Builds the one picture column before the switcher is made: name grdAramaViewResim, bound
        // to field IMG, width 42, small-picture editor. Every test begins from this list-view
        // state.
        Kurulum()
        {
            GridKolonu resim{QStringLiteral("grdAramaViewResim"), QString(), QStringLiteral("IMG"), 42};
            resim.editor = EditorTuru::KucukResim;
            grid.kolonEkle(resim);
            gorunum = std::make_unique<GorunumDegistirici>(&grid, &dugme);
        }
        // Column 0 is the grid's only column, so this returns the data field the picture column is
        // bound to: IMG in list view, STOK_IMG in catalogue view.
        QString bagli() const { return grid.model()->kolon(0).alan; }
    };

private slots:
    void kriterYoksaDegismez()
    {
        Kurulum k;
        MesajKaydedici mesajlar;
        int arama = 0;
        // The first argument says whether a search criterion is present. The lambda counts how
        // often the switcher asks for a search. With false, the test expects a type-1 message, no
        // search, and no change to the procedure name, the binding or the button caption.
        QVERIFY(!k.gorunum->btnGorunumClick(false, [&] { ++arama; }));
        QCOMPARE(mesajlar.sonMetin(), QStringLiteral("En az bir kriter seçmelisiniz..."));
        QCOMPARE(mesajlar.sonTur(), 1);
        QCOMPARE(arama, 0);
        QCOMPARE(k.gorunum->ListeProsedurAdi(), QStringLiteral("ap_Liste"));
        QCOMPARE(k.bagli(), QStringLiteral("IMG"));
        QCOMPARE(k.dugme.text(), QStringLiteral("Katalog Görünüm"));
    }

    void ikiKezDegistirmekBaslangicaDoner()
    {
        Kurulum k;
        // IMG is an integer and STOK_IMG holds the picture bytes, so the catalogue view can be
        // checked to show the row's bytes ("png") from the field it switches to.
        k.grid.satirlar()->alanlariKur({{QStringLiteral("IMG"), AlanTuru::Tamsayi}, {QStringLiteral("STOK_IMG"), AlanTuru::Bayt}});
        k.grid.satirlar()->satirEkle({1, QByteArray("png")});
        // List view: the picture glyph for a product with a picture.
        QVERIFY(!k.grid.model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // The list-view row height is kept so that the second switch can be checked to return to
        // exactly this height.
        const int satir = k.grid.satirYuksekligiDegeri();
        int arama = 0;
        QVERIFY(k.gorunum->btnGorunumClick(true, [&] { ++arama; }));
        QCOMPARE(arama, 1);
        QVERIFY(k.gorunum->katalogGorunumu());
        QCOMPARE(k.gorunum->ListeProsedurAdi(), QStringLiteral("ap_ListeNew"));
        QCOMPARE(k.bagli(), QStringLiteral("STOK_IMG"));
        QCOMPARE(k.grid.model()->kolon(0).editor, EditorTuru::BuyukResim);
        QCOMPARE(k.grid.model()->index(0, 0).data(GridModeli::ResimBaytRol).toByteArray(), QByteArray("png"));
        // Catalogue view widens the picture column from its defined 42 to 200.
        QCOMPARE(k.grid.kolonGenisligi(QStringLiteral("grdAramaViewResim")), 200);
        QCOMPARE(k.dugme.text(), QStringLiteral("Liste Görünüm"));
        QVERIFY(k.grid.satirYuksekligiDegeri() > satir);

        // The second switch also runs a search, so the counter reaches 2. Every list-view value
        // returns, including width 42 from the column definition.
        QVERIFY(k.gorunum->btnGorunumClick(true, [&] { ++arama; }));
        QCOMPARE(arama, 2);
        QVERIFY(!k.gorunum->katalogGorunumu());
        QCOMPARE(k.gorunum->ListeProsedurAdi(), QStringLiteral("ap_Liste"));
        QCOMPARE(k.bagli(), QStringLiteral("IMG"));
        QCOMPARE(k.grid.model()->kolon(0).editor, EditorTuru::KucukResim);
        QCOMPARE(k.grid.kolonGenisligi(QStringLiteral("grdAramaViewResim")), 42);
        QCOMPARE(k.dugme.text(), QStringLiteral("Katalog Görünüm"));
        QCOMPARE(k.grid.satirYuksekligiDegeri(), satir);
    }

    // The company setting at login: catalogue view without a search.
    void ayarlaKatalogdaBaslar()
    {
        Kurulum k;
        // Takes no search callback, so the view changes without running a search.
        k.gorunum->katalogGorunumuneGec();
        QCOMPARE(k.gorunum->ListeProsedurAdi(), QStringLiteral("ap_ListeNew"));
        QCOMPARE(k.dugme.text(), QStringLiteral("Liste Görünüm"));
        QCOMPARE(k.bagli(), QStringLiteral("STOK_IMG"));
    }
};

QTEST_MAIN(TstGorunum)
#include "tst_gorunum.moc"
