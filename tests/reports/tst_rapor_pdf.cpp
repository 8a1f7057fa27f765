// Reports written as PDF without any window and read back as text: title, Turkish letters,
// first and last rows, totals the Turkish way, page numbers, paper size; an existing file is
// kept when writing fails.
#include "RaporTestYardimci.h"
#include "reports/RaporCizici.h"
#include "reports/RaporDizici.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace rapor;
using namespace rapor_test;

class TstRaporPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_dizin;

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext yok: tools/deps.sh poppler-utils paketini kurar");
    }

    void ekstreMetniGeriOkunur()
    {
        const RaporSablonu s = ekstreSablonu(true);
        auto k = ekstreSatirlari(120);
        const QString dosya = m_dizin.filePath(QStringLiteral("ekstre.pdf"));
        const CiktiSonucu sonuc = raporuPdfYaz(s, *k, ekstreDegiskenleri(), dosya);
        QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
        if (qEnvironmentVariableIsSet("RAPOR_ORNEK_DIZINI"))
            QFile::copy(dosya, qEnvironmentVariable("RAPOR_ORNEK_DIZINI") + QStringLiteral("/ekstre.pdf"));

        const QString bilgi = pdfBilgisi(dosya);
        QVERIFY2(bilgi.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(bilgi));
        QVERIFY2(bilgi.contains(QStringLiteral("(A4)")), qPrintable(bilgi));
        QVERIFY2(bilgi.contains(QRegularExpression(QStringLiteral("Title:\\s+Cari Hesap Ekstresi\\n"))), qPrintable(bilgi));

        const QStringList sayfalar = pdfMetni(dosya).split(QLatin1Char('\f'));
        QVERIFY(sayfalar.size() >= 3);
        const QString ilk = sayfalar.at(0);
        QVERIFY2(ilk.contains(QStringLiteral("Örnek Oto Yedek Parça Tic. A.Ş.")), qPrintable(ilk));
        QVERIFY(ilk.contains(QStringLiteral("İĞÜŞÖÇ ığüşöç Otomotiv")));
        QVERIFY(ilk.contains(QStringLiteral("Açıklama")));
        // First row: date, document, description, debit, balance.
        QVERIFY2(ilk.contains(QRegularExpression(QStringLiteral("01\\.01\\.2024\\s+FAT000001\\s+Hareket 1\\s+1,10\\s+0,00\\s+1,10"))),
                 qPrintable(ilk));
        // The last row and the totals on the last page: debits 1,10 + 3,10 + ... + 119,10 =
        // 3 606,00; credits 12 × 1 000,05 = 12 000,60; balance -8 394,60.
        const QString son = sayfalar.at(2);
        QVERIFY2(son.contains(QRegularExpression(QStringLiteral("29\\.04\\.2024\\s+FAT000120\\s+Hareket 120\\s+0,00\\s+1\\.000,05\\s+-8\\.394,60"))),
                 qPrintable(son));
        QVERIFY2(son.contains(QRegularExpression(QStringLiteral("3\\.606,00\\s+12\\.000,60\\s+-8\\.394,60"))), qPrintable(son));
        QVERIFY(son.contains(QStringLiteral("Hareket sayısı: 120")));
        // Page numbers on every page, the totals only on the last.
        for (int p = 0; p < 3; ++p)
            QVERIFY2(sayfalar.at(p).contains(QStringLiteral("Sayfa %1 / 3").arg(p + 1)), qPrintable(sayfalar.at(p)));
        QVERIFY(!sayfalar.at(0).contains(QStringLiteral("Hareket sayısı")));
        QVERIFY(!sayfalar.at(1).contains(QStringLiteral("Hareket sayısı")));
        // The title once, the column headers on every page.
        QCOMPARE(pdfMetni(dosya).count(QStringLiteral("Örnek Oto Yedek Parça")), 1);
        QCOMPARE(pdfMetni(dosya).count(QStringLiteral("Açıklama")), 3);
    }

    void turkceHarflerVeSarilanMetin()
    {
        RaporSablonu s;
        s.ad = QStringLiteral("Harf Denemesi");
        s.sayfa.yon = QPageLayout::Landscape;
        s.raporBasligi.yukseklik = 12;
        s.raporBasligi << Oge::sabit({0, 0, 277, 10}, QStringLiteral("İĞÜŞÖÇ ığüşöç"), Yazi::nokta(14, true)).ortala();
        s.detay.yukseklik = 5;
        s.detay << Oge::alan({0, 0, 60, 5}, QStringLiteral("metin"), Yazi::nokta(10)).tasmaKurali(Tasma::SarBuyut).cerceve();
        s.sayfaAltligi.yukseklik = 6;
        s.sayfaAltligi << Oge::sabit({0, 1, 40, 4}, QStringLiteral("P09-FROI"));
        s.sayfaAltligi << Oge::sayfaBilgisi({150, 1, 127, 4}).sagaYasla();
        BellekVeriKaynagi k({QStringLiteral("metin")},
                            {{QStringLiteral("Şanzıman yağı, ağır hizmet tipi; çift kademeli dişli kutusu için Türkçe "
                                             "açıklama satırı sığmayınca alt satıra geçer")}});
        const QString dosya = m_dizin.filePath(QStringLiteral("harf.pdf"));
        const CiktiSonucu sonuc = raporuPdfYaz(s, k, {}, dosya);
        QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
        QVERIFY2(pdfBilgisi(dosya).contains(QRegularExpression(QStringLiteral("Page size:\\s+(842 x 595|841\\.89 x 595\\.276) pts"))),
                 qPrintable(pdfBilgisi(dosya)));
        const QString metin = pdfMetni(dosya, false);
        QVERIFY2(metin.contains(QStringLiteral("İĞÜŞÖÇ ığüşöç")), qPrintable(metin));
        QVERIFY(metin.contains(QStringLiteral("P09-FROI")));
        QVERIFY(metin.contains(QStringLiteral("Sayfa 1 / 1")));
        // The long text is on several lines and nothing of it is lost.
        const QString birlesik = metin.simplified();
        QVERIFY2(birlesik.contains(QStringLiteral("Şanzıman yağı, ağır hizmet tipi; çift kademeli dişli kutusu için Türkçe "
                                                  "açıklama satırı sığmayınca alt satıra geçer")),
                 qPrintable(birlesik));
        QVERIFY(!metin.contains(QStringLiteral("Şanzıman yağı, ağır hizmet tipi; çift kademeli dişli kutusu için Türkçe açıklama")));
    }

    // The receipt's layout: A5 landscape, a logo picture, framed grey boxes, text above the
    // band's top.
    void a5YatayResimli()
    {
        RaporSablonu s;
        s.ad = QStringLiteral("Kredi Kartı Makbuzu");
        s.sayfa.boyut = QPageSize::A5;
        s.sayfa.yon = QPageLayout::Landscape;
        QImage logo(64, 34, QImage::Format_RGB32);
        logo.fill(QColor(200, 30, 30));
        s.detay.yukseklik = 120;
        s.detay << Oge::sabit({64, -1, 93, 11}, QStringLiteral("Kredi Kartı Makbuzu"), Yazi::piksel(21, true))
                << Oge::resimOgesi({0, 10, 32, 17}, logo)
                << Oge::kutuOgesi({104, 10, 86, 27}, TumKenarlar, QColor(240, 240, 240))
                << Oge::sabit({105, 13, 35, 6}, QStringLiteral("TARİH"), Yazi::piksel(16, true))
                << Oge::alan({144, 13, 44, 6}, QStringLiteral("ISLEMTARIHI"), Yazi::piksel(16)).tarih(QStringLiteral("dd.MM.yyyy HH:mm"))
                << Oge::sabit({0, 98, 30, 6}, QStringLiteral("TUTAR "), Yazi::piksel(16, true))
                << Oge::alan({130, 98, 50, 6}, QStringLiteral("TUTAR"), Yazi::piksel(16)).sayi(bicim::para).sagaYasla().sonEki(QStringLiteral(" TL"));
        BellekVeriKaynagi k({QStringLiteral("ISLEMTARIHI"), QStringLiteral("TUTAR")},
                            {{QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QStringLiteral("12500.5")}});
        const QString dosya = m_dizin.filePath(QStringLiteral("makbuz.pdf"));
        const CiktiSonucu sonuc = raporuPdfYaz(s, k, {}, dosya);
        QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
        const QString bilgi = pdfBilgisi(dosya);
        QVERIFY2(bilgi.contains(QRegularExpression(QStringLiteral("Page size:\\s+(595|595\\.276) x (420|419\\.528) pts"))),
                 qPrintable(bilgi));
        const QString metin = pdfMetni(dosya);
        QVERIFY(metin.contains(QStringLiteral("Kredi Kartı Makbuzu")));
        QVERIFY(metin.contains(QStringLiteral("05.03.2024 14:30")));
        QVERIFY(metin.contains(QStringLiteral("12.500,50 TL")));
        // The logo is in the file as a picture.
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdfimages")), {QStringLiteral("-list"), dosya});
        p.waitForFinished(30000);
        const QStringList resimler = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(resimler.size(), 3);   // two heading lines, one picture
    }

    // The same page drawn on a picture (the screen's way) puts its ink where the PDF has its
    // text: the title centred, the amounts right-aligned in their columns.
    void ekranCizimiAyniYerde()
    {
        const RaporSablonu s = ekstreSablonu(true);
        auto k = ekstreSatirlari(3);
        const auto b = raporuDiz(s, *k, ekstreDegiskenleri());
        QVERIFY(b);
        const double noktaPerMm = 4;
        QImage resim(qRound(210 * noktaPerMm), qRound(297 * noktaPerMm), QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            QPainter p(&resim);
            sayfaCiz(p, *b, 0, noktaPerMm);
        }
        const auto murekkep = [&](const QRectF &mm) {
            int n = 0;
            const QRect r(qRound(mm.left() * noktaPerMm), qRound(mm.top() * noktaPerMm), qRound(mm.width() * noktaPerMm),
                          qRound(mm.height() * noktaPerMm));
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(resim.pixel(x, y)) < 128;
            return n;
        };
        // Title centred in 10..200 mm: ink on both sides of the middle, none near the edges.
        QVERIFY(murekkep({60, 10, 45, 7}) > 0);
        QVERIFY(murekkep({105, 10, 45, 7}) > 0);
        QCOMPARE(murekkep({10, 10, 15, 7}), 0);
        // Row 1's debit "1,10" right-aligned in 120..145 mm (below 38 mm): ink at the right end only.
        QVERIFY(murekkep({135, 38.5, 10, 4}) > 0);
        QCOMPARE(murekkep({121, 38.5, 10, 4}), 0);
        // The 2-point rule above the page footer at 282 mm.
        QVERIFY(murekkep({20, 281.5, 170, 1}) > 170 * noktaPerMm);
    }

    void varOlanDosyaBozulmaz()
    {
        const QString dosya = m_dizin.filePath(QStringLiteral("eski.pdf"));
        {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski içerik");
        }
        // A template error writes nothing and leaves the old file.
        RaporSablonu s = ekstreSablonu(true);
        s.detay << Oge::alan({0, 0, 10, 5}, QStringLiteral("olmayan"));
        auto k = ekstreSatirlari(2);
        CiktiSonucu sonuc = raporuPdfYaz(s, *k, ekstreDegiskenleri(), dosya);
        QVERIFY(!sonuc.tamam);
        QCOMPARE(sonuc.hata, QStringLiteral("Rapor şablonundaki \"olmayan\" alanı rapor verisinde yok."));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eski içerik"));
        f.close();
        // A folder that does not exist: told, nothing written.
        auto k2 = ekstreSatirlari(2);
        sonuc = raporuPdfYaz(ekstreSablonu(true), *k2, ekstreDegiskenleri(), m_dizin.filePath(QStringLiteral("yok/x.pdf")));
        QVERIFY(!sonuc.tamam);
        QCOMPARE(sonuc.hata, QStringLiteral("Klasör bulunamadı ya da klasöre yazma izniniz yok."));
        // A good report replaces the file, and no temporary file stays behind.
        auto k3 = ekstreSatirlari(2);
        sonuc = raporuPdfYaz(ekstreSablonu(true), *k3, ekstreDegiskenleri(), dosya);
        QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
        QVERIFY(pdfMetni(dosya).contains(QStringLiteral("Sayfa 1 / 1")));
        for (const QString &ad : QDir(m_dizin.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!ad.startsWith(QLatin1Char('.')), qPrintable(ad));
    }
};

QTEST_MAIN(TstRaporPdf)
#include "tst_rapor_pdf.moc"
