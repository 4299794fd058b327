// Saves and settings writes through the window on a drive that refuses a
// look now and then (a failing sector, a stick that no longer answers, a
// network drive): a look refused once is asked again and the write goes on
// as if nothing happened; refused twice, the write fails with the drive's
// reason and leaves everything as it was; a look interrupted by a signal is
// made again. Never is a refused look taken for an answer: a link for a
// file, a folder for none, a file without the keys it holds. The drives are
// folders under the test's home, their looks failed by the seams of
// tests/faults.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "driveseams.h"
#include "exampleproject.h"
#include "exposureseries.h"
#include "flatresult.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprojectswitch.h"
#include "io/VX_safefile.h"
#include "options.h"
#include "projectpieces.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace
{
using ProjectPieces::EntriesOf;
using ProjectPieces::ReadAll;
using ProjectPieces::Snapshot;
using ProjectPieces::TreeDifferences;
using ProjectPieces::WriteAll;

// The result the post-processing stage shows: a flat grey of the series size.
std::vector<unsigned short> g_result;
QSize g_resultSize;

// Where the project's pieces lie: in the project's folder p/, or linked
// there from real/ beside it.
enum class ELayout { None, Plain, FileLinked, DataLinked, BothLinked };

// The weight of the second exposure as the project file `file` holds it
// (read from its bytes: QSettings keeps what it read of a name in the process).
float savedWeight(const QString& file)
{
    const QString text = QString::fromUtf8(ReadAll(file));
    const qsizetype section = text.indexOf(QStringLiteral("[Exposure0001]"));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\nGlobalWeight=([^\n]*)")).match(text, section < 0 ? text.size() : section);
    return m.hasMatch() ? m.captured(1).toFloat() : -1.0f;
}

// A line of `log` that says something could not be made without saying why.
QString reasonlessLine(const QString& log, const QString& reason)
{
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("konnte nicht erstellt werden")) && !line.contains(reason))
            return line;
    return {};
}

// The entries under `root` whose names a writer's scratch folder or temporary file bears.
QStringList scratchLeftIn(const QString& root)
{
    QStringList left;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().contains(QStringLiteral(".zotmp-")))
            left << path.mid(root.size());
    }
    return left;
}

// A look ("<function> <path>") as the sampling tells looks apart: the
// function and the path without numbers or a temporary suffix, the series'
// side files as one, the files of one settings writer's scratch folder as
// those of any other (one writer writes them all).
QString kindOf(const QString& look)
{
    QString kind = look;
    kind.replace(QRegularExpression(QStringLiteral("/\\.[^/]*\\.zotmp-[0-9a-f-]+")), QStringLiteral("/.scratch"));
    kind.replace(QRegularExpression(QStringLiteral("#\\d+ \\(deleted\\)")), QStringLiteral("#"));
    kind.replace(QRegularExpression(QStringLiteral("-[0-9a-f]{16}\\.ini")), QStringLiteral(".ini"));
    kind.replace(QRegularExpression(QStringLiteral("[A-Z]*Map\\d+")), QStringLiteral("Map"));
    kind.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("N"));
    return kind;
}

// `tree` without the entries of writers' scratch folders (left for the
// next open or save to remove when the drive held on to them).
QMap<QString, QByteArray> withoutScratch(QMap<QString, QByteArray> tree)
{
    tree.removeIf([](const auto& entry) { return entry.key().contains(QStringLiteral(".zotmp-")); });
    return tree;
}

// What the program says of a look that told something: it must never say so
// of a look the drive refused.
const QStringList kAnswersOfALook{QStringLiteral("kein Ordner"),
                                  QStringLiteral("es nicht gibt"),
                                  QStringLiteral("seit dem Speichern ersetzt"),
                                  QStringLiteral("fehlt oder wurde ersetzt"),
                                  QStringLiteral("der Ordner ist nicht leer"),
                                  QStringLiteral("Keine Schreibberechtigung"),
                                  QStringLiteral("nicht gefunden")};

