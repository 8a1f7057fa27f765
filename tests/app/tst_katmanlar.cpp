// Guard of the source layers (no database needed): a folder of src/ includes only from folders
// below it in the stack, and the features do not include one another.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Bottom to top; features share a level and may not include one another.
const QHash<QString, int> &katmanlar()
{
    static const QHash<QString, int> k = {
        {QStringLiteral("config"), 0},  {QStringLiteral("common"), 1},   {QStringLiteral("reports"), 2},
        {QStringLiteral("session"), 3}, {QStringLiteral("shell"), 4},    {QStringLiteral("support"), 5},
        {QStringLiteral("catalog"), 6}, {QStringLiteral("orders"), 6},   {QStringLiteral("finance"), 6},
        {QStringLiteral("analysis"), 6}, {QStringLiteral("content"), 6}, {QStringLiteral("erp"), 6},
        {QStringLiteral("app"), 7},
    };
    return k;
}

// "folder/File.h includes other/File.h" for every include that breaks the stack.
QStringList ihlaller(const QString &kok)
{
    static const QRegularExpression dahil(QStringLiteral("^\\s*#\\s*include\\s*\"([a-z]+)/[^\"]+\""),
                                          QRegularExpression::MultilineOption);
    QStringList sonuc;
    QDirIterator it(kok, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = QDir(kok).relativeFilePath(yol);
        const QString klasor = goreli.section(QLatin1Char('/'), 0, 0);
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString metin = QString::fromUtf8(f.readAll());
        for (auto m = dahil.globalMatch(metin); m.hasNext();) {
            const QRegularExpressionMatch e = m.next();
            const QString hedef = e.captured(1);
            if (hedef == klasor || !katmanlar().contains(hedef))
                continue;
            if (!katmanlar().contains(klasor) || katmanlar().value(hedef) >= katmanlar().value(klasor))
                sonuc << goreli + QStringLiteral(" includes ") + e.captured(0).section(QLatin1Char('"'), 1, 1);
        }
    }
    sonuc.sort();
    return sonuc;
}

} // namespace

class TstKatmanlar : public QObject {
    Q_OBJECT
private slots:
    void yukariDahilYok()
    {
        const QStringList bulunan = ihlaller(QStringLiteral(BAYI_SOURCE_DIR "/src"));
        QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(QLatin1Char('\n'))));
    }

    // The rule itself, on a small tree: an include up the stack and one between features
    // are found, the allowed directions are not.
    void kural()
    {
        QTemporaryDir dizin;
        const auto yaz = [&](const QString &yol, const QByteArray &metin) {
            QDir(dizin.path()).mkpath(yol.section(QLatin1Char('/'), 0, 0));
            QFile f(dizin.filePath(yol));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(metin);
        };
        yaz(QStringLiteral("shell/A.h"), "#include \"config/B.h\"\n#include \"session/C.h\"\n");
        yaz(QStringLiteral("session/C.h"), "#include \"shell/A.h\"\n");
        yaz(QStringLiteral("catalog/D.cpp"), "#include \"shell/A.h\"\n#include \"orders/E.h\"\n");
        yaz(QStringLiteral("app/F.cpp"), "#include \"catalog/D.h\"\n#include \"orders/E.h\"\n");
        QCOMPARE(ihlaller(dizin.path()),
                 (QStringList{"catalog/D.cpp includes orders/E.h", "session/C.h includes shell/A.h"}));
    }
};

QTEST_MAIN(TstKatmanlar)
#include "tst_katmanlar.moc"
