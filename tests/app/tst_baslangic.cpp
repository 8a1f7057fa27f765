// Start order: the long-lived objects, the main window's creation step and its first showing.

#include "shell/AdimSirasi.h"
#include "app/ProgramNesneleri.h"
#include "shell/TFormArkaplan.h"
#include "config/TfrmPreloader.h"
#include "catalog/TfrmUrunSepetListesi.h"
#include "app/TfrmUser.h"
#include "common/MesajKaydedici.h"
#include "config/SurecBayraklari.h"
#include "config/TProperties.h"
#include "session/TDataListeModul.h"
#include "shell/TfrmListeMain.h"

#include <QAction>
#include <QtTest>
#include <QtWidgets>

// Tests AdimSirasi (steps run in order, stop at a step that ends the program, and steps without a
// body are recorded but call nothing), the creation order and lifetime of the long-lived objects,
// the main window's creation and first-showing steps, and the nesting of the busy indicator.
class TstBaslangic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void adimSirasiProgramiBitirenAdimdaDurur_data();
    void adimSirasiProgramiBitirenAdimdaDurur();
    void adimDoldurma();

    void nesnelerSirayla();
    void nesnelerinOzellikleri();
    void olusturmaAdimlari();

    void ilkGosterimGirisYoksaDurur();
    void ilkGosterimTumAdimlar();
    void sonrakiAdimProgramiBitirir_data();
    void sonrakiAdimProgramiBitirir();
    void ilkGosterimBirKezCalisir();

    void mesgulGostergesiIcIce();

private:
    // Fills every step of the first showing with a recorder (the login step also sets GirisOnay).
    QStringList *kaydediciKur(TfrmListeMain &main, bool girisBasarili);

    // initTestCase points PGSERVICEFILE at a path in this fresh temporary folder.
    QTemporaryDir m_dir;
    // Names of the first-showing steps the recorders ran, in order; init clears it before each
    // test.
    QStringList m_ran;
};

void TstBaslangic::initTestCase()
{
    qputenv("PGSERVICEFILE", m_dir.filePath(QStringLiteral("pg_service.conf")).toLocal8Bit());
}

void TstBaslangic::init()
{
    // These are global flags, reset so one test's login result does not carry over to the next.
    GirisOnay = false;
    SifreDegissin = false;
    m_ran.clear();
}

void TstBaslangic::adimSirasiProgramiBitirenAdimdaDurur_data()
{
    QTest::addColumn<int>("ender");   // index of the step that ends the program, -1 none
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("none") << -1 << QStringList{"a", "b", "c", "d"};
    // Example "middle": a, b and c run, c ends the program, and d never runs. "last" runs the same
    // steps as "none", but calistir returns false and bitirenAdim is "d".
    QTest::newRow("first") << 0 << QStringList{"a"};
    QTest::newRow("middle") << 2 << QStringList{"a", "b", "c"};
    QTest::newRow("last") << 3 << QStringList{"a", "b", "c", "d"};
}

void TstBaslangic::adimSirasiProgramiBitirenAdimdaDurur()
{
    QFETCH(int, ender);
    QFETCH(QStringList, ran);
    AdimSirasi steps;
    QStringList calls;
    const QStringList names{"a", "b", "c", "d"};
    for (int i = 0; i < names.size(); ++i) {
        if (i == 1) {
            // Step b has no body: it is counted in calisanlar but calls nothing, which is why b is
            // removed from the expected calls below.
            steps.ekle(names[i]);  // not filled in yet
            continue;
        }
        steps.ekle(names[i], [&, i] {
            calls << names[i];
            return i == ender ? AdimSonucu::ProgramBitti : AdimSonucu::Devam;
        });
    }
    // calistir returns true only when no step ended the program.
    QCOMPARE(steps.calistir(), ender < 0);
    QCOMPARE(steps.calisanlar(), ran);
    QCOMPARE(steps.bitirenAdim(), ender < 0 ? QString() : names[ender]);
    QStringList expectedCalls = ran;
    expectedCalls.removeAll(QStringLiteral("b"));
    QCOMPARE(calls, expectedCalls);
}

void TstBaslangic::adimDoldurma()
{
    AdimSirasi steps;
    int value = 0;
    steps.ekle(QStringLiteral("bir"));
    steps.ekleDevam(QStringLiteral("iki"), [&] { value += 2; });
    QVERIFY(steps.doldur(QStringLiteral("bir"), [&] {
        value += 1;
        return AdimSonucu::Devam;
    }));
    // Filling an unknown name returns false and adds no step; adlar still lists two steps.
    QVERIFY(!steps.doldur(QStringLiteral("üç"), {}));
    QCOMPARE(steps.adlar(), (QStringList{"bir", "iki"}));
    QVERIFY(steps.calistir());
    // 1 from the filled "bir" plus 2 from the ekleDevam body shows that both steps ran.
    QCOMPARE(value, 3);
}

