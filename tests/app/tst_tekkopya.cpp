// The single-instance rules, with real processes of a helper that takes the guard as the
// program does.

#include <QtTest>

#include <csignal>

namespace {

// Each object drives one process of the helper and keeps all its standard output in `output`
// across waits, so a later `bekle` also sees text that arrived during an earlier one; the
// destructor kills a process still running, so a failed check does not leave a copy behind for the
// next test.
class Kopya {
public:
    // Every copy runs on the offscreen platform, so no display is needed. All copies of one test
    // get the same XDG_RUNTIME_DIR, the fresh directory made by `init`.
    Kopya(const QString &program, const QString &runtimeDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        process.setProcessEnvironment(env);
        process.setProgram(program);
    }
    ~Kopya()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void baslat() { process.start(); }
    // Waits until the output holds `text` or the process ended.
    bool bekle(const QByteArray &text, int ms = 15000)
    {
        QDeadlineTimer deadline(ms);
        // The text is checked before each wait, so one already in `output` returns at once. Once
        // the process has ended, its remaining output is read a single time and the loop stops
        // rather than polling a dead process until the deadline.
        while (!output.contains(text) && !deadline.hasExpired()) {
            if (process.state() == QProcess::NotRunning) {
                output += process.readAllStandardOutput();
                break;
            }
            // Waiting at most 50 ms per turn keeps the checks of the deadline and of the process
            // state frequent.
            process.waitForReadyRead(50);
            output += process.readAllStandardOutput();
        }
        return output.contains(text);
    }
    // Only a copy that got past the guard prints "CALISIYOR"; a refused copy ends without it, so
    // this also returns soon for a refused copy.
    bool calisiyor() { return bekle("CALISIYOR"); }
    // Waits for the end of a refused copy; answers its exit code (-1 when it did not end).
    int bitisKodu()
    {
        // A process killed or crashed (CrashExit) also gives -1, so 3 can only come from a normal
        // exit.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(15000))
            return -1;
        output += process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    void bitir()
    {
        // The helper ends on the line "bitir" on its input; waiting for that end keeps the next
        // copy from starting while this one still holds the guard.
        process.write("bitir\n");
        process.waitForFinished(15000);
    }

    QProcess process;
    QByteArray output;
};

} // namespace

class TstTekKopya : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ikinciKopyaReddedilirIlkiOneGelir();
    void baskaKlasordekiKopyaCalisir();
    void ilkKopyaBitinceYeniKopyaCalisir();
    void cokenIlkKopyaEngellemez();
    void ayniAndaIkiKopyadanBiriCalisir();

private:
    QString program() const { return QStringLiteral(TEKKOPYA_YARDIMCI); }
    std::unique_ptr<QTemporaryDir> m_runtime;
};

// init runs before each test slot; replacing the pointer deletes the previous directory.
void TstTekKopya::init() { m_runtime = std::make_unique<QTemporaryDir>(); }

void TstTekKopya::ikinciKopyaReddedilirIlkiOneGelir()
{
    Kopya first(program(), m_runtime->path());
    first.baslat();
    QVERIFY(first.calisiyor());

    Kopya second(program(), m_runtime->path());
    second.baslat();
    // Exit code 3, together with the "MESAJ 1" line and no "CALISIYOR", marks a refused copy.
    QCOMPARE(second.bitisKodu(), 3);
    QVERIFY2(second.output.contains("MESAJ 1 Program zaten çalışıyor\n"), second.output.constData());
    QVERIFY(!second.output.contains("CALISIYOR"));

    // The first copy was minimised: it is restored and shown.
    QVERIFY2(first.bekle("ONE_GETIRILDI minimized=0 visible=1"), first.output.constData());
    QVERIFY(first.process.state() == QProcess::Running);
    first.bitir();
}

void TstTekKopya::baskaKlasordekiKopyaCalisir()
{
    QTemporaryDir otherFolder;
    const QString copy = otherFolder.filePath(QStringLiteral("tekkopya_yardimci"));
    // Copying the permissions keeps the copied binary executable; started from the same runtime
    // directory, it must run and must not bring the first copy forward.
    QVERIFY(QFile::copy(program(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(program())));

    Kopya first(program(), m_runtime->path());
    first.baslat();
    QVERIFY(first.calisiyor());
    Kopya elsewhere(copy, m_runtime->path());
    elsewhere.baslat();
    QVERIFY2(elsewhere.calisiyor(), elsewhere.output.constData());
    QVERIFY(!first.output.contains("ONE_GETIRILDI"));
    elsewhere.bitir();
    first.bitir();
}

void TstTekKopya::ilkKopyaBitinceYeniKopyaCalisir()
{
    Kopya first(program(), m_runtime->path());
    first.baslat();
    QVERIFY(first.calisiyor());
    first.bitir();
    QCOMPARE(first.process.exitCode(), 0);

    Kopya next(program(), m_runtime->path());
    next.baslat();
    QVERIFY2(next.calisiyor(), next.output.constData());
    next.bitir();
}

void TstTekKopya::cokenIlkKopyaEngellemez()
{
    Kopya first(program(), m_runtime->path());
    first.baslat();
    QVERIFY(first.calisiyor());
    ::kill(pid_t(first.process.processId()), SIGKILL);
    // SIGKILL leaves the first copy no chance to give up the guard. Waiting for its end makes sure
    // the next copy only meets what it left behind.
    QVERIFY(first.process.waitForFinished(10000));

    Kopya next(program(), m_runtime->path());
    next.baslat();
    QVERIFY2(next.calisiyor(), next.output.constData());
    // The new copy owns the guard and the socket left by the crashed one.
    Kopya third(program(), m_runtime->path());
    third.baslat();
    // A refused third copy proves that `next` really holds the guard, and `next` then receives the
    // bring-forward request.
    QCOMPARE(third.bitisKodu(), 3);
    QVERIFY(next.bekle("ONE_GETIRILDI"));
    next.bitir();
}

void TstTekKopya::ayniAndaIkiKopyadanBiriCalisir()
{
    Kopya a(program(), m_runtime->path());
    Kopya b(program(), m_runtime->path());
    // Both are started before either is awaited, so they race for the guard. Exactly one may print
    // "CALISIYOR".
    a.baslat();
    b.baslat();
    const bool aRuns = a.calisiyor();
    const bool bRuns = b.calisiyor();
    QVERIFY2(aRuns != bRuns, (a.output + "|" + b.output).constData());
    // The refused copy is the one that did not run; its exit code must be 3.
    Kopya &refused = aRuns ? b : a;
    QCOMPARE(refused.bitisKodu(), 3);
    (aRuns ? a : b).bitir();
}

QTEST_GUILESS_MAIN(TstTekKopya)
#include "tst_tekkopya.moc"