// The first of those answers in `text`; empty when it gives none.
QString answerIn(const QString& text)
{
    for (const QString& answer : kAnswersOfALook)
        if (text.contains(answer, Qt::CaseInsensitive))
            return answer;
    return {};
}

// What the link `path` says, as written; empty when it is none.
QString linkText(const QString& path)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, int(length))) : QString();
}

const QString kScratchPrefix = QStringLiteral(".SelectivePainter.ini.zotmp-");
} // namespace

Q_DECLARE_METATYPE(ELayout)

class MainWindowRefusedLooksTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    int m_oldTimelineMode = 0;
    int m_oldCompression = 0;
    std::unique_ptr<HDRMainWindow> m_window;
    // The drive: the project's folder p/ and real/, where links lead. The
    // seams are set on it.
    QString m_root;
    // The layout the window holds open, kept from one row to the next.
    ELayout m_layout = ELayout::None;
    float m_weight = 0.5f;

    HDRMainWindow& w() { return *m_window; }
    QString folder() const { return m_root + QStringLiteral("/p"); }
    QString away() const { return m_root + QStringLiteral("/real"); }
    QString project() const { return folder() + QStringLiteral("/1.zarnProject"); }
    QString data() const { return folder() + QStringLiteral("/1.zarndata"); }
    QString user(const QString& name) const { return m_home->filePath(QStringLiteral("Zarn Orvella 2/") + name); }

    void dropProject()
    {
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
        QVERIFY(!w().ExposureSeries());
    }

    // Opens the project in place of the current one, without a box.
    void openAlone()
    {
        dropProject();
        w().clearUndo();
        DocumentsTest::BoxCloser boxes;
        w().openProject(project());
        QVERIFY2(w().ExposureSeries(), qPrintable(project()));
        QCOMPARE(boxes.texts, QStringList());
        g_resultSize = QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight);
        g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
    }

    // A fresh copy of the example project in `layout`, with a file of the
    // user's in its data folder, open in the window; nothing when the window
    // holds it already.
    void useLayout(ELayout layout)
    {
        if (m_layout == layout)
            return;
        m_layout = ELayout::None;
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(folder()) && QDir().mkpath(away()));
        QVERIFY(CopyExampleProject(project()));
        QVERIFY(WriteAll(data() + QStringLiteral("/mine.txt"), "my notes\n"));
        if (layout == ELayout::FileLinked || layout == ELayout::BothLinked) {
            QVERIFY(QFile::rename(project(), away() + QStringLiteral("/1.zarnProject")));
            QVERIFY(QFile::link(QStringLiteral("../real/1.zarnProject"), project()));
        }
        if (layout == ELayout::DataLinked || layout == ELayout::BothLinked) {
            QVERIFY(QFile::rename(data(), away() + QStringLiteral("/1.zarndata")));
            QVERIFY(QFile::link(QStringLiteral("../real/1.zarndata"), data()));
        }
        openAlone();
        if (QTest::currentTestFailed())
            return;
        m_weight = w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight;
        m_layout = layout;
    }

    // The next weight, set in the window: every save writes a project of its own.
    float changeWeight()
    {
        m_weight = m_weight >= 0.9f ? 0.2f : m_weight + 0.05f;
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = m_weight;
        return m_weight;
    }

    struct SSave {
        bool saved = false;
        QString log;
        QStringList boxes;
        // The looks of the seam's kinds under the drive, each "<function> <path>".
        QStringList looks;
    };

    // A save with the k-th look of the kinds `looks` under the drive and the
    // `times - 1` after it failing with `error` (k = 0: counted only).
    SSave save(int k = 0, int error = EIO, int times = 1, unsigned looks = DriveSeams::EveryLook)
    {
        SSave run;
        w().SaveProjectAct()->setEnabled(true);
        {
            const DriveSeams::CFailingLooks failing(m_root, k, error, times, looks);
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser closer;
            w().saveProjectFile();
            run.log = watcher.Log();
            run.boxes = closer.texts;
            run.looks = DriveSeams::Looks();
        }
        run.saved = w().LastProjectSaveSucceeded();
        return run;
    }