void TstBaslangic::nesnelerSirayla()
{
    // The TProperties singleton exists only while the object set lives: it is absent before the
    // scope and absent again after it.
    QVERIFY(!TProperties::instance());
    {
        ProgramNesneleri objects;
        QCOMPARE(objects.olusturmaSirasi(),
                 (QStringList{"TfrmListeMain", "TDataListeModul", "TfrmPreloader", "TfrmUser", "TFormArkaplan",
                              "TfrmUrunSepetListesi"}));
        QCOMPARE(TfrmListeMain::instance(), objects.anaPencere());
        QCOMPARE(TDataListeModul::instance(), objects.veriModulu());
        QCOMPARE(TfrmPreloader::instance(), objects.mesgulPenceresi());
        QCOMPARE(TfrmUser::instance(), objects.raporTutucu());
        QCOMPARE(TFormArkaplan::instance(), objects.arkaplan());
        QCOMPARE(TfrmUrunSepetListesi::instance(), objects.urunSepetListesi());
        QVERIFY(TProperties::instance());
        // Nothing is shown before the message loop runs the main window.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
    }
    QVERIFY(!TfrmListeMain::instance());
    QVERIFY(!TDataListeModul::instance());
    QVERIFY(!TfrmPreloader::instance());
    QVERIFY(!TProperties::instance());
}

