// Saves through the main window onto a drive that goes away: a camera card
// or a stick pulled in the midst of a save, leaving its mount point behind
// as an empty folder of the computer's own disk under the same name; a
// "Save as" onto a stick that is gone; a temporary folder that is full or
// read-only; a drive that refuses one look; a painting folder that cannot
// be made; and the wait for the start's settling of an interrupted save.
// The drive is a folder under the home folder, pulled by renaming it away
// from within the seams' hook at the very call of the save (see
// tests/faults/driveseams.h).
#include "VX_settings.h"
#include "documents_helpers.h"
#include "driveseams.h"
#include "exampleproject.h"
#include "exposureseries.h"
#include "flatresult.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprogresswindow.h"
#include "hdrprojectswitch.h"
#include "hdrstatistic.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "options.h"
#include "projectpieces.h"
#include "testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace
{
// The result the post-processing stage shows: a flat grey of the series size.
std::vector<unsigned short> g_result;
QSize g_resultSize;

// A folder tree: each file with its bytes, each folder as its path with a
// "/" at its end.
using Tree = QMap<QString, QByteArray>;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Tree treeOf(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = path.mid(root.size());
        if (info.isSymLink() || !(info.isDir() || info.isFile()))
            tree.insert(key, "no file or folder");
        else if (info.isDir())
            tree.insert(key + QLatin1Char('/'), QByteArray());
        else
            tree.insert(key, fileBytes(path));
    }
    return tree;
}

// Puts `tree` back under `root`, which keeps its own identity: the window
// knows the folder it opened the project from.
bool restoreTree(const QString& root, const Tree& tree)
{
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink() ? !QDir(path).removeRecursively() : !QFile::remove(path))
            return false;
    }
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// What differs between two trees, for a failure's message.
QString differences(const Tree& got, const Tree& wanted) { return ProjectPieces::TreeDifferences(got, wanted); }

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The words of a save refused because the project's drive is gone, and
// those of the raw calls that must not stand in their place.
const QString kDriveGone = QStringLiteral("Wurde ein Laufwerk entfernt?");
// An open's word of its wait for the start's settling of an interrupted save.
const QString kSettlingTold = QStringLiteral("Das Programm schließt gerade ein unterbrochenes Speichern dieses "
                                             "Projekts ab; das Projekt wird geöffnet");
// The series' word of a project saved.
const QString kSaved = QStringLiteral("Projekt gespeichert");
const QStringList kRawWords{QStringLiteral("konnte nicht erstellt werden"), QStringLiteral("nicht gefunden"),
                            QStringLiteral("fehlt oder wurde ersetzt")};

QString rawWordsIn(const QString& log)
{
    for (const QString& words : kRawWords)
        if (log.contains(words))
            return words;
    return {};
}

// The drive pulled: its folder goes away, and where `mountPoint` an empty
// folder of the computer's disk takes its name. Plain system calls, so that
// the hook may make them.
bool pullDrive(const QString& drive, const QString& away, bool mountPoint)
{
    return ::rename(QFile::encodeName(drive).constData(), QFile::encodeName(away).constData()) == 0 &&
           (!mountPoint || ::mkdir(QFile::encodeName(drive).constData(), 0755) == 0);
}

// Attached again: the mount point, with anything made in it, makes way.
bool attachDrive(const QString& drive, const QString& away)
{
    return (!QFileInfo::exists(drive) || QDir(drive).removeRecursively()) && QFile::rename(away, drive);
}

// Set at the making call after which the drive is to be pulled: the thread
// that makes it pulls the drive once the call is done.
thread_local bool t_pullAfterThisCall = false;

// A making call ("<function> <path>") as the sampling tells calls apart: the
// function and the name it makes, without numbers or a temporary suffix, the
// series' side files (CMap, MWMap) as one; in a restore point, whose files
// one copier makes, the function alone.
QString kindOf(const QString& call)
{
    const QString function = call.section(QLatin1Char(' '), 0, 0);
    const QString path = call.section(QLatin1Char(' '), 1);
    if (path.contains(QRegularExpression(QStringLiteral("/temp\\d+/"))))
        return function + QStringLiteral(" in a restore point");
    QString name = QFileInfo(path).fileName();
    name.remove(QRegularExpression(QStringLiteral("\\.zotmp-.*|\\d+|^\\.")));
    name.remove(QRegularExpression(QStringLiteral("^[A-Z]+(?=Map)")));
    return function + QLatin1Char(' ') + name;
}

bool under(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

using ProjectPieces::CopyFiles;

// The start's settling held up inside, as by a drive that answers slowly:
// the settling thread holds the project until it is let go.
std::atomic<bool> g_settlingHolds{false};
std::atomic<bool> g_settlingLetGo{false};
void holdTheSettling(const QString& project)
{
    CProjectSwitch holding(project);
    if (!holding.Lock(0))
        return;
    g_settlingHolds = true;
    while (!g_settlingLetGo.load())
        QThread::msleep(5);
}
// The settling held so for the lifetime of the object, and let go at its end.
class CSettlingHeld
{
public:
    CSettlingHeld()
    {
        g_settlingHolds = false;
        g_settlingLetGo = false;
        CProjectSwitch::SetSettleHook(holdTheSettling);
    }
    ~CSettlingHeld()
    {
        g_settlingLetGo = true;
        CProjectSwitch::WaitForBackground(10000);
        CProjectSwitch::SetSettleHook(nullptr);
    }
    CSettlingHeld(const CSettlingHeld&) = delete;
    CSettlingHeld& operator=(const CSettlingHeld&) = delete;
};
} // namespace

class MainWindowCardsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    int m_oldTimelineMode = 0;
    std::unique_ptr<HDRMainWindow> m_window;
    // The drives' parent: the hooks armed on it see the calls into a drive's
    // folder and into the name it was pulled away to.
    QString m_media;

    HDRMainWindow& w() { return *m_window; }
    QString drive() const { return m_media + QStringLiteral("/stick"); }
    QString pulledAway() const { return m_media + QStringLiteral("/stick-pulled"); }
    QString user(const QString& name) const { return m_home.filePath(QStringLiteral("Zarn Orvella 2/") + name); }

    // A fresh drive with a copy of the example project as `name`.zarnProject in
    // its folder `folder` (empty: its top folder); the project's path.
    QString driveWithProject(const QString& folder, const QString& name = QStringLiteral("1"))
    {
        QDir(m_media).removeRecursively();
        const QString where = folder.isEmpty() ? drive() : drive() + QLatin1Char('/') + folder;
        const QString path = where + QLatin1Char('/') + name + QStringLiteral(".zarnProject");
        if (!QDir().mkpath(where) || !CopyExampleProject(path))
            return {};
        return path;
    }

    // Drops the current project without a question.
    void dropProject()
    {
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
        QVERIFY(!w().ExposureSeries());
    }

    // Opens `path` in place of the current project, without restore points
    // in the user folder and without a box; the result shown is of its
    // series' size.
    void openAlone(const QString& path)
    {
        dropProject();
        w().clearUndo();
        DocumentsTest::BoxCloser boxes;
        w().openProject(path);
        QVERIFY2(w().ExposureSeries(), qPrintable(path));
        QCOMPARE(boxes.texts, QStringList());
        g_resultSize = QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight);
        g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
    }

    // A save of `path` killed after its commit, noted in the register in
    // `registerFolder`, which is used from here on.
    void killSaveAfterCommit(const QString& path, const QString& registerFolder)
    {
        CProjectSwitch::UseRegisterIn(registerFolder);
        {
            CProjectSwitch pieces(path);
            QString error;
            QVERIFY2(pieces.Begin(&error), qPrintable(error));
            QVERIFY(QFile::copy(path, pieces.DraftFile()));
            QVERIFY(CopyFiles(CProjectSwitch::DataFolderOf(path), pieces.StagedData()));
            QVERIFY2(pieces.Commit(&error), qPrintable(error));
        }
        QCOMPARE(namesIn(registerFolder + QStringLiteral("/projectsaves")).size(), 1);
    }

    // The project on a fresh drive, not open, with a save of it killed after
    // its commit noted in the register in `registerFolder`; empty on failure.
    QString projectOfAKilledSave(const QString& registerFolder)
    {
        const QString path = driveWithProject(QString());
        if (path.isEmpty())
            return {};
        dropProject();
        killSaveAfterCommit(path, registerFolder);
        return QTest::currentTestFailed() ? QString() : path;
    }

    // Opens `path` while `look` is shown the progress log about every 10 ms;
    // the whole log, and no box. The open succeeds, and the start's settling
    // has ended and left nothing in the register once it does.
    QString openWatched(const QString& path, const QString& registerFolder,
                        const std::function<void(const QString& log)>& look)
    {
        DocumentsTest::ProgressWatcher watcher;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] { look(watcher.Log()); });
        user.start(10);
        DocumentsTest::BoxCloser closer;
        w().openProject(path);
        user.stop();
        const QString log = watcher.Log();
        [&] {
            QCOMPARE(closer.texts, QStringList());
            QVERIFY2(w().ExposureSeries(), qPrintable(log));
            QVERIFY(CProjectSwitch::WaitForBackground(10000));
            QCOMPARE(namesIn(registerFolder + QStringLiteral("/projectsaves")), QStringList());
        }();
        return log;
    }

    float weight() { return w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight; }
    void setWeight(float value) { w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = value; }

    // A save of the changed project; its progress log, the boxes that came
    // and every line it sent (the last ones too).
    QString save(QStringList* boxes = nullptr, QStringList* sent = nullptr)
    {
        w().SaveProjectAct()->setEnabled(true);
        DocumentsTest::ProgressWatcher watcher;
        DocumentsTest::BoxCloser closer;
        w().saveProjectFile();
        if (boxes)
            *boxes = closer.texts;
        if (sent)
            *sent = watcher.Sent();
        return watcher.Log();
    }

    // A save with the drive pulled at one of its making calls, a save after
    // it with the drive still gone, and the drive attached again.
    struct SPulledSave {
        bool pulled = false;
        bool succeeded = false;
        QString log;
        QStringList boxes, sent;
        // The calls that made something under the mount point left behind.
        QStringList intoMountPoint;
        // What the mount point held after the save, and after the next one.
        Tree mountPoint, mountPointAfterNext;
        bool nextSucceeded = false;
        QString nextLog;
        // The drive attached again.
        Tree back;
    };

    // With the project `old` on the drive, a save that pulls the drive just
    // before (or, `after`, just after) its k-th making call.
    SPulledSave saveWithDrivePulledAt(int k, bool after, const Tree& old)
    {
        SPulledSave run;
        const QString mountPoint = drive();
        if (!restoreTree(mountPoint, old))
            return run;
        {
            std::mutex mutex;
            int calls = 0;
            const DriveSeams::CHooked hooked(m_media, [&](const QString& call, const QString& path, bool done) {
                const std::lock_guard<std::mutex> lock(mutex);
                // A call through a held folder names the path that folder had when
                // the call began; what it made is then with the drive, not at that
                // path. Only what a call made by name is found there.
                struct stat st;
                if (run.pulled && done && under(path, mountPoint) &&
                    ::lstat(QFile::encodeName(path).constData(), &st) == 0)
                    run.intoMountPoint << call + QLatin1Char(' ') + path;
                bool pullNow = false;
                if (!done) {
                    t_pullAfterThisCall = ++calls == k && after;
                    pullNow = calls == k && !after;
                } else if (t_pullAfterThisCall) {
                    t_pullAfterThisCall = false;
                    pullNow = true;
                }
                if (pullNow && !run.pulled)
                    run.pulled = pullDrive(mountPoint, pulledAway(), true);
                return 0;
            });
            run.log = save(&run.boxes, &run.sent);
        }
        run.succeeded = w().LastProjectSaveSucceeded();
        run.mountPoint = treeOf(mountPoint);
        if (!run.pulled)
            return run;
        // A save that succeeded took the project's place anew: the next one,
        // the drive still gone, compares with that. (A refused save leaves the
        // place as it was, and the next save is refused at its start.)
        if (run.succeeded) {
            run.nextLog = save();
            run.nextSucceeded = w().LastProjectSaveSucceeded();
            run.mountPointAfterNext = treeOf(mountPoint);
        }
        if (attachDrive(mountPoint, pulledAway()))
            run.back = treeOf(mountPoint);
        return run;
    }

    // What went wrong in `run`, whose drive was pulled after the commit's
    // check when `afterCheck`: the drive held `old` before the save and holds
    // `saved` after a save that nothing disturbs.
    static QStringList pulledSaveFaults(const SPulledSave& run, bool afterCheck, const Tree& old, const Tree& saved)
    {
        if (!run.pulled)
            return {QStringLiteral("the save made fewer calls; the drive was not pulled")};
        QStringList faults;
        const auto errors = [](const QString& log) {
            return log.split(QLatin1Char('\n')).filter(QStringLiteral("Dateifehler")).join(QStringLiteral(" | "));
        };
        if (!run.intoMountPoint.isEmpty())
            faults << QStringLiteral("made under the mount point: ") + run.intoMountPoint.join(QStringLiteral(", "));
        if (!run.mountPoint.isEmpty())
            faults << QStringLiteral("the mount point holds ") +
                          QStringList(run.mountPoint.keys()).join(QStringLiteral(", "));
        if (!run.boxes.isEmpty())
            faults << QStringLiteral("a box: ") + run.boxes.join(QStringLiteral(" | "));
        // The check ahead of the commit refuses a save whose drive is gone.
        if (run.succeeded && !afterCheck)
            faults << QStringLiteral("saved while the drive was gone");
        if (run.succeeded && run.back != saved)
            faults << QStringLiteral("saved, but the drive holds: ") + differences(run.back, saved);
        if (!run.succeeded && run.back != old && !(afterCheck && run.back == saved))
            faults << QStringLiteral("not saved, but the drive holds: ") + differences(run.back, old);
        if (!run.succeeded && (!run.log.contains(kDriveGone) || !rawWordsIn(run.log).isEmpty()))
            faults << QStringLiteral("refused with: ") + errors(run.log);
        // The word of a saved project comes with a save that went through, and with no other.
        if (run.succeeded != run.sent.contains(kSaved))
            faults << (run.succeeded ? QStringLiteral("saved without \"%1\"") : QStringLiteral("refused with \"%1\""))
                          .arg(kSaved);
        // The next save, the drive still gone, is refused as well.
        if (run.nextSucceeded)
            faults << QStringLiteral("the next save, the drive still gone, saved");
        else if (run.succeeded && (!run.nextLog.contains(kDriveGone) || !rawWordsIn(run.nextLog).isEmpty()))
            faults << QStringLiteral("the next save refused with: ") + errors(run.nextLog);
        if (!run.mountPointAfterNext.isEmpty() && run.mountPoint.isEmpty())
            faults << QStringLiteral("after the next save the mount point holds ") +
                          QStringList(run.mountPointAfterNext.keys()).join(QStringLiteral(", "));
        return faults;
    }

