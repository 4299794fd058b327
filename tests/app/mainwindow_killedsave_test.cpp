// Saves killed at every rename they make: a child process (this program,
// started again with ZO_KILL_CHILD set) saves and kills itself; the test
// then checks what a following open, save or start finds.
#include "bracketfiles.h"
#include "bundleinfo.h"
#include "drivenprogram.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprojectswitch.h"
#include "io/VX_safefile.h"
#include "project.h"
#include "testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace
{
const char kChild[] = "ZO_KILL_CHILD";
constexpr int kFinishedUnkilled = 3;

std::vector<unsigned short> g_result;

SPostProcessingHooks flatResultHooks()
{
    SPostProcessingHooks h;
    h.getBuffer = [] { return g_result.empty() ? static_cast<unsigned short*>(nullptr) : g_result.data(); };
    return h;
}

// The save a project comes from, written into the project file and into the
// data folder: a file and a folder of two different saves disagree.
int g_generation = 0;
struct GenerationParticipant : IProject {
    int inFile = -1, inFolder = -1;
    void SaveProject(QSettings& settings, QString const& folder) const override
    {
        settings.setValue(QStringLiteral("KilledSave/generation"), g_generation);
        if (!CSafeFile::WriteWhole(folder + QStringLiteral("/generation.txt"), QByteArray::number(g_generation)))
            IProject::ReportSaveFailure();
    }
    void LoadProject(QSettings& settings, QString const& folder) override
    {
        inFile = settings.value(QStringLiteral("KilledSave/generation"), -1).toInt();
        QFile f(folder + QStringLiteral("/generation.txt"));
        inFolder = f.open(QIODevice::ReadOnly) ? f.readAll().toInt() : -1;
    }
};

// The child kills itself at the rename numbered g_killAt (before it, or
// after it when g_killAfter; then only renames into g_killFolder count).
int g_killAt = 0;
bool g_killAfter = false;
QString g_killFolder;
// Counted by every saving thread.
std::atomic<int> g_renames{0};

void killAtRename(const QString&, const QString& to, bool renamed)
{
    if (renamed != g_killAfter)
        return;
    if (g_killAfter && !g_killFolder.isEmpty() && QFileInfo(to).absolutePath() != g_killFolder)
        return;
    if (++g_renames == g_killAt)
        ::kill(::getpid(), SIGKILL);
}

float weightOf(int generation) { return generation == 1 ? 0.25f : 0.5f; }

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

FIBITMAP* smallPicture()
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, 64, 48);
    if (!dib)
        return nullptr;
    for (unsigned y = 0; y < 48; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, int(y)));
        for (unsigned x = 0; x < 64; ++x)
            row[x] = FIRGB16{WORD(x * 1000), WORD(y * 1000), 30000};
    }
    return dib;
}

struct SChildRun {
    bool killed = false;
    int exitCode = -1;
    QString output;
};

// Starts this test program as a child with the given job.
void startChild(QProcess& p, const QString& job, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), job);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("KilledSaveTest")});
}

SChildRun runChild(const QString& job, const QString& home)
{
    QProcess p;
    startChild(p, job, home);
    SChildRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.output = QStringLiteral("TIMEOUT");
        return r;
    }
    r.killed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}
// The program's own start in `home`, steered by the commands `drive` of the driven program.
void startDriven(QProcess& program, const QString& home, const QString& drive)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZO_DRIVE"), drive);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.start(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM), {});
}

// Whether the program ends by itself, as usual; `err` receives the rest of what it reports.
bool endsAsUsual(QProcess& program, QString* err = nullptr)
{
    const bool ended = program.waitForFinished(120000) && program.exitStatus() == QProcess::NormalExit;
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    if (err)
        *err += QString::fromLocal8Bit(program.readAllStandardError());
    return ended;
}

// The program's own start and quit, in `home`, once what the start settles is settled.
bool startAndQuit(const QString& home)
{
    QProcess program;
    startDriven(program, home, QStringLiteral("urls;quit=settled"));
    return endsAsUsual(program);
}
} // namespace

class KilledSaveTest : public QObject
{
    Q_OBJECT

    // Made only in the parent: the child ends without cleaning up.
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<HDRMainWindow> m_window;

    HDRMainWindow& w() { return *m_window; }

    void makeWindow()
    {
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(flatResultHooks());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        m_window->OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
    }

