// The support tools that need no database: the word simplification, the calculator, the
// short-cut summary made from the main window's own actions, the remote-help start and the
// about box without a connection.

#include "app/ProgramNesneleri.h"
#include "common/MesajKaydedici.h"
#include "shell/TfrmListeMain.h"
#include "support/DestekDeposu.h"
#include "support/HesapMakinesi.h"
#include "support/KisayolOzeti.h"
#include "support/TfrmAbout.h"
#include "support/TfrmCalculator.h"
#include "support/TfrmTusBilgi.h"
#include "support/UzaktanYardim.h"

#include <QtTest>
#include <QtWidgets>

class TstDestekAraclari : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void harfSadelestir_data();
    void harfSadelestir();
    void hesapMakinesi_data();
    void hesapMakinesi();
    void hesapMakinesiPenceresi();

    void kisayollarHerTusluEylemi();
    void kisayolMetniBicimi();
    void tusBilgisiGenisligi_data();
    void tusBilgisiGenisligi();

    void uzaktanYardim_data();
    void uzaktanYardim();
    void hakkindaBaglantisiz();

private:
    QTemporaryDir m_dir;
};

void TstDestekAraclari::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The handler created with the program objects writes its log here.
    qputenv("XDG_STATE_HOME", m_dir.filePath(QStringLiteral("state")).toUtf8());
}

void TstDestekAraclari::harfSadelestir_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("cikti");
    QTest::newRow("ŞÖFÖR") << "ŞÖFÖR" << "SOFOR";
    QTest::newRow("tablo") << "İĞŞıÇÖÜ" << "IGSICOU";
    QTest::newRow("ŞAFT") << "ŞAFT" << "SAFT";
    QTest::newRow("ascii") << "FREN BALATA 12" << "FREN BALATA 12";
    QTest::newRow("küçük harfler kalır") << "ğşçöü" << "ğşçöü";
    QTest::newRow("boş") << "" << "";
}

void TstDestekAraclari::harfSadelestir()
{
    QFETCH(QString, girdi);
    QTEST(HarfSadelestir(girdi), "cikti");
}

void TstDestekAraclari::hesapMakinesi_data()
{
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("ekran");
    QTest::newRow("başta sıfır") << "" << "0";
    QTest::newRow("toplama") << "12+30=" << "42";
    QTest::newRow("soldan sağa") << "2+3*4=" << "20";
    QTest::newRow("ondalık virgül") << "1,5*4=" << "6";
    QTest::newRow("nokta da virgül") << "0.1+0.2=" << "0,3";
    QTest::newRow("bölme") << "7/2=" << "3,5";
    QTest::newRow("sıfıra bölme") << "5/0=" << "Hata";
    QTest::newRow("hatadan sonra yeni sayı") << "5/0=7+1=" << "8";
    QTest::newRow("yüzde ekleme") << "200+10%=" << "220";
    QTest::newRow("yüzde çarpma") << "200*10%=" << "20";
    QTest::newRow("işaret") << "5~+2=" << "-3";
    QTest::newRow("geri silme") << "123\b=" << "12";
    QTest::newRow("temizle") << "99+1C" << "0";
    QTest::newRow("işlem değişir") << "9+-3=" << "6";
    QTest::newRow("yazılan sayı") << "12,05" << "12,05";
}

void TstDestekAraclari::hesapMakinesi()
{
    QFETCH(QString, tuslar);
    HesapMakinesi h;
    h.tuslar(tuslar);
    QTEST(h.ekran(), "ekran");
}

