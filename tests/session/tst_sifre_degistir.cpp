// The password change window: the checks before any database access, the change of the
// logged-in user's own password (a customer only on its terminal), the messages, and the
// mandatory mode that cannot be left.

#include "OturumOrtami.h"

#include "common/MesajKaydedici.h"
#include "session/GirisDeposu.h"
#include "session/TfrmUserPasswordChange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Drives the password change window against a session built by OturumOrtami. giris() logs a user
// in through the data module, and doldur() fills the three fields. Each Tamam click is judged by
// the messages that MesajKaydedici catches, the window's visibility and focus, and the stored
// hashes read straight from the tables. init() calls kur() with no arguments before every test, so
// each case that needs a user logs one in itself. The three constants are the exact texts the
// window shows for success, for a wrong old password and for the mandatory mode.
const QString kBasarili = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString kEskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString kZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
} // namespace

// Holds one OturumOrtami for the whole run, created in initTestCase and released in
// cleanupTestCase.
class TstSifreDegistir : public QObject {
    Q_OBJECT
    std::unique_ptr<OturumOrtami> m_o;

    // The stored password slots of a customer (hashes), one text.
    QString musteriSifreleri(const QString &cari)
    {
        // Joins the twelve slots sifre1 to sifre12 with '|' and writes '-' for a null slot, so
        // split('|') gives one entry per slot in slot order and an empty slot still keeps its
        // place; index 2 is sifre3.
        return m_o->sahipDeger(QStringLiteral(
            "select concat_ws('|', coalesce(sifre1,'-'), coalesce(sifre2,'-'), coalesce(sifre3,'-'), "
            "coalesce(sifre4,'-'), coalesce(sifre5,'-'), coalesce(sifre6,'-'), coalesce(sifre7,'-'), "
            "coalesce(sifre8,'-'), coalesce(sifre9,'-'), coalesce(sifre10,'-'), coalesce(sifre11,'-'), "
            "coalesce(sifre12,'-')) from sirket.tb_carisabit where cari_kod = '%1'").arg(cari)).toString();
    }
    QString plasiyerSifresi(const QString &kod)
    {
        // Reads the single sifre column of one representative row, so a test can see which row a
        // change touched.
        return m_o->sahipDeger(QStringLiteral("select sifre from sirket.tb_plasiyer where plasiyer_kodu = '%1'").arg(kod))
            .toString();
    }
    // Sets the session kind and terminal with kur before logging in, so a window opened afterwards
    // acts for that user; returns the login result code, which the checks below expect to be 0 on
    // success and 7 for a wrong password.
    int giris(int sekli, int terminal, const QString &kod, const QString &sifre)
    {
        m_o->kur({sekli, terminal});
        return m_o->data->KullaniciGirisTest(kod, sifre, sekli, false);
    }
    // Sets the three texts directly, without key events; nothing is checked until Tamam is
    // clicked.
    static void doldur(TfrmUserPasswordChange &w, const QString &eski, const QString &yeni, const QString &tekrar)
    {
        w.edtEskiSifre->setText(eski);
        w.edtYeniSifre->setText(yeni);
        w.edtSifreTekrar->setText(tekrar);
    }

private slots:
    // One environment, named for this test file, serves every test.
    void initTestCase() { m_o = std::make_unique<OturumOrtami>(QStringLiteral("sifre_degistir")); }
    // denetim relies on this reset leaving the company database closed.
    void init() { m_o->kur(); }

    void pencere();
    void denetim_data();
    void denetim();
    void musteriYalnizTerminalininSifresi();
    void eskiSifreYanlis();
    void plasiyerKendiSifresi();
    void turkceSifreSonrakiGiriste();
    void terminalAralikDisi();
    void zorunluKapanmaz_data();
    void zorunluKapanmaz();
    void sonucMesajlari();

    void cleanupTestCase() { m_o.reset(); }
};