    // A child loads the pictures its parent wrote once into the child's home:
    // made anew in every child they cost a good part of its run.
    bool loadSeries(const QString& folder)
    {
        QStringList files;
        for (int i = 0; i < 3; ++i)
            files << folder + QStringLiteral("/exp_%1.png").arg(i);
        if (!QFileInfo::exists(files.last())) {
            QDir().mkpath(folder);
            files = DoubledVeniceFiles(folder);
        }
        if (files.size() != 3)
            return false;
        w().loadExposureLatitudeFromAction(files);
        const CExposureSeries* s = w().ExposureSeries();
        if (!s)
            return false;
        g_result.assign(size_t(s->m_iWidth) * size_t(s->m_iHeight) * 3, 0x6000);
        return true;
    }

    // Saves generation `generation` of the series at `path`.
    bool saveGeneration(const QString& path, int generation)
    {
        g_generation = generation;
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = weightOf(generation);
        w().SetProjectPath(path);
        w().saveProjectFile();
        return w().LastProjectSaveSucceeded();
    }

    // The child's part; never returns.
    [[noreturn]] void runChildJob(const QString& job)
    {
        const QStringList parts = job.split(QLatin1Char('|'));
        makeWindow();
        int code = kFinishedUnkilled;
        if (parts.value(0) == QLatin1String("project") && parts.size() == 4) {
            GenerationParticipant participant;
            if (!loadSeries(QDir::homePath() + QStringLiteral("/series")))
                std::_Exit(20);
            g_killAt = parts[1].toInt();
            g_killAfter = parts[2] == QLatin1String("after");
            // A project whose data folder is a link counts the renames in every folder.
            g_killFolder =
                QFileInfo(QFileInfo(parts[3]).absolutePath() + QStringLiteral("/venice.zarndata")).isSymLink()
                    ? QString()
                    : QFileInfo(parts[3]).absolutePath();
            CSafeFile::SetRenameHook(killAtRename);
            if (!saveGeneration(parts[3], 2))
                code = 21;
        } else if (parts.value(0) == QLatin1String("saveas") && parts.size() == 3) {
            // As the program's start does: the save notes itself for the next start.
            CProjectSwitch::UseRegisterIn(BundleInfo::UserFolder());
            GenerationParticipant participant;
            if (!loadSeries(QDir::homePath() + QStringLiteral("/series")))
                std::_Exit(20);
            g_killAt = parts[1].toInt();
            CSafeFile::SetRenameHook(killAtRename);
            if (!saveGeneration(parts[2], 2))
                code = 21;
        } else if (parts.value(0) == QLatin1String("saves") && parts.size() == 4) {
            // One of two windows saving the same project again and again.
            GenerationParticipant participant;
            if (!loadSeries(QDir::homePath() + QStringLiteral("/series")))
                std::_Exit(20);
            const int generation = parts[2].toInt(), count = parts[3].toInt();
            // A box would wait for ever: it is closed, told and counted.
            int failed = 0;
            QTimer boxes;
            QObject::connect(&boxes, &QTimer::timeout, [&failed] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    std::printf("BOX: %s\n", qPrintable(box->text()));
                    ++failed;
                    box->close();
                }
            });
            boxes.start(10);
            for (int i = 0; i < count; ++i)
                failed += saveGeneration(parts[1], generation) ? 0 : 1;
            code = kFinishedUnkilled + failed;
        } else if (parts.value(0) == QLatin1String("picture") && parts.size() == 2) {
            // As the program's start does.
            CSafeFile::UseFolderRegisterIn(BundleInfo::UserFolder());
            FIBITMAP* dib = smallPicture();
            g_killAt = 1;
            CSafeFile::SetRenameHook(killAtRename);
            if (!w().VX_FreeImage_Save(FIF_TIFF, dib, parts[1], 0))
                code = 22;
        } else {
            code = 23;
        }
        std::fflush(stdout);
        std::_Exit(code);
    }

    // Opens `path`; the project must open without a box, from one save.
    void openAndCheck(const QString& path, int* generation)
    {
        *generation = 0;
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
        GenerationParticipant participant;
        // Message boxes only: the progress window is modal too.
        QString boxText;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&boxText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText += box->text() + QLatin1Char(' ');
                box->close();
            }
        });
        poll.start(10);
        w().openProject(path);
        poll.stop();
        QVERIFY2(boxText.isEmpty(), qPrintable(boxText));
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QCOMPARE(participant.inFile, participant.inFolder);
        QVERIFY(participant.inFile >= 1 && participant.inFile <= 3);
        QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, weightOf(participant.inFile));
        *generation = participant.inFile;
    }

