// The example projects of the bundle: a fresh install holds them, each opens
// through its example action with a picture and refuses to be saved over or
// sent out, and a missing one ends in the project box instead of a hang.
#include "drivenprogram.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// When finished is false the program ran into the time limit and was killed; err then holds what
// it had written up to that point.
struct SRun {
    bool finished = false;
    QString err;
};

// The driven program of the install with a home of its own and German texts.
SRun runExample(const QString& program, int number)
{
    // Removed when the function returns, so no run sees the settings of an earlier one.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2"));
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the locale is on disk before the program starts. The tests compare German box texts and
    // depend on it.
    QSettings(home.filePath(QStringLiteral("Zarn Orvella 2/language.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("locale"), QStringLiteral("de_DE"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // For number 2 the variable reads "example=2@100".
    env.insert(QStringLiteral("ZO_DRIVE"), QStringLiteral("example=%1@100").arg(number));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(program, {});
    SRun r;
    r.finished = p.waitForFinished(120000);
    if (!r.finished) {
        // Waiting after the kill makes sure the process is gone before its QProcess and its home
        // folder are destroyed.
        p.kill();
        p.waitForFinished();
    }
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Returns the report from "project=" to the end of its line, since the dot does not match a line
// break. A run that reports "EXAMPLE 2 none" does not match and gives an empty string.
QString reportLine(const QString& err, int number)
{
    const QRegularExpression re(QStringLiteral("EXAMPLE %1 (project=.*)").arg(number));
    const QRegularExpressionMatch m = re.match(err);
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

// All tests work on the one install in m_prefix, so a test that changes a file there must put it
// back.
class ExampleProjectsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    QString m_program;

    QString Example(int number) const
    {
        return m_prefix.filePath(QStringLiteral("examples/brova/%1.zarnProject").arg(number));
    }

private slots:
    // The install of the build into an empty folder, with the driven program beside the real one.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcess install;
        install.start(QStringLiteral(ZO_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(ZO_BUILD_DIR),
                                                         QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY(install.waitForFinished(300000));
        // The exit code means something only after a normal exit, so the status is checked first.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAllStandardError().constData());
        m_program = m_prefix.filePath(QStringLiteral("bin/zarn-orvella-driven"));
        // QFile::copy takes the permissions along, which keeps the copy executable. It would fail
        // on an existing target, but the prefix starts out empty.
        QVERIFY(QFile::copy(QStringLiteral(ZO_DRIVEN_PROGRAM), m_program));
    }

    void freshInstallHoldsTheThreeProjects()
    {
        // The 6 entries expected in the folder are three project files and three data folders; one
        // extra visible file or folder fails the test.
        for (int n = 1; n <= 3; ++n) {
            const QFileInfo project(Example(n));
            QVERIFY2(project.isFile(), qPrintable(project.filePath()));
            const QDir data(project.path() + QStringLiteral("/%1.zarndata").arg(n));
            QVERIFY2(data.exists(), qPrintable(data.path()));
            QVERIFY(!data.entryList(QDir::Files).isEmpty());
            // The writer's staging names never reach the bundle.
            QCOMPARE(QDir(project.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 6);
        }
    }

    void eachOpensThroughItsActionWithAPictureAndIsKept_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("exposures");
        QTest::newRow("1") << 1 << 3;
        QTest::newRow("2") << 2 << 5;
        QTest::newRow("3") << 3 << 3;
    }
    void eachOpensThroughItsActionWithAPictureAndIsKept()
    {
        QFETCH(int, number);
        QFETCH(int, exposures);
        // The bytes are taken before the run and compared after it, to show that the refused save
        // left the file alone.
        QFile before(Example(number));
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        const SRun r = runExample(m_program, number);
        QVERIFY2(r.finished, qPrintable(r.err.right(2000)));
        const QString line = reportLine(r.err, number);
        QVERIFY2(!line.isEmpty(), qPrintable(r.err.right(2000)));
        QVERIFY2(line.contains(QStringLiteral("/examples/brova/%1.zarnProject ").arg(number)), qPrintable(line));
        // The space after the number closes it: "exposures=3 " does not match a report of 30.
        QVERIFY2(line.contains(QStringLiteral("example=1 exposures=%1 ").arg(exposures)), qPrintable(line));
        // The character class also accepts exponents, so a tiny mean such as 1.2e-05 is read in
        // full and fails the brightness check instead of passing as 1.2.
        const QRegularExpressionMatch mean = QRegularExpression(QStringLiteral("mean=([0-9.e-]+)")).match(line);
        QVERIFY(mean.hasMatch());
        // Not black: the merged bracket of a daylight scene.
        QVERIFY2(mean.captured(1).toDouble() > 0.05, qPrintable(line));
        // Compares the whole list, so the order counts, the save refusal before the export one,
        // and any further box is a failure.
        QCOMPARE(DrivenProgram::Boxes(r.err),
                 QStringList({QStringLiteral("Beispielprojekte können nicht überschrieben werden."),
                              QStringLiteral("Beispielprojekte können nicht exportiert werden.")}));
        // Refused means untouched.
        QFile after(Example(number));
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == bytes);
    }

    void missingExampleEndsInTheProjectBox()
    {
        const QString moved = Example(2) + QStringLiteral(".away");
        // Only the project file is moved away; its data folder stays where it is.
        QVERIFY(QFile::rename(Example(2), moved));
        const SRun r = runExample(m_program, 2);
        // Moved back before the run is judged: a failing QVERIFY2 leaves the function at once, and
        // the shared install would then lack example 2.
        QVERIFY(QFile::rename(moved, Example(2)));
        // A program that hangs on the missing file shows up here, as runExample then kills it and
        // reports it as not finished.
        QVERIFY2(r.finished, qPrintable(r.err.right(2000)));
        QCOMPARE(DrivenProgram::Boxes(r.err), QStringList{QStringLiteral("Projektdateien unvollständig.")});
        QVERIFY2(r.err.contains(QStringLiteral("EXAMPLE 2 none")), qPrintable(r.err.right(2000)));
    }
};

ZO_REGISTER_TEST(ExampleProjectsTest)
#include "exampleprojects_test.moc"