// Checks the window's fixed look and its keyboard flow: Return in a field moves focus to the next
// field instead of accepting the dialog, and İptal hides a window that is not in mandatory mode.
void TstSifreDegistir::pencere()
{
    TfrmUserPasswordChange w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Şifre Değiştirme"));
    QCOMPARE(w.size(), QSize(340, 142));
    QCOMPARE(w.focusWidget(), w.edtEskiSifre);
    for (QLineEdit *e : {w.edtEskiSifre, w.edtYeniSifre, w.edtSifreTekrar})
        QCOMPARE(e->echoMode(), QLineEdit::Password);
    QCOMPARE(w.btnTamam->text(), QStringLiteral("Tamam"));
    QCOMPARE(w.btnIptal->text(), QStringLiteral("İptal"));
    // Without the second constructor argument the window is not in mandatory mode.
    QVERIFY(!w.Zorunlu);
    QTest::keyClick(w.edtEskiSifre, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.edtYeniSifre);
    QTest::keyClick(w.edtYeniSifre, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.edtSifreTekrar);
    // Return in the second field has not closed the window either.
    QVERIFY(w.isVisible());
    w.btnIptal->click();
    QVERIFY(!w.isVisible());
}

// Each row gives the three inputs, the one message expected and the field that should get focus,
// stored as the int of the SifreDenetimi field value. Blanks are checked in the order old, new,
// repeat, so "hepsi boş" blames the old field.
void TstSifreDegistir::denetim_data()
{
    QTest::addColumn<QString>("eski");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<int>("alan");
    const QString bos = QStringLiteral("Şifre Boş Bırakılamaz");
    QTest::newRow("eski boş") << "" << "x" << "x" << bos << int(SifreDenetimi::Eski);
    QTest::newRow("hepsi boş") << "" << "" << "" << bos << int(SifreDenetimi::Eski);
    QTest::newRow("yeni boş") << "a" << "" << "x" << bos << int(SifreDenetimi::Yeni);
    QTest::newRow("tekrar boş") << "a" << "b" << "" << bos << int(SifreDenetimi::Tekrar);
    // The mismatch is found only after the blank checks pass: all three fields are filled here,
    // but b differs from c.
    QTest::newRow("uyuşmuyor") << "a" << "b" << "c" << "Şifreler Uyuşmuyor...." << int(SifreDenetimi::Tekrar);
    // A new password equal to the old one is blamed on the new field, not on the repeat.
    QTest::newRow("aynı şifre") << "a" << "a" << "a" << "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."
                                << int(SifreDenetimi::Yeni);
    // ā is refused, while the Turkish letters used in turkceSifreSonrakiGiriste pass this same
    // check.
    QTest::newRow("kod sayfasında olmayan harf") << "a" << "āb" << "āb"
                                                 << "Şifrede kullanılamayan bir karakter var. Farklı şifre yazınız..."
                                                 << int(SifreDenetimi::Yeni);
}

// Checks sifreAlanlariniDenetle on its own, then the same inputs in the window. The window must
// show exactly that message with type 1, move focus to the blamed field and stay open.
void TstSifreDegistir::denetim()
{
    QFETCH(QString, eski);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(int, alan);
    const SifreDenetimi check = sifreAlanlariniDenetle(eski, yeni, tekrar);
    QCOMPARE(check.mesaj, mesaj);
    QCOMPARE(int(check.alan), alan);

    // In the window: the one message, the focus on the field, and no database access (the data
    // module has no connection, so any access would show another message).
    QVERIFY(!m_o->data->dbSirket().isOpen());
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, eski, yeni, tekrar);
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{mesaj});
    QCOMPARE(messages.sonTur(), 1);
    // Indexed by the field value: entry 0 is null, and 1 to 3 are the old, new and repeat fields,
    // in the order denetim_data uses.
    QLineEdit *fields[] = {nullptr, w.edtEskiSifre, w.edtYeniSifre, w.edtSifreTekrar};
    QCOMPARE(w.focusWidget(), fields[alan]);
    QVERIFY(w.isVisible());

    // Differing only in letter case passes on to the database.
    QVERIFY(sifreAlanlariniDenetle(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("A")).gecerli());
}

