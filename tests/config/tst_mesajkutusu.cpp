// The message box, the confirmation window, the gateway's recorder hook and the modal helper.

#include "common/MesajKaydedici.h"
#include "config/MesajKapisi.h"
#include "config/ModalYardimci.h"
#include "config/TfrmSorgu.h"
#include "config/TfrmUyari.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Runs `action` on the modal window that opens next.
void modalPencereyle(std::function<void(QWidget *)> action)
{
    // singleShot(0) queues the action, which runs once the caller enters the modal window's own
    // event loop. So modalPencereyle must be called just before the call that opens the window.
    QTimer::singleShot(0, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
    });
}
} // namespace

class TstMesajKutusu : public QObject {
    Q_OBJECT
private slots:
    void uyariPenceresi_data();
    void uyariPenceresi();
    void uyariPenceresiBoyutVeBayraklar();
    void uzunKelime();
    void kopyalaDugmesi();
    void mesajGosterPencereAcar();
    void onayAl_data();
    void onayAl();
    void dinleyiciPencereAcmaz();
    void modalKancalariIcIceTekSefer();
    void modalKancasiHatasindaSayacBozulmaz();
};

void TstMesajKutusu::uyariPenceresi_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shownPicture");  // 0 positive, 1 caution, 2 warning, -1 none
    QTest::newRow("positive") << 0 << 0;
    QTest::newRow("caution") << 1 << 1;
    QTest::newRow("warning") << 2 << 2;
    // Kinds outside 0 to 2 show no picture at all.
    QTest::newRow("other kind") << 3 << -1;
    QTest::newRow("negative kind") << -1 << -1;
}

void TstMesajKutusu::uyariPenceresi()
{
    QFETCH(int, kind);
    QFETCH(int, shownPicture);
    TfrmUyari box;
    box.setMesaj(QStringLiteral("Kayıt tamamlandı"), kind);
    // show() is needed because isVisible() is false for every child of a hidden window.
    box.show();
    const QList<QLabel *> pictures{box.imgOlumlu, box.imgDikkat, box.imgUyari};
    for (int i = 0; i < pictures.size(); ++i) {
        QCOMPARE(pictures[i]->isVisible(), i == shownPicture);
        // All three pictures are loaded whatever the kind; only their visibility changes.
        QVERIFY(!pictures[i]->pixmap().isNull());
    }
    QCOMPARE(box.lblMesaj->text(), QStringLiteral("Kayıt tamamlandı"));
    QCOMPARE(box.btnTamam->text(), QStringLiteral("Tamam"));
    QVERIFY(box.btnTamam->isDefault());
}

void TstMesajKutusu::uyariPenceresiBoyutVeBayraklar()
{
    TfrmUyari box;
    QCOMPARE(box.size(), QSize(360, 257));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box.windowType(), Qt::Tool);
    QCOMPARE(box.btnKopyala->size(), QSize(25, 25));
    QVERIFY(box.lblMesaj->wordWrap());
    QCOMPARE(box.lblMesaj->alignment(), Qt::AlignCenter);
    QCOMPARE(box.lblMesaj->font().pixelSize(), 13);
    QVERIFY(box.lblMesaj->font().bold());
    TfrmSorgu question;
    QCOMPARE(question.size(), QSize(326, 220));
    QCOMPARE(question.windowTitle(), QStringLiteral("Onay"));
    QCOMPARE(question.lblMesaj->font().pixelSize(), 15);
    QCOMPARE(question.btnHayir->text(), QStringLiteral("Hayır"));
    // Enter on the question answers "Hayır".
    QVERIFY(question.btnHayir->isDefault());
    QVERIFY(!question.btnEvet->isDefault());
    question.show();
    // Setting 42 first shows that Enter really set Rejected, rather than the check reading a
    // leftover result.
    question.setResult(42);
    QTest::keyClick(&question, Qt::Key_Return);
    QCOMPARE(question.result(), int(QDialog::Rejected));
}

