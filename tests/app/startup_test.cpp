/*
 * Starts the built program as a child process in a throwaway home folder and checks what it leaves
 * behind: exit code, console output, message boxes, settings files and logs. Most tests prepare
 * files in that home, call runProgram, and read the files back once the child has ended. The
 * driven build takes its steps from ZO_DRIVE and answers with report lines on standard error,
 * which boxes and valueAfter pick apart. Successive starts share state through the home folder, so
 * a test about several starts keeps one home for all of them. The last test calls the restart code
 * inside the test process instead.
 */
#include "drivenprogram.h"
#include "exampleproject.h"
#include "hdrapplication.h"
#include "strayrows.h"
#include "testregistry.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace
{
// What one finished run left. exitCode is the program's own code after a normal end, -2 after a
// crash, and -1 if the run never finished, so a test that expects a failing program has to rule
// out -1 as well as 0.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a build of the program with its own home folder; ZO_DRIVE steers the driven build.
Run runProgram(const char* program, const QString& home, const QStringList& args, const QString& drive = QString(),
               const QString& systemLocale = QString())
{
    // Blocks until the child has ended. While it waits, QProcess keeps emptying both output pipes
    // into its buffers, so a talkative child does not stall on a full pipe and the whole output
    // can be read afterwards.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so this one entry decides the child's
    // locale. Left empty, the child inherits the locale of the test run.
    if (!systemLocale.isEmpty())
        env.insert(QStringLiteral("LC_ALL"), systemLocale);
    env.insert(QStringLiteral("HOME"), home);
    // With the offscreen platform the program needs no display. Tests that look at real pixels
    // cannot use this helper.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Set even when empty, so that a ZO_DRIVE from the environment of the test run does not reach
    // the child.
    env.insert(QStringLiteral("ZO_DRIVE"), drive);
    p.setProcessEnvironment(env);
    // File names in args may be relative: they resolve against the home folder, where the tests
    // put their files.
    p.setWorkingDirectory(home);
    p.start(QString::fromLocal8Bit(program), args);
    Run r;
    // False also when the program could not be started at all. Either way exitCode keeps its -1
    // and err begins with TIMEOUT.
    if (!p.waitForFinished(120000)) {
        p.kill();
        // The second wait lets the killed child end before its remaining error output is read and
        // the QProcess is destroyed.
        p.waitForFinished();
        r.err = QStringLiteral("TIMEOUT ") + QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    // exitCode() means nothing after a crash, so a crash gets a value of its own.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Paths of all files below root, relative to it, hidden ones included; empty folders do not show.
// Directory order is arbitrary, hence the sort. It compares by character code, so capitals come
// before small letters: "Zarn Orvella 2/window.ini" stands before "picture.jpg". Expected lists
// must follow that order.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList boxes(const QString& err) { return DrivenProgram::Boxes(err); }

// The integer directly behind the first place where key is followed by one: "Startup-Time: 812 ms"
// with key "Startup-Time: " gives 812. The key is matched literally and must include any space
// before the number. Without a match the result is -1, so callers compare with >= to catch a
// missing line too.
int valueAfter(const QString& text, const QString& key)
{
    const QRegularExpression re(QRegularExpression::escape(key) + QStringLiteral("(-?\\d+)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// These paths are relative to the home folder, in the form filesUnder returns. kUser ends in a
// slash so that a file name can be appended directly.
const QString kUser = QStringLiteral("Zarn Orvella 2/");
const QString kSibling = QStringLiteral("Orvella Series/Zarn Orvella 2.ini");
const QString kRecover = QStringLiteral("Zarn Orvella 2/Recover.zarnProject");

// Stores the language before a start, so that the texts of the message boxes do not depend on the
// machine's locale.
void setLanguage(const QTemporaryDir& home, const QString& locale)
{
    QDir(home.path()).mkpath(kUser);
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the value is on disk before the program starts.
    QSettings(home.filePath(kUser + "language.ini"), QSettings::IniFormat).setValue("locale", locale);
}
} // namespace

// A slot whose name ends in _data fills a table, and the slot of the same name without the ending
// runs once per row, with QFETCH reading the columns by name. Tests that start the program make
// their own QTemporaryDir, so no settings carry over from one test or row to the next.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    // An empty locale means that no language.ini may appear. That holds without a language
    // argument and also for one the program does not know: "-Lang_IT" and the lower-case
    // "-lang_fr" are passed over, and the run still ends with 0.
    void setupRunWritesOnlyTheSiblingFileAndLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::newRow("french") << QStringList{"-InitializeAndExit", "-Lang_FR"} << "fr_FR";
        QTest::newRow("german") << QStringList{"-InitializeAndExit", "-Lang_DE"} << "de_DE";
        QTest::newRow("english") << QStringList{"-InitializeAndExit", "-Lang_EN"} << "en_GB";
        QTest::newRow("no language") << QStringList{"-InitializeAndExit"} << "";
        QTest::newRow("unknown language") << QStringList{"-InitializeAndExit", "-Lang_IT"} << "";
        QTest::newRow("case counts") << QStringList{"-InitializeAndExit", "-lang_fr"} << "";
    }
    // Runs the ordinary build, not the driven one. The complete listing of the home is compared,
    // so an extra file such as a start-up log fails the test just as a missing one does.
    void setupRunWritesOnlyTheSiblingFileAndLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QTemporaryDir home;
        const Run r = runProgram(ZO_PROGRAM, home.path(), args);
        QCOMPARE(r.exitCode, 0);

        QStringList expected{kSibling};
        if (!locale.isEmpty())
            expected << kUser + QStringLiteral("language.ini");
        // filesUnder returns a sorted list and QCOMPARE compares position by position, so the
        // expected names need the same order.
        expected.sort();
        QCOMPARE(filesUnder(home.path()), expected);
        if (!locale.isEmpty())
            QCOMPARE(QSettings(home.filePath(kUser + "language.ini"), QSettings::IniFormat).value("locale").toString(),
                     locale);

        QSettings sibling(home.filePath(kSibling), QSettings::IniFormat);
        // Path holds the folder of the executable, not the executable itself.
        QCOMPARE(sibling.value("Path").toString(), QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath());
        QCOMPARE(sibling.value("Display_Name").toString(), QStringLiteral("Zarn Orvella 2"));
        QVERIFY(!sibling.value("Application").toString().isEmpty());
        // 2, 24 and 2872 are the numbers that startup.log shows as 2.24.2872; a new release has to
        // change them here and in the texts expected further down. A missing key reads as 0, which
        // is none of the expected values.
        const QList<std::pair<const char*, int>> versions{{"Version_Family", 10},
                                                          {"Version_Version", 2},
                                                          {"Version_Major", 2},
                                                          {"Version_Minor", 24},
                                                          {"Version_Build", 2872}};
        for (const auto& [key, value] : versions)
            QCOMPARE(sibling.value(key).toInt(), value);
    }

    // The sibling file may hold keys the program does not know. The run must update its own stale
    // ones (Version_Minor goes from 1 to 24) and leave the others as they are, so the file cannot
    // simply be written anew.
    void siblingFileKeepsForeignKeys()
    {
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Orvella Series"));
        {
            // The inner block ends this object's life, which writes the file before the program
            // starts.
            QSettings s(home.filePath(kSibling), QSettings::IniFormat);
            s.setValue("Other", "kept");
            s.setValue("Version_Minor", 1);
        }
        QCOMPARE(runProgram(ZO_PROGRAM, home.path(), {"-InitializeAndExit"}).exitCode, 0);
        QSettings s(home.filePath(kSibling), QSettings::IniFormat);
        QCOMPARE(s.value("Other").toString(), QStringLiteral("kept"));
        QCOMPARE(s.value("Version_Minor").toInt(), 24);
    }

    // The program counts its starts in oem.ini under "loaded" and opens the configured page while
    // the count is low. One home serves all runs here, because the count has to pass from one
    // start to the next.
    void firstStartPageOpensOnTheFirstTwoStarts()
    {
        // This file belongs to the program's installation and not to the home folder, so it
        // outlives the temporary home and would affect the other tests that start the driven
        // build.
        const QString linkIni =
            QFileInfo(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM)).absolutePath() + "/../settings/link_brova.ini";
        // Checked before the guard exists: a file that was already there fails the test here and
        // is not deleted by it. Once set, the guard also runs when a later check leaves the
        // function early.
        QVERIFY(!QFileInfo::exists(linkIni));
        const auto removeLink = qScopeGuard([&] { QFile::remove(linkIni); });
        QTemporaryDir home;
        const QString oemIni = home.filePath(kUser + "oem.ini");

        // Without a page configured, nothing is opened or counted.
        Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("urls;quit=0"));
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!r.err.contains(QStringLiteral("OPENED:")));
        QVERIFY(!QFileInfo::exists(oemIni));

        QSettings(linkIni, QSettings::IniFormat).setValue("openbrowserpage", "https://example.org/welcome");
        // Each pair holds whether the page opens and the count stored afterwards. The third start
        // opens nothing but still counts, from 2 to 3.
        const QList<std::pair<bool, int>> starts{{true, 1}, {true, 2}, {false, 3}, {false, 4}};
        for (const auto& [opens, loaded] : starts) {
            r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("urls;quit=0"));
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.err.contains(QStringLiteral("OPENED:https://example.org/welcome")), opens);
            QCOMPARE(QSettings(oemIni, QSettings::IniFormat).value("loaded").toInt(), loaded);
        }

        // A stored count is checked before it is counted on: the top of its range or a value the
        // program never writes does not wrap round into opening the page again.
        const QList<std::pair<QByteArray, QByteArray>> stored{{"4294967295", "4294967295"},
                                                              {"4294967294", "4294967295"},
                                                              {"-1", "4294967295"},
                                                              {"banana", "4294967295"},
                                                              {"99999999999999999999", "4294967295"}};
        // 4294967295 is the largest unsigned 32-bit number. One more would wrap to 0 and look like
        // a first start, so the count stays there; 4294967294 still goes up by one to reach it.
        // "-1", "banana" and a number too long even for 64 bits all end at that same top value,
        // where the page stays closed.
        for (const auto& [value, after] : stored) {
            QFile file(oemIni);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Written as plain text so that the program meets exactly these characters. [General]
            // is the section in which QSettings keeps keys without a group.
            file.write("[General]\nloaded=" + value + "\n");
            file.close();
            r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("urls;quit=0"));
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(!r.err.contains(QStringLiteral("OPENED:")), value.constData());
            // Compared as text, because 4294967295 does not fit the int used for the small counts
            // above.
            QCOMPARE(QSettings(oemIni, QSettings::IniFormat).value("loaded").toByteArray(), after);
        }
    }

    // The stored locale is one of a few the program uses: Austrian German becomes de_DE, Canadian
    // French fr_FR, and US English stays en_US. New Zealand English and Japanese both end at
    // en_GB.
    void firstStartFoldsSystemLocale_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("Austria") << "de_AT.UTF-8"
                                 << "de_DE";
        QTest::newRow("Canada") << "fr_CA.UTF-8"
                                << "fr_FR";
        QTest::newRow("USA") << "en_US.UTF-8"
                             << "en_US";
        QTest::newRow("New Zealand") << "en_NZ.UTF-8"
                                     << "en_GB";
        QTest::newRow("Japan") << "ja_JP.UTF-8"
                               << "en_GB";
    }
    // The fresh home has no language.ini, so the program has to choose from the system's locale,
    // passed in through LC_ALL, and store its choice.
    void firstStartFoldsSystemLocale()
    {
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QTemporaryDir home;
        QCOMPARE(runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("quit=0"), system).exitCode, 0);
        QCOMPARE(QSettings(home.filePath(kUser + "language.ini"), QSettings::IniFormat).value("locale").toString(),
                 locale);
    }

    // One run, looked at from four sides: the lines of startup.log, the console output, the order
    // of the reports on standard error, and the files left in the home.
    void normalStartLogsShowsWindowLateAndEnds()
    {
        QTemporaryDir home;
        // The picture named at the start is opened: it must be one.
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_0.jpg"),
                            home.filePath(QStringLiteral("picture.jpg"))));
        const Run r =
            runProgram(ZO_DRIVEN_PROGRAM, home.path(), {"picture.jpg"}, QStringLiteral("freeimage;teardown;close"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        QFile logFile(home.filePath(kUser + "startup.log"));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QStringList log = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'));
        const QString line(61, QLatin1Char('_'));
        // A file named at the start arrives like a file-open event, with its full path.
        const QString argv = QStringLiteral("Argc: 2 Argv: ") + home.filePath(QStringLiteral("picture.jpg"));
        // The fixed head of the log, compared line by line from the top. Only the beginning of
        // each line has to match, because some go on with values of the machine or the build, such
        // as the thread count.
        const QStringList expected{"Programm-ID: ",
                                   "Programm-Version: 2.24.2872",
                                   "",
                                   "Linux (x64 Client)",
                                   "QSysInfo::MacintoshVersion: ",
                                   "Setting IdealThreadCount: ",
                                   line,
                                   "Checking availability of calculation methods",
                                   "CPU -> possible maximum picture size: 89.4785 Megapixel",
                                   "OpenCLCheck.exe = 0",
                                   "siErrorFlag: -1",
                                   "OpenCL init failed",
                                   "call VX_UI_SetCalcForceMode(VX_CALCMODE_CPU)",
                                   line,
                                   "OpenCL initialisation finished",
                                   argv};
        // The log ends with a line break, so splitting it leaves an empty last element, which is
        // the third entry here.
        const QStringList closing{line, "Starting...", ""};
        // Keeps the indexes below in range and asks for at least one line between head and tail.
        QVERIFY(log.size() > expected.size() + closing.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(log[i].startsWith(expected[i]), qPrintable(log[i] + " / " + expected[i]));
        // Counts from the end: in a log of 70 elements the three closing entries are compared with
        // 67, 68 and 69.
        for (int i = 0; i < closing.size(); ++i)
            QCOMPARE(log[log.size() - closing.size() + i], closing[i]);
        // Between them the main window logs its construction, step by step, as "<ms> ms - <step>".
        const QStringList steps{
            "LoadAllOrvellaSeriesIniInformation", "LoadAllLinkIniInformation", "AddonLoadAllInformation",
            "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
            "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
            "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock",
            "createInfoDockStart", "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow",
            "createRawformatWindow", "createTMStyleWindow", "createGradientWindow", "createStyleSelectWindow",
            "createPanoramaWindow", "createHistoryWindow", "createAlgorithmBrowserWindow", "createGeometyPainterWindow",
            "createStencilPainterWindow", "createSequencePlayerWindow", "createCompareDock", "createTimelineDock",
            "createRAWModule", "createSelectivePainter", "createTextureSelector", "createStatisticWindow",
            "createBenchmarkWindow", "createCropWindow", "createBatchWindow", "createPresetCombineWindow",
            "createImagePreview", "createShortCuts", "MainWindow Init",
            // The picture opened at the start loads the texture
            // library: the bundle's 18 grain textures, 64 x 64 x 6 bytes each.
            "LoadAllTextures - Texture Memory: 0.421875 MB"};
        // Picks the timed lines and drops the time, which differs from run to run: "12 ms -
        // createToolBars" gives "createToolBars". Other lines between head and tail are skipped
        // here.
        const QRegularExpression timed(QStringLiteral("^(\\d+) ms - (.+)$"));
        QStringList logged;
        for (int i = expected.size(); i < log.size() - closing.size(); ++i) {
            const QRegularExpressionMatch m = timed.match(log[i]);
            if (m.hasMatch())
                logged << m.captured(2);
        }
        // Whole lists are compared, so a step that is missing, new or out of order fails. The size
        // in the last one follows from the textures: 18 x 64 x 64 x 6 = 442368 bytes, divided by
        // 1048576 is 0.421875 MB.
        QCOMPARE(logged, steps);
        // Only the lines between head and tail. The untimed ones are looked up anywhere among
        // them, not at a fixed place.
        const QStringList window = log.mid(expected.size(), log.size() - expected.size() - closing.size());
        QVERIFY(window.contains(QStringLiteral("StyleCodeFromFolderSettings: 99")));
        QVERIFY(window.contains(QStringLiteral("Start at Difference  : 0")));
        // The shipped bundle names no download server: nothing is fetched.
        QCOMPARE(window.filter(QStringLiteral("Starting Download: ")).size(), 0);
        QVERIFY(log[0].startsWith(QStringLiteral("Programm-ID: ZARN_ORVELLA_2_2_")));
        // log[5] is the line expected above as "Setting IdealThreadCount: ". A line without a
        // number gives -1 and fails as well.
        QVERIFY(valueAfter(log[5], QStringLiteral("IdealThreadCount: ")) >= 1);

        // The start-up time goes to the console only.
        const int startupMs = valueAfter(r.out, QStringLiteral("Startup-Time: "));
        QVERIFY2(startupMs >= 0, qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral(" ms")));
        // The image library's messages go to the console in their own frame.
        QVERIFY2(r.out.contains(QStringLiteral("\n*** PNG Format\nFreeImage_Load: failed to open file "
                                               "/nonexistent/zo-missing.png\n ***\n")),
                 qPrintable(r.out));
        // The window appears with the splash's end, 2.5 s after the start-up: not before the
        // splash has gone, and never early (a timer does not fire early; a loaded machine
        // only makes it later, so there is no upper bound).
        const int shownAt = valueAfter(r.err, QStringLiteral("SHOWN_AT:"));
        // The limit lies 500 ms below the 2.5 s of the splash. A missing report gives -1 and fails
        // here too.
        QVERIFY2(shownAt >= 2000, qPrintable(r.err + r.out));
        // Reports stand in err in the order they were written, so comparing positions compares
        // times. If SHOWN_AT were missing, its position would be -1 and the second condition would
        // fail.
        const qsizetype splashEnd = r.err.indexOf(QStringLiteral("SPLASH_CLOSED window=0\n"));
        QVERIFY2(splashEnd >= 0 && splashEnd < r.err.indexOf(QStringLiteral("SHOWN_AT:")), qPrintable(r.err));
        // The options with the translator (English here), the kernel manager and the global state go before the window.
        QVERIFY2(r.err.contains(QStringLiteral("TEARDOWN translated=0 opencl=0 globalstate=0")), qPrintable(r.err));

        // The complete set of files one start with a picture and a normal close leaves. A file the
        // program newly writes has to be added at its sorted place. There is no oem.ini, since no
        // page is configured, and no recovery project after a clean end.
        QCOMPARE(
            filesUnder(home.path()),
            (QStringList{kSibling, kUser + "History/hist_000000001.ini", kUser + "History/image_000000001.png",
                         kUser + "History/index.ini", kUser + "collapsibles.ini", kUser + "language.ini",
                         kUser + "options.ini", kUser + "starttime.ini", kUser + "startup.log", kUser + "statistic.ini",
                         kUser + "tempfolders.txt", kUser + "window.ini", "picture.jpg"}));
    }

    // Names the console shows come from files (the bundle's film types) and
    // from the command line; they reach it in UTF-8, whatever their letters.
    void consoleLinesAreUtf8()
    {
        QTemporaryDir home;
        const QString picture = home.filePath(QStringLiteral("Blüte.jpg"));
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_0.jpg"), picture));
        // runProgram decodes the output with fromUtf8, which replaces an invalid byte: a Latin-1
        // "ä" (E4) would come back as EF BF BD instead of C3 A4. In the check below the literal is
        // split after \xa4, because a hex escape takes in as many hex digits as follow and would
        // swallow the "f" of "ftig".
        const Run r =
            runProgram(ZO_DRIVEN_PROGRAM, home.path(), {QStringLiteral("Blüte.jpg")}, QStringLiteral("close"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Read as UTF-8: a byte of another encoding would not give the letter back.
        QVERIFY2(r.out.toUtf8().contains("filmtypes: ") && r.out.toUtf8().contains("Diafilm kr\xc3\xa4"
                                                                                   "ftig, "),
                 qPrintable(r.out));
        QFile logFile(home.filePath(kUser + "startup.log"));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QByteArray log = logFile.readAll();
        // The log is compared as raw bytes, so no decoding can hide a wrong encoding. The line
        // break makes sure the path ends where it should.
        QVERIFY2(log.contains("Argv: " + picture.toUtf8() + '\n'), log.constData());
    }

    // On a full disk (writes beyond a few bytes fail) the previous log stays
    // whole instead of being replaced by a cut-off one.
    void unwritableLogKeepsThePreviousOne()
    {
        // The full disk is imitated by a limit on file size that applies to the child alone. The
        // old log is 26 bytes long and the limit is 16, so neither a cut-off new log nor a
        // shortened old one could pass the comparison at the end.
        QTemporaryDir home;
        QDir(home.path()).mkpath(kUser);
        const QByteArray previous("Programm-ID: previous run\n");
        {
            QFile old(home.filePath(kUser + "startup.log"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(previous);
        }
        // Stored by the test before the limit applies: language.ini, at 23 bytes, is itself longer
        // than the child may write.
        setLanguage(home, QStringLiteral("en_GB"));
        // Started by hand instead of through runProgram, which offers no way to change the child
        // before it runs.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZO_DRIVE"), QStringLiteral("quit=0"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        // Runs in the child between fork and exec, so the test's own process keeps its limits.
        // Both the limit and the ignored signal last through the exec into the program.
        p.setChildProcessModifier([] {
            // Passing the limit raises SIGXFSZ, whose default action ends the process. Ignored, it
            // lets the write fail with an error, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            // Reads the current values first so that the hard limit stays as it is. Without this,
            // the zeroed struct would set the hard limit to 0, below the soft one.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        p.start(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM), {});
        QVERIFY(p.waitForFinished(60000));
        // A failed log must not bring the program down; the end has to be a normal one.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QFile log(home.filePath(kUser + "startup.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), previous);
        // Hidden files are listed too, so that a half-written temporary file cannot go unnoticed.
        const QStringList left = QDir(home.filePath(kUser)).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.filter(QStringLiteral(".tmp")).isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    void picturesNamedOnTheCommandLineAreOpened_data()
    {
        QTest::addColumn<QStringList>("sources");
        const QString bracket = QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.jpg");
        QTest::newRow("three bracket files: one series") << QStringList{bracket.arg(0), bracket.arg(1), bracket.arg(2)};
        QTest::newRow("one HDR picture") << QStringList{QStringLiteral(ZO_TESTDATA_DIR "/hdr/venice.exr")};
    }
    void picturesNamedOnTheCommandLineAreOpened()
    {
        QFETCH(QStringList, sources);
        QTemporaryDir home;
        // args holds the bare names as a user would type them in that folder, and paths the full
        // names the program has to report, in the same order.
        QStringList args, paths;
        for (const QString& source : sources) {
            const QString name = QFileInfo(source).fileName();
            QVERIFY(QFile::copy(source, home.filePath(name)));
            args << name;
            paths << home.filePath(name);
        }
        const Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), args, QStringLiteral("close"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // All files arrive as one message, and each of them is loaded.
        QFile logFile(home.filePath(kUser + "startup.log"));
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(logFile.readAll());
        QVERIFY2(
            log.contains(QStringLiteral("\nCommand Line Load:") + paths.join(QLatin1Char(' ')) + QLatin1Char('\n')),
            qPrintable(log));
        for (const QString& path : paths)
            QVERIFY2(r.out.contains(QStringLiteral("Load: ") + path + QLatin1Char('\n')), qPrintable(r.out));
    }

    // The same project is handed over twice in one run: on the command line, and 300 ms later as a
    // file-open event.
    void projectsArriveAsStartMessageOrFileOpenEvent()
    {
        QTemporaryDir home;
        const QString project = home.filePath(QStringLiteral("scene.zarnProject"));
        QVERIFY(CopyExampleProject(project));
        // The number in Driver/saved comes back in the LOADED report and so tells the projects
        // apart: 7 is the one asked for, 1 would be the recovery project.
        QSettings(project, QSettings::IniFormat).setValue("Driver/saved", 7);
        // A start message takes precedence over the recovery offer.
        QDir(home.path()).mkpath(kUser);
        QSettings(home.filePath(kRecover), QSettings::IniFormat).setValue("Driver/saved", 1);

        const Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {"scene.zarnProject"},
                                 QStringLiteral("saveable;fileopen=%1@300;close").arg(project));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // No box means that the recovery offer was not made. The recovery file has to be still
        // there afterwards, as nobody has accepted or declined it.
        QVERIFY(boxes(r.err).isEmpty());
        QCOMPARE(r.err.count(QStringLiteral("LOADED:7")), 2);
        QVERIFY(QFileInfo::exists(home.filePath(kRecover)));
    }

    // Anything may lie under the names of the user's settings files and of the
    // sibling programs' folder: a FIFO (a reader would block for ever), a link
    // to /dev/zero or a sparse 3 GiB file. None of them is read or replaced;
    // the program starts with its defaults and opens a project as usual.
    void strayUserFilesLeaveTheStartAndTheOpenAlone_data() { AddStrayRows(); }
    void strayUserFilesLeaveTheStartAndTheOpenAlone()
    {
        QFETCH(EStray, kind);
        QTemporaryDir home;
        const QString project = home.filePath(QStringLiteral("scene.zarnProject"));
        QVERIFY(CopyExampleProject(project));
        QSettings(project, QSettings::IniFormat).setValue("Driver/saved", 7);
        // 24 names, 22 of them ending in .ini. The loop below adds a lock file for each of those,
        // and two more follow, 48 in all. It walks over a copy of the list, because appending to
        // the list being walked would invalidate its iterators.
        QStringList names{kUser + "language.ini",
                          kUser + "options.ini",
                          kUser + "optimizer.ini",
                          kUser + "window.ini",
                          kUser + "collapsibles.ini",
                          kUser + "starttime.ini",
                          kUser + "statistic.ini",
                          kUser + "stylecode.ini",
                          kUser + "welcome.ini",
                          kUser + "kernel.ini",
                          kUser + "lastsaveformat.ini",
                          kUser + "lastfilefilter.ini",
                          kUser + "selectedexternal.ini",
                          kUser + "panorama.ini",
                          kUser + "rawdev.ini",
                          kUser + "favourites.ini",
                          kUser + "oem.ini",
                          kUser + "versiondownload.ini",
                          kUser + "tempfolders.txt",
                          kUser + "startup.log",
                          kUser + "History/index.ini",
                          kUser + "History/hist_000000001.ini",
                          kSibling,
                          "Orvella Series/Other Program.ini"};
        // And where a settings writer keeps its lock file while it writes, which it reads first.
        for (const QString& name : QStringList(names))
            if (name.endsWith(QLatin1String(".ini")))
                names << name + QStringLiteral(".lock");
        // Lock files of temporary names. They do not come out of the loop above, since neither
        // options.ini.tmp nor index.ini.part ends in .ini.
        names << kUser + "options.ini.tmp.lock" << kUser + "History/index.ini.part.lock";
        for (const QString& name : names) {
            // The History folder and the siblings' folder do not exist yet in a fresh home.
            QVERIFY(QDir(home.path()).mkpath(QFileInfo(name).path()));
            QVERIFY2(MakeStray(home.filePath(name), kind), qPrintable(name));
        }
        // A program that blocked on a FIFO would run into the time limit of runProgram and show up
        // as exit code -1.
        const Run r =
            runProgram(ZO_DRIVEN_PROGRAM, home.path(), {"scene.zarnProject"}, QStringLiteral("saveable;close"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err + r.out));
        QVERIFY2(r.err.contains(QStringLiteral("LOADED:7")), qPrintable(r.err));
        // After the run each name must still hold what was put there, so replacing it with a
        // proper file counts as a failure too.
        for (const QString& name : names)
            QVERIFY2(IsStillStray(home.filePath(name), kind), qPrintable(name));
    }

    // The driven build sends the same events in several engine states and reports for each state
    // which of them came through.
    void inputIsBlockedWhileTheEngineWorks()
    {
        QTemporaryDir home;
        const Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("filter=10;close"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // While input is blocked, painting, resizing and one of the two keys still pass, while the
        // press, the wheel and the other key are held back. keymode changes to 1 together with
        // that.
        const QString all = QStringLiteral("press,paint,key1000000,key41,wheel,resize keymode=0");
        const QString blocked = QStringLiteral("paint,key41,resize keymode=1");
        const QList<std::pair<QString, QString>> cases{
            {"none", all}, {"anim", blocked}, {"anim2", all}, {"preview", blocked}, {"block", blocked}};
        // For "anim" the line has to be "FILTER anim: paint,key41,resize keymode=1". The line
        // break after it makes an additional event at the end fail.
        for (const auto& [mode, seen] : cases) {
            const QString line = QStringLiteral("FILTER %1: %2").arg(mode, seen);
            QVERIFY2(r.err.contains(line + QLatin1Char('\n')), qPrintable(line + "\n" + r.err));
        }
    }

    // Five starts in one home: a failure that saves the recovery project, a start that declines
    // it, one that must not ask again, a second failure, and a start that accepts. Each relies on
    // the files the one before it left.
    void memoryFailureSavesRecoveryWhichTheNextStartOffers()
    {
        QTemporaryDir home;
        // Needed for the answers as well as the texts: the later starts pick their buttons by the
        // German labels "Nein" and "Ja".
        setLanguage(home, QStringLiteral("de_DE"));
        const Run crash = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("saveable;throw=badalloc@500"));
        // Any failing end will do, but -1 would mean that the program hung and had to be killed.
        QVERIFY2(crash.exitCode != 0 && crash.exitCode != -1, qPrintable(crash.err));
        const QStringList shown = boxes(crash.err);
        QCOMPARE(shown.size(), 1);
        // The box shows the build padded to five digits, 02872, where the log has 2872. Only the
        // start is compared, because the event named after it is left open; the receiver's name
        // and the end of its class name are checked separately below.
        const QString expectedStart = QStringLiteral("Client Version: V2.24.02872 (64-Bit)\r\nBetriebssystem: ") +
                                      QSysInfo::prettyProductName() +
                                      QStringLiteral("\r\n\r\nEin schwerwiegender Speicherfehler ist aufgetreten"
                                                     "\r\n\r\nEine Projektdatei wurde gespeichert - dieses Projekt "
                                                     "wird mit dem nächsten regulären Programmstart automatisch "
                                                     "geladen.\r\n\r\nError std::bad_alloc sending event ");
        QVERIFY2(shown[0].startsWith(expectedStart), qPrintable(shown[0]));
        QVERIFY(shown[0].contains(QStringLiteral(" to object thrower (")));
        // The class name appears in its mangled form, in which a nested name ends in "E".
        QVERIFY(shown[0].endsWith(QStringLiteral("ThrowerE)")));
        QVERIFY(QFileInfo::exists(home.filePath(kRecover)));

        const QString offer =
            QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?");
        // Declined: not loaded, and removed with its data folder so that the next start does not ask again.
        QDir(home.path()).mkpath(kUser + "Recover.zarndata");
        const Run declined = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("answer=Nein;close"));
        QCOMPARE(declined.exitCode, 0);
        // Comparing the whole list also shows that closing asked nothing further.
        QCOMPARE(boxes(declined.err), QStringList{offer});
        QVERIFY(!declined.err.contains(QStringLiteral("LOADED:")));
        QVERIFY(!QFileInfo::exists(home.filePath(kRecover)));
        QVERIFY(!QFileInfo::exists(home.filePath(kUser + "Recover.zarndata")));
        const Run next = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("close"));
        QCOMPARE(next.exitCode, 0);
        QVERIFY(boxes(next.err).isEmpty());

        // Accepted: loaded, then removed. The loaded work has no file of its own, so closing asks
        // before its undo restore points go.
        const Run again = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("saveable;throw=badalloc@500"));
        QVERIFY(again.exitCode != 0);
        QVERIFY(QFileInfo::exists(home.filePath(kRecover)));
        // The one answer serves both questions: the offer at the start and the warning on closing.
        const Run accepted = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("saveable;answer=Ja;close"));
        QCOMPARE(accepted.exitCode, 0);
        const QStringList acceptedBoxes = boxes(accepted.err);
        QCOMPARE(acceptedBoxes.size(), 2);
        QCOMPARE(acceptedBoxes[0], offer);
        QVERIFY(acceptedBoxes[1].contains(QStringLiteral("Wiederherstellungspunkte")));
        QVERIFY2(accepted.err.contains(QStringLiteral("LOADED:1")), qPrintable(accepted.err));
        QVERIFY(!QFileInfo::exists(home.filePath(kRecover)));
    }

    void otherFailureWithoutProjectGivesGeneralMessageTranslated()
    {
        // Without "saveable" there is no project to rescue, so the message is the general one and
        // no recovery file appears. The text is compared in full, which also rules out any
        // technical detail after it.
        QTemporaryDir home;
        setLanguage(home, QStringLiteral("fr_FR"));
        const Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, QStringLiteral("throw=other@500"));
        QVERIFY2(r.exitCode != 0 && r.exitCode != -1, qPrintable(r.err));
        // Every line in French, the system's line too: the application is made before the translator is installed.
        QCOMPARE(boxes(r.err), QStringList{QStringLiteral("Version du client: V2.24.02872 (64-Bit)\r\n"
                                                          "Système d'exploitation: ") +
                                           QSysInfo::prettyProductName() +
                                           QStringLiteral("\r\n\r\nUne grave erreur s'est produite")});
        // The box has no title of its own: the window system shows the bundle's display name.
        QCOMPARE(DrivenProgram::BoxTitles(r.err), QStringList{QStringLiteral("Zarn Orvella 2")});
        QVERIFY(!QFileInfo::exists(home.filePath(kRecover)));
    }

    // Situations in which the failure message must still reach the user and end the program.
    void failureIsReportedFromAnyState_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::newRow("engine blocks input") << "busy;throw=other@500";
        QTest::newRow("worker thread") << "saveable;worker;throw=badalloc@500";
    }
    void failureIsReportedFromAnyState()
    {
        QFETCH(QString, drive);
        QTemporaryDir home;
        const Run r = runProgram(ZO_DRIVEN_PROGRAM, home.path(), {}, drive);
        // Exactly 1 here: a crash would give -2 and a hang -1, so the program must have reported
        // the failure and ended by itself.
        QVERIFY2(r.exitCode == 1, qPrintable(r.err));
        QCOMPARE(boxes(r.err).size(), 1);
        // A recovery project is expected exactly in the row whose steps make the project saveable.
        QCOMPARE(QFileInfo::exists(home.filePath(kRecover)), drive.contains(QStringLiteral("saveable")));
    }

    // Every run above starts the program without the C library's large-page
    // setting, so each went through the restart. After it, the setting the
    // restart added is gone from the environment (programs started from
    // here do not inherit it); the user's own settings stay. None of these
    // environments restarts the test itself.
    void largePageSettingLeavesTheEnvironmentAfterTheRestart_data()
    {
        // The setting is taken out only where it stands last, as the restart appends it:
        // "glibc.malloc.check=0:glibc.malloc.hugetlb=1" becomes "glibc.malloc.check=0", and the
        // colon goes with it. Followed by another entry, or with the value 0, it counts as the
        // user's and stays.
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("left"); // empty: unset
        QTest::newRow("ours alone") << QByteArray("glibc.malloc.hugetlb=1") << QByteArray();
        QTest::newRow("ours after the user's")
            << QByteArray("glibc.malloc.check=0:glibc.malloc.hugetlb=1") << QByteArray("glibc.malloc.check=0");
        QTest::newRow("the user's own value")
            << QByteArray("glibc.malloc.hugetlb=0") << QByteArray("glibc.malloc.hugetlb=0");
        QTest::newRow("the user's, then more") << QByteArray("glibc.malloc.hugetlb=1:glibc.malloc.check=0")
                                               << QByteArray("glibc.malloc.hugetlb=1:glibc.malloc.check=0");
    }
    void largePageSettingLeavesTheEnvironmentAfterTheRestart()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, left);
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is remembered separately and the guard can restore either state.
        const QByteArray saved = qgetenv("GLIBC_TUNABLES");
        const bool wasSet = qEnvironmentVariableIsSet("GLIBC_TUNABLES");
        // The change is made in the test process itself, whose environment runProgram copies into
        // its children. Without the restore, which also happens when a check fails, later tests
        // would start the program with this row's setting.
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv("GLIBC_TUNABLES", saved);
            else
                qunsetenv("GLIBC_TUNABLES");
        });
        qputenv("GLIBC_TUNABLES", given);
        // A writable array, since argv holds char pointers, and a list ended by a null pointer as
        // in main.
        char name[] = "app_tests";
        char* argv[] = {name, nullptr};
        HDRApplication::RestartWithLargePages(argv);
        // Tells an unset variable from an empty one, which the comparison of the values alone
        // could not.
        QCOMPARE(qEnvironmentVariableIsSet("GLIBC_TUNABLES"), !left.isEmpty());
        QCOMPARE(qgetenv("GLIBC_TUNABLES"), left);
    }
};

ZO_REGISTER_TEST(StartupTest)
#include "startup_test.moc"
