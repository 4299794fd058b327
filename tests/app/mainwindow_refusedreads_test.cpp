// Opening a project from a drive that refuses a read or a look (EIO): asked
// once more, a refusal that passes goes unnoticed and the project opens as
// it was saved; refused again, the open fails with a box that names the file
// and the drive's reason, never with the words of a file that is missing, of
// another kind or of an unknown version, and the project stays as it was.
// A file the user may not read (its open refused for permission) is told the
// same way, as a missing right to read.
// The faults come from the seams of tests/faults: the reads of writefaults.h
// and the looks and opens of driveseams.h, each at one call of an open
// counted before.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "driveseams.h"
#include "exampleproject.h"
#include "exposure.h"
#include "exposureseries.h"
#include "flatresult.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrprojectswitch.h"
#include "projectpieces.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <vector>

// Which seam refuses: a read, the look by name of a side file's reader, the
// look at its open descriptor, an open, or the question whether it may be read.
enum class ESeam { Read, Look, DescriptorLook, Open, Access };
Q_DECLARE_METATYPE(ESeam)

namespace
{
std::vector<unsigned short> g_result;
QSize g_resultSize;

// Every message box that opens while it lives, its text and its second line,
// and the progress windows' logs; each box is closed.
class CTold
{
public:
    CTold()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text() + QLatin1Char('\n') + box->informativeText();
                box->reject();
            }
        });
        m_timer.start(10);
    }
    QString log() const { return m_progress.Log(); }
    QStringList boxes;

private:
    DocumentsTest::ProgressWatcher m_progress;
    QTimer m_timer;
};

// The words that must not stand for a drive's refusal.
const QStringList kWrongWords{QStringLiteral("fehlt oder passt nicht"), QStringLiteral("unbekannten Version"),
                              QStringLiteral("unvollständig"), QStringLiteral("konnte nicht erstellt werden")};
} // namespace

class MainWindowRefusedReadsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    int m_oldMultithreading = 1;
    int m_oldTimelineMode = 0;
    std::unique_ptr<HDRMainWindow> m_window;
    // The project as the window saved it, copied anew for every open: a copy
    // opened for the first time makes the same calls as any other.
    QString m_saved;
    int m_copies = 0;
    // The series as the saved project opens.
    float m_weight = 0.0f;
    QByteArray m_pictures;

    HDRMainWindow& w() { return *m_window; }

    // A fresh copy of the saved project; its project file's path.
    QString freshCopy()
    {
        const QString folder = m_home.filePath(QStringLiteral("copies/%1").arg(++m_copies, 4, 10, QLatin1Char('0')));
        if (!QDir().mkpath(folder) || !ProjectPieces::CopyTree(QFileInfo(m_saved).path(), folder))
            return {};
        return folder + QStringLiteral("/1.zarnProject");
    }

    // The pictures of the open series, byte for byte.
    QByteArray pictures()
    {
        QByteArray bytes;
        const CExposureSeries* series = w().ExposureSeries();
        for (const CExposure* e : series ? series->m_vecExposures : std::vector<CExposure*>())
            bytes += QByteArray::fromRawData(reinterpret_cast<const char*>(e->m_pBuffer),
                                             qsizetype(e->m_iWidth) * e->m_iHeight * 3 * 2);
        return bytes;
    }

    // Opens `path` in place of no project; what the user was told.
    void open(const QString& path, QStringList* boxes, QString* log)
    {
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
        w().clearUndo();
        CTold told;
        w().openProject(path);
        *boxes = told.boxes;
        *log = told.log();
    }

    // The calls of the kind `seam` of an open of a fresh copy; its path.
    QStringList countedOpen(ESeam seam, QString* path)
    {
        *path = freshCopy();
        QStringList boxes;
        QString log;
        const QString folder = QFileInfo(*path).path();
        if (seam == ESeam::Read) {
            const WriteFaults::CArmed counting(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            open(*path, &boxes, &log);
            return WriteFaults::Calls();
        }
        const DriveSeams::CFailingLooks counting(folder, 0, 0, 1, looksOf(seam));
        open(*path, &boxes, &log);
        return DriveSeams::Looks();
    }

    static unsigned looksOf(ESeam seam)
    {
        return seam == ESeam::Open     ? unsigned(DriveSeams::Open)
               : seam == ESeam::Access ? unsigned(DriveSeams::Access)
                                       : unsigned(DriveSeams::AllLooks);
    }

    // The calls (from 1) of `seam` at `file` among `calls`: a read of it; the
    // look by name that its reader makes right before it looks at the open
    // descriptor; or that look at the descriptor.
    static QList<int> callsAt(const QStringList& calls, ESeam seam, const QString& file)
    {
        QList<int> at;
        const QString descriptor = QStringLiteral("fstat ") + file;
        for (int i = 0; i < calls.size(); ++i) {
            if (!calls[i].endsWith(QLatin1Char(' ') + file))
                continue;
            if (seam == ESeam::Read || seam == ESeam::Open || seam == ESeam::Access ||
                (seam == ESeam::DescriptorLook && calls[i] == descriptor) ||
                (seam == ESeam::Look && calls[i] != descriptor && calls.value(i + 1) == descriptor))
                at << i + 1;
        }
        return at;
    }

private slots:
    void initTestCase()
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(FlatResultHooks<&g_result, &g_resultSize>());
        // The side files are read one after the other: the calls of an open come in one order.
        m_oldMultithreading = VX_UI_GetUseMultithreadingMode();
        VX_UI_SetUseMultithreadingMode(0);
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);

        // A project the window saved, with a weight no default stands for.
        m_saved = m_home.filePath(QStringLiteral("saved/1.zarnProject"));
        QVERIFY(QDir().mkpath(QFileInfo(m_saved).path()));
        QVERIFY(CopyExampleProject(m_saved));
        QStringList boxes;
        QString log;
        open(m_saved, &boxes, &log);
        QVERIFY2(w().ExposureSeries() && boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n')) + log));
        g_resultSize = QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight);
        g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.7f;
        // With a restore point, which the save carries into the project.
        m_oldTimelineMode = VX_UI_GetSaveTimeLineMode();
        VX_UI_SetSaveTimeLineMode(1);
        w().SetUndo();
        QCOMPARE(w().UndoLevel(), 0);
        w().SaveProjectAct()->setEnabled(true);
        {
            DocumentsTest::ProgressWatcher watcher;
            w().saveProjectFile();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
        }
        VX_UI_SetSaveTimeLineMode(m_oldTimelineMode);
        QVERIFY(QFileInfo(QFileInfo(m_saved).path() + QStringLiteral("/1.zarndata/temp0")).isDir());
        QVERIFY(QFileInfo::exists(QFileInfo(m_saved).path() + QStringLiteral("/1.zarndata/SelectivePainter/"
                                                                             "SelectivePainter.ini")));
        const QString copy = freshCopy();
        open(copy, &boxes, &log);
        QVERIFY2(w().ExposureSeries() && boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n')) + log));
        m_weight = w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight;
        QCOMPARE(m_weight, 0.7f);
        QCOMPARE(w().UndoLevel(), 0);
        m_pictures = pictures();
        QVERIFY(!m_pictures.isEmpty());
    }

    void cleanupTestCase()
    {
        WriteFaults::Disarm();
        DriveSeams::StopFailingLooks();
        m_window.reset();
        if (!m_oldHome.isNull())
            qputenv("HOME", m_oldHome);
        HDRSetPostProcessingHooks(m_oldHooks);
        VX_UI_SetUseMultithreadingMode(m_oldMultithreading);
        g_result.clear();
    }

    // The drive refuses the first or the last call of a kind at one file of
    // the project, once or also when asked again. Once: the project opens as
    // saved, without a word. Twice: the open fails with one box that names
    // the file and the drive's reason, the window holds no project, and the
    // project's files stay as they were. An open refused for permission is
    // not asked again where the reader knows it for the answer it is.
    void aRefusedReadIsToldAsTheDrives_data()
    {
        QTest::addColumn<QString>("file"); // in the project's folder
        QTest::addColumn<ESeam>("seam");
        QTest::addColumn<bool>("last"); // the last call of its kind at the file, else the first
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("reason");
        struct SRow {
            const char* name;
            const char* file;
            ESeam seam;
            bool last;
        };
        const SRow rows[] = {
            {"side file, the check's read", "1.zarndata/CMap0000.dat", ESeam::Read, false},
            {"side file, the load's read", "1.zarndata/CMap0000.dat", ESeam::Read, true},
            {"side file, the check's look", "1.zarndata/CMap0000.dat", ESeam::Look, false},
            {"side file, the check's look at its descriptor", "1.zarndata/CMap0000.dat", ESeam::DescriptorLook, false},
            {"side file, the load's look", "1.zarndata/CMap0000.dat", ESeam::Look, true},
            {"project file, the check's read", "1.zarnProject", ESeam::Read, false},
            {"project file, the open's last read", "1.zarnProject", ESeam::Read, true},
            {"painting record, the first read", "1.zarndata/SelectivePainter/SelectivePainter.ini", ESeam::Read, false},
            {"painting record, the last read", "1.zarndata/SelectivePainter/SelectivePainter.ini", ESeam::Read, true},
            {"timeline, the first read", "1.zarndata/timeline.ini", ESeam::Read, false},
            {"restore point, its project's first read", "1.zarndata/temp0/undo.zarnProject", ESeam::Read, false},
            {"restore point, its side file's look", "1.zarndata/temp0/undo.zarndata/CMap0000.dat", ESeam::Look, false},
            {"restore point, its side file's last read", "1.zarndata/temp0/undo.zarndata/CMap0000.dat", ESeam::Read,
             true},
        };
        const QString failing = QStringLiteral("Lese- oder Schreibfehler des Laufwerks");
        for (const SRow& row : rows)
            for (const int times : {1, 2})
                QTest::addRow("%s, %s", row.name, times == 1 ? "once" : "asked again")
                    << QString::fromLatin1(row.file) << row.seam << row.last << EIO << times << (times == 1) << failing;
        struct SUnreadable {
            const char* name;
            const char* file;
            bool last;
            int times; // the opens of the file a reader makes before it gives up
        };
        const SUnreadable unreadable[] = {
            {"side file, the check's open", "1.zarndata/CMap0001.dat", false, 1},
            {"side file, the load's open", "1.zarndata/CMap0001.dat", true, 1},
            {"painting record, its open", "1.zarndata/SelectivePainter/SelectivePainter.ini", false, 2},
        };
        for (const SUnreadable& row : unreadable)
            QTest::addRow("%s, no right to read", row.name)
                << QString::fromLatin1(row.file) << ESeam::Open << row.last << EACCES << row.times << false
                << QStringLiteral("keine Leseberechtigung");
        // The project file that the user may not read is told so, as the files of its data folder are.
        for (const int error : {EACCES, EPERM})
            QTest::addRow("project file, no right to read (%s)", error == EACCES ? "EACCES" : "EPERM")
                << QStringLiteral("1.zarnProject") << ESeam::Access << false << error << 1 << false
                << QStringLiteral("keine Leseberechtigung");
    }
    void aRefusedReadIsToldAsTheDrives()
    {
        QFETCH(QString, file);
        QFETCH(ESeam, seam);
        QFETCH(bool, last);
        QFETCH(int, error);
        QFETCH(int, times);
        QFETCH(bool, opens);
        QFETCH(QString, reason);
        QString counted;
        const QStringList calls = countedOpen(seam, &counted);
        QVERIFY(w().ExposureSeries());
        const QList<int> at = callsAt(calls, seam, QFileInfo(counted).path() + QLatin1Char('/') + file);
        QVERIFY2(!at.isEmpty(), qPrintable(calls.join(QLatin1Char('\n'))));
        const int k = last ? at.last() : at.first();

        const QString path = freshCopy();
        const QString folder = QFileInfo(path).path(), target = folder + QLatin1Char('/') + file;
        const auto before = ProjectPieces::Snapshot(folder);
        QStringList boxes, refused;
        QString log;
        if (seam == ESeam::Read) {
            const WriteFaults::CArmed failing(folder, WriteFaults::EMode::FailOne, k, WriteFaults::ECalls::Reads,
                                              times);
            open(path, &boxes, &log);
            refused = WriteFaults::Calls().mid(k - 1, times);
        } else {
            const DriveSeams::CFailingLooks failing(folder, k, error, times, looksOf(seam));
            open(path, &boxes, &log);
            refused = DriveSeams::Looks().mid(k - 1, times);
        }
        // The calls refused were the file's: the second, the first asked again.
        QCOMPARE(refused.size(), times);
        for (const QString& call : std::as_const(refused))
            QVERIFY2(call.endsWith(QLatin1Char(' ') + target), qPrintable(call));
        const QString told = boxes.join(QStringLiteral("\n---\n")) + QStringLiteral("\n---\n") + log;
        QVERIFY2(ProjectPieces::TreeDifferences(ProjectPieces::Snapshot(folder), before).isEmpty(),
                 qPrintable(ProjectPieces::TreeDifferences(ProjectPieces::Snapshot(folder), before)));
        if (opens) {
            QVERIFY2(boxes.isEmpty() && !log.contains(QStringLiteral("Dateifehler")), qPrintable(told));
            QVERIFY(w().ExposureSeries());
            QCOMPARE(w().GetProjectPath(), path);
            QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, m_weight);
            QVERIFY(pictures() == m_pictures);
            QCOMPARE(w().UndoLevel(), 0);
            return;
        }
        QCOMPARE(boxes.size(), 1);
        const QString& box = boxes.first();
        QVERIFY2(box.contains(QFileInfo(file).fileName()) && box.contains(reason), qPrintable(told));
        for (const QString& words : kWrongWords + QStringList{QStringLiteral("Schreibberechtigung")})
            QVERIFY2(!told.contains(words), qPrintable(words + QStringLiteral(" in:\n") + told));
        // No name left empty between the words around it.
        QVERIFY2(!told.contains(QStringLiteral("  ")) && !told.contains(QStringLiteral("()")), qPrintable(told));
        QVERIFY(!w().ExposureSeries());
        QVERIFY(w().GetProjectPath().isEmpty());
        QVERIFY(!w().SaveProjectAct()->isEnabled());
    }

    // A save without the timeline mode carries the project's restore points
    // and its timeline over to the new copy. The drive refuses the first look
    // at one of them as it is carried over, or the first read of the point's
    // project, once or also when asked again. Once: the save succeeds and the project opens with its
    // point. Twice: the save fails, naming the file and the drive's reason
    // (not as a file that could not be made), and the project stays as it was.
    void aSaveDropsNoPointTheDriveRefusedToShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ESeam>("seam");
        QTest::addColumn<int>("times");
        const std::pair<const char*, ESeam> rows[] = {{"1.zarndata/temp0", ESeam::Look},
                                                      {"1.zarndata/timeline.ini", ESeam::Look},
                                                      {"1.zarndata/temp0/undo.zarnProject", ESeam::Read}};
        for (const auto& [file, seam] : rows)
            for (const int times : {1, 2})
                QTest::addRow("%s %s, %s", seam == ESeam::Read ? "read of" : "look at", file,
                              times == 1 ? "once" : "asked again")
                    << QString::fromLatin1(file) << seam << times;
    }
    void aSaveDropsNoPointTheDriveRefusedToShow()
    {
        QFETCH(QString, file);
        QFETCH(ESeam, seam);
        QFETCH(int, times);
        VX_UI_SetSaveTimeLineMode(0);
        const auto mode = qScopeGuard([this] { VX_UI_SetSaveTimeLineMode(m_oldTimelineMode); });
        // The save of an open fresh copy, its calls of `seam` counted or the k-th refused.
        const auto save = [&](const QString& path, int k, QStringList* calls, QString* log) {
            QStringList boxes;
            QString told;
            open(path, &boxes, &told);
            QVERIFY2(w().ExposureSeries() && boxes.isEmpty(), qPrintable(told));
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.4f;
            w().SaveProjectAct()->setEnabled(true);
            DocumentsTest::ProgressWatcher watcher;
            const QString folder = QFileInfo(path).path();
            if (seam == ESeam::Read) {
                const WriteFaults::CArmed armed(folder,
                                                k == 0 ? WriteFaults::EMode::Count : WriteFaults::EMode::FailOne, k,
                                                WriteFaults::ECalls::Reads, times);
                w().saveProjectFile();
                *calls = WriteFaults::Calls();
            } else {
                // The looks of the project switch before are not the carrying over's: the looks
                // count from the draft's rename on, which comes right before it.
                const auto stop = qScopeGuard([] { DriveSeams::StopFailingLooks(); });
                const DriveSeams::CHooked arming(folder, [&](const QString& call, const QString& p, bool after) {
                    if (after && call.startsWith(QLatin1String("rename")) &&
                        QFileInfo(p).fileName() == CProjectSwitch::kDraftName)
                        DriveSeams::FailLooks(folder, k, EIO, times, DriveSeams::AllLooks);
                    return 0;
                });
                w().saveProjectFile();
                *calls = DriveSeams::Looks();
            }
            *log = watcher.Log();
        };
        QStringList calls;
        QString log;
        const QString counted = freshCopy();
        save(counted, 0, &calls, &log);
        QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(log));
        const QString countedFile = QFileInfo(counted).path() + QLatin1Char('/') + file;
        const qsizetype first = calls.indexOf(
            QRegularExpression(QStringLiteral("^\\S+ ") + QRegularExpression::escape(countedFile) + QLatin1Char('$')));
        QVERIFY2(first >= 0, qPrintable(calls.join(QLatin1Char('\n'))));

        const QString path = freshCopy();
        const QString folder = QFileInfo(path).path(), target = folder + QLatin1Char('/') + file;
        const auto before = ProjectPieces::Snapshot(folder);
        save(path, int(first) + 1, &calls, &log);
        for (const QString& call : calls.mid(first, times))
            QVERIFY2(call.endsWith(QLatin1Char(' ') + target), qPrintable(call));
        if (times == 1) {
            QVERIFY2(w().LastProjectSaveSucceeded() && !log.contains(QStringLiteral("Dateifehler")), qPrintable(log));
            QStringList boxes;
            QString told;
            open(path, &boxes, &told);
            QVERIFY2(w().ExposureSeries() && boxes.isEmpty(), qPrintable(told));
            QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, 0.4f);
            QCOMPARE(w().UndoLevel(), 0);
            return;
        }
        QVERIFY(!w().LastProjectSaveSucceeded());
        QVERIFY2(log.contains(QFileInfo(file).fileName()) &&
                     log.contains(QStringLiteral("Lese- oder Schreibfehler des Laufwerks")) &&
                     !log.contains(QStringLiteral("konnte nicht erstellt werden")),
                 qPrintable(log));
        QVERIFY2(ProjectPieces::TreeDifferences(ProjectPieces::Snapshot(folder), before).isEmpty(),
                 qPrintable(ProjectPieces::TreeDifferences(ProjectPieces::Snapshot(folder), before)));
    }
};

ZO_REGISTER_TEST(MainWindowRefusedReadsTest)
#include "mainwindow_refusedreads_test.moc"