// A customer logged in on terminal 3 changes only its third slot. Terminal 3 maps to sifre3, which
// is index 2 after the split; the other eleven entries must be unchanged.
void TstSifreDegistir::musteriYalnizTerminalininSifresi()
{
    // 5678 is S001's password on terminal 3, while 1234 is its password on terminal 1, as the last
    // login below shows.
    QCOMPARE(giris(1, 3, QStringLiteral("S001"), QStringLiteral("5678")), 0);
    const QStringList before = musteriSifreleri(QStringLiteral("S001")).split('|');
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, QStringLiteral("5678"), QStringLiteral("yeni3"), QStringLiteral("yeni3"));
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{kBasarili});
    QCOMPARE(messages.sonTur(), 0);
    QVERIFY(!w.isVisible());
    // A successful change accepts the dialog as well as hiding it.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    const QStringList after = musteriSifreleri(QStringLiteral("S001")).split('|');
    for (int i = 0; i < 12; ++i) {
        if (i == 2)
            QVERIFY(after[i] != before[i]);
        else
            QCOMPARE(after[i], before[i]);
    }
    // The new password works on terminal 3, the old one there now gets 7, and terminal 1 still
    // accepts its own password 1234.
    QCOMPARE(giris(1, 3, QStringLiteral("S001"), QStringLiteral("yeni3")), 0);
    QCOMPARE(giris(1, 3, QStringLiteral("S001"), QStringLiteral("5678")), 7);
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("1234")), 0);
}

// A wrong old password changes nothing: the message has type 1, focus returns to the old field,
// the window stays open and all twelve slots read the same as before.
void TstSifreDegistir::eskiSifreYanlis()
{
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("1234")), 0);
    const QString before = musteriSifreleri(QStringLiteral("S001"));
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, QStringLiteral("0000"), QStringLiteral("yeni1"), QStringLiteral("yeni1"));
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{kEskiYanlis});
    QCOMPARE(messages.sonTur(), 1);
    QVERIFY(w.isVisible());
    QCOMPARE(w.focusWidget(), w.edtEskiSifre);
    // Comparing the joined text checks all twelve slots at once.
    QCOMPARE(musteriSifreleri(QStringLiteral("S001")), before);
    w.btnIptal->click();
    QVERIFY(!w.isVisible());
}

// A representative (session kind 0, terminal 4) changes its own row in tb_plasiyer. The row of
// another representative, P01, is read before and after the change to show that it is untouched.
void TstSifreDegistir::plasiyerKendiSifresi()
{
    const QString other = plasiyerSifresi(QStringLiteral("P01"));
    const QString before = plasiyerSifresi(QStringLiteral("PS1"));
    QCOMPARE(giris(0, 4, QStringLiteral("PS1"), QStringLiteral("1234")), 0);
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, QStringLiteral("1234"), QStringLiteral("plsYeni"), QStringLiteral("plsYeni"));
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{kBasarili});
    QVERIFY(plasiyerSifresi(QStringLiteral("PS1")) != before);
    QCOMPARE(plasiyerSifresi(QStringLiteral("P01")), other);
    QCOMPARE(giris(0, 4, QStringLiteral("PS1"), QStringLiteral("plsYeni")), 0);
    // The old password now gets the wrong-password code 7.
    QCOMPARE(giris(0, 4, QStringLiteral("PS1"), QStringLiteral("1234")), 7);
}

// A password with Turkish letters must match case for case at the next login: writing ğ where Ğ
// was stored gives 7.
void TstSifreDegistir::turkceSifreSonrakiGiriste()
{
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("1234")), 0);
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, QStringLiteral("1234"), QStringLiteral("şifreĞİ1"), QStringLiteral("şifreĞİ1"));
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{kBasarili});
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("şifreĞİ1")), 0);
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("şifreğİ1")), 7);
    // Back, for the other cases.
    QCOMPARE(giris(1, 1, QStringLiteral("S001"), QStringLiteral("şifreĞİ1")), 0);
    TfrmUserPasswordChange back;
    back.show();
    doldur(back, QStringLiteral("şifreĞİ1"), QStringLiteral("1234"), QStringLiteral("1234"));
    back.btnTamam->click();
    // sonMetin is used because the recorder still holds the first window's message as well.
    QCOMPARE(messages.sonMetin(), kBasarili);
}

