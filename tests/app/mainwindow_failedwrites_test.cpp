// A project saved on a failing drive: every write the save makes under the
// project's folder fails in turn, once (a failing sector) or from there on
// (a full drive), through the failing writes of tests/faults. Whatever fails,
// the save's word matches the disk: it succeeded and the new project is
// there, or it says what failed and the old project is there byte for byte.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exampleproject.h"
#include "exposureseries.h"
#include "flatresult.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprojectswitch.h"
#include "projectpieces.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The result the post-processing stage shows: a flat grey of the series size.
std::vector<unsigned short> g_result;
QSize g_resultSize;

using Tree = QMap<QString, QByteArray>;

// Every file under `root` (hidden ones too) with its content.
Tree treeOf(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        tree.insert(path.mid(root.size()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return tree;
}

bool writeTree(const QString& root, const Tree& tree)
{
    if (!QDir(root).removeRecursively() && QFileInfo::exists(root))
        return false;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// What differs between two trees, for a failure's message.
QString differences(const Tree& got, const Tree& wanted) { return ProjectPieces::TreeDifferences(got, wanted); }
} // namespace

class MainWindowFailedWritesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<HDRMainWindow> m_window;
    int m_oldTimelineMode = 0;
    QString m_folder;
    QString m_project;
    // The project on the disk before the save, and after a save that nothing disturbed.
    Tree m_old;
    Tree m_new;
    // The calls of that save.
    QStringList m_calls;
    // The weight the save changes, in the old project and in the new.
    float m_oldWeight = 0.0f;

    HDRMainWindow& w() { return *m_window; }

    struct SRun {
        bool succeeded = false;
        QString log;
        // Every line the save sent, the last ones too.
        QStringList sent;
        QString failed;
        Tree tree;
        // Boxes that came up: a failed write is told in the save's messages.
        QStringList boxes;
    };

    // The old project back on the disk, then a save with the calls failing as told.
    SRun saveArmed(WriteFaults::EMode mode, int k, WriteFaults::ECalls calls = WriteFaults::ECalls::Data,
                   bool fromOld = true)
    {
        SRun run;
        if (fromOld && !writeTree(m_folder, m_old))
            return run;
        w().SaveProjectAct()->setEnabled(true);
        DocumentsTest::ProgressWatcher watcher;
        DocumentsTest::BoxCloser boxes;
        {
            const WriteFaults::CArmed armed(m_folder, mode, k, calls);
            w().saveProjectFile();
            run.failed = WriteFaults::FirstFailed();
        }
        run.succeeded = w().LastProjectSaveSucceeded();
        run.log = watcher.Log();
        run.sent = watcher.Sent();
        run.tree = treeOf(m_folder);
        run.boxes = boxes.texts;
        return run;
    }

    // The save's word and the disk agree; no file of the project is empty.
    void checkRun(const SRun& run, const QString& what, const QString& reason)
    {
        checkRun(run, what, reason, m_new, m_old);
    }
    // The same against the project `saved` of a save and `kept` before it.
    void checkRun(const SRun& run, const QString& what, const QString& reason, const Tree& saved, const Tree& kept)
    {
        const QByteArray context = (what + QStringLiteral(": ") + run.failed).toUtf8();
        QVERIFY2(run.boxes.isEmpty(), (context + " box: " + run.boxes.join(QLatin1Char('\n')).toUtf8()).constData());
        // The word of a saved project comes with a save that went through, and with no other.
        QVERIFY2(run.sent.contains(QStringLiteral("Projekt gespeichert")) == run.succeeded,
                 (context + (run.succeeded ? " saved\n" : " refused\n") + run.sent.join(QLatin1Char('\n')).toUtf8())
                     .constData());
        if (run.succeeded) {
            QVERIFY2(run.tree == saved,
                     (context + " saved, but: " + differences(run.tree, saved).toUtf8()).constData());
        } else {
            QVERIFY2(run.tree == kept,
                     (context + " not saved, but: " + differences(run.tree, kept).toUtf8()).constData());
            QVERIFY2(run.log.contains(QStringLiteral("Dateifehler")), (context + "\n" + run.log.toUtf8()).constData());
            if (!reason.isEmpty())
                QVERIFY2(run.log.contains(reason), (context + "\n" + run.log.toUtf8()).constData());
            // A side file that failed is named, with the reason behind it.
            const QRegularExpression side(QStringLiteral("[^/.]*Map\\d{4}\\.dat"));
            const QRegularExpressionMatch match = side.match(run.failed);
            if (match.hasMatch())
                QVERIFY2(run.log.contains(match.captured() + QStringLiteral(" (")),
                         (context + "\n" + run.log.toUtf8()).constData());
        }
        for (auto it = run.tree.cbegin(); it != run.tree.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), (context + " empty: " + it.key().toUtf8()).constData());
    }

    // The calls to fail: every one on the project file, the painting record,
    // the timeline and the other small files of the save, the first one of
    // every side file and picture, and every fourth of the others.
    QList<int> sampledCalls() const
    {
        QList<int> picked;
        QStringList seen;
        for (int i = 0; i < m_calls.size(); ++i) {
            const QString file = QFileInfo(m_calls[i].section(QLatin1Char(' '), 1)).fileName();
            const bool large = file.contains(QStringLiteral("Map0")) || file.contains(QStringLiteral(".png")) ||
                               file.contains(QStringLiteral(".dat"));
            const QString name = file.section(QStringLiteral(".zotmp"), 0, 0);
            if (!large || !seen.contains(name) || i % 4 == 0)
                picked << i + 1;
            seen << name;
        }
        return picked;
    }

private slots:
    void initTestCase()
    {
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(FlatResultHooks<&g_result, &g_resultSize>());
        m_oldTimelineMode = VX_UI_GetSaveTimeLineMode();
        // The restore points go with the project, and with them its timeline.
        VX_UI_SetSaveTimeLineMode(1);
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);

        m_folder = m_home.filePath(QStringLiteral("projects"));
        m_project = m_folder + QStringLiteral("/1.zarnProject");
        QVERIFY(QDir().mkpath(m_folder) && CopyExampleProject(m_project));
        w().openProject(m_project);
        const CExposureSeries* series = w().ExposureSeries();
        QVERIFY(series);
        g_resultSize = QSize(series->m_iWidth, series->m_iHeight);
        g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
        // A change, and a restore point of it that the save carries into the project.
        m_oldWeight = w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight;
        QVERIFY(m_oldWeight != 0.75f);
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.75f;
        w().SetUndo();
        QCOMPARE(w().UndoLevel(), 0);
        m_old = treeOf(m_folder);

        w().SaveProjectAct()->setEnabled(true);
        {
            const WriteFaults::CArmed counting(m_folder, WriteFaults::EMode::Count);
            w().saveProjectFile();
            m_calls = WriteFaults::Calls();
        }
        QVERIFY(w().LastProjectSaveSucceeded());
        m_new = treeOf(m_folder);
        QVERIFY(m_new != m_old);
        // A save from the same state writes the same bytes.
        const SRun again = saveArmed(WriteFaults::EMode::Count, 0);
        QVERIFY(again.succeeded);
        QVERIFY2(again.tree == m_new, qPrintable(differences(again.tree, m_new)));
    }

    void cleanupTestCase()
    {
        WriteFaults::Disarm();
        m_window.reset();
        if (!m_oldHome.isNull())
            qputenv("HOME", m_oldHome);
        HDRSetPostProcessingHooks(m_oldHooks);
        VX_UI_SetSaveTimeLineMode(m_oldTimelineMode);
        g_result.clear();
    }

    // The clean save writes every part of the project under the folder.
    void cleanSaveWritesEveryPart()
    {
        const QString calls = m_calls.join(QLatin1Char('\n'));
        for (const char* part :
             {"project.draft", "SelectivePainter.ini", "timeline.ini", "CMap0001.dat", "MWMap0002.dat", "datetime.ini"})
            QVERIFY2(calls.contains(QLatin1String(part)), qPrintable(QLatin1String(part) + QLatin1Char('\n') + calls));
    }

    void everyWriteFailingOnce()
    {
        for (const int k : sampledCalls()) {
            const SRun run = saveArmed(WriteFaults::EMode::FailOne, k);
            checkRun(run, QStringLiteral("EIO at call %1").arg(k), QString());
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Every sync of the save failing once in turn: a save that says it
    // succeeded holds no file whose sync failed (only a folder's sync after
    // the switch, whose renames the commit note stands for, may fail then).
    void everySyncFailingOnce()
    {
        int syncs = 0;
        for (int i = 0; i < m_calls.size(); ++i) {
            const QString function = m_calls[i].section(QLatin1Char(' '), 0, 0);
            if (function != QLatin1String("fsync") && function != QLatin1String("fdatasync"))
                continue;
            ++syncs;
            const SRun run = saveArmed(WriteFaults::EMode::FailOne, i + 1);
            checkRun(run, QStringLiteral("EIO at sync %1").arg(i + 1), QString());
            if (QTest::currentTestFailed())
                return;
            const QString path = run.failed.section(QLatin1Char(' '), 1);
            // The settings writer's files in its scratch folder never become the project's: their
            // bytes are checked and reach the project through the program's own writer.
            const bool scratch = QFileInfo(path).path().contains(QStringLiteral(".zotmp-"));
            // A folder is one still, or one the save wrote in before it renamed it into place.
            const bool folder =
                QFileInfo(path).isDir() || std::any_of(m_calls.cbegin(), m_calls.cend(), [&](const QString& call) {
                    return call.mid(call.indexOf(QLatin1Char(' ')) + 1).startsWith(path + QLatin1Char('/'));
                });
            QVERIFY2(!run.succeeded || scratch || (!path.contains(QStringLiteral(".zotmp-")) && folder),
                     qPrintable(QStringLiteral("saved after a failed ") + run.failed));
        }
        QVERIFY2(syncs >= 10, qPrintable(m_calls.join(QLatin1Char('\n'))));
    }

    // Every read of the save failing in turn (the first of each file, and
    // every fourth of the others), once or from there on: the save's word and
    // the disk agree.
    void everyReadFailingOnce()
    {
        QStringList calls;
        {
            const SRun counted = saveArmed(WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            QVERIFY(counted.succeeded);
            calls = WriteFaults::Calls();
        }
        QStringList seen;
        int reads = 0;
        for (int i = 0; i < calls.size(); ++i) {
            const QString path = calls[i].section(QLatin1Char(' '), 1);
            if (seen.contains(path) && i % 4 != 0)
                continue;
            seen << path;
            ++reads;
            // Once, and from there on (a drive that stops handing anything over).
            for (const WriteFaults::EMode mode : {WriteFaults::EMode::FailOne, WriteFaults::EMode::FullFrom}) {
                const SRun run = saveArmed(mode, i + 1, WriteFaults::ECalls::Reads);
                checkRun(run, QStringLiteral("EIO at read %1").arg(i + 1), QString());
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // The draft, the data folder's marker and the new project file.
        QVERIFY2(reads >= 3, qPrintable(calls.join(QLatin1Char('\n'))));
        qInfo("%d reads failed in turn of %d", reads, int(calls.size()));
    }

    // A full drive fails every call from the first on: every other start suffices.
    void driveFullFromEveryWrite()
    {
        const QList<int> calls = sampledCalls();
        for (qsizetype i = 0; i < calls.size(); i += 2) {
            const int k = calls[i];
            const SRun run = saveArmed(WriteFaults::EMode::FullFrom, k);
            checkRun(run, QStringLiteral("ENOSPC from call %1").arg(k), QStringLiteral("kein Platz auf dem Laufwerk"));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A drive without hard links: the restore points and the timeline that
    // a save without the timeline mode carries over are copied instead of
    // linked, and each copy counts only once it is on the disk.
    void everyCopyFailingOnceOnADriveWithoutLinks()
    {
        VX_UI_SetSaveTimeLineMode(0);
        const auto back = qScopeGuard([] { VX_UI_SetSaveTimeLineMode(1); });
        const WriteFaults::CNoLinks noLinks;
        QVERIFY(writeTree(m_folder, m_new));
        const SRun counted = saveArmed(WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Data, false);
        QVERIFY2(counted.succeeded, qPrintable(counted.log));
        const Tree saved = counted.tree;
        for (const QString& part : {QStringLiteral("/1.zarndata/timeline.ini"), QStringLiteral("/1.zarndata/temp0/")})
            QVERIFY2(
                std::any_of(saved.keyBegin(), saved.keyEnd(), [&](const QString& k) { return k.startsWith(part); }),
                qPrintable(part));
        const QStringList calls = WriteFaults::Calls();
        QList<int> copies;
        for (int i = 0; i < calls.size(); ++i)
            if (calls[i].contains(QStringLiteral("/timeline.ini")) || calls[i].contains(QStringLiteral("/temp0/")))
                copies << i + 1;
        // The timeline's copy is written and synced like every other file of the save.
        QVERIFY2(calls.filter(QRegularExpression(QStringLiteral("^fsync .*timeline\\.ini"))).size() == 1,
                 qPrintable(calls.join(QLatin1Char('\n'))));
        for (const int k : copies) {
            QVERIFY(writeTree(m_folder, m_new));
            const SRun run = saveArmed(WriteFaults::EMode::FailOne, k, WriteFaults::ECalls::Data, false);
            checkRun(run, QStringLiteral("EIO at call %1").arg(k), QString(), saved, m_new);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(copies.size() >= 4, qPrintable(calls.join(QLatin1Char('\n'))));
    }

    // Every rename and link of the save failing in turn (the switch's own
    // among them): the save's word and the disk agree as well.
    void everyRenameFailingOnce()
    {
        QStringList calls;
        {
            const SRun counted = saveArmed(WriteFaults::EMode::Count, 0, WriteFaults::ECalls::DataAndRenames);
            QVERIFY(counted.succeeded);
            calls = WriteFaults::Calls();
        }
        int renames = 0;
        for (int i = 0; i < calls.size(); ++i) {
            const QString function = calls[i].section(QLatin1Char(' '), 0, 0);
            if (!function.startsWith(QLatin1String("rename")) && function != QLatin1String("linkat") &&
                function != QLatin1String("link"))
                continue;
            ++renames;
            const SRun run = saveArmed(WriteFaults::EMode::FailOne, i + 1, WriteFaults::ECalls::DataAndRenames);
            checkRun(run, QStringLiteral("%1 failed at call %2").arg(function).arg(i + 1), QString());
            if (QTest::currentTestFailed())
                return;
        }
        // The note, the draft, the side files, the marker and the switch.
        QVERIFY2(renames >= 10, qPrintable(calls.join(QLatin1Char('\n'))));
    }

    // Every removal of the save failing in turn: what could not be removed
    // may stay, but then it is named (or it is a temporary file the next
    // write or start clears), and the project is the one the save's word says.
    void everyRemovalFailingOnce()
    {
        QStringList calls;
        {
            const SRun counted = saveArmed(WriteFaults::EMode::Count, 0, WriteFaults::ECalls::All);
            QVERIFY(counted.succeeded);
            calls = WriteFaults::Calls();
        }
        // Each kind of file once: the removals of the many side files go the same way.
        int removals = 0;
        QStringList seen;
        for (int i = 0; i < calls.size(); ++i) {
            const QString function = calls[i].section(QLatin1Char(' '), 0, 0);
            if (function != QLatin1String("unlink") && function != QLatin1String("unlinkat") &&
                function != QLatin1String("rmdir"))
                continue;
            QString kind = QFileInfo(calls[i].section(QLatin1Char(' '), 1)).fileName();
            kind.replace(QRegularExpression(QStringLiteral("\\d+|\\.zotmp-.*")), QString());
            if (seen.contains(function + kind))
                continue;
            seen << function + kind;
            ++removals;
            const SRun run = saveArmed(WriteFaults::EMode::FailOne, i + 1, WriteFaults::ECalls::All);
            const QByteArray context = (QStringLiteral("%1 failed at call %2: ").arg(function).arg(i + 1) + run.failed +
                                        QLatin1Char('\n') + run.log)
                                           .toUtf8();
            QVERIFY2(run.boxes.isEmpty(), context.constData());
            const Tree& wanted = run.succeeded ? m_new : m_old;
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                QVERIFY2(run.tree.value(it.key()) == it.value(),
                         (context + " differs: " + it.key().toUtf8()).constData());
            bool settledLater = false;
            for (auto it = run.tree.cbegin(); it != run.tree.cend(); ++it) {
                if (wanted.contains(it.key()) || it.key().contains(QStringLiteral(".zotmp-")))
                    continue;
                // Left over and named (its own name or a folder on its way), or one of the
                // program's own files in the data folder, which the next save settles.
                const QString left = QDir::toNativeSeparators(m_folder + it.key().section(QLatin1Char('/'), 0, 1));
                const QString entry = it.key().section(QLatin1Char('/'), 2, 2);
                const bool own =
                    it.key().startsWith(QStringLiteral("/1.zarndata/")) && CProjectSwitch::IsProgramEntry(entry);
                settledLater = settledLater || own;
                QVERIFY2(own || run.log.contains(left), (context + " left unnamed: " + it.key().toUtf8()).constData());
            }
            if (settledLater && run.succeeded) {
                const SRun next = saveArmed(WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Data, false);
                QVERIFY2(next.succeeded && next.tree == m_new,
                         (context + " not settled: " + differences(next.tree, m_new).toUtf8()).constData());
            }
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(removals >= 3, qPrintable(calls.join(QLatin1Char('\n'))));
    }

    // Both projects the disk may hold open whole.
    void bothOutcomesOpenWhole()
    {
        for (const Tree* tree : {&m_old, &m_new}) {
            QVERIFY(writeTree(m_folder, *tree));
            w().SaveProjectAct()->setEnabled(false);
            QVERIFY(w().newProject());
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(m_project);
            QVERIFY(w().ExposureSeries());
            QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
            QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, tree == &m_new ? 0.75f : m_oldWeight);
            QVERIFY2(!watcher.Log().contains(QStringLiteral("Dateifehler")), qPrintable(watcher.Log()));
        }
    }
};

ZO_REGISTER_TEST(MainWindowFailedWritesTest)
#include "mainwindow_failedwrites_test.moc"