void TstBaslangic::nesnelerinOzellikleri()
{
    ProgramNesneleri objects;
    TfrmPreloader *busy = objects.mesgulPenceresi();
    QCOMPARE(busy->size(), QSize(179, 42));
    QVERIFY(busy->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(busy->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(busy->lblBekle->text(), QStringLiteral("Lütfen Bekleyin..."));
    QCOMPARE(busy->lblBekle->font().family(), QStringLiteral("Tahoma"));
    QVERIFY(busy->lblBekle->font().pixelSize() <= 21);
    busy->show();
    QVERIFY(busy->lblBekle->fontMetrics().horizontalAdvance(busy->lblBekle->text())
            <= busy->lblBekle->contentsRect().width());
    busy->hide();

    // The backdrop dims the window it covers, exactly, without a window of its own (which
    // shows as an opaque black box where there is no compositor).
    TFormArkaplan *backdrop = objects.arkaplan();
    QWidget pencere;
    pencere.resize(800, 600);
    pencere.show();
    backdrop->kapla(&pencere);
    QVERIFY(!backdrop->isWindow());
    QVERIFY(backdrop->isVisible());
    QCOMPARE(backdrop->geometry(), pencere.rect());
    pencere.resize(1000, 700);
    QCOMPARE(backdrop->geometry(), pencere.rect());
    const QImage resim = pencere.grab().toImage();
    const QColor orta = resim.pixelColor(resim.width() / 2, resim.height() / 2);
    const QColor zemin = pencere.palette().color(QPalette::Window);
    // The backdrop darkens the window: the centre's red value must equal the background's red
    // scaled by (255 − Saydamlik)/255.
    QCOMPARE(orta.red(), qRound(zemin.red() * (255 - TFormArkaplan::Saydamlik) / 255.0));
    backdrop->hide();
    // Detaching the backdrop keeps the local pencere, when it is destroyed at scope end, from also
    // deleting the backdrop that objects still holds.
    backdrop->setParent(nullptr);

    // The wiring answers the regional aging list's menu: the printed aging and the printed
    // account statement of the row's customer.
    for (const char *ad : {"mnYaslandirmaGoster", "mnCariHareketGoster"}) {
        QAction *eylem = objects.anaPencere()->findChild<QAction *>(QString::fromLatin1(ad));
        QVERIFY2(eylem && eylem->isEnabled(), ad);
    }

    QCOMPARE(objects.urunSepetListesi()->windowTitle(), QStringLiteral("Stok SepetListesi"));
    QVERIFY(objects.urunSepetListesi()->isWindow());
    // The report holder is a plain object, not a widget.
    QVERIFY(!objects.raporTutucu()->isWidgetType());
}

void TstBaslangic::olusturmaAdimlari()
{
    TfrmListeMain main;
    // The creation steps run in the constructor, and all of them must have run.
    QCOMPARE(main.olusturmaAdimlari().calisanlar(), TfrmListeMain::OlusturmaAdimAdlari);
    QVERIFY(TProperties::instance());
    QCOMPARE(TProperties::instance()->FCompanyBr, QStringLiteral("Lumbo"));
    QCOMPARE(main.ilkGosterimAdimlari().adlar(), TfrmListeMain::IlkGosterimAdimAdlari);
    // There are 27 first-showing steps.
    QCOMPARE(TfrmListeMain::IlkGosterimAdimAdlari.size(), 27);
}

QStringList *TstBaslangic::kaydediciKur(TfrmListeMain &main, bool girisBasarili)
{
    const QStringList &names = TfrmListeMain::IlkGosterimAdimAdlari;
    for (const QString &name : names) {
        // names[2] is left as built, so it checks the GirisOnay value that the recorder for
        // names[1] has set.
        if (name == names[2])
            continue;  // the login check itself stays as built
        main.ilkGosterimAdimlari().doldur(name, [this, name, girisBasarili, &names] {
            m_ran << name;
            if (name == names[1])
                GirisOnay = girisBasarili;
            return AdimSonucu::Devam;
        });
    }
    return &m_ran;
}

void TstBaslangic::ilkGosterimGirisYoksaDurur()
{
    MesajKaydedici recorder;
    TfrmListeMain main;
    kaydediciKur(main, false);
    main.show();
    QTRY_VERIFY(main.ilkGosterimYapildi());
    const QStringList &names = TfrmListeMain::IlkGosterimAdimAdlari;
    // With a failed login only steps 0 and 1 record, step 2 ends the program, the window stays
    // hidden and no message is recorded.
    QCOMPARE(m_ran, (QStringList{names[0], names[1]}));
    QCOMPARE(main.ilkGosterimAdimlari().bitirenAdim(), names[2]);
    QVERIFY(!main.isVisible());
    QVERIFY(!GirisOnay);
    QVERIFY(recorder.kayitlar().isEmpty());
}

void TstBaslangic::ilkGosterimTumAdimlar()
{
    TfrmListeMain main;
    kaydediciKur(main, true);
    TProperties::instance()->Company = QStringLiteral("Lumbo Bayi Sipariş");
    main.show();
    QTRY_VERIFY(main.ilkGosterimYapildi());
    QCOMPARE(main.ilkGosterimAdimlari().calisanlar(), TfrmListeMain::IlkGosterimAdimAdlari);
    QVERIFY(main.ilkGosterimAdimlari().bitirenAdim().isEmpty());
    // 26 is the 27 steps minus the untouched login check, which runs but records nothing.
    QCOMPARE(m_ran.size(), 26);
    QVERIFY(main.isVisible());
    QVERIFY(GirisOnay);
}

void TstBaslangic::sonrakiAdimProgramiBitirir_data()
{
    // The steps that may end the program: no customer chosen, program closed, version mismatch.
    QTest::addColumn<int>("step");
    // Step numbers count from 1, so "7" replaces names[6].
    QTest::newRow("7 customer choice") << 7;
    QTest::newRow("8 program closed") << 8;
    QTest::newRow("23 version check") << 23;
}

void TstBaslangic::sonrakiAdimProgramiBitirir()
{
    QFETCH(int, step);
    TfrmListeMain main;
    kaydediciKur(main, true);
    const QStringList &names = TfrmListeMain::IlkGosterimAdimAdlari;
    // The chosen step is replaced with one that ends the program.
    main.ilkGosterimAdimlari().doldur(names[step - 1], [&] { return main.programiBitir(); });
    main.show();
    QTRY_VERIFY(main.ilkGosterimYapildi());
    QCOMPARE(main.ilkGosterimAdimlari().calisanlar(), names.mid(0, step));
    QCOMPARE(main.ilkGosterimAdimlari().bitirenAdim(), names[step - 1]);
    for (const QString &later : names.mid(step))
        QVERIFY2(!m_ran.contains(later), qPrintable(later));
    // Ending the program clears GirisOnay even though the earlier login step set it to true.
    QVERIFY(!GirisOnay);
    QVERIFY(!main.isVisible());
}

void TstBaslangic::ilkGosterimBirKezCalisir()
{
    TfrmListeMain main;
    kaydediciKur(main, true);
    main.show();
    QTRY_VERIFY(main.ilkGosterimYapildi());
    main.hide();
    main.show();
    // The short wait gives a second showing time to run the steps again; the login recorder must
    // still have run only once.
    QTest::qWait(20);
    QCOMPARE(m_ran.count(TfrmListeMain::IlkGosterimAdimAdlari[1]), 1);
}

void TstBaslangic::mesgulGostergesiIcIce()
{
    TfrmPreloader busy;
    {
        MesgulGostergesi outer;
        // The busy window stays visible while any indicator lives and hides only when the
        // outermost one ends.
        QVERIFY(busy.isVisible());
        {
            MesgulGostergesi inner;
            QVERIFY(busy.isVisible());
            QVERIFY(MesgulGostergesi::etkin());
        }
        QVERIFY(busy.isVisible());
    }
    QVERIFY(!busy.isVisible());
    QVERIFY(!MesgulGostergesi::etkin());
}

QTEST_MAIN(TstBaslangic)
#include "tst_baslangic.moc"