private slots:
    void initTestCase()
    {
        const QString job = qEnvironmentVariable(kChild);
        if (!job.isEmpty())
            runChildJob(job);
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_home.setPath(m_temp->path());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        makeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        HDRSetPostProcessingHooks(m_oldHooks);
        g_result.clear();
        qputenv("HOME", m_oldHome);
        m_temp.reset();
    }

    // A save over an existing project, killed before each of its renames
    // and after each rename in the project's folder (in every folder when
    // the data folder is a link to a folder elsewhere): the next open always
    // finds one complete project, the old or the new, and leaves nothing of
    // the save behind, beside the project nor beside the link's target.
    void projectSaveSurvivesAKillAtEveryRename_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("data folder in place") << false;
        QTest::newRow("data folder a link") << true;
    }
    // A project of generation 1 with the user's own files in its data
    // folder, and the series the children load.
    void makeOriginal(QString* original, QString* childHome)
    {
        *original = m_home.filePath(QStringLiteral("original"));
        *childHome = m_home.filePath(QStringLiteral("child"));
        if (QFileInfo::exists(*original))
            return;
        QDir().mkpath(*childHome + QStringLiteral("/series"));
        QCOMPARE(DoubledVeniceFiles(*childHome + QStringLiteral("/series")).size(), 3);
        GenerationParticipant participant;
        QVERIFY(loadSeries(m_home.filePath(QStringLiteral("series"))));
        QVERIFY(QDir().mkpath(*original));
        QVERIFY(saveGeneration(*original + QStringLiteral("/venice.zarnProject"), 1));
        const QString data = *original + QStringLiteral("/venice.zarndata");
        QVERIFY(QDir().mkpath(data + QStringLiteral("/raw")));
        for (const auto& [name, bytes] : usersFiles()) {
            QFile f(data + name);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        }
    }

    static QList<std::pair<QString, QByteArray>> usersFiles()
    {
        return {{QStringLiteral("/mine.txt"), QByteArray("my notes")},
                {QStringLiteral("/raw/IMG_0001.CR2"), QByteArray(20000, 'r')}};
    }

    // The user's files in the data folder of the project in `folder`, as they were made.
    static bool usersFilesAreThere(const QString& folder)
    {
        for (const auto& [name, bytes] : usersFiles()) {
            QFile f(folder + QStringLiteral("/venice.zarndata") + name);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes)
                return false;
        }
        return true;
    }

    void projectSaveSurvivesAKillAtEveryRename()
    {
        QFETCH(bool, linked);
        QString original, childHome;
        makeOriginal(&original, &childHome);
        const QStringList complete{QStringLiteral("venice.zarndata"), QStringLiteral("venice.zarnProject")};
        QCOMPARE(entriesOf(original), complete);

        int trials = 0;
        QList<int> seen;
        // A link's data folder is killed after every rename anywhere, which takes in those before.
        for (const bool after : linked ? QList<bool>{true} : QList<bool>{false, true}) {
            bool finished = false;
            int killed = 0;
            for (int k = 1; k <= 60 && !finished; ++k) {
                const QString folder = m_home.filePath(QStringLiteral("trial-%1-%2-%3").arg(linked).arg(after).arg(k));
                const QString away = m_home.filePath(QStringLiteral("away-%1-%2").arg(after).arg(k));
                QVERIFY(copyTree(original, folder));
                if (linked) {
                    QDir().mkpath(away);
                    QVERIFY(QFile::rename(folder + QStringLiteral("/venice.zarndata"),
                                          away + QStringLiteral("/venice.zarndata")));
                    QVERIFY(QFile::link(away + QStringLiteral("/venice.zarndata"),
                                        folder + QStringLiteral("/venice.zarndata")));
                }
                const QString project = folder + QStringLiteral("/venice.zarnProject");
                const SChildRun run = runChild(
                    QStringLiteral("project|%1|%2|%3").arg(k).arg(after ? "after" : "before", project), childHome);
                killed += run.killed ? 1 : 0;
                if (!run.killed) {
                    QVERIFY2(run.exitCode == kFinishedUnkilled, qPrintable(run.output.right(2000)));
                    finished = true;
                }
                ++trials;
                int generation = 0;
                openAndCheck(project, &generation);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("killed %1 rename %2").arg(after ? "after" : "before").arg(k)));
                seen << generation;
                QCOMPARE(entriesOf(folder), complete);
                // What the user keeps in the data folder is never lost.
                QVERIFY2(usersFilesAreThere(folder),
                         qPrintable(QStringLiteral("killed %1 rename %2").arg(after ? "after" : "before").arg(k)));
                if (linked) {
                    QVERIFY(QFileInfo(folder + QStringLiteral("/venice.zarndata")).isSymLink());
                    QCOMPARE(entriesOf(away), QStringList{QStringLiteral("venice.zarndata")});
                }
                // A save that ran to its end gave the new project.
                if (finished)
                    QCOMPARE(generation, 2);
                QDir(folder).removeRecursively();
                QDir(away).removeRecursively();
            }
            QVERIFY(finished);
            // The switch itself (draft, old folder, new folder, file) renames in the project's folder.
            if (after && !linked)
                QCOMPARE(killed, 4);
        }
        // Kills before the switch gave the old project, later ones the new.
        QVERIFY(seen.contains(1));
        QVERIFY(seen.contains(2));
        qInfo("%d killed or finished saves", trials);
    }

    // A save under a new name that nobody opens again, killed before one of
    // its renames: the next start settles what it left, so that at the new
    // place there is nothing, or the whole project of the save.
    void killedSaveAsIsSettledAtTheNextStart()
    {
        QString original, childHome;
        makeOriginal(&original, &childHome);
        CProjectSwitch::UseRegisterIn(childHome + QStringLiteral("/Zarn Orvella 2/"));
        const auto noRegister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        const QStringList complete{QStringLiteral("Q.zarndata"), QStringLiteral("Q.zarnProject")};
        bool finished = false, started = false, leftPieces = false;
        for (int k = 1; k <= 64 && !finished; k *= 2) {
            const QString folder = m_home.filePath(QStringLiteral("saveas-%1").arg(k));
            QVERIFY(QDir().mkpath(folder));
            const QString project = folder + QStringLiteral("/Q.zarnProject");
            const SChildRun run = runChild(QStringLiteral("saveas|%1|%2").arg(k).arg(project), childHome);
            if (!run.killed) {
                QVERIFY2(run.exitCode == kFinishedUnkilled, qPrintable(run.output.right(2000)));
                finished = true;
            }
            const bool pieces = !entriesOf(folder).isEmpty() && entriesOf(folder) != complete;
            leftPieces = leftPieces || pieces;
            if (!started && pieces) {
                // The program's own start, once.
                started = true;
                QVERIFY(startAndQuit(childHome));
            } else {
                CProjectSwitch::SettleRegistered();
            }
            const QStringList left = entriesOf(folder);
            QVERIFY2(left.isEmpty() || left == complete,
                     qPrintable(QStringLiteral("killed before rename %1: %2").arg(k).arg(left.join(QLatin1Char(' ')))));
            if (!left.isEmpty()) {
                int generation = 0;
                openAndCheck(project, &generation);
                QCOMPARE(generation, 2);
            }
            QDir(folder).removeRecursively();
        }
        QVERIFY(finished);
        QVERIFY(leftPieces);
        const QString registerFolder = childHome + QStringLiteral("/Zarn Orvella 2/projectsaves");
        QString left;
        // (A register entry cut off before its rename is a temporary file, which the start removes.)
        for (const QString& entry : QDir(registerFolder).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile f(registerFolder + QLatin1Char('/') + entry);
            left += f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) + QLatin1Char(' ') : entry;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    // The start with a registered save on a drive that does not answer: the
    // window comes up and the program ends as usual, the save stays
    // registered and its pieces as they are; once the drive answers, a later
    // start settles it.
    void aStartIsNotHeldUpByADriveThatDoesNotAnswer()
    {
        const QString childHome = m_home.filePath(QStringLiteral("hungchild"));
        const QString userFolder = childHome + QStringLiteral("/Zarn Orvella 2/");
        const QString folder = m_home.filePath(QStringLiteral("hung"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(userFolder));
        const QString project = folder + QStringLiteral("/Q.zarnProject");
        CProjectSwitch::UseRegisterIn(userFolder);
        const auto noRegister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        {
            // A save under a new name, killed after it made its folder.
            CProjectSwitch pieces(project);
            QString error;
            QVERIFY2(pieces.Begin(&error), qPrintable(error));
        }
        const QStringList left = entriesOf(folder);
        QVERIFY(!left.isEmpty());
        const QString registerFolder = userFolder + QStringLiteral("projectsaves");
        QCOMPARE(entriesOf(registerFolder).size(), 1);
        QProcess program;
        startDriven(program, childHome, QStringLiteral("urls;hang=/hung/;quit=stdin:quit"));
        // The settling holds on the drive for ever once it has said so: the window
        // comes up all the same, and the quit asked for then ends the program.
        QString err;
        const bool held = DrivenProgram::WaitForReport(program, err, QStringLiteral("SETTLE_HELD ") + project);
        const bool shown = held && DrivenProgram::WaitForReport(program, err, QStringLiteral("SHOWN_AT:"));
        program.write("quit\n");
        QVERIFY2(endsAsUsual(program, &err), qPrintable(err.right(2000)));
        QVERIFY2(held && shown, qPrintable(err.right(2000)));
        QCOMPARE(entriesOf(folder), left);
        QCOMPARE(entriesOf(registerFolder).size(), 1);
        QVERIFY(startAndQuit(childHome));
        QCOMPARE(entriesOf(folder), QStringList());
        QCOMPARE(entriesOf(registerFolder), QStringList());
    }

    // Two windows save the same project again and again at the same time:
    // one waits for the other, every save succeeds, and the project is whole,
    // from one of them, with nothing of the saves beside it.
    void twoWindowsSaveOneProject()
    {
        QString original, childHome;
        makeOriginal(&original, &childHome);
        const QString folder = m_home.filePath(QStringLiteral("concurrent"));
        QVERIFY(copyTree(original, folder));
        const QString project = folder + QStringLiteral("/venice.zarnProject");
        QProcess first, second;
        startChild(first, QStringLiteral("saves|%1|2|8").arg(project), childHome);
        startChild(second, QStringLiteral("saves|%1|3|8").arg(project), childHome);
        for (QProcess* p : {&first, &second}) {
            if (!p->waitForFinished(120000)) {
                first.kill();
                second.kill();
                QFAIL("the saves did not end");
            }
            const QString output = QString::fromLocal8Bit(p->readAll());
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == kFinishedUnkilled,
                     qPrintable(output.right(3000)));
            QVERIFY2(!output.contains(QStringLiteral("Dateifehler")), qPrintable(output.right(3000)));
        }
        int generation = 0;
        openAndCheck(project, &generation);
        QVERIFY(generation == 2 || generation == 3);
        QCOMPARE(entriesOf(folder), (QStringList{"venice.zarndata", "venice.zarnProject"}));
        QVERIFY(usersFilesAreThere(folder));
    }

    // A picture save killed before its rename leaves its temporary file;
    // the next save of the same picture and the next start remove it.
    void killedPictureSaveLeavesNoOrphan()
    {
        const QString childHome = m_home.filePath(QStringLiteral("picturechild"));
        const QString folder = m_home.filePath(QStringLiteral("pictures"));
        QDir().mkpath(childHome);
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/result.tif");
        const auto killedSave = [&] {
            const SChildRun run = runChild(QStringLiteral("picture|") + target, childHome);
            QVERIFY2(run.killed, qPrintable(run.output.right(2000)));
            const QStringList left = entriesOf(folder);
            QCOMPARE(left.size(), 1);
            QVERIFY(left[0].startsWith(QStringLiteral(".result.tif.zotmp-")));
            QVERIFY(QFileInfo(folder + QLatin1Char('/') + left[0]).size() > 0);
        };

        killedSave();
        FIBITMAP* dib = smallPicture();
        QVERIFY(dib);
        QVERIFY(w().VX_FreeImage_Save(FIF_TIFF, dib, target, 0));
        FreeImage_Unload(dib);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("result.tif")});

        QFile::remove(target);
        killedSave();
        QVERIFY(startAndQuit(childHome));
        QCOMPARE(entriesOf(folder), QStringList());
    }
};

ZO_REGISTER_TEST(KilledSaveTest)
#include "mainwindow_killedsave_test.moc"