// Terminal 13 lies beyond the twelve slots, so the change is refused with the text of result code
// 2 and type 1; the window stays open and no slot changes.
void TstSifreDegistir::terminalAralikDisi()
{
    // A customer session on a terminal without a password slot (the login itself refuses
    // such a terminal; this session is opened directly).
    m_o->data->sirketBaglan(m_o->tdb->istemciAyarlari());
    // Opens the session by hand on the company connection with terminal 13 as the last argument,
    // without going through giris.
    m_o->tdb->oturumAc(m_o->data->dbSirket(), 0, QStringLiteral("S001"), QStringLiteral("S001"), QString(), 13);
    const QString before = musteriSifreleri(QStringLiteral("S001"));
    MesajKaydedici messages;
    TfrmUserPasswordChange w;
    w.show();
    doldur(w, QStringLiteral("1234"), QStringLiteral("yeni13"), QStringLiteral("yeni13"));
    w.btnTamam->click();
    QCOMPARE(messages.metinler(), QStringList{sifreSonucMesaji(2).mesaj});
    QCOMPARE(messages.sonTur(), 1);
    QVERIFY(w.isVisible());
    QCOMPARE(musteriSifreleri(QStringLiteral("S001")), before);
}

// One row for each way a dialog can be dismissed: the İptal button, the Escape key and a plain
// close().
void TstSifreDegistir::zorunluKapanmaz_data()
{
    QTest::addColumn<QString>("nasil");
    QTest::newRow("İptal") << "iptal";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("kapatma kutusu") << "kapat";
}

// In mandatory mode every way out leaves the window shown and shows kZorunlu once, with type 1. A
// wrong old password also keeps the window open; only a successful change hides it and clears
// Zorunlu.
void TstSifreDegistir::zorunluKapanmaz()
{
    QFETCH(QString, nasil);
    QCOMPARE(giris(0, 1, QStringLiteral("MERKEZ2"), QStringLiteral("1234")), 0);
    MesajKaydedici messages;
    // The second constructor argument, true, turns on mandatory mode.
    TfrmUserPasswordChange w(nullptr, true);
    w.show();
    QVERIFY(w.Zorunlu);
    if (nasil == QLatin1String("iptal"))
        w.btnIptal->click();
    else if (nasil == QLatin1String("esc"))
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(messages.metinler(), QStringList{kZorunlu});
    QCOMPARE(messages.sonTur(), 1);

    // A failed check keeps it too; a change lets it go.
    doldur(w, QStringLiteral("0000"), QStringLiteral("ms1yeni"), QStringLiteral("ms1yeni"));
    w.btnTamam->click();
    QVERIFY(w.isVisible());
    doldur(w, QStringLiteral("1234"), QStringLiteral("ms1yeni"), QStringLiteral("ms1yeni"));
    w.btnTamam->click();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Zorunlu);
    QCOMPARE(messages.sonMetin(), kBasarili);
    // Back, for the next row.
    QCOMPARE(giris(0, 1, QStringLiteral("MERKEZ2"), QStringLiteral("ms1yeni")), 0);
    // Sets 1234 back through GirisDeposu directly, old password first, so every data row starts
    // from the same password; 0 means success.
    QCOMPARE(GirisDeposu::sifreDegistir(m_o->data->dbSirket(), QStringLiteral("ms1yeni"), QStringLiteral("1234")), 0);
}

// Pins result codes to message text and type: 0 is success with type 0, 7 is the wrong old
// password, 4 is the same-password text the field check also uses, 2 is the non-empty text of
// terminalAralikDisi, and 3 has type 2.
void TstSifreDegistir::sonucMesajlari()
{
    QCOMPARE(sifreSonucMesaji(0).mesaj, kBasarili);
    QCOMPARE(sifreSonucMesaji(0).tur, 0);
    QCOMPARE(sifreSonucMesaji(7).mesaj, kEskiYanlis);
    QCOMPARE(sifreSonucMesaji(4).mesaj, QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."));
    QVERIFY(!sifreSonucMesaji(2).mesaj.isEmpty());
    QCOMPARE(sifreSonucMesaji(3).tur, 2);
}

QTEST_MAIN(TstSifreDegistir)
#include "tst_sifre_degistir.moc"