void TstMesajKutusu::uzunKelime()
{
    TfrmUyari box;
    const QString text = QStringLiteral("Dosya yazılamadı: /home/kullanici/.local/share/bayiliste/disaaktarim/"
                                        "cari_hareket_listesi_2026_12_13.xlsx");
    box.setMesaj(text, 2);
    box.show();
    // Waiting for the window to be exposed lets the layout give the label its real width.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The text breaks inside the box; copying gives it back as it was.
    QVERIFY2(box.lblMesaj->minimumSizeHint().width() <= box.lblMesaj->width(),
             qPrintable(QString::number(box.lblMesaj->minimumSizeHint().width())));
    QTest::mouseClick(box.btnKopyala, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TstMesajKutusu::kopyalaDugmesi()
{
    TfrmUyari box;
    const QString text = QStringLiteral("Sipariş 42 aktarılamadı:\nbağlantı koptu");
    box.setMesaj(text, 2);
    // The clipboard is filled first, so the check shows the copy replaced it, even though the box
    // is never shown.
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::mouseClick(box.btnKopyala, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TstMesajKutusu::mesajGosterPencereAcar()
{
    QString seenText, seenTitle;
    bool pictureShown = false;
    modalPencereyle([&](QWidget *w) {
        auto *box = qobject_cast<TfrmUyari *>(w);
        QVERIFY(box);
        seenText = box->lblMesaj->text();
        seenTitle = box->windowTitle();
        pictureShown = box->imgDikkat->isVisible();
        QTest::mouseClick(box->btnTamam, Qt::LeftButton);
    });
    // MesajGoster blocks inside the modal window until the queued action clicks Tamam.
    MesajGoster(QStringLiteral("Ini dosyadan okunamadı"), mtDikkat, QStringLiteral("Hata"));
    QCOMPARE(seenText, QStringLiteral("Ini dosyadan okunamadı"));
    QCOMPARE(seenTitle, QStringLiteral("Hata"));
    // mtDikkat shows the caution picture.
    QVERIFY(pictureShown);
    // After MesajGoster returns, no modal window is left open.
    QVERIFY(!QApplication::activeModalWidget());
}

void TstMesajKutusu::onayAl_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    // Only Evet answers true; Enter, Hayır, Esc and closing the window all answer false.
    QTest::newRow("Evet") << "evet" << true;
    QTest::newRow("Enter takes the default, Hayır") << "enter" << false;
    QTest::newRow("Hayır") << "hayir" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("close box") << "close" << false;
}

void TstMesajKutusu::onayAl()
{
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QString seen;
    modalPencereyle([&](QWidget *w) {
        auto *box = qobject_cast<TfrmSorgu *>(w);
        QVERIFY(box);
        seen = box->lblMesaj->text();
        if (how == QLatin1String("evet"))
            QTest::mouseClick(box->btnEvet, Qt::LeftButton);
        else if (how == QLatin1String("hayir"))
            QTest::mouseClick(box->btnHayir, Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(OnayAl(QStringLiteral("Sepet silinsin mi?")), answer);
    QCOMPARE(seen, QStringLiteral("Sepet silinsin mi?"));
}

void TstMesajKutusu::dinleyiciPencereAcmaz()
{
    // While a recorder exists, messages and questions are recorded instead of shown.
    MesajKaydedici recorder;
    // The prepared true answer goes to the first question; the test expects the next question to
    // get false.
    recorder.cevapla(true);
    MesajGoster(QStringLiteral("bir"), mtOlumlu);
    MesajGoster(QStringLiteral("iki"), mtUyari, QStringLiteral("Hata"));
    QVERIFY(OnayAl(QStringLiteral("üç?")));
    QVERIFY(!OnayAl(QStringLiteral("dört?")));
    QCOMPARE(recorder.metinler(), (QStringList{"bir", "iki", "üç?", "dört?"}));
    // The second message's kind is recorded along with its text.
    QCOMPARE(recorder.kayitlar().at(1).tur, int(mtUyari));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
}

void TstMesajKutusu::modalKancalariIcIceTekSefer()
{
    QStringList events;
    // The hooks run around modal windows, and the test expects begin and end exactly once each,
    // for the outer window.
    modalKancalariKur([&] { events << QStringLiteral("begin"); }, [&] { events << QStringLiteral("end"); });
    int depthInside = 0;
    modalPencereyle([&](QWidget *outer) {
        // The depth is read inside the outer window and again inside the inner one; the larger
        // value, 2, is what gets checked.
        depthInside = modalDerinligi();
        // A message from inside a modal window: the hooks must not run again.
        modalPencereyle([&](QWidget *inner) {
            depthInside = std::max(depthInside, modalDerinligi());
            static_cast<QDialog *>(inner)->accept();
        });
        // Opens the inner window, which the action queued just above accepts.
        MesajGoster(QStringLiteral("iç"), mtOlumlu);
        // Rejecting the outer question makes OnayAl return false.
        static_cast<QDialog *>(outer)->reject();
    });
    QVERIFY(!OnayAl(QStringLiteral("dış?")));
    // Clears the hooks, which hold references to this function's local list, before that list goes
    // out of scope.
    modalKancalariKur({}, {});
    QCOMPARE(events, (QStringList{"begin", "end"}));
    QCOMPARE(depthInside, 2);
    QCOMPARE(modalDerinligi(), 0);
}

void TstMesajKutusu::modalKancasiHatasindaSayacBozulmaz()
{
    modalKancalariKur([] { throw std::runtime_error("karartma yok"); }, {});
    // A begin hook that throws out of the ModalKapsami constructor must not leave the depth
    // raised.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ModalKapsami());
    QCOMPARE(modalDerinligi(), 0);
    modalKancalariKur({}, [] { throw std::runtime_error("sonda hata"); });
    { ModalKapsami scope; }
    QCOMPARE(modalDerinligi(), 0);
    // Clears the throwing hooks so later tests open windows normally.
    modalKancalariKur({}, {});
}

QTEST_MAIN(TstMesajKutusu)
#include "tst_mesajkutusu.moc"