private slots:
    void initTestCase()
    {
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(FlatResultHooks<&g_result, &g_resultSize>());
        m_oldTimelineMode = VX_UI_GetSaveTimeLineMode();
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
        m_media = m_home.filePath(QStringLiteral("media"));
    }

    void cleanupTestCase()
    {
        DriveSeams::Unhook();
        DriveSeams::StopFailingLooks();
        DriveSeams::StopRefusing();
        m_window.reset();
        if (!m_oldHome.isNull())
            qputenv("HOME", m_oldHome);
        HDRSetPostProcessingHooks(m_oldHooks);
        VX_UI_SetSaveTimeLineMode(m_oldTimelineMode);
        g_result.clear();
    }

    // Restore points go with a save only where a function asks for it.
    void init() { VX_UI_SetSaveTimeLineMode(0); }

    // A drive pulled just before and just after each making call of a save,
    // its mount point left behind as an empty folder under its name: nothing
    // is made under the mount point, by that save nor by the next one; a save
    // says it succeeded only when the drive was pulled after its commit, and
    // then the drive, attached again, holds the new project; otherwise it
    // holds the old one, both with nothing beside them, and the save gives
    // the drive-gone words, not those of the call that failed.
    void aDrivePulledInTheMidstOfASaveGetsNothing_data()
    {
        QTest::addColumn<QString>("folder"); // the project's on the drive; empty: the drive's top
        QTest::addColumn<int>("timeline");   // the save-timeline mode
        QTest::newRow("at the drive's top") << QString() << 0;
        QTest::newRow("in a folder on the drive") << QStringLiteral("Fotos") << 0;
        QTest::newRow("restore points carried") << QString() << 1;
    }
    void aDrivePulledInTheMidstOfASaveGetsNothing()
    {
        QFETCH(QString, folder);
        QFETCH(int, timeline);
        const QString path = driveWithProject(folder);
        QVERIFY(!path.isEmpty());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        const float oldWeight = weight();
        QVERIFY(oldWeight != 0.75f);
        setWeight(0.75f);
        VX_UI_SetSaveTimeLineMode(timeline);
        if (timeline != 0) {
            w().SetUndo();
            QCOMPARE(w().UndoLevel(), 0);
        }
        const Tree old = treeOf(drive());
        // The save's making calls, in a save that nothing disturbs.
        QStringList calls;
        {
            std::mutex mutex;
            const DriveSeams::CHooked counting(m_media, [&](const QString& call, const QString& p, bool done) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!done)
                    calls << call + QLatin1Char(' ') + p;
                return 0;
            });
            const QString log = save();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(log));
        }
        const Tree saved = treeOf(drive());
        QVERIFY(saved != old);
        if (timeline != 0)
            QVERIFY2(!calls.filter(QStringLiteral("/temp0/")).isEmpty(), qPrintable(calls.join(QLatin1Char('\n'))));
        // The commit's first call writes the note before the staged project
        // file takes its name beside the project: a drive pulled before it is
        // found gone by the check ahead of the commit.
        const QRegularExpression stagedFile(QStringLiteral("^rename\\S* ") +
                                            QRegularExpression::escape(path + QStringLiteral(".new")) +
                                            QLatin1Char('$'));
        int commit = int(calls.indexOf(stagedFile));
        QVERIFY2(commit > 0, qPrintable(calls.join(QLatin1Char('\n'))));
        while (commit > 0 && calls[commit - 1].contains(CProjectSwitch::kNoteName))
            --commit;
        // A call that goes by name instead of through the held folders goes
        // so for every file of its kind (one writer makes all side files, one
        // copier all files of a restore point): the first call of each kind
        // finds it. Every call from the last one before the check ahead of the
        // commit on is taken, where success and refusal meet.
        QList<int> sampled;
        QStringList kinds;
        for (int i = 0; i < calls.size(); ++i) {
            const QString kind = kindOf(calls[i]);
            if (!kinds.contains(kind) || i >= commit - 1)
                sampled << i + 1;
            kinds << kind;
        }
        // Every run is checked, so that a failure tells every call at which a pull goes wrong.
        QStringList faults;
        int faultyRuns = 0;
        for (const int k : std::as_const(sampled)) {
            for (const bool after : {false, true}) {
                const SPulledSave run = saveWithDrivePulledAt(k, after, old);
                const QString context = QStringLiteral("pulled %1 call %2 of %3 (%4)")
                                            .arg(after ? QStringLiteral("after") : QStringLiteral("before"))
                                            .arg(k)
                                            .arg(calls.size())
                                            .arg(calls[k - 1]);
                const QStringList found = pulledSaveFaults(run, k > commit, old, saved);
                faultyRuns += found.isEmpty() ? 0 : 1;
                for (const QString& fault : found)
                    faults << context + QStringLiteral(": ") + fault;
            }
        }
        qInfo("%d of %d calls sampled, the commit at call %d", int(sampled.size()), int(calls.size()), commit + 1);
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 runs went wrong, first:\n").arg(faultyRuns).arg(sampled.size() * 2) +
                       faults.mid(0, 6).join(QLatin1Char('\n'))));
        // Either project the drive may hold opens whole and without a box.
        for (const Tree* tree : {&old, &saved}) {
            QVERIFY(restoreTree(drive(), *tree));
            openAlone(path);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(weight(), tree == &saved ? 0.75f : oldWeight);
        }
        dropProject();
    }

    // A save under a new name onto a stick that was pulled, its mount point
    // left behind or not, through "Save as" and its dialog or to a path
    // given: refused, and the window stays the old project's (its path, its
    // title with "*", its save command). The stick attached again, a plain
    // save writes the old project there, and no project comes under the new
    // name.
    void aFailedSaveUnderANewNameChangesNothing_data()
    {
        QTest::addColumn<bool>("mountPoint");
        QTest::addColumn<bool>("dialog"); // "Save as" through its dialog, else SaveProjectFromFilePath
        QTest::newRow("Save as, the stick gone") << false << true;
        QTest::newRow("Save as, its mount point left") << true << true;
        QTest::newRow("to a path, the stick gone") << false << false;
        QTest::newRow("to a path, its mount point left") << true << false;
    }
    void aFailedSaveUnderANewNameChangesNothing()
    {
        QFETCH(bool, mountPoint);
        QFETCH(bool, dialog);
        const QString path = driveWithProject(QString(), QStringLiteral("venedig"));
        QVERIFY(!path.isEmpty());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        setWeight(0.75f);
        w().SaveProjectAct()->setEnabled(true);
        w().updateWindowTitle();
        const QString title = w().windowTitle();
        QVERIFY2(title.endsWith(QStringLiteral(" - *") + path), qPrintable(title));
        const Tree before = treeOf(drive());
        QVERIFY(pullDrive(drive(), pulledAway(), mountPoint));
        const auto attach = qScopeGuard([this] {
            if (QFileInfo::exists(pulledAway()))
                attachDrive(drive(), pulledAway());
        });
        const QString target = drive() + QStringLiteral("/venedig2.zarnProject");
        QString log;
        {
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser boxes;
            if (dialog) {
                bool asked = false;
                auto poll = OnModal(
                    [&target](QWidget* modal) {
                        auto* files = qobject_cast<QFileDialog*>(modal);
                        if (!files) {
                            modal->close();
                            return;
                        }
                        files->selectFile(target);
                        // QFileDialog keeps its own accept() protected; the dialog's is that one.
                        static_cast<QDialog*>(files)->accept();
                    },
                    &asked);
                w().saveProjectAs();
                StopPoll(poll);
                QVERIFY(asked);
            } else {
                QVERIFY(!w().SaveProjectFromFilePath(target));
            }
            log = watcher.Log();
            QCOMPARE(boxes.texts, QStringList());
        }
        QVERIFY2(!w().LastProjectSaveSucceeded(), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("nicht gespeichert")), qPrintable(log));
        QCOMPARE(w().GetProjectPath(), path);
        QCOMPARE(w().windowTitle(), title);
        QVERIFY(w().SaveProjectAct()->isEnabled());
        if (mountPoint)
            QCOMPARE(treeOf(drive()), Tree());
        // Attached again: the plain save writes the project where it was opened from.
        QVERIFY(attachDrive(drive(), pulledAway()));
        QCOMPARE(treeOf(drive()), before);
        {
            DocumentsTest::ProgressWatcher watcher;
            w().saveProject();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
        }
        QCOMPARE(namesIn(drive()),
                 (QStringList{QStringLiteral("venedig.zarndata"), QStringLiteral("venedig.zarnProject")}));
        QVERIFY(!w().windowTitle().contains(QLatin1Char('*')));
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(weight(), 0.75f);
        dropProject();
    }

    // A save under a new name into a new folder of the drive, each folder
    // open of the save on the drive refused in turn, also when asked again:
    // the drive is where it was, so no save says that the folder is not the
    // project's any more or that a drive was pulled. A refused save gives the
    // drive's reason and leaves the folder empty and the window the old
    // project's; one that goes through says so. The old project stays as it
    // was either way.
    void aSaveIntoANewFolderWhoseOpenIsRefusedGivesTheReason()
    {
        const QString path = driveWithProject(QString(), QStringLiteral("venedig"));
        QVERIFY(!path.isEmpty());
        const QString folder = drive() + QStringLiteral("/q");
        const QString target = folder + QStringLiteral("/venedig2.zarnProject");
        const QString reason = VX_SystemErrorText(EIO);
        const Tree before = treeOf(drive());
        // A save of the opened and changed project into the new folder, the
        // k-th open refused twice (0: none): its log, and every line it sent
        // (the last ones too, which the window may close before it shows).
        const auto saveInto = [&](int k, QString* log, QStringList* sent) {
            openAlone(path);
            setWeight(0.75f);
            if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder))
                return QStringList();
            w().SaveProjectAct()->setEnabled(true);
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser boxes;
            QStringList opens;
            {
                const DriveSeams::CFailingLooks failing(drive(), k, EIO, 2, DriveSeams::FolderOpen);
                w().SaveProjectFromFilePath(target);
                opens = DriveSeams::Looks();
            }
            *log = watcher.Log();
            *sent = watcher.Sent();
            if (!boxes.texts.isEmpty())
                *log += QStringLiteral("\nbox: ") + boxes.texts.join(QStringLiteral("\nbox: "));
            return opens;
        };
        QString log;
        QStringList sent;
        const QStringList opens = saveInto(0, &log, &sent);
        QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(log));
        QVERIFY2(!opens.isEmpty(), qPrintable(log));
        QStringList faults;
        for (int k = 1; k <= opens.size(); ++k) {
            saveInto(k, &log, &sent);
            const bool saved = w().LastProjectSaveSucceeded();
            QStringList found;
            if (log.contains(QStringLiteral("ist nicht mehr der Ordner")) || log.contains(kDriveGone))
                found << QStringLiteral("told as another folder");
            if (log.contains(QStringLiteral("box: ")))
                found << QStringLiteral("a box");
            if (saved != sent.contains(kSaved))
                found << QStringLiteral("\"%1\" %2")
                             .arg(kSaved, saved ? QStringLiteral("missing") : QStringLiteral("told"));
            if (!saved && !log.contains(reason))
                found << QStringLiteral("refused without the drive's reason");
            if (!saved && (w().GetProjectPath() != path || !namesIn(folder).isEmpty()))
                found << QStringLiteral("refused, yet the window is %1 and the folder holds %2")
                             .arg(w().GetProjectPath(), namesIn(folder).join(QStringLiteral(", ")));
            QDir(folder).removeRecursively();
            if (treeOf(drive()) != before)
                found << QStringLiteral("the old project changed: ") + differences(treeOf(drive()), before);
            // The lines of the log that tell what went wrong.
            const QStringList told = log.split(QLatin1Char('\n'))
                                         .filter(QRegularExpression(QStringLiteral("Dateifehler|gespeichert|box: ")));
            if (!found.isEmpty())
                faults << QStringLiteral("open %1 of %2 (%3) refused: %4\n  %5")
                              .arg(k)
                              .arg(opens.size())
                              .arg(opens[k - 1], found.join(QStringLiteral("; ")), told.join(QStringLiteral("\n  ")));
        }
        // Each on its own line: the failure's message holds only so much.
        for (const QString& fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 runs went wrong, first:\n").arg(faults.size()).arg(opens.size()) +
                            faults.value(0)));
        dropProject();
    }

    // A temporary folder that refuses every write, full or read-only, or an
    // ordinary one: a project save succeeds, the settings files of the user
    // folder are written by their own writers, and nothing of the program's
    // is left in the temporary folder.
    void aFullOrReadOnlyTemporaryFolderStopsNothing_data()
    {
        QTest::addColumn<int>("error"); // every write in the temporary folder fails with it; 0: none
        QTest::newRow("full") << ENOSPC;
        QTest::newRow("read-only") << EROFS;
        QTest::newRow("ordinary") << 0;
    }
    void aFullOrReadOnlyTemporaryFolderStopsNothing()
    {
        QFETCH(int, error);
        const QString path = driveWithProject(QStringLiteral("Fotos"));
        QVERIFY(!path.isEmpty());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        const QString temporary = m_home.filePath(QStringLiteral("tmp"));
        QDir(temporary).removeRecursively();
        QVERIFY(QDir().mkpath(temporary));
        const QByteArray oldTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporary.toLocal8Bit());
        const auto back = qScopeGuard([&oldTemporary] {
            if (oldTemporary.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", oldTemporary);
        });
        QCOMPARE(QDir::tempPath(), temporary);
        // What was tried there, for a failure's message.
        QStringList tried;
        std::mutex mutex;
        const DriveSeams::CHooked watched(temporary, [&](const QString& call, const QString& p, bool done) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!done)
                tried << call + QLatin1Char(' ') + p;
            return 0;
        });
        std::unique_ptr<DriveSeams::CRefusing> refusing;
        if (error != 0)
            refusing = std::make_unique<DriveSeams::CRefusing>(temporary, error);
        const auto attempts = [&] {
            const std::lock_guard<std::mutex> lock(mutex);
            return QStringLiteral("\ntried in the temporary folder: ") + tried.join(QStringLiteral(", "));
        };

        setWeight(0.6f);
        const QString log = save();
        QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(log + attempts()));
        // language.ini, by the options' writer, with the language the program has now.
        const QString locale = COptions::getInstance()->GetLocale();
        QString failed;
        QVERIFY2(COptions::getInstance()->SetLocale(locale, &failed), qPrintable(failed + attempts()));
        QCOMPARE(QSettings(user(QStringLiteral("language.ini")), QSettings::IniFormat).value("locale").toString(),
                 locale);
        // statistic.ini, by the counters' writer: read, written back and counted up.
        {
            HDRStatistic statistic(user({}));
            const int saves = statistic.Value(QStringLiteral("m_iProjectsSaved"));
            statistic.HandleValue(QStringLiteral("m_iProjectsSaved"), 1);
            QCOMPARE(QSettings(user(QStringLiteral("statistic.ini")), QSettings::IniFormat)
                         .value("m_iProjectsSaved")
                         .toInt(),
                     saves + 1);
        }
        QVERIFY2(namesIn(temporary).isEmpty(), qPrintable(namesIn(temporary).join(QStringLiteral(", ")) + attempts()));
        refusing.reset();
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(weight(), 0.6f);
        dropProject();
    }

    // One identity look at the project's folder that the drive refuses,
    // the last of a save (which takes the place the next save compares
    // with) or one of an open, and then the drive pulled, its mount point
    // left behind: the next save is refused with the drive-gone words and
    // makes nothing in the mount point. Also when the look asked again is
    // refused as well, and the place is not known at all.
    void aRefusedLookKeepsAPulledDriveFound_data()
    {
        QTest::addColumn<bool>("inOpen"); // a look of the open, else the last of a save
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times"); // looks refused in a row
        const std::pair<const char*, int> errors[] = {{"EIO", EIO}, {"ESTALE", ESTALE}, {"ENOTCONN", ENOTCONN}};
        for (const bool inOpen : {false, true})
            for (const auto& [name, error] : errors)
                for (const int times : {1, 2})
                    QTest::addRow("%s, %s, %s", inOpen ? "open" : "save", name, times == 1 ? "once" : "asked again")
                        << inOpen << error << times;
    }
    void aRefusedLookKeepsAPulledDriveFound()
    {
        QFETCH(bool, inOpen);
        QFETCH(int, error);
        QFETCH(int, times);
        const QString path = driveWithProject(QString());
        QVERIFY(!path.isEmpty());
        // The project's folder is the drive's top: its mount point is a folder under the same name.
        const QString folderLook = QStringLiteral("statx ") + drive();
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        float saved = 0.5f;
        // With the looks of the kind statx under the drive's parent counted,
        // and the k-th and the `times - 1` after it refused (k = 0: none): an
        // open, or a save. A save writes its side files side by side, their
        // looks in no fixed number: its looks are counted from the draft's
        // rename on, which comes after them. The looks seen.
        const auto act = [&](int k, QStringList* seen) {
            bool done = false;
            if (inOpen) {
                const DriveSeams::CFailingLooks failing(m_media, k, error, times, DriveSeams::Statx);
                dropProject();
                w().clearUndo();
                DocumentsTest::BoxCloser boxes;
                w().openProject(path);
                done = w().ExposureSeries() != nullptr && boxes.texts.isEmpty();
                *seen = DriveSeams::Looks();
                return done;
            }
            const auto stop = qScopeGuard([] { DriveSeams::StopFailingLooks(); });
            const DriveSeams::CHooked arming(m_media, [&](const QString& call, const QString& p, bool after) {
                if (after && call.startsWith(QLatin1String("rename")) &&
                    QFileInfo(p).fileName() == CProjectSwitch::kDraftName)
                    DriveSeams::FailLooks(m_media, k, error, times, DriveSeams::Statx);
                return 0;
            });
            saved += 0.05f;
            setWeight(saved);
            save();
            done = w().LastProjectSaveSucceeded();
            *seen = DriveSeams::Looks();
            return done;
        };
        // The looks at the project's folder, in an open or a save that nothing disturbs.
        QList<int> looks;
        {
            QStringList seen;
            QVERIFY(act(0, &seen));
            for (int i = 0; i < seen.size(); ++i)
                if (seen[i] == folderLook)
                    looks << i + 1;
        }
        QVERIFY(!looks.isEmpty());
        if (!inOpen)
            looks = {looks.last()};
        for (const int k : std::as_const(looks)) {
            QStringList seen;
            QVERIFY(act(k, &seen));
            // The looks refused were those at the project's folder.
            for (int i = k - 1; i < k - 1 + times; ++i)
                QVERIFY2(seen.value(i) == folderLook,
                         qPrintable(QStringLiteral("look %1: ").arg(i + 1) + seen.value(i)));
            const Tree before = treeOf(drive());
            QVERIFY(pullDrive(drive(), pulledAway(), true));
            setWeight(0.95f);
            const QString log = save();
            const bool refused = !w().LastProjectSaveSucceeded();
            const Tree mountPoint = treeOf(drive());
            QVERIFY(attachDrive(drive(), pulledAway()));
            const QByteArray context = QStringLiteral("look %1 refused:\n").arg(k).toUtf8() + log.toUtf8();
            QVERIFY2(refused && log.contains(kDriveGone) && rawWordsIn(log).isEmpty(), context.constData());
            QVERIFY2(mountPoint.isEmpty(), (context + "\nthe mount point holds " +
                                            QStringList(mountPoint.keys()).join(QStringLiteral(", ")).toUtf8())
                                               .constData());
            QVERIFY2(treeOf(drive()) == before, qPrintable(differences(treeOf(drive()), before)));
        }
        // Attached again, the drive takes the save, and the project opens as saved.
        setWeight(0.3f);
        save();
        QVERIFY(w().LastProjectSaveSucceeded());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(weight(), 0.3f);
        dropProject();
    }

    // The painting folder of the save that cannot be made: the save fails,
    // naming that folder and the drive's reason, and the project stays as it
    // was; the next save makes it.
    void aPaintingFolderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("EIO") << EIO << QStringLiteral("Lese- oder Schreibfehler des Laufwerks");
        QTest::newRow("ENOSPC") << ENOSPC << QStringLiteral("kein Platz auf dem Laufwerk");
        QTest::newRow("EROFS") << EROFS << QStringLiteral("das Laufwerk ist schreibgeschützt");
    }
    void aPaintingFolderThatCannotBeMadeIsNamed()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        const QString path = driveWithProject(QStringLiteral("Fotos"));
        QVERIFY(!path.isEmpty());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        const float oldWeight = weight();
        setWeight(0.65f);
        const Tree before = treeOf(drive());
        QString refused;
        QString log;
        QStringList boxes;
        {
            std::mutex mutex;
            const DriveSeams::CHooked hooked(m_media, [&](const QString& call, const QString& p, bool done) {
                if (done || !call.startsWith(QLatin1String("mkdir")) ||
                    QFileInfo(p).fileName() != QLatin1String("SelectivePainter.saving"))
                    return 0;
                const std::lock_guard<std::mutex> lock(mutex);
                refused = p;
                return error;
            });
            log = save(&boxes);
        }
        QVERIFY(!refused.isEmpty());
        QVERIFY(!w().LastProjectSaveSucceeded());
        const QString named = QStringLiteral("Die Masken des selektiven Malens konnten nicht geschrieben werden: ") +
                              QDir::toNativeSeparators(refused) + QStringLiteral(" (") + reason + QLatin1Char(')');
        QVERIFY2(log.contains(named), qPrintable(log));
        QCOMPARE(boxes, QStringList());
        const Tree after = treeOf(drive());
        QVERIFY2(after == before, qPrintable(differences(after, before)));
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(weight(), oldWeight);
        setWeight(0.65f);
        save();
        QVERIFY(w().LastProjectSaveSucceeded());
        openAlone(path);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(weight(), 0.65f);
        dropProject();
    }

    // An open or a save of a project whose interrupted save the start's
    // settling holds: while they wait, they say that the program finishes an
    // interrupted save of this project, not that another window saves it;
    // once it is done they go on, without a box.
    void theStartsSettlingIsToldWhileItIsWaitedFor_data()
    {
        QTest::addColumn<bool>("saving"); // a save waits, else an open
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void theStartsSettlingIsToldWhileItIsWaitedFor()
    {
        QFETCH(bool, saving);
        const QString path = driveWithProject(QString());
        QVERIFY(!path.isEmpty());
        if (saving) {
            openAlone(path);
            if (QTest::currentTestFailed())
                return;
        } else {
            dropProject();
        }
        const QString registerFolder = m_home.filePath(QStringLiteral("register"));
        const auto noRegister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        killSaveAfterCommit(path, registerFolder);
        if (QTest::currentTestFailed())
            return;
        const CSettlingHeld settlingHeld;
        CProjectSwitch::SettleRegisteredInBackground();
        QTRY_VERIFY_WITH_TIMEOUT(g_settlingHolds.load(), 60000);
        // What the user sees while the window waits; the settling is let go
        // once that was seen, or after a minute (a safety net: the test then fails).
        QString shown;
        QElapsedTimer waited;
        waited.start();
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            HDRProgressWindow* window =
                HDRProgressThread::s_pInstance ? HDRProgressThread::s_pInstance->GetWindow() : nullptr;
            const QString text = window && window->isVisible() ? window->Log()->toPlainText() : QString();
            if (shown.isEmpty() && text.contains(QStringLiteral("unterbrochenes Speichern")))
                shown = text;
            if (!shown.isEmpty() || waited.elapsed() > 60000)
                g_settlingLetGo = true;
        });
        user.start(20);
        QStringList boxes;
        QString log;
        if (saving) {
            setWeight(0.85f);
            log = save(&boxes);
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(log));
        } else {
            DocumentsTest::BoxCloser closer;
            w().openProject(path);
            boxes = closer.texts;
            QVERIFY(w().ExposureSeries());
        }
        user.stop();
        QCOMPARE(boxes, QStringList());
        QVERIFY2(!shown.isEmpty(), qPrintable(log));
        QVERIFY2(shown.contains(saving
                                    ? QStringLiteral("Das Programm schließt gerade ein unterbrochenes Speichern dieses "
                                                     "Projekts ab; das Speichern beginnt")
                                    : QStringLiteral("Das Programm schließt gerade ein unterbrochenes Speichern dieses "
                                                     "Projekts ab; das Projekt wird geöffnet")),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("Ein anderes Fenster")), qPrintable(shown));
        QVERIFY(CProjectSwitch::WaitForBackground(10000));
        QCOMPARE(namesIn(drive()), (QStringList{QStringLiteral("1.zarndata"), QStringLiteral("1.zarnProject")}));
        QCOMPARE(namesIn(registerFolder + QStringLiteral("/projectsaves")), QStringList());
        if (saving) {
            openAlone(path);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(weight(), 0.85f);
        }
        dropProject();
    }

    // The settling is the settling from the moment the drive gives it the
    // lock: an open that looks while the drive (answering slowly) has given
    // the settling the project's lock and not yet let it go on says, for its
    // whole wait, that the program finishes an interrupted save of this
    // project, never that another window saves it.
    void anOpenThatLooksAsTheSettlingIsGivenTheLockSaysSo()
    {
        const QString registerFolder = m_home.filePath(QStringLiteral("register"));
        const auto noRegister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        const QString path = projectOfAKilledSave(registerFolder);
        QVERIFY(!path.isEmpty());
        // The drive holds the settling thread right after its first lock of
        // the project file, until the window has said what it waits for.
        const Qt::HANDLE gui = QThread::currentThreadId();
        std::atomic<bool> given{false}, goOn{false};
        const DriveSeams::CLocksHooked slow(m_media, [&](const QString& locked, int, bool after, bool taken) {
            if (QThread::currentThreadId() == gui || !after || !taken ||
                QFileInfo(locked).fileName() != QLatin1String("1.zarnProject") || given.exchange(true))
                return;
            for (const QDeadlineTimer net(60000); !goOn.load() && !net.hasExpired();)
                QThread::msleep(5);
        });
        const auto letGo = qScopeGuard([&] {
            goOn = true;
            CProjectSwitch::WaitForBackground(10000);
        });
        CProjectSwitch::SettleRegisteredInBackground();
        QTRY_VERIFY_WITH_TIMEOUT(given.load(), 60000);
        const QString log = openWatched(path, registerFolder, [&](const QString& shown) {
            if (!shown.isEmpty())
                goOn = true;
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(log.contains(kSettlingTold), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Ein anderes Fenster")), qPrintable(log));
        dropProject();
    }

    // What an open waits for is told anew when it changes: another window's
    // save holds the project, and the start's settling takes the lock from it
    // before the open looks again. The open said that the other window saves
    // the project; it now says that the program finishes an interrupted save.
    void anOpenTellsAnewWhatItWaitsFor()
    {
        const QString registerFolder = m_home.filePath(QStringLiteral("register"));
        const auto noRegister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        const QString path = projectOfAKilledSave(registerFolder);
        QVERIFY(!path.isEmpty());
        // The other window's save, on a thread of its own.
        std::atomic<bool> held{false}, release{false}, released{false};
        std::thread other([&] {
            {
                CProjectSwitch saving(path);
                held = saving.Lock(0);
                while (held.load() && !release.load())
                    QThread::msleep(5);
            }
            released = true;
        });
        const auto joined = qScopeGuard([&] {
            release = true;
            other.join();
        });
        QTRY_VERIFY_WITH_TIMEOUT(held.load() || released.load(), 60000);
        QVERIFY(held.load());
        const CSettlingHeld settlingHeld;
        // Once the window told of the other window, its next try at the lock
        // waits until that window let go and the settling took the lock; its
        // tries after that are counted.
        const Qt::HANDLE gui = QThread::currentThreadId();
        std::atomic<bool> armed{false}, handedOver{false};
        std::atomic<int> triesAfter{0};
        const DriveSeams::CLocksHooked handOver(m_media, [&](const QString& locked, int, bool after, bool) {
            if (QThread::currentThreadId() != gui || QFileInfo(locked).fileName() != QLatin1String("1.zarnProject"))
                return;
            if (after) {
                if (handedOver.load())
                    ++triesAfter;
                return;
            }
            if (!armed.exchange(false))
                return;
            release = true;
            const QDeadlineTimer net(60000);
            while (!released.load() && !net.hasExpired())
                QThread::msleep(5);
            CProjectSwitch::SettleRegisteredInBackground();
            while (!g_settlingHolds.load() && !net.hasExpired())
                QThread::msleep(5);
            handedOver = true;
        });
        // The settling is let go once the window told of it, or after ten
        // tries of the window that did not (the test then fails); the other
        // window after a minute without a word of it (a safety net).
        const QString otherWindow = QStringLiteral("Ein anderes Fenster speichert dieses Projekt gerade");
        QElapsedTimer waited;
        waited.start();
        const QString log = openWatched(path, registerFolder, [&](const QString& shown) {
            if (!handedOver.load() && !release.load() && shown.contains(otherWindow))
                armed = true;
            if (handedOver.load() && (shown.contains(kSettlingTold) || triesAfter.load() >= 10))
                g_settlingLetGo = true;
            if (waited.elapsed() > 60000)
                release = true;
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(handedOver.load(), qPrintable(log));
        const qsizetype toldOther = log.indexOf(otherWindow);
        QVERIFY2(toldOther >= 0 && log.indexOf(kSettlingTold, toldOther) > toldOther, qPrintable(log));
        dropProject();
    }
};

ZO_REGISTER_TEST(MainWindowCardsTest)
#include "mainwindow_cards_test.moc"