private slots:
    void initTestCase()
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        // The home and the drive in memory where there is such a folder: its
        // syncs cost nothing, and the sweeps of many saves stay quick.
        if (QFileInfo(QStringLiteral("/dev/shm")).isDir())
            m_home = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zo-refusedlooks-XXXXXX"));
        if (!m_home || !m_home->isValid())
            m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home->path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(FlatResultHooks<&g_result, &g_resultSize>());
        m_oldTimelineMode = VX_UI_GetSaveTimeLineMode();
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
        m_root = m_home->filePath(QStringLiteral("drive"));
        // Side files written as they are: their compression costs most of a save, and changes no look.
        m_oldCompression = VX_UI_GetBufferCompressionMode();
        VX_UI_SetBufferCompressionMode(0);
    }

    void cleanupTestCase()
    {
        DriveSeams::StopFailingLooks();
        DriveSeams::Unhook();
        WriteFaults::Disarm();
        m_window.reset();
        if (!m_oldHome.isNull())
            qputenv("HOME", m_oldHome);
        HDRSetPostProcessingHooks(m_oldHooks);
        VX_UI_SetSaveTimeLineMode(m_oldTimelineMode);
        VX_UI_SetBufferCompressionMode(m_oldCompression);
        m_home.reset();
        g_result.clear();
    }

    // Restore points go with no save here.
    void init() { VX_UI_SetSaveTimeLineMode(0); }

    void cleanup()
    {
        DriveSeams::StopFailingLooks();
        DriveSeams::Unhook();
        WriteFaults::Disarm();
        // A row that failed may leave the window or the drive half-way: the next one starts afresh.
        if (QTest::currentTestFailed())
            m_layout = ELayout::None;
    }

    // The project file or the data folder a link in the project's folder,
    // and the save's first look at the link (whether it is one), its read
    // (where it leads) or the look at where it leads (the project file's
    // folder, the data folder) refused by the drive: once, the save goes
    // through the link without a word, the link stays and its target holds
    // the new project. Twice, the save fails with the drive's reason and the
    // name of the link or of what was looked at, never as "not a folder",
    // "not there" nor "could not be made" without a reason, and nothing on
    // the drive changes.
    void aLinkTheDriveRefusesToShowIsNeverReplaced_data()
    {
        QTest::addColumn<ELayout>("layout");
        QTest::addColumn<QString>("function"); // of the look refused: "lstat" or "readlink"
        QTest::addColumn<bool>("atTarget");    // the look at where the link leads, else at the link
        QTest::addColumn<int>("times");
        const struct {
            const char* name;
            const char* function;
            bool atTarget;
        } looks[] = {
            {"its lstat", "lstat", false}, {"its readlink", "readlink", false}, {"its target's lstat", "lstat", true}};
        for (const ELayout layout : {ELayout::FileLinked, ELayout::DataLinked})
            for (const auto& look : looks)
                for (const int times : {1, 2})
                    // The look at the target has long been asked again when refused once.
                    if (!look.atTarget || times == 2)
                        QTest::addRow("%s, %s, %s", layout == ELayout::FileLinked ? "project file" : "data folder",
                                      look.name, times == 1 ? "refused once" : "refused twice")
                            << layout << QString::fromLatin1(look.function) << look.atTarget << times;
    }
    void aLinkTheDriveRefusesToShowIsNeverReplaced()
    {
        QFETCH(ELayout, layout);
        QFETCH(QString, function);
        QFETCH(bool, atTarget);
        QFETCH(int, times);
        useLayout(layout);
        if (QTest::currentTestFailed())
            return;
        const bool fileLinked = layout == ELayout::FileLinked;
        const QString link = fileLinked ? project() : data();
        const QString target =
            fileLinked ? QStringLiteral("../real/1.zarnProject") : QStringLiteral("../real/1.zarndata");
        const QString linkTarget =
            away() + (fileLinked ? QStringLiteral("/1.zarnProject") : QStringLiteral("/1.zarndata"));
        const QString projectFile = fileLinked ? linkTarget : project();
        // Where the link leads, as the save checks it is there: the project file's folder, the data folder.
        const QString looked = !atTarget ? link : fileLinked ? away() : linkTarget;
        // The save's first look of that kind there, in a save that nothing disturbs.
        int k = 0;
        QString meantLook;
        {
            const SSave counted = save();
            QVERIFY2(counted.saved, qPrintable(counted.log));
            for (int i = 0; i < counted.looks.size() && k == 0; ++i)
                if (counted.looks[i].startsWith(function) && counted.looks[i].endsWith(QLatin1Char(' ') + looked)) {
                    k = i + 1;
                    meantLook = counted.looks[i];
                }
        }
        QVERIFY2(k > 0, qPrintable(function + QLatin1Char(' ') + looked));

        const float before = savedWeight(projectFile);
        const float meant = changeWeight();
        const QMap<QString, QByteArray> drive = Snapshot(m_root);
        const QStringList inTarget = fileLinked ? QStringList() : EntriesOf(linkTarget);
        const SSave run = save(k, EIO, times);
        const QString context =
            QStringLiteral("look %1 (%2) refused %3 time(s):\n").arg(k).arg(run.looks.value(k - 1)).arg(times) +
            run.log;
        // The drive refused the look it was meant to refuse.
        QVERIFY2(run.looks.value(k - 1) == meantLook, qPrintable(context));
        QVERIFY2(run.boxes.isEmpty(), qPrintable(context + run.boxes.join(QLatin1Char('\n'))));
        if (times == 1) {
            QVERIFY2(run.saved && !run.log.contains(QStringLiteral("Dateifehler")), qPrintable(context));
            QCOMPARE(linkText(link), target);
            QCOMPARE(savedWeight(projectFile), meant);
            // Nothing beside the project, nor beside the link's target.
            QCOMPARE(EntriesOf(folder()), (QStringList{QStringLiteral("1.zarndata"), QStringLiteral("1.zarnProject")}));
            QCOMPARE(EntriesOf(away()), QStringList{QFileInfo(linkTarget).fileName()});
            if (!fileLinked) {
                QCOMPARE(EntriesOf(linkTarget), inTarget);
                QCOMPARE(ReadAll(linkTarget + QStringLiteral("/mine.txt")), QByteArray("my notes\n"));
            }
            return;
        }
        const QString reason = VX_SystemErrorText(EIO);
        QVERIFY2(!run.saved, qPrintable(context));
        QVERIFY2(run.log.contains(reason) && (run.log.contains(QDir::toNativeSeparators(link) + QLatin1Char(' ')) ||
                                              run.log.contains(QDir::toNativeSeparators(looked) + QLatin1Char(' '))),
                 qPrintable(context));
        QVERIFY2(answerIn(run.log).isEmpty(), qPrintable(context));
        QVERIFY2(reasonlessLine(run.log, reason).isEmpty(), qPrintable(context));
        const QMap<QString, QByteArray> after = Snapshot(m_root);
        QVERIFY2(after == drive, qPrintable(context + QLatin1Char('\n') + TreeDifferences(after, drive)));
        QCOMPARE(savedWeight(projectFile), before);
        m_weight = before;
    }

    // A look of the save that the drive does not answer: interrupted by a
    // signal, and its next look too, each is made again and the save goes on
    // as if nothing happened. Refused twice (asked again), the save either
    // fails with the drive's reason, never one of the answers of a look
    // (not a folder, not there, replaced...), and leaves the drive as it
    // was, or it does without that look and saves. The looks are sampled:
    // the first of each kind (kindOf) of a save of a project whose file and
    // data folder are both links.
    void aLookTheDriveDoesNotAnswerIsNoAnswer_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times");
        QTest::newRow("interrupted twice") << EINTR << 2;
        QTest::newRow("refused twice") << EIO << 2;
    }
    void aLookTheDriveDoesNotAnswerIsNoAnswer()
    {
        QFETCH(int, error);
        QFETCH(int, times);
        useLayout(ELayout::BothLinked);
        if (QTest::currentTestFailed())
            return;
        const bool interrupted = error == EINTR;
        const QString projectFile = away() + QStringLiteral("/1.zarnProject");
        // What the drive holds after a save of each of two weights, the
        // last save giving the looks; the runs alternate between them.
        QMap<QString, QByteArray> trees[2];
        float weights[2];
        QStringList looks;
        for (int i = 0; i < 3; ++i) {
            weights[i % 2] = changeWeight();
            const SSave clean = save();
            QVERIFY2(clean.saved, qPrintable(clean.log));
            trees[i % 2] = Snapshot(m_root);
            looks = clean.looks;
        }
        QList<int> sampled;
        QStringList kinds;
        for (int i = 0; i < looks.size(); ++i) {
            const QString kind = kindOf(looks[i]);
            if (!kinds.contains(kind)) {
                kinds << kind;
                sampled << i + 1;
            }
        }
        const QString reason = VX_SystemErrorText(error);
        QStringList faults;
        int refused = 0;
        QElapsedTimer took;
        took.start();
        for (int n = 0; n < sampled.size(); ++n) {
            const int k = sampled[n];
            const int which = n % 2;
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = weights[which];
            // A scratch folder the drive held on to is the next open's or save's to remove.
            const QMap<QString, QByteArray> before = withoutScratch(Snapshot(m_root));
            const SSave run = save(k, error, times);
            const QString at =
                QStringLiteral("look %1 of %2 (%3)").arg(k).arg(looks.size()).arg(run.looks.value(k - 1));
            const QMap<QString, QByteArray> after = Snapshot(m_root);
            if (!run.boxes.isEmpty()) {
                faults << at + QStringLiteral(": a box: ") + run.boxes.join(QStringLiteral(" | "));
            } else if (interrupted || run.saved) {
                // Saved without the look, the save may name what it left for later, but gives no answer of it.
                if (!run.saved ||
                    (interrupted && (run.log.contains(QStringLiteral("Dateifehler")) || run.log.contains(reason))) ||
                    !answerIn(run.log).isEmpty())
                    faults << at + QStringLiteral(": ") + run.log.simplified();
                else if (interrupted && after != trees[which])
                    faults << at + QStringLiteral(": the drive holds ") + TreeDifferences(after, trees[which]);
                else if (!interrupted && withoutScratch(after) != withoutScratch(trees[which])) {
                    // What the save could not look at it left for the next look (an open or a
                    // save), which settles it.
                    CProjectSwitch(project()).Settle();
                    if (const QMap<QString, QByteArray> settled = withoutScratch(Snapshot(m_root));
                        settled != withoutScratch(trees[which]))
                        faults << at + QStringLiteral(": saved, and after the next look the drive holds ") +
                                      TreeDifferences(settled, withoutScratch(trees[which]));
                }
            } else {
                ++refused;
                if (!run.log.contains(reason) || !answerIn(run.log).isEmpty())
                    faults << at + QStringLiteral(": refused with ") + run.log.simplified();
                else if (withoutScratch(after) != before)
                    faults << at + QStringLiteral(": refused, but the drive holds ") +
                                  TreeDifferences(withoutScratch(after), before);
            }
            if (!run.saved)
                w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = savedWeight(projectFile);
        }
        m_weight = w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight;
        qInfo("%d of %d looks sampled, %d refused saves, %lld ms", int(sampled.size()), int(looks.size()), refused,
              took.elapsed());
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 runs went wrong, first:\n").arg(faults.size()).arg(sampled.size()) +
                       faults.mid(0, 6).join(QLatin1Char('\n'))));
    }

    // The painting settings writer's scratch folder, which the drive does
    // not let go when it is removed: its listing refused twice, or one of
    // its removals refused once. The save goes on, and after it and the next
    // open nothing of a writer's scratch is left anywhere under the project.
    void aScratchFolderTheDriveHoldsOnToGoesByTheNextOpen_data()
    {
        QTest::addColumn<bool>("listing"); // its listing refused twice, else each of its removals once
        QTest::newRow("its listing refused twice") << true;
        QTest::newRow("a removal refused once") << false;
    }
    void aScratchFolderTheDriveHoldsOnToGoesByTheNextOpen()
    {
        QFETCH(bool, listing);
        useLayout(ELayout::Plain);
        if (QTest::currentTestFailed())
            return;
        // The writer's scratch folder, seen as it is made; `arm` is called with it then.
        std::mutex mutex;
        QString scratch;
        const auto saveArmed = [&](const std::function<void(const QString&)>& arm) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                scratch.clear();
            }
            const auto disarm = qScopeGuard([] {
                DriveSeams::StopFailingLooks();
                WriteFaults::Disarm();
            });
            const DriveSeams::CHooked hooked(m_root, [&](const QString& call, const QString& p, bool after) {
                if (after && call.startsWith(QLatin1String("mkdir")) &&
                    QFileInfo(p).fileName().startsWith(kScratchPrefix)) {
                    {
                        const std::lock_guard<std::mutex> lock(mutex);
                        scratch = p;
                    }
                    arm(p);
                }
                return 0;
            });
            w().SaveProjectAct()->setEnabled(true);
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser closer;
            w().saveProjectFile();
            return closer.texts.isEmpty()
                       ? watcher.Log()
                       : watcher.Log() + QStringLiteral("\na box: ") + closer.texts.join(QStringLiteral(" | "));
        };
        // Its removals in a save that nothing disturbs: the calls under its
        // folder's folder from the scratch folder on, counted from 1.
        QList<int> removals{0};
        if (!listing) {
            QStringList calls;
            saveArmed([](const QString& made) {
                WriteFaults::Arm(QFileInfo(made).path(), WriteFaults::EMode::Count, 0, WriteFaults::ECalls::All);
            });
            calls = WriteFaults::Calls();
            QVERIFY(w().LastProjectSaveSucceeded());
            QVERIFY(!scratch.isEmpty());
            removals.clear();
            static const QRegularExpression removal(QStringLiteral("^(unlink|unlinkat|rmdir) "));
            for (int i = 0; i < calls.size(); ++i) {
                const QString path = calls[i].section(QLatin1Char(' '), 1);
                if (removal.match(calls[i]).hasMatch() &&
                    (path == scratch || path.startsWith(scratch + QLatin1Char('/'))))
                    removals << i + 1;
            }
            QVERIFY2(!removals.isEmpty(), qPrintable(calls.join(QLatin1Char('\n'))));
        }
        for (const int k : std::as_const(removals)) {
            const float meant = changeWeight();
            const QString log = saveArmed([&](const QString& made) {
                if (listing)
                    DriveSeams::FailLooks(QFileInfo(made).path(), 1, EIO, 2, DriveSeams::ReadFolder);
                else
                    WriteFaults::Arm(QFileInfo(made).path(), WriteFaults::EMode::FailOne, k, WriteFaults::ECalls::All);
            });
            const QString refused =
                listing ? DriveSeams::Looks().mid(0, 2).join(QStringLiteral(", ")) : WriteFaults::FirstFailed();
            const QString context = (listing ? QStringLiteral("the listing refused twice (%1)")
                                             : QStringLiteral("removal %2 refused once (%1)").arg(k))
                                        .arg(refused) +
                                    QStringLiteral(":\n") + log;
            // The drive refused what it was meant to refuse.
            QVERIFY2(!scratch.isEmpty() && refused.contains(scratch), qPrintable(context));
            QVERIFY2(w().LastProjectSaveSucceeded() && !log.contains(QStringLiteral("Dateifehler")),
                     qPrintable(context));
            openAlone();
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, meant);
            const QStringList left = scratchLeftIn(m_root);
            QVERIFY2(left.isEmpty(), qPrintable(context + QStringLiteral("\nleft after the next open: ") +
                                                left.join(QStringLiteral(", "))));
            QCOMPARE(ReadAll(data() + QStringLiteral("/mine.txt")), QByteArray("my notes\n"));
        }
    }

    // The options window's Apply while the drive refuses one look at the
    // user folder or at language.ini, once or twice: the language writer
    // keeps the user's own key beside the locale. Refused once, everything
    // is written; refused twice, language.ini is either written with that
    // key or not at all.
    void applyKeepsTheUsersKeysOfTheLanguageFile_data()
    {
        QTest::addColumn<int>("times");
        QTest::newRow("refused once") << 1;
        QTest::newRow("refused twice") << 2;
    }
    void applyKeepsTheUsersKeysOfTheLanguageFile()
    {
        QFETCH(int, times);
        HDROptionsWindow& options = *w().OptionsWindow();
        const QString locale = options.m_pLanguageComboBox->currentData().toString();
        QVERIFY(COptions::CheckValidLocale(locale));
        const QString userFolder = user(QString()).chopped(1);
        const QString languageIni = user(QStringLiteral("language.ini"));
        QVERIFY(QDir().mkpath(userFolder));
        // Another locale than Apply writes, so that a write shows.
        const QByteArray mine = QByteArrayLiteral("[General]\nlocale=") +
                                (locale == QLatin1String("de_DE") ? "en_GB" : "de_DE") +
                                QByteArrayLiteral("\nuserNote=kept\n");
        const QByteArray written = "locale=" + locale.toUtf8() + "\n";
        // The looks at the user folder and at language.ini in an Apply that nothing disturbs.
        QList<int> looks;
        QStringList seen;
        {
            QVERIFY(WriteAll(languageIni, mine));
            const DriveSeams::CFailingLooks counting(m_home->path(), 0, EIO, 1, DriveSeams::AllLooks);
            options.applyClicked();
            seen = DriveSeams::Looks();
        }
        QVERIFY(options.SettingsWritten());
        QVERIFY2(ReadAll(languageIni).contains(written), ReadAll(languageIni).constData());
        for (int i = 0; i < seen.size(); ++i) {
            const QString path = seen[i].section(QLatin1Char(' '), 1);
            if (path == userFolder || path == userFolder + QLatin1Char('/') || path == languageIni)
                looks << i + 1;
        }
        QVERIFY2(!looks.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        QStringList faults;
        for (const int k : std::as_const(looks)) {
            QVERIFY(WriteAll(languageIni, mine));
            QString refused;
            {
                const DriveSeams::CFailingLooks failing(m_home->path(), k, EIO, times, DriveSeams::AllLooks);
                options.applyClicked();
                refused = DriveSeams::Looks().value(k - 1);
            }
            const QByteArray now = ReadAll(languageIni);
            const QString at = QStringLiteral("look %1 (%2): ").arg(k).arg(refused);
            if (!now.contains("\nuserNote=kept\n"))
                faults << at + QStringLiteral("language.ini holds ") + QString::fromUtf8(now).simplified();
            else if (times == 1 && (!now.contains(written) || !options.SettingsWritten()))
                faults << at + QStringLiteral("not written, language.ini holds ") + QString::fromUtf8(now).simplified();
            else if (times == 2 && now != mine && !now.contains(written))
                faults << at + QStringLiteral("language.ini holds ") + QString::fromUtf8(now).simplified();
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 looks went wrong:\n").arg(faults.size()).arg(looks.size()) +
                            faults.join(QLatin1Char('\n'))));
    }
};

ZO_REGISTER_TEST(MainWindowRefusedLooksTest)
#include "mainwindow_refusedlooks_test.moc"