void TstDestekAraclari::hesapMakinesiPenceresi()
{
    TfrmCalculator w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Hesap Makinası"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w.size(), QSize(316, 317));
    QTest::keyClicks(&w, QStringLiteral("6*7"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.edtEkran->text(), QStringLiteral("42"));
    w.findChild<QPushButton *>(QStringLiteral("btn_%1").arg(int('C')))->click();
    QCOMPARE(w.edtEkran->text(), QStringLiteral("0"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TstDestekAraclari::kisayollarHerTusluEylemi()
{
    ProgramNesneleri objects;
    TfrmListeMain *main = objects.anaPencere();
    const QList<KisayolSatiri> rows = kisayollar(main);
    QStringList listed;
    for (const KisayolSatiri &r : rows)
        listed << r.tuslar;
    const QString all = listed.join(QLatin1Char('|'));
    int withKey = 0;
    for (const QAction *a : main->findChildren<QAction *>()) {
        if (a->shortcuts().isEmpty() || (!a->isEnabled() && !a->isVisible()))
            continue;
        ++withKey;
        for (const QKeySequence &k : a->shortcuts())
            QVERIFY2(all.contains(tusMetni(k)), qPrintable(a->objectName() + QStringLiteral(": ") + tusMetni(k)));
    }
    QVERIFY(withKey >= 10);
    // The summary's words for the known actions.
    auto islev = [&rows](const QString &name) {
        for (const KisayolSatiri &r : rows)
            if (r.ad == name)
                return r.islev;
        return QString();
    };
    QCOMPARE(islev(QStringLiteral("ackCalculator")), QStringLiteral("Hesap Makinası"));
    QCOMPARE(islev(QStringLiteral("actTemizle")), QStringLiteral("Temizle"));
    QCOMPARE(islev(QStringLiteral("ackIskonto")), QStringLiteral("İskonto Ekranı"));
    QVERIFY(all.contains(QStringLiteral("Ctrl + S")));
    QVERIFY(all.contains(QStringLiteral("F11")));
    // A key added tomorrow is listed without touching the summary.
    auto *yeni = new QAction(QStringLiteral("Yeni İş"), main);
    yeni->setObjectName(QStringLiteral("actYeniIs"));
    yeni->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    main->addAction(yeni);
    bool found = false;
    for (const KisayolSatiri &r : kisayollar(main))
        found = found || (r.ad == QLatin1String("actYeniIs") && r.islev == QStringLiteral("Yeni İş")
                          && r.tuslar == QLatin1String("Ctrl + Shift + Y"));
    QVERIFY(found);
}

void TstDestekAraclari::kisayolMetniBicimi()
{
    const QList<KisayolSatiri> rows = {{QStringLiteral("a"), QStringLiteral("F3"), QStringLiteral("Temizle"), false},
                                       {QStringLiteral("b"), QStringLiteral("Ctrl + F"), QStringLiteral("Hızlı Arama"), false}};
    QCOMPARE(kisayolMetni(rows), QStringLiteral("\n   F3\t\tTemizle\n\n   Ctrl + F\tHızlı Arama\n"));
}

void TstDestekAraclari::tusBilgisiGenisligi_data()
{
    QTest::addColumn<bool>("temsilci");
    QTest::addColumn<int>("genislik");
    QTest::newRow("müşteri") << false << 235;
    QTest::newRow("plasiyer veya personel") << true << 541;
}

void TstDestekAraclari::tusBilgisiGenisligi()
{
    QFETCH(bool, temsilci);
    QFETCH(int, genislik);
    ProgramNesneleri objects;
    TfrmTusBilgi w(objects.anaPencere(), temsilci);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Tuş Bilgisi"));
    // At least the usual width, and as wide as the longest line needs: nothing cut.
    QVERIFY2(w.width() >= genislik, qPrintable(QString::number(w.width())));
    QCOMPARE(w.height(), 371);
    for (QPlainTextEdit *m : {w.mmSol, w.mmSag})
        if (m->isVisible())
            QCOMPARE(m->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(w.mmSag->isVisible(), temsilci);
    QVERIFY(w.mmSol->toPlainText().contains(QStringLiteral("   Ctrl + S\tSepet")));
    QVERIFY(w.mmSag->toPlainText().contains(QStringLiteral("Müşteri Bilgileri")));
    QVERIFY(!w.mmSol->toPlainText().contains(QStringLiteral("Müşteri Bilgileri")));
    w.btnTamam->click();
    QVERIFY(!w.isVisible());
}

void TstDestekAraclari::uzaktanYardim_data()
{
    QTest::addColumn<QString>("durum");
    QTest::newRow("yok") << "yok";
    QTest::newRow("çalıştırılamaz") << "calistirilamaz";
    QTest::newRow("var") << "var";
}

void TstDestekAraclari::uzaktanYardim()
{
    QFETCH(QString, durum);
    const QString program = m_dir.filePath(QStringLiteral("destek-") + durum + QStringLiteral(".sh"));
    const QString iz = m_dir.filePath(QStringLiteral("basladi-") + durum);
    if (durum != QLatin1String("yok")) {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(iz).toUtf8());
        f.close();
        if (durum == QLatin1String("var"))
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    MesajKaydedici rec;
    const bool started = uzaktanYardimBaslat(program);
    QCOMPARE(started, durum == QLatin1String("var"));
    if (started) {
        QTRY_VERIFY(QFile::exists(iz));
        QCOMPARE(rec.kayitlar().size(), 0);
    } else {
        QCOMPARE(rec.kayitlar().size(), 1);
        QVERIFY(rec.sonMetin().startsWith(QStringLiteral("Uzak destek programı bulunamadı (")));
        QVERIFY(rec.sonMetin().contains(program));
        QCOMPARE(rec.sonTur(), int(mtDikkat));
    }
    // Without a setting: "UzakDestek" beside the program.
    QCOMPARE(uzaktanYardimYolu(QString()),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("UzakDestek")));
}

void TstDestekAraclari::hakkindaBaglantisiz()
{
    const HakkindaBilgisi b = hakkindaBilgisi(nullptr);
    QStringList captions;
    for (const auto &[c, v] : b.satirlar)
        captions << c;
    QVERIFY(captions.contains(QStringLiteral("Program Versiyonu")));
    QVERIFY(captions.contains(QStringLiteral("Veritabanı Sürümü")));
    QVERIFY(captions.contains(QStringLiteral("Bağlantı")));
    TfrmAbout w(b);
    w.show();
    QCOMPARE(w.size(), QSize(574, 532));
    QVERIFY(w.lblBilgi->text().contains(QStringLiteral("bağlı değil")));
    // Every row fits: the label is as tall as its text at its width.
    QVERIFY2(w.lblBilgi->height() >= w.lblBilgi->heightForWidth(w.lblBilgi->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(w.lblBilgi->height()).arg(w.lblBilgi->heightForWidth(w.lblBilgi->width()))));
    w.btnTamam->click();
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TstDestekAraclari)
#include "tst_destek_araclari.moc"
