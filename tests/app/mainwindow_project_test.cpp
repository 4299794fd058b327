#include "../ordinaryuser.h"
#include "HDRTimelineDockWidget.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "cselectivepainter.h"
#include "cstencilpainter.h"
#include "documents_helpers.h"
#include "exampleproject.h"
#include "exposureseries.h"
#include "flatresult.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrprogresswindow.h"
#include "hdrprojectswitch.h"
#include "hdrrestorepoints.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "modalhelpers.h"
#include "project.h"
#include "projectpieces.h"
#include "restorepointfiles.h"
#include "testregistry.h"
#include "timelinepicture.h"
#include "unreadablefile.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The result the post-processing stage shows: a flat grey of the series size.
std::vector<unsigned short> g_result;
QSize g_resultSize;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its content, to compare a project before and after.
QMap<QString, QByteArray> treeContent(const QString& root)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        content.insert(path.mid(root.size()), fileBytes(path));
    }
    return content;
}

using ProjectPieces::CopyFiles;

// A copy of example project 1 as 1.zarnProject in `folder`.
bool copyOfExample(const QString& folder)
{
    return QDir().mkpath(folder) && CopyExampleProject(folder + QStringLiteral("/1.zarnProject"));
}

// Writes a few files and then says that its part could not be written.
struct FailingParticipant : IProject {
    void SaveProject(QSettings& settings, QString const& folder) const override
    {
        settings.setValue(QStringLiteral("Failing/half"), true);
        QFile f(folder + QStringLiteral("/half.dat"));
        if (f.open(QIODevice::WriteOnly))
            f.write("half");
        IProject::ReportSaveFailure();
    }
    void LoadProject(QSettings&, QString const&) override {}
};

// What a folder holds, links, FIFOs and folders included (none of them
// opened), with the content of its regular files (of large ones only their
// length): two looks at a folder compare equal when nothing in it changed.
QMap<QString, QByteArray> entriesOf(const QString& root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        QByteArray what = "gone";
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode))
                what = "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
            else if (S_ISFIFO(st.st_mode))
                what = "fifo";
            else if (S_ISDIR(st.st_mode))
                what = "folder";
            else if (S_ISREG(st.st_mode))
                what = st.st_size > (qint64(1) << 20) ? "file of " + QByteArray::number(qint64(st.st_size))
                                                      : fileBytes(path);
        }
        entries.insert(path.mid(root.size()), what);
    }
    return entries;
}

// A new file of `length` bytes that takes no room on the disk.
bool makeSparseFile(const QString& path, qint64 length)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(length);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool makeFifo(const QString& path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A restore point of the project `project` at `folder` as the program writes
// one: the project with the series' side files, and a timeline picture that
// holds `marker`.
void makeOwnPoint(const QString& folder, const QString& project, const QByteArray& marker)
{
    QString data = project;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/undo.zarndata")));
    QVERIFY(QFile::copy(project, folder + QStringLiteral("/undo.zarnProject")));
    for (const QString& name : QDir(data).entryList({QStringLiteral("CMap*.dat"), QStringLiteral("MWMap*.dat")}))
        QVERIFY(QFile::copy(data + QLatin1Char('/') + name, folder + QStringLiteral("/undo.zarndata/") + name));
    QVERIFY(writeBytes(folder + QStringLiteral("/undo.png"), TimelinePicture(marker)));
}

// Makes every copy of the restore point `folder` fail half-way: its painting
// folder of a version the editor does not know is copied whole, with a file
// no copy can take. Gives the file's path, empty when it could not be made.
QString makePointUncopyable(const QString& folder)
{
    const QString painting = folder + QStringLiteral("/undo.zarndata/SelectivePainter");
    if (!QDir().mkpath(painting) ||
        !writeBytes(painting + QStringLiteral("/SelectivePainter.ini"), "[General]\nVersionMajor=3\n"))
        return QString();
    return MakeUncopyableFile(painting);
}

// The bytes of the regular files under `folder` (by length: a sparse file counts whole).
using RestorePointFiles::BytesUnder;

void makePointFolder(const QString& folder, const QByteArray& marker, bool png)
{
    QDir().mkpath(folder + QStringLiteral("/undo.zarndata"));
    QFile m(folder + QStringLiteral("/marker.txt"));
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.write(marker);
    QFile p(folder + (png ? QStringLiteral("/undo.png") : QStringLiteral("/undo.jpg")));
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write("picture");
}
} // namespace

class MainWindowProjectTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_project;

    HDRMainWindow& w() { return *m_window; }
    QString user(const QString& name) const { return m_home.filePath(QStringLiteral("Zarn Orvella 2/") + name); }
    QString paintingFolder() const { return m_home.filePath(QStringLiteral("painted/1.zarndata/SelectivePainter")); }

    void loadSeries()
    {
        const QStringList files = DoubledVeniceFiles(m_home.path());
        QCOMPARE(files.size(), 3);
        w().loadExposureLatitudeFromAction(files);
        const CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s);
        g_result.assign(size_t(s->m_iWidth) * size_t(s->m_iHeight) * 3, 0x6000);
        g_resultSize = QSize(s->m_iWidth, s->m_iHeight);
    }

    // Drops the current project without a question.
    void dropProject()
    {
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
        QVERIFY(!w().ExposureSeries());
    }

    // A copy of the example project as "1.zarnProject" in the new folder `name` of the home folder; its path.
    QString exampleIn(const QString& name)
    {
        const QString path = m_home.filePath(name + QStringLiteral("/1.zarnProject"));
        if (!QDir().mkpath(m_home.filePath(name)) || !CopyExampleProject(path))
            return QString();
        return path;
    }

    // Opens `path` in place of the current project, without restore points
    // in the user folder; the result shown is of its series' size.
    void openAlone(const QString& path)
    {
        dropProject();
        w().clearUndo();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        g_resultSize = QSize(w().ExposureSeries()->m_iWidth, w().ExposureSeries()->m_iHeight);
        g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
    }

    QString saveInTimelineMode(int mode) { return RestorePointFiles::SaveInTimelineMode(w(), mode); }
    quint64 userPointBytes() const { return RestorePointFiles::UserPointBytes(user({})); }

    // Opens a project whose opening must show one box; returns the box's text
    // and, when asked, its informative text.
    QString openExpectingBox(const QString& path, QString* informative = nullptr)
    {
        QString text, more;
        bool seen = false;
        auto poll = OnModal(
            [&text, &more](QWidget* box) {
                if (auto* m = qobject_cast<QMessageBox*>(box)) {
                    text = m->text();
                    more = m->informativeText();
                }
                box->close();
            },
            &seen);
        w().openProject(path);
        StopPoll(poll);
        if (informative)
            *informative = seen ? more : QString();
        return seen ? text : QString();
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(FlatResultHooks<&g_result, &g_resultSize>());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_project = m_home.filePath(QStringLiteral("projects/venice.zarnProject"));
        // The folder a project is saved into is there, as a file dialog chooses it: the save makes no folder above its
        // data folder.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("projects"))));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        HDRSetPostProcessingHooks(m_oldHooks);
        g_result.clear();
        qputenv("HOME", m_oldHome);
    }

    void init() { w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false); }

    void savedProjectReopensToTheSameState()
    {
        loadSeries();
        QVERIFY(w().GetSaveProjectAsAction()->isEnabled());
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.25f;
        w().SetProjectPath(m_project);
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY(!w().SaveProjectAct()->isEnabled());
        QSettings file(m_project, QSettings::IniFormat);
        QCOMPARE(file.value("Version").toInt(), 200);
        QCOMPARE(file.value("SaveMode").toInt(), 8);
        QCOMPARE(file.value("IsActualProjectUndo").toBool(), false);
        QVERIFY(file.contains("PostProcessing"));
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        QVERIFY(QFileInfo::exists(data + "/CMap0000.dat"));
        // Nothing of the staging stays behind.
        QCOMPARE(QDir(m_home.filePath("projects")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"venice.zarndata", "venice.zarnProject"}));

        dropProject();
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, 0.25f);
        QCOMPARE(w().GetProjectPath(), m_project);
        QCOMPARE(w().GetSaveMode(), 8);
        QVERIFY(!w().SaveProjectAct()->isEnabled());
    }

    // A participant that cannot read its part is named in the progress window;
    // the others still open.
    void participantThatCannotReadItsPartIsReported()
    {
        struct Unreadable : IProject {
            void SaveProject(QSettings&, QString const&) const override {}
            void LoadProject(QSettings&, QString const&) override { throw std::runtime_error("unreadable"); }
        };
        QVERIFY(QFileInfo::exists(m_project));
        dropProject();
        DocumentsTest::ProgressWatcher watcher;
        {
            Unreadable broken;
            w().openProject(m_project);
        }
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QVERIFY2(watcher.Log().contains(QStringLiteral("Projektdateien unvollständig.")), qPrintable(watcher.Log()));
    }

    void failedSaveKeepsTheOldProject()
    {
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        const QByteArray before = fileBytes(m_project);
        const auto dataBefore = treeContent(data);
        w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.75f;
        w().SaveProjectAct()->setEnabled(true);
        {
            // No progress window: its error report would wait for "Weiter".
            const int display = w().OptionsWindow()->m_pProgressBarComboBox->currentIndex();
            w().OptionsWindow()->m_pProgressBarComboBox->setCurrentIndex(0);
            const auto restore =
                qScopeGuard([this, display] { w().OptionsWindow()->m_pProgressBarComboBox->setCurrentIndex(display); });
            FailingParticipant failing;
            w().saveProjectFile();
            QVERIFY(!w().LastProjectSaveSucceeded());
            // The emergency save says it did not save.
            QVERIFY(!w().SaveProjectFromFilePath(m_project));
        }
        QCOMPARE(fileBytes(m_project), before);
        QCOMPARE(treeContent(data), dataBefore);
        QVERIFY(w().SaveProjectAct()->isEnabled());
        QCOMPARE(QDir(m_home.filePath("projects")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"venice.zarndata", "venice.zarnProject"}));

        dropProject();
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, 0.25f);
    }

    // Saving and opening report progress, which turns the event loop; a merge
    // asked for then is queued and runs once the project is written or read.
    void mergeAskedForDuringSaveOrOpenWaitsForIt()
    {
        if (!w().ExposureSeries())
            loadSeries();
        for (const bool save : {true, false}) {
            const char* road = save ? "save" : "open";
            if (!save)
                dropProject();
            bool fired = false, busy = false;
            unsigned mergedInside = 0;
            int queued = 0;
            QMetaObject::invokeMethod(
                &w(),
                [&] {
                    fired = true;
                    busy = w().IsBusy();
                    const unsigned before = w().GetMergeRunCount();
                    w().UpdateHDRForced(false);
                    mergedInside = w().GetMergeRunCount() - before;
                    queued = w().QueuedRequestCount();
                },
                Qt::QueuedConnection);
            w().SetProjectPath(m_project);
            if (save) {
                w().saveProjectFile();
                QVERIFY2(w().LastProjectSaveSucceeded(), road);
            } else {
                w().openProjectFile();
                QVERIFY2(w().ExposureSeries(), road);
            }
            QVERIFY2(fired, road);
            QVERIFY2(busy, road);
            QVERIFY2(mergedInside == 0, road);
            QVERIFY2(queued == 1, road);
            const unsigned merges = w().GetMergeRunCount();
            // A merge on a slow two-core machine can take longer than the default wait.
            QTRY_COMPARE_WITH_TIMEOUT(w().QueuedRequestCount(), 0, 60000);
            QTRY_COMPARE_WITH_TIMEOUT(w().GetMergeRunCount(), merges + 1, 60000);
            QVERIFY(!w().IsBusy());
        }
    }

    // A project that cannot be opened (a newer version, no data folder, no
    // file) is refused before anything is closed: an open project stays as it
    // was, an empty window stays empty.
    void refusedProjectsLeaveTheWindowAsItWas()
    {
        const QString folder = m_home.filePath(QStringLiteral("bad"));
        QDir().mkpath(folder + "/future.zarndata");
        QDir().mkpath(folder + "/nodata.zarndata");
        {
            QSettings future(folder + "/future.zarnProject", QSettings::IniFormat);
            future.setValue("Version", 201);
            QSettings nodata(folder + "/lost.zarnProject", QSettings::IniFormat);
            nodata.setValue("Version", 200);
        }
        struct SCase {
            const char* file;
            const char* text;
        };
        const SCase cases[] = {{"/future.zarnProject", "Projektdateien sind nicht kompatibel."},
                               {"/lost.zarnProject", "Projektdateien unvollständig."},
                               {"/missing.zarnProject", "Projektdateien unvollständig."}};
        for (const bool open : {true, false}) {
            if (open && !w().ExposureSeries())
                w().openProject(m_project);
            if (!open)
                dropProject();
            QCOMPARE(bool(w().ExposureSeries()), open);
            const CExposureSeries* series = w().ExposureSeries();
            const QString path = w().GetProjectPath();
            for (const SCase& c : cases) {
                QCOMPARE(openExpectingBox(folder + c.file), QString::fromUtf8(c.text));
                QVERIFY2(w().GetProjectPath() == path, c.file);
                QVERIFY2(w().ExposureSeries() == series, c.file);
            }
        }
    }

    // An empty, cut-off or random project file, or one whose side files do not
    // fit, is named in a box before anything is closed: the open project stays
    // as it was and no file changes.
    void damagedProjectFilesAreNamedAndTheOpenProjectStays()
    {
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        const CExposureSeries* series = w().ExposureSeries();
        const int exposures = int(series->m_vecExposures.size());
        const QByteArray saved = fileBytes(m_project);
        QByteArray random(4096, '\0');
        QRandomGenerator bytes(159);
        for (char& c : random)
            c = char(bytes.bounded(256));
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        struct SCase {
            const char* name;
            QByteArray content;
            const char* lostSideFile; // removed from a copy of the project's data folder
            const char* reason;       // the informative text holds it; empty: none
        };
        const qsizetype seriesAt = saved.indexOf("[ExposureSeries]");
        QVERIFY(seriesAt > 0);
        // Cut at the end of a line before the first picture's keys: a file that parses, without a series.
        const qsizetype firstExposureAt = saved.indexOf("[Exposure0000]");
        QVERIFY(firstExposureAt > 0);
        const SCase cases[] = {
            {"empty", QByteArray(), nullptr, ""},
            {"cut", saved.left(seriesAt), nullptr, "beschädigt"}, // the exposures' keys without the series'
            {"cutbeforepictures", saved.left(firstExposureAt), nullptr, "beschädigt"},
            {"random", random, nullptr, ""},
            {"sidefile", saved, "CMap0001.dat", "CMap0001.dat"},
        };
        const QString folder = m_home.filePath(QStringLiteral("damaged"));
        for (const SCase& c : cases) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".zarnProject");
            const QString copy = folder + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".zarndata");
            QVERIFY(QDir().mkpath(copy));
            if (c.lostSideFile) {
                QVERIFY(HDRMainWindow::copyDir(data, copy, true));
                QVERIFY(QFile::remove(copy + QLatin1Char('/') + QLatin1String(c.lostSideFile)));
            }
            {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(c.content);
            }
            const auto before = treeContent(folder);
            QString informative;
            const QString text = openExpectingBox(path, &informative);
            QVERIFY2(!text.isEmpty(), c.name);
            QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
            QVERIFY2(informative.contains(QString::fromUtf8(c.reason)), qPrintable(informative));
            QVERIFY2(w().ExposureSeries() == series, c.name);
            QCOMPARE(int(series->m_vecExposures.size()), exposures);
            QCOMPARE(w().GetProjectPath(), m_project);
            QVERIFY2(treeContent(folder) == before, c.name);
        }
    }

    // A project file of 64 bytes that states a picture of 65535 x 2048 beside
    // a painting record of 136 bytes at that size is refused by name before
    // the painter reads anything: no buffer is made, the open project stays.
    void hugePictureOfAShortProjectMakesNoBuffers()
    {
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        const CExposureSeries* series = w().ExposureSeries();
        CSelectivePainter* painter = w().SelectivePainter();
        QVERIFY(painter);
        const QString folder = m_home.filePath(QStringLiteral("huge"));
        QVERIFY(QDir().mkpath(folder + "/huge.zarndata/SelectivePainter"));
        const QByteArray project("[General]\nVersion=200\n\n[ExposureSeries]\nWidth=65535\nHeight=2048\n");
        const QByteArray record("[General]\nVersionMajor=2\nVersionMinor=0\nBufferCompression=1\n"
                                "MaskResolution=@Size(65535 2048)\nCompositeImageResolution=@Size(65535 2048)\n");
        QCOMPARE(project.size(), 64);
        QCOMPARE(record.size(), 136);
        const QString path = folder + "/huge.zarnProject";
        for (const auto& [file, bytes] :
             {std::pair{path, project},
              std::pair{folder + "/huge.zarndata/SelectivePainter/SelectivePainter.ini", record}}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        DocumentsTest::BoxCloser boxes;
        w().openProject(path);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(boxes.texts[0]));
        QVERIFY(!painter->GetMaskContainer()->IsCreated());
        QVERIFY(!painter->GetImageContainer()->IsCreated());
        QVERIFY(w().ExposureSeries() == series);
        QCOMPARE(w().GetProjectPath(), m_project);
    }

    void hugeUndoLevelOpensBounded()
    {
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        makeOwnPoint(data + "/temp0", m_project, "point0");
        {
            QSettings note(data + "/temp0/datetime.ini", QSettings::IniFormat);
            note.setValue("datetime", "from the project");
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", 1000000000);
        }
        dropProject();
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), 0);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 1);
        QCOMPARE(w().TimelineDock()->m_vTexts[0], QStringLiteral("from the project"));
        QCOMPARE(fileBytes(user("temp0/undo.png")), TimelinePicture("point0"));
        QVERIFY(w().TimelineWindowAct()->isChecked());
        QVERIFY(w().GetUndoAct()->isEnabled());
        QDir(data + "/temp0").removeRecursively();
        QFile::remove(data + "/timeline.ini");
    }

    // Each restored point shows its own thumbnail (one without undo.dat is
    // grey, never the previous point's picture); a point that cannot be
    // restored ends the timeline before it and is reported.
    void openedRestorePointsShowTheirOwnThumbnails()
    {
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        for (int i = 0; i < 3; ++i)
            makeOwnPoint(data + QStringLiteral("/temp%1").arg(i), m_project, QByteArray::number(i));
        {
            const std::vector<unsigned short> bright(size_t(160) * 120 * 3, 0xF000);
            QFile raw(data + "/temp0/undo.dat");
            QVERIFY(raw.open(QIODevice::WriteOnly));
            raw.write(reinterpret_cast<const char*>(bright.data()), qint64(bright.size() * 2));
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", 2);
        }
        QVERIFY(!makePointUncopyable(data + "/temp2").isEmpty());
        const auto cleanup = qScopeGuard([data] {
            for (int i = 0; i < 3; ++i)
                QDir(data + QStringLiteral("/temp%1").arg(i)).removeRecursively();
            QFile::remove(data + "/timeline.ini");
        });
        dropProject();
        DocumentsTest::ProgressWatcher watcher;
        w().openProject(m_project);
        QCOMPARE(w().UndoLevel(), 1);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 2);
        QVERIFY(!QFileInfo::exists(user("temp2")));
        QVERIFY2(watcher.Log().contains(QStringLiteral("konnte nicht erstellt werden")), qPrintable(watcher.Log()));
        const QImage first = w().TimelineDock()->m_vLabels[0]->pixmap().toImage();
        const QImage second = w().TimelineDock()->m_vLabels[1]->pixmap().toImage();
        QVERIFY(qGray(first.pixel(80, 60)) > 200);
        QVERIFY2(qAbs(qGray(second.pixel(80, 60)) - 128) < 40,
                 qPrintable(QString::number(qGray(second.pixel(80, 60)))));
    }

    // FIFOs where the project has files (an open would wait for a writer for
    // ever): the open ends and says which file does not fit, the restore
    // points leave them out, and side files that are FIFOs refuse the series.
    void fifosInTheProjectEndTheOpen()
    {
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        const auto fifo = [](const QString& path) {
            QFile::remove(path);
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        };
        const auto cleanup = qScopeGuard([data] {
            QDir(data + "/temp0").removeRecursively();
            QFile::remove(data + "/timeline.ini");
            if (QFileInfo::exists(data + "/CMap0000.dat.kept")) {
                QFile::remove(data + "/CMap0000.dat");
                QFile::rename(data + "/CMap0000.dat.kept", data + "/CMap0000.dat");
            }
        });

        // The timeline's file: the project opens without restore points.
        QVERIFY(fifo(data + "/timeline.ini"));
        dropProject();
        {
            // A box the open may add is closed, so that it cannot hold the test.
            DocumentsTest::BoxCloser boxes;
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(m_project);
            QVERIFY(w().ExposureSeries());
            QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
            QCOMPARE(w().UndoLevel(), -1);
            QCOMPARE(w().TimelineDock()->GetEntryAmount(), 0);
            QVERIFY2(watcher.Log().contains(QStringLiteral("Eine Datei fehlt oder passt nicht zum Projekt")),
                     qPrintable(watcher.Log()));
            QVERIFY2(watcher.Log().contains(QStringLiteral("timeline.ini")), qPrintable(watcher.Log()));
        }

        // A restore point holding FIFOs is restored without them, and says so.
        QFile::remove(data + "/timeline.ini");
        makeOwnPoint(data + "/temp0", m_project, "point0");
        {
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", 0);
        }
        for (const char* name : {"/temp0/undo.dat", "/temp0/datetime.ini", "/temp0/pipe.bin"})
            QVERIFY2(fifo(data + QLatin1String(name)), name);
        dropProject();
        {
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(m_project);
            QVERIFY2(watcher.Log().contains(QStringLiteral("pipe.bin")), qPrintable(watcher.Log()));
        }
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), 0);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 1);
        QCOMPARE(w().TimelineDock()->m_vTexts[0], QString());
        QCOMPARE(fileBytes(user("temp0/undo.png")), TimelinePicture("point0"));
        for (const char* name : {"temp0/undo.dat", "temp0/datetime.ini", "temp0/pipe.bin"})
            QVERIFY2(!QFileInfo::exists(user(QLatin1String(name))), name);

        // A side file of the series: the project is refused before it opens,
        // in a box that gives the side files' message.
        QVERIFY(QFile::rename(data + "/CMap0000.dat", data + "/CMap0000.dat.kept"));
        QVERIFY(fifo(data + "/CMap0000.dat"));
        dropProject();
        {
            QString informative;
            const QString text = openExpectingBox(m_project, &informative);
            QVERIFY(!w().ExposureSeries());
            QVERIFY2(text.contains(QDir::toNativeSeparators(m_project)), qPrintable(text));
            QVERIFY2(
                informative.contains(QStringLiteral("Eine Datei fehlt oder passt nicht zum Projekt: CMap0000.dat")),
                qPrintable(informative));
        }
    }

    // Pieces under the names of an interrupted save that no save of the
    // program left there: an empty, random or FIFO "1.zarnProject.new", one
    // that links to /dev/zero, one of another series, a whole project, a
    // staged data folder that is a link, a FIFO in the place of the old data
    // folder, the user's own copies of the data folder. Nothing is renamed or
    // removed, a box names the piece and the project opens as it is; a save
    // names it too and goes on under other names, leaving it as it was.
    void strayPiecesOfASaveStayAndAreNamed()
    {
        const QString folder = m_home.filePath(QStringLiteral("stray"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CopyExampleProject(path));
        QVERIFY(HDRMainWindow::copyDir(folder + "/1.zarndata", m_home.filePath("elsewhere"), true));
        const QByteArray project = fileBytes(path);
        QVERIFY(project.contains("\nWidth=1024\n"));
        QByteArray random(4096, '\0');
        QRandomGenerator bytes(4711);
        for (char& c : random)
            c = char(bytes.bounded(256));
        QByteArray otherSeries = project;
        otherSeries.replace("\nWidth=1024\n", "\nWidth=2048\n");
        const QString elsewhere = m_home.filePath("elsewhere");
        const auto copyOfData = [&elsewhere](const QString& p) { return HDRMainWindow::copyDir(elsewhere, p, true); };
        struct SCase {
            const char* name;
            const char* piece;
            std::function<bool(const QString&)> make;
        };
        const SCase cases[] = {
            {"empty", "1.zarnProject.new", [](const QString& p) { return writeBytes(p, {}); }},
            {"fifo", "1.zarnProject.new", makeFifo},
            {"devzero", "1.zarnProject.new", [](const QString& p) { return QFile::link("/dev/zero", p); }},
            {"random", "1.zarnProject.new", [&random](const QString& p) { return writeBytes(p, random); }},
            {"otherseries", "1.zarnProject.new",
             [&otherSeries](const QString& p) { return writeBytes(p, otherSeries); }},
            // A whole project of the user's under the staged name is no staged save of the program's.
            {"wholeproject", "1.zarnProject.new",
             [&project](const QString& p) { return writeBytes(p, project + "\n[Marker]\nstaged=1\n"); }},
            {"linkeddata", "1.zarndata.new",
             [&](const QString& p) { return writeBytes(path + ".new", project) && QFile::link(elsewhere, p); }},
            {"fifoold", "1.zarndata.old", makeFifo},
            // The user's own copies of the data folder.
            {"backupold", "1.zarndata.old", copyOfData},
            {"foldernew", "1.zarndata.new", copyOfData},
        };
        float weight = 0.3f;
        for (const SCase& c : cases) {
            const QString piece = folder + QLatin1Char('/') + QLatin1String(c.piece);
            QVERIFY2(c.make(piece), c.name);
            const auto before = entriesOf(folder);
            const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            const auto pieceBefore = entriesOf(piece);
            const QByteArray pieceBytes = QFileInfo(piece).isFile() ? fileBytes(piece) : QByteArray();
            dropProject();
            {
                DocumentsTest::BoxCloser boxes;
                w().openProject(path);
                QVERIFY2(w().ExposureSeries(), c.name);
                QCOMPARE(w().GetProjectPath(), path);
                QCOMPARE(boxes.texts.size(), 1);
                QVERIFY2(boxes.texts[0].contains(QDir::toNativeSeparators(piece)), qPrintable(boxes.texts[0]));
            }
            QVERIFY2(entriesOf(folder) == before, c.name);
            // The save goes on past the piece, which stays as it is.
            weight += 0.05f;
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = weight;
            {
                DocumentsTest::ProgressWatcher watcher;
                w().saveProjectFile();
                QVERIFY2(w().LastProjectSaveSucceeded(), c.name);
                QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(piece)), qPrintable(watcher.Log()));
            }
            QVERIFY2(entriesOf(piece) == pieceBefore, c.name);
            if (QFileInfo(piece).isFile() && !QFileInfo(piece).isSymLink())
                QCOMPARE(fileBytes(piece), pieceBytes);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), names);
            dropProject();
            {
                DocumentsTest::BoxCloser boxes;
                w().openProject(path);
                QVERIFY2(w().ExposureSeries(), c.name);
                QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, weight);
                QCOMPARE(boxes.texts.size(), 1);
            }
            QVERIFY2(entriesOf(piece) == pieceBefore, c.name);
            if (QFileInfo(piece).isDir() && !QFileInfo(piece).isSymLink())
                QVERIFY(QDir(piece).removeRecursively());
            QFile::remove(piece);
            QFile::remove(path + ".new");
        }
    }

    // A data folder moved to another place with a link left in its place is
    // saved through the link, save after save: the link stays, its target
    // holds the saved project, and nothing is left beside either.
    void linkedDataFolderIsSavedThroughItsLink()
    {
        const QString folder = m_home.filePath(QStringLiteral("linked"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString moved = m_home.filePath(QStringLiteral("otherdisk/1.zarndata"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("otherdisk"))));
        QVERIFY(CopyExampleProject(path));
        QVERIFY(QFile::rename(folder + QStringLiteral("/1.zarndata"), moved));
        QVERIFY(QFile::link(moved, folder + QStringLiteral("/1.zarndata")));
        dropProject();
        for (int save = 1; save <= 3; ++save) {
            {
                DocumentsTest::BoxCloser boxes;
                w().openProject(path);
                QVERIFY(w().ExposureSeries());
                QCOMPARE(boxes.texts, QStringList());
                if (save > 1)
                    QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, 0.1f * float(save - 1));
            }
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.1f * float(save);
            {
                DocumentsTest::ProgressWatcher watcher;
                w().saveProjectFile();
                QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
                QVERIFY2(!watcher.Log().contains(QStringLiteral("Dateifehler:")), qPrintable(watcher.Log()));
            }
            QCOMPARE(QFileInfo(folder + QStringLiteral("/1.zarndata")).symLinkTarget(), moved);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                     (QStringList{"1.zarndata", "1.zarnProject"}));
            QCOMPARE(QDir(m_home.filePath(QStringLiteral("otherdisk")))
                         .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"1.zarndata"});
            QVERIFY(QFileInfo::exists(moved + QStringLiteral("/CMap0000.dat")));
            dropProject();
        }
    }

    // The user's own files and folders inside the data folder, also at a
    // linked data folder's target on another drive, are byte for byte
    // unchanged after three saves through the main window.
    void usersFilesInTheDataFolderSurviveSaves_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("in place") << false;
        QTest::newRow("linked to another drive") << true;
    }
    void usersFilesInTheDataFolderSurviveSaves()
    {
        QFETCH(bool, linked);
        const QString folder = m_home.filePath(linked ? QStringLiteral("mine-linked") : QStringLiteral("mine"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        QVERIFY(copyOfExample(folder));
        QString data = folder + QStringLiteral("/1.zarndata");
        std::unique_ptr<QTemporaryDir> drive;
        if (linked) {
            struct stat here, shm;
            if (::stat(QFile::encodeName(folder).constData(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 ||
                here.st_dev == shm.st_dev)
                QSKIP("no second drive to move the data folder to");
            drive = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/mainwindowproject-XXXXXX"));
            QVERIFY(drive->isValid());
            const QString moved = drive->filePath(QStringLiteral("1.zarndata"));
            QVERIFY(QDir().mkpath(moved));
            QVERIFY(CopyFiles(data, moved));
            QVERIFY(QDir(data).removeRecursively());
            QVERIFY(QFile::link(moved, data));
            data = moved;
        }
        const QMap<QString, QByteArray> mine{{"/mine.txt", "my notes"},
                                             {"/raw/IMG_0001.CR2", QByteArray(30000, 'r')},
                                             {"/raw/IMG_0002.CR2", QByteArray(40000, 's')}};
        QVERIFY(QDir().mkpath(data + QStringLiteral("/raw")));
        for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
            QFile f(data + it.key());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
        }
        dropProject();
        for (int save = 1; save <= 3; ++save) {
            {
                DocumentsTest::BoxCloser boxes;
                w().openProject(path);
                QVERIFY(w().ExposureSeries());
                QCOMPARE(boxes.texts, QStringList());
            }
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.1f * float(save);
            {
                DocumentsTest::ProgressWatcher watcher;
                w().saveProjectFile();
                QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
                QVERIFY2(!watcher.Log().contains(QStringLiteral("Dateifehler:")), qPrintable(watcher.Log()));
            }
            for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
                QFile f(data + it.key());
                QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == it.value(), qPrintable(it.key()));
            }
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                     (QStringList{"1.zarndata", "1.zarnProject"}));
            dropProject();
        }
    }

    // A save killed right after its commit, and a copy of the data folder
    // put in its place since: the open names the pieces that cannot be put
    // in order, the project opens, and the next three saves succeed.
    void aCommittedSaveWhoseDataFolderWasReplacedStopsNoSave()
    {
        const QString folder = m_home.filePath(QStringLiteral("replaced"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString data = folder + QStringLiteral("/1.zarndata");
        QVERIFY(copyOfExample(folder));
        {
            // A save that got to its commit and was killed there.
            CProjectSwitch pieces(path);
            QString error;
            QVERIFY(pieces.Begin(&error));
            QVERIFY(QFile::copy(path, pieces.DraftFile()));
            QVERIFY(CopyFiles(data, pieces.StagedData()));
            QVERIFY(pieces.Commit(&error));
        }
        QVERIFY(CopyFiles(data, data + QStringLiteral(".copy")));
        QVERIFY(QFile::remove(data + QStringLiteral(".copy/") + CProjectSwitch::kMarkName));
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QFile::rename(data + QStringLiteral(".copy"), data));
        dropProject();
        {
            DocumentsTest::BoxCloser boxes;
            w().openProject(path);
            QVERIFY(w().ExposureSeries());
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QDir::toNativeSeparators(data + QStringLiteral(".new"))) &&
                         boxes.texts[0].contains(QDir::toNativeSeparators(path + QStringLiteral(".new"))),
                     qPrintable(boxes.texts[0]));
        }
        for (int save = 1; save <= 3; ++save) {
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.1f * float(save);
            DocumentsTest::ProgressWatcher watcher;
            w().saveProjectFile();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
            QVERIFY2(!watcher.Log().contains(QStringLiteral("konnte nicht erstellt werden")),
                     qPrintable(watcher.Log()));
        }
        dropProject();
        {
            DocumentsTest::BoxCloser boxes;
            w().openProject(path);
            QVERIFY(w().ExposureSeries());
            QCOMPARE(w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight, 0.3f);
        }
        dropProject();
    }

    // A data folder that is a link to nothing (its drive not plugged in):
    // the save says so, and not that a permission is missing.
    void aSaveThroughADanglingLinkSaysWhere()
    {
        const QString folder = m_home.filePath(QStringLiteral("dangling"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString data = folder + QStringLiteral("/1.zarndata");
        QVERIFY(copyOfExample(folder));
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        const QString target = m_home.filePath(QStringLiteral("unplugged/1.zarndata"));
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QFile::link(target, data));
        const QByteArray before = fileBytes(path);
        DocumentsTest::ProgressWatcher watcher;
        w().saveProjectFile();
        QVERIFY(!w().LastProjectSaveSucceeded());
        QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(target)), qPrintable(watcher.Log()));
        QVERIFY2(!watcher.Log().contains(QStringLiteral("Schreibberechtigung")), qPrintable(watcher.Log()));
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("unplugged"))));
        dropProject();
    }

    // A folder put aside that keeps a user's file (its name taken in the new
    // data folder meanwhile) is named with the file in it: the user is asked
    // to move it first, never told that the folder may be deleted by hand.
    void aFolderLeftWithTheUsersFilesNamesThem()
    {
        const QString path = exampleIn(QStringLiteral("kept-users"));
        QVERIFY(!path.isEmpty());
        const QString data = QFileInfo(path).path() + QStringLiteral("/1.zarndata");
        {
            QFile f(data + QStringLiteral("/mine.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("my notes") == 8);
        }
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        CSafeFile::SetRenameHook([](const QString&, const QString& to, bool renamed) {
            QFile f(to + QStringLiteral("/mine.txt"));
            if (renamed && QFileInfo(to).fileName() == QLatin1String("1.zarndata") && f.open(QIODevice::WriteOnly))
                f.write("in the way");
        });
        const auto unhook = qScopeGuard([] { CSafeFile::SetRenameHook(nullptr); });
        w().SaveProjectAct()->setEnabled(true);
        DocumentsTest::ProgressWatcher watcher;
        w().saveProjectFile();
        CSafeFile::SetRenameHook(nullptr);
        QVERIFY(w().LastProjectSaveSucceeded());
        const QString kept = QDir::toNativeSeparators(data + QStringLiteral(".old/mine.txt"));
        QVERIFY2(watcher.Log().contains(kept) && watcher.Log().contains(QStringLiteral("verschieben")),
                 qPrintable(watcher.Log()));
        QVERIFY2(!watcher.Log().contains(QStringLiteral("von Hand")), qPrintable(watcher.Log()));
        QCOMPARE(fileBytes(data + QStringLiteral(".old/mine.txt")), QByteArray("my notes"));
        dropProject();
    }

    // A save after its drive is gone: pulled with the project's folder, or
    // leaving its mount point behind as an empty folder of the computer's own
    // disk. The save says so and keeps the project unsaved; nothing is written
    // anywhere, "Save as" into a folder that is not there neither; with the
    // drive attached again the project there is the old one, and saves.
    void aSaveAfterItsDriveIsGoneWritesNothing_data()
    {
        QTest::addColumn<bool>("mountPointLeft");
        QTest::newRow("the project's folder gone") << false;
        QTest::newRow("a mount point left behind") << true;
    }
    void aSaveAfterItsDriveIsGoneWritesNothing()
    {
        QFETCH(bool, mountPointLeft);
        const QString drive = m_home.filePath(QStringLiteral("stick"));
        const QString folder = mountPointLeft ? drive : drive + QStringLiteral("/Fotos");
        const QString path = folder + QStringLiteral("/1.zarnProject");
        QVERIFY(copyOfExample(folder));
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        const auto before = entriesOf(drive);
        const QString pulled = m_home.filePath(QStringLiteral("stick-pulled"));
        QVERIFY(QFile::rename(drive, pulled));
        if (mountPointLeft)
            QVERIFY(QDir().mkdir(drive));
        // The project's own folder is told as gone with its drive; a new one
        // that was never there (a "Save as" into it) as one that does not exist.
        const auto saveFails = [&](const QString& project, const QString& missing, const QString& words) {
            w().SetProjectPath(project);
            w().SaveProjectAct()->setEnabled(true);
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser boxes;
            w().saveProjectFile();
            QVERIFY(!w().LastProjectSaveSucceeded());
            QVERIFY(w().SaveProjectAct()->isEnabled());
            QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(missing)) && watcher.Log().contains(words),
                     qPrintable(watcher.Log()));
            QCOMPARE(boxes.texts, QStringList());
        };
        saveFails(path, folder, QStringLiteral("Laufwerk"));
        saveFails(drive + QStringLiteral("/Neu/2.zarnProject"), drive + QStringLiteral("/Neu"),
                  QStringLiteral("gibt es nicht"));
        QCOMPARE(QFileInfo::exists(drive), mountPointLeft);
        if (mountPointLeft)
            QCOMPARE(entriesOf(drive), (QMap<QString, QByteArray>()));
        // Attached again.
        if (mountPointLeft)
            QVERIFY(QDir().rmdir(drive));
        QVERIFY(QFile::rename(pulled, drive));
        QCOMPARE(entriesOf(drive), before);
        w().SetProjectPath(path);
        w().SaveProjectAct()->setEnabled(true);
        {
            DocumentsTest::ProgressWatcher watcher;
            w().saveProjectFile();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
        }
        dropProject();
    }

    // A save or an open that waits for another save of the project (its lock
    // held by another process) keeps the window live and says what it waits
    // for; the user may cancel it, and the project stays as it was, unsaved
    // or not opened. Otherwise the save goes on once the other is done. A
    // save of another project of the same folder is not waited for.
    void aWaitForAnotherSaveStaysLive_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the other save ends") << QStringLiteral("release");
        QTest::newRow("Cancel") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
    }
    void aWaitForAnotherSaveStaysLive()
    {
        QFETCH(QString, end);
        const QString path = exampleIn(QStringLiteral("waiting-") + end);
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        // Another program saves another project of the folder.
        const QString other = folder + QStringLiteral("/2.zarnProject");
        QVERIFY(QFile::copy(path, other));
        const auto lockOf = [](const QString& file) {
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
            return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? fd : -1;
        };
        const int otherLock = lockOf(other);
        QVERIFY(otherLock >= 0);
        const auto closeOther = qScopeGuard([otherLock] { ::close(otherLock); });
        w().SaveProjectAct()->setEnabled(true);
        {
            DocumentsTest::ProgressWatcher watcher;
            w().saveProjectFile();
            QVERIFY(w().LastProjectSaveSucceeded());
            QVERIFY2(!watcher.Log().contains(QStringLiteral("Ein anderes")), qPrintable(watcher.Log()));
        }

        int fd = lockOf(path);
        QVERIFY(fd >= 0);
        const auto closeLock = qScopeGuard([&fd] {
            if (fd >= 0)
                ::close(fd);
        });
        const QByteArray before = fileBytes(path);
        // What the user sees while the save waits, and what the user does then.
        int ticks = 0, shown = 0;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            ++ticks;
            HDRProgressWindow* window =
                HDRProgressThread::s_pInstance ? HDRProgressThread::s_pInstance->GetWindow() : nullptr;
            if (!window || !window->isVisible() || !window->CancelButton()->isVisible() ||
                !window->CancelButton()->isEnabled() ||
                !window->Log()->toPlainText().contains(QStringLiteral("Ein anderes Fenster speichert dieses Projekt")))
                return;
            if (++shown < 5)
                return;
            if (end == QLatin1String("release") && fd >= 0) {
                ::close(fd);
                fd = -1;
            } else if (end == QLatin1String("cancel")) {
                window->CancelButton()->click();
            } else if (end == QLatin1String("escape")) {
                QTest::keyClick(window, Qt::Key_Escape);
            }
        });
        user.start(20);
        w().SaveProjectAct()->setEnabled(true);
        {
            DocumentsTest::ProgressWatcher watcher;
            DocumentsTest::BoxCloser boxes;
            w().saveProjectFile();
            QVERIFY2(shown >= 5, qPrintable(watcher.Log()));
            QVERIFY(ticks >= shown);
            QCOMPARE(boxes.texts, QStringList());
            if (end == QLatin1String("release")) {
                QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(watcher.Log()));
                QVERIFY(!w().SaveProjectAct()->isEnabled());
                return;
            }
            QVERIFY(!w().LastProjectSaveSucceeded());
            QVERIFY(w().SaveProjectAct()->isEnabled());
            QVERIFY2(watcher.Log().contains(QStringLiteral("abgebrochen")), qPrintable(watcher.Log()));
            QCOMPARE(fileBytes(path), before);
        }
        // The open waits the same way, and a cancelled open leaves the window empty, without a box.
        dropProject();
        shown = 0;
        DocumentsTest::BoxCloser boxes;
        w().openProject(path);
        QVERIFY(shown >= 5);
        QVERIFY(!w().ExposureSeries());
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(w().GetProjectPath().isEmpty());
    }

    // The window's close button or the quit command (Ctrl+Q, in the progress
    // window that has the input) while a save or an open waits for another
    // save of the project end the wait as Cancel does: the save says so and
    // keeps the project unsaved, the open leaves the open project as it was.
    // Then the close goes on as ever; with unsaved work it asks first.
    void aCloseDuringAWaitEndsItAndThenGoesOn_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("quitKey"); // else the close button
        QTest::newRow("save, close button") << "save" << false;
        QTest::newRow("save, Ctrl+Q") << "save" << true;
        QTest::newRow("open, close button") << "open" << false;
        QTest::newRow("open, Ctrl+Q") << "open" << true;
    }
    void aCloseDuringAWaitEndsItAndThenGoesOn()
    {
        QFETCH(QString, operation);
        QFETCH(bool, quitKey);
        const QString path =
            exampleIn(QStringLiteral("closing-%1-%2").arg(operation, quitKey ? QStringLiteral("key") : "button"));
        QVERIFY(!path.isEmpty());
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        w().SaveProjectAct()->setEnabled(true);
        if (w().ExitAct()->shortcut().isEmpty())
            w().ExitAct()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q"))); // as the shipped shortcuts.ini
        // Another program saves the project.
        int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const auto release = [&fd] {
            if (fd >= 0)
                ::close(std::exchange(fd, -1));
        };
        const auto closeLock = qScopeGuard(release);
        const QByteArray before = fileBytes(path);
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(true);
        const auto questionsOff =
            qScopeGuard([this] { w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false); });

        int shown = 0;
        bool asked = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            HDRProgressWindow* window =
                HDRProgressThread::s_pInstance ? HDRProgressThread::s_pInstance->GetWindow() : nullptr;
            if (!window || !window->isVisible() || !window->CancelButton()->isVisible() ||
                !window->Log()->toPlainText().contains(QStringLiteral("Ein anderes Fenster speichert dieses Projekt")))
                return;
            ++shown;
            if (shown == 3) {
                asked = true;
                if (quitKey)
                    QTest::keySequence(window, w().ExitAct()->shortcut());
                else
                    QVERIFY(!w().windowHandle()->close());
            }
            // A close that did not end the wait: the other save ends, so the test does.
            if (shown == 100)
                release();
        });
        user.start(20);
        DocumentsTest::ProgressWatcher watcher;
        DocumentsTest::BoxCloser boxes;
        if (operation == QLatin1String("save"))
            w().saveProjectFile();
        else
            w().openProject(path);
        user.stop();
        QVERIFY(asked);
        QVERIFY2(shown < 100, qPrintable(watcher.Log()));
        // Nothing of the close inside the operation: no question, the window still there.
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(w().isVisible());
        if (operation == QLatin1String("save")) {
            QVERIFY(!w().LastProjectSaveSucceeded());
            QVERIFY2(watcher.Log().contains(QStringLiteral("Das Speichern wurde abgebrochen; das Projekt ist nicht "
                                                           "gespeichert.")),
                     qPrintable(watcher.Log()));
            QCOMPARE(fileBytes(path), before);
        }
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().GetProjectPath(), path);
        QVERIFY(w().SaveProjectAct()->isEnabled());
        // Then the close's own road: unsaved work is not dropped without asking (here: "No").
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("ungespeicherte Änderungen")),
                 qPrintable(boxes.texts.first()));
        QTest::qWait(100);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(w().isVisible());
        QVERIFY(w().ExposureSeries());
    }

    // A data folder without write permission, for an ordinary user: the
    // save is refused before it starts, naming the folder and the missing
    // permission; nothing is written, and no later save meets a piece of an
    // earlier one.
    void readOnlyDataFolderIsRefusedUpFront()
    {
        const QString folder = m_home.filePath(QStringLiteral("readonly"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString data = folder + QStringLiteral("/1.zarndata");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CopyExampleProject(path));
        QVERIFY(COrdinaryUser::GiveTree(m_home.path()));
        const auto writable = [&data](bool on) {
            QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            QStringList all{data};
            while (it.hasNext())
                all << it.next();
            for (const QString& entry : all) {
                const bool dir = QFileInfo(entry).isDir();
                QFile::Permissions p = QFile::ReadOwner | (dir ? QFile::ExeOwner : QFile::Permissions());
                if (on)
                    p |= QFile::WriteOwner;
                QFile::setPermissions(entry, p);
            }
        };
        COrdinaryUser user;
        if (!user.active())
            QSKIP("the rights of an ordinary user cannot be taken here");
        dropProject();
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        writable(false);
        const auto back = qScopeGuard([&] { writable(true); });
        const QByteArray before = fileBytes(path);
        const auto dataBefore = entriesOf(data);
        for (int save = 0; save < 2; ++save) {
            w().ExposureSeries()->m_vecExposures[1]->m_fGlobalWeight = 0.6f;
            DocumentsTest::ProgressWatcher watcher;
            w().saveProjectFile();
            QVERIFY(!w().LastProjectSaveSucceeded());
            QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(data)), qPrintable(watcher.Log()));
            QVERIFY2(watcher.Log().contains(QStringLiteral("Keine Schreibberechtigung")), qPrintable(watcher.Log()));
            QVERIFY2(!watcher.Log().contains(QStringLiteral("stammt nicht")), qPrintable(watcher.Log()));
            QCOMPARE(fileBytes(path), before);
            QVERIFY(entriesOf(data) == dataBefore);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                     (QStringList{"1.zarndata", "1.zarnProject"}));
        }
        writable(true);
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"1.zarndata", "1.zarnProject"}));
    }

    // A project file or a timeline.ini longer than the program writes one is
    // not read: the project is refused with a reason that names its file;
    // without its timeline the project opens with no restore points and says
    // which file was not read.
    void filesLongerThanTheProgramWritesAreNotRead()
    {
        const QString folder = m_home.filePath(QStringLiteral("long"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CopyExampleProject(path));
        const QString sparse = folder + QStringLiteral("/sparse.zarnProject");
        QVERIFY(QDir().mkpath(folder + "/sparse.zarndata"));
        QVERIFY(makeSparseFile(sparse, VX_ReadBound(EReadKind::Project) + 1));
        dropProject();
        QString informative;
        const QString text = openExpectingBox(sparse, &informative);
        QVERIFY2(text.contains(QDir::toNativeSeparators(sparse)), qPrintable(text));
        QVERIFY2(informative.contains(QDir::toNativeSeparators(sparse)), qPrintable(informative));
        QVERIFY(!w().ExposureSeries());

        const QString timeline = folder + QStringLiteral("/1.zarndata/timeline.ini");
        QVERIFY(makeSparseFile(timeline, VX_ReadBound(EReadKind::Note) + 1));
        DocumentsTest::ProgressWatcher watcher;
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), -1);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 0);
        QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(timeline)), qPrintable(watcher.Log()));
        QCOMPARE(QFileInfo(timeline).size(), VX_ReadBound(EReadKind::Note) + 1);
    }

    // A restore point of a project is taken into the user's folder only as
    // the program writes one for the project's picture: a point with a file
    // longer than the program writes it there, or with more entries than a
    // point holds, is not copied at all; the timeline ends before it and the
    // message names it. A save in the timeline mode takes no such point from
    // the user's folder either: it stops, and the project on disk stays.
    void oversizedRestorePointsAreNotTakenOver()
    {
        const QString folder = m_home.filePath(QStringLiteral("points"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString data = folder + QStringLiteral("/1.zarndata");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CopyExampleProject(path));
        makeOwnPoint(data + "/temp0", path, "point0");
        {
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", 1);
        }
        struct SCase {
            const char* name;
            const char* named; // the message holds it
            std::function<bool(const QString&)> make;
        };
        const SCase cases[] = {
            {"thumbnail", "undo.dat",
             [](const QString& p) { return makeSparseFile(p + "/undo.dat", 160 * 120 * 6 + 1); }},
            {"project", "undo.zarnProject",
             [](const QString& p) {
                 return makeSparseFile(p + "/undo.zarnProject", VX_ReadBound(EReadKind::Project) + 1);
             }},
            {"note", "datetime.ini",
             [](const QString& p) { return makeSparseFile(p + "/datetime.ini", VX_ReadBound(EReadKind::Note) + 1); }},
            {"entries", "temp1",
             [](const QString& p) {
                 for (quint64 i = 0; i <= HDRMainWindow::kRestorePointEntries; ++i)
                     if (!QDir().mkdir(p + QStringLiteral("/undo.zarndata/%1").arg(i)))
                         return false;
                 return true;
             }},
        };
        for (const SCase& c : cases) {
            QDir(data + "/temp1").removeRecursively();
            makeOwnPoint(data + "/temp1", path, "point1");
            QVERIFY2(c.make(data + "/temp1"), c.name);
            const auto before = entriesOf(folder);
            dropProject();
            w().clearUndo();
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(path);
            QVERIFY2(w().ExposureSeries(), c.name);
            QCOMPARE(w().ExposureSeries()->m_iWidth, 1024);
            QCOMPARE(w().ExposureSeries()->m_iHeight, 512);
            QCOMPARE(w().UndoLevel(), 0);
            QCOMPARE(w().TimelineDock()->GetEntryAmount(), 1);
            QCOMPARE(fileBytes(user("temp0/undo.png")), TimelinePicture("point0"));
            QVERIFY2(!QFileInfo::exists(user("temp1")), c.name);
            QVERIFY2(watcher.Log().contains(QLatin1String(c.named)), qPrintable(watcher.Log()));
            QVERIFY2(entriesOf(folder) == before, c.name);
        }

        // The save: a point of the user's folder that grew beyond what a point
        // holds is left out, and the saved timeline ends before it.
        const int oldMode = VX_UI_GetSaveTimeLineMode();
        VX_UI_SetSaveTimeLineMode(1);
        const auto restoreMode = qScopeGuard([oldMode] { VX_UI_SetSaveTimeLineMode(oldMode); });
        QVERIFY(makeSparseFile(user("temp0/undo.dat"), 160 * 120 * 6 + 1));
        w().SaveProjectAct()->setEnabled(true);
        DocumentsTest::ProgressWatcher watcher;
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY2(watcher.Log().contains(QStringLiteral("undo.dat")), qPrintable(watcher.Log()));
        QVERIFY(!QFileInfo::exists(data + "/temp0"));
        QVERIFY(!QFileInfo::exists(data + "/temp1"));
        QCOMPARE(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), -1);
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY2(!name.endsWith(QLatin1String(".new")) && !name.endsWith(QLatin1String(".old")), qPrintable(name));
        w().clearUndo();
    }

    // A point of the shape the program writes is bounded by the exposures its
    // own project bears out, not by the most a series may hold; and what the
    // program never writes into a point, beside the example's three
    // exposures, is left out of the copy into the user's folder and named.
    void restorePointIsBoundedByItsOwnExposures()
    {
        const quint64 threeExposures = HDRMainWindow::RestorePointBytes(QSize(1024, 512), 3);
        QVERIFY(threeExposures < (quint64(256) << 20));
        QVERIFY(threeExposures < HDRMainWindow::RestorePointBytes(QSize(1024, 512)));
        const QString folder = m_home.filePath(QStringLiteral("shaped"));
        const QString path = folder + QStringLiteral("/1.zarnProject");
        const QString data = folder + QStringLiteral("/1.zarndata");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(CopyExampleProject(path));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/temp0")));
        QVERIFY(CopyExampleProject(data + QStringLiteral("/temp0/undo.zarnProject")));
        // A point's project is written without the timeline mode: it has no timeline of its own.
        QVERIFY(QFile::remove(data + QStringLiteral("/temp0/undo.zarndata/timeline.ini")));
        QVERIFY(writeBytes(data + QStringLiteral("/temp0/undo.dat"), QByteArray(160 * 120 * 6, '\x40')));
        QVERIFY(writeBytes(data + QStringLiteral("/temp0/datetime.ini"), "[General]\ndatetime=now\n"));
        {
            QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
            timeline.setValue("undolevel", 0);
        }
        for (const bool junk : {false, true}) {
            const QString extra = data + QStringLiteral("/temp0/undo.zarndata/extra.bin");
            if (junk)
                QVERIFY(makeSparseFile(extra, qint64(threeExposures)));
            const auto before = entriesOf(folder);
            dropProject();
            w().clearUndo();
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(path);
            QVERIFY(w().ExposureSeries());
            QCOMPARE(w().UndoLevel(), 0);
            QVERIFY(QFileInfo::exists(user("temp0/undo.zarnProject")));
            QVERIFY(!QFileInfo::exists(user("temp0/undo.zarndata/extra.bin")));
            QCOMPARE(watcher.Log().contains(QStringLiteral("extra.bin")), junk);
            QVERIFY(entriesOf(folder) == before);
        }
        w().clearUndo();
    }

    // Restore points of a project that the program did not write as they are:
    // without their own project, with the project of another picture, and
    // with a file the program never writes into a point. None of them writes
    // more than its own files into the user folder; a point that is none of
    // the program's ends the timeline before it and leaves nothing there, and
    // the message names it or what was left out.
    void foreignRestorePointsAreNotTakenOver()
    {
        const QString path = exampleIn(QStringLiteral("foreign"));
        const QString folder = QFileInfo(path).path(), data = folder + QStringLiteral("/1.zarndata");
        const QString other = m_home.filePath(QStringLiteral("foreign/3.zarnProject"));
        QVERIFY(!path.isEmpty() && CopyExampleProject(other, 3));
        constexpr qint64 MiB = qint64(1) << 20;
        const auto withoutProject = [path](const QString& p) {
            makeOwnPoint(p, path, "picture");
            return QFile::remove(p + "/undo.zarnProject") && makeSparseFile(p + "/undo.zarndata/big.bin", 300 * MiB);
        };
        struct SCase {
            const char* name;
            int points;
            int level;         // the timeline taken over
            const char* named; // the message holds it
            std::function<bool(const QString&)> make;
        };
        const SCase cases[] = {
            {"without its own project", 1, -1, "temp0/undo.zarnProject", withoutProject},
            {"of another picture", 1, -1, "998 x 500",
             [other](const QString& p) {
                 makeOwnPoint(p, other, "picture");
                 return makeSparseFile(p + "/big.bin", 300 * MiB);
             }},
            {"five without their own project", 5, -1, "temp0/undo.zarnProject", withoutProject},
            {"five with a file the program never writes", 5, 4, "undo.zarndata/junk.bin",
             [path](const QString& p) {
                 makeOwnPoint(p, path, "picture");
                 return makeSparseFile(p + "/undo.zarndata/junk.bin", 200 * MiB);
             }},
        };
        for (const SCase& c : cases) {
            for (int n = 0; n < 5; ++n)
                QDir(data + QStringLiteral("/temp%1").arg(n)).removeRecursively();
            for (int n = 0; n < c.points; ++n)
                QVERIFY2(c.make(data + QStringLiteral("/temp%1").arg(n)), c.name);
            {
                QSettings timeline(data + "/timeline.ini", QSettings::IniFormat);
                timeline.setValue("undolevel", c.points - 1);
            }
            const auto before = entriesOf(folder);
            dropProject();
            w().clearUndo();
            // What an earlier run left under the first point's name goes too.
            QVERIFY(QDir().mkpath(user("temp0")) && writeBytes(user("temp0/earlier.bin"), "earlier"));
            DocumentsTest::ProgressWatcher watcher;
            w().openProject(path);
            QVERIFY2(w().ExposureSeries(), c.name);
            QCOMPARE(w().UndoLevel(), c.level);
            QCOMPARE(w().TimelineDock()->GetEntryAmount(), c.level + 1);
            QVERIFY2(userPointBytes() < quint64(256 * MiB), qPrintable(QString::number(userPointBytes())));
            for (int n = 0; n < c.points; ++n) {
                const QString point = user(QStringLiteral("temp%1").arg(n));
                QCOMPARE(QFileInfo::exists(point), n <= c.level);
                QCOMPARE(QFileInfo::exists(point + "/undo.zarndata/CMap0002.dat"), n <= c.level);
                QVERIFY(!QFileInfo::exists(point + "/undo.zarndata/junk.bin"));
                QVERIFY(!QFileInfo::exists(point + "/earlier.bin"));
            }
            QVERIFY2(watcher.Log().contains(QDir::toNativeSeparators(QLatin1String(c.named))),
                     qPrintable(watcher.Log()));
            QVERIFY2(entriesOf(folder) == before, c.name);
        }
        w().clearUndo();
    }

    // A save takes the user folder's points only as the program writes them:
    // a point without its own project ends the saved timeline before it, a
    // file the program never writes is left out; without the timeline mode,
    // the points an earlier save left with the project are carried over the
    // same way. The messages name what is not taken.
    void saveCarriesOnlyWhatTheProgramWritesIntoAPoint()
    {
        const QString path = exampleIn(QStringLiteral("carried"));
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path(), data = folder + QStringLiteral("/1.zarndata");
        constexpr qint64 MiB = qint64(1) << 20;
        openAlone(path);
        w().SetUndo();
        w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.5f;
        w().SetUndo();
        QCOMPARE(w().UndoLevel(), 1);
        QVERIFY(makeSparseFile(user("temp0/undo.zarndata/junk.bin"), 200 * MiB));
        QVERIFY(QFile::remove(user("temp1/undo.zarnProject")));
        QVERIFY(makeSparseFile(user("temp1/big.bin"), 300 * MiB));

        QString log = saveInTimelineMode(1);
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY2(log.contains(QStringLiteral("junk.bin")), qPrintable(log));
        QVERIFY2(log.contains(QDir::toNativeSeparators(user("temp1"))), qPrintable(log));
        QVERIFY(QFileInfo::exists(data + "/temp0/undo.zarndata/CMap0000.dat"));
        QVERIFY(!QFileInfo::exists(data + "/temp0/undo.zarndata/junk.bin"));
        QVERIFY(!QFileInfo::exists(data + "/temp1"));
        QCOMPARE(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 0);
        QVERIFY2(BytesUnder(data) < quint64(256 * MiB), qPrintable(QString::number(BytesUnder(data))));

        // The timeline of the earlier save goes with the next one as the open would take it.
        QVERIFY(makeSparseFile(data + "/temp0/undo.zarndata/junk.bin", 200 * MiB));
        log = saveInTimelineMode(0);
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY2(log.contains(QStringLiteral("junk.bin")), qPrintable(log));
        QVERIFY(QFileInfo::exists(data + "/temp0/undo.zarnProject"));
        QVERIFY(!QFileInfo::exists(data + "/temp0/undo.zarndata/junk.bin"));
        QVERIFY(QFileInfo::exists(data + "/timeline.ini"));
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            QVERIFY2(!name.endsWith(QLatin1String(".new")) && !name.endsWith(QLatin1String(".old")), qPrintable(name));
        dropProject();
        w().clearUndo();
    }

    // The program's own timeline goes into the project and comes back whole, without a word.
    void programsOwnTimelineComesBackWhole()
    {
        const QString path = exampleIn(QStringLiteral("own"));
        QVERIFY(!path.isEmpty());
        openAlone(path);
        for (int i = 0; i < 3; ++i) {
            w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.25f * float(i + 1);
            w().SetUndo();
        }
        QCOMPARE(w().UndoLevel(), 2);
        const QString log = saveInTimelineMode(1);
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY2(!log.contains(QStringLiteral("Undo-Punkt")), qPrintable(log));
        dropProject();
        w().clearUndo();
        DocumentsTest::ProgressWatcher watcher;
        w().openProject(path);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), 2);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 3);
        QVERIFY2(!watcher.Log().contains(QStringLiteral("Dateifehler")), qPrintable(watcher.Log()));
        for (int n = 0; n < 3; ++n)
            for (const char* name : {"undo.zarnProject", "undo.png", "undo.dat", "datetime.ini"})
                QVERIFY2(QFileInfo::exists(user(QStringLiteral("temp%1/").arg(n) + QLatin1String(name))), name);
        // A point taken over brings its state back.
        w().SetCalculationCounter(0);
        w().TimelineDock()->m_vLoadButtons[0]->click();
        QCOMPARE(w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight, 0.25f);
        dropProject();
        w().clearUndo();
    }

    // A point of a large picture (6001 x 3000 in three exposures, its side
    // files as long as the series' reader takes them, a painting folder with
    // a composite picture) is taken whole; a timeline takes at most its count
    // of points. Linked, so that nothing is written.
    void largePointsAreTakenWholeAndTheTimelineIsCounted()
    {
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("point"));
        const QString data = source + QStringLiteral("/undo.zarndata");
        QVERIFY(QDir().mkpath(data + QStringLiteral("/SelectivePainter")));
        const QSize picture(6001, 3000);
        const qint64 pixels = qint64(picture.width()) * picture.height();
        {
            QSettings project(source + QStringLiteral("/undo.zarnProject"), QSettings::IniFormat);
            project.setValue("Version", 200);
            project.setValue("ExposureSeries/Size", 3);
            project.setValue("ExposureSeries/Width", picture.width());
            project.setValue("ExposureSeries/Height", picture.height());
            project.setValue("ExposureSeries/WidthPrev", 1500);
            project.setValue("ExposureSeries/HeightPrev", 750);
            project.setValue("ExposureSeries/Compression", 1);
            for (int i = 0; i < 3; ++i)
                project.setValue(QString::asprintf("Exposure%04d/Synthetic", i), false);
            QSettings record(data + QStringLiteral("/SelectivePainter/SelectivePainter.ini"), QSettings::IniFormat);
            record.setValue("VersionMajor", 2);
            record.setValue("CompositeImageResolution", picture);
            record.setValue("Image_Composite_00/bOccupied", true);
        }
        // A compressed side file as long as the reader takes one: the buffer's length, big-endian, and its stream.
        const auto sideFile = [](const QString& path, qint64 raw) {
            const QByteArray head = QByteArray(1, char(raw >> 24)) + char(raw >> 16) + char(raw >> 8) + char(raw);
            QFile f(path);
            return makeSparseFile(path, raw + raw / 1000 + 1024) && f.open(QIODevice::ReadWrite) && f.write(head) == 4;
        };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(sideFile(data + QString::asprintf("/CMap%04d.dat", i), 6 * pixels));
            QVERIFY(sideFile(data + QString::asprintf("/MWMap%04d.dat", i), 2 * pixels));
        }
        QVERIFY(sideFile(data + QStringLiteral("/SelectivePainter/CompositeImage00.dat"), 6 * pixels));
        // The timeline picture of an 8K screen.
        const QByteArray header = PngHeader(HDRMainWindow::TimeLineImageSize(7680));
        QVERIFY(makeSparseFile(source + QStringLiteral("/undo.png"), qint64(4) << 20));
        {
            QFile png(source + QStringLiteral("/undo.png"));
            QVERIFY(png.open(QIODevice::ReadWrite) && png.write(header) == header.size());
        }
        QVERIFY(writeBytes(source + QStringLiteral("/undo.dat"), QByteArray(160 * 120 * 6, '\x40')));
        QVERIFY(writeBytes(source + QStringLiteral("/datetime.ini"), "[General]\ndatetime=then\n"));
        const auto before = entriesOf(source);

        CRestorePointCopy points(picture, CRestorePointCopy::EMode::Link);
        for (int n = 0; n < CRestorePointCopy::kMaxPoints; ++n) {
            const QString target = root.filePath(QStringLiteral("copy%1").arg(n % 2));
            QVERIFY(points.Take(source, target) == CRestorePointCopy::EResult::Copied);
            QVERIFY2(points.Message().isEmpty(), qPrintable(points.Message()));
            if (n < 2)
                QVERIFY(entriesOf(target) == before);
        }
        const QString beyond = root.filePath(QStringLiteral("copy2"));
        QVERIFY(points.Take(source, beyond) == CRestorePointCopy::EResult::Skipped);
        QVERIFY2(points.Message().contains(QString::number(CRestorePointCopy::kMaxPoints)),
                 qPrintable(points.Message()));
        QVERIFY(!QFileInfo::exists(beyond));

        // The same point for a smaller picture is none of the program's, and nothing of it is linked.
        CRestorePointCopy smaller(QSize(1024, 512), CRestorePointCopy::EMode::Link);
        QVERIFY(smaller.Take(source, beyond) == CRestorePointCopy::EResult::Skipped);
        QVERIFY2(smaller.Message().contains(QStringLiteral("6001 x 3000")), qPrintable(smaller.Message()));
        QVERIFY(!QFileInfo::exists(beyond));
    }

    void restorePointsAreSetAndTakenBack()
    {
        dropProject();
        w().clearUndo();
        loadSeries();
        w().SetProjectPath(m_project);
        w().SaveProjectAct()->setEnabled(true);
        w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.5f;
        w().setUndo();
        w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.125f;
        w().setUndo();
        QCOMPARE(w().UndoLevel(), 1);
        QCOMPARE(w().GetUndoAct()->property("undoIconName").toString(), QStringLiteral("UndoLaden02"));
        for (const char* name : {"undo.zarnProject", "undo.png", "datetime.ini"})
            QVERIFY2(QFileInfo::exists(user(QStringLiteral("temp1/") + name)), name);
        QCOMPARE(QFileInfo(user("temp1/undo.dat")).size(), qint64(115200));
        QCOMPARE(QSettings(user("temp0/undo.zarnProject"), QSettings::IniFormat).value("IsActualProjectUndo").toBool(),
                 true);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 2);
        QVERIFY(w().TimelineWindowAct()->isChecked());
        // The user's own project and its changed state stay.
        QCOMPARE(w().GetProjectPath(), m_project);
        QVERIFY(w().SaveProjectAct()->isEnabled());

        // Loading point 0 from the dock keeps both points.
        w().SetCalculationCounter(0);
        w().TimelineDock()->m_vLoadButtons[0]->click();
        QCOMPARE(w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight, 0.5f);
        QCOMPARE(w().UndoLevel(), 1);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 2);
        QVERIFY(w().TimelineDock()->m_vLabels[0]->m_bChecked);
        QCOMPARE(w().GetProjectPath(), m_project);

        // "Undopunkt holen" takes the newest point back and discards it.
        w().getUndo();
        QCOMPARE(w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight, 0.125f);
        QCOMPARE(w().UndoLevel(), 0);
        QVERIFY(!QFileInfo::exists(user("temp1")));
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 1);
        QCOMPARE(w().GetUndoAct()->property("undoIconName").toString(), QStringLiteral("UndoLaden01"));
    }

    void savedProjectCarriesItsRestorePoints()
    {
        const int oldMode = VX_UI_GetSaveTimeLineMode();
        VX_UI_SetSaveTimeLineMode(1);
        const QString data = m_home.filePath(QStringLiteral("projects/venice.zarndata"));
        // A point left by an earlier save must not survive the next one.
        QDir().mkpath(data + "/temp1/stale");
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY(QFileInfo::exists(data + "/temp0/undo.zarnProject"));
        QVERIFY(!QFileInfo::exists(data + "/temp1"));
        QCOMPARE(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 0);
        // Without the mode the points of the earlier save stay with the project.
        VX_UI_SetSaveTimeLineMode(0);
        w().saveProjectFile();
        QVERIFY(QFileInfo::exists(data + "/temp0/undo.zarnProject"));
        QVERIFY(QFileInfo::exists(data + "/timeline.ini"));
        VX_UI_SetSaveTimeLineMode(oldMode);
    }

    // A restore point that cannot be copied fails the save; the project on disk stays as it was.
    void saveWhoseRestorePointCopyFailsKeepsTheOldProject()
    {
        const int oldMode = VX_UI_GetSaveTimeLineMode();
        VX_UI_SetSaveTimeLineMode(1);
        const auto restoreMode = qScopeGuard([oldMode] { VX_UI_SetSaveTimeLineMode(oldMode); });
        QVERIFY(w().UndoLevel() >= 0);
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        const QString projects = m_home.filePath(QStringLiteral("projects"));
        const auto before = treeContent(projects);
        const QString record = user("temp0/undo.zarndata/SelectivePainter/SelectivePainter.ini");
        const QByteArray recordBytes = fileBytes(record);
        QVERIFY(!recordBytes.isEmpty());
        const QString broken = makePointUncopyable(user("temp0"));
        QVERIFY(!broken.isEmpty());
        const auto cleanup = qScopeGuard([broken, record, recordBytes] {
            QFile::remove(broken);
            writeBytes(record, recordBytes);
        });
        w().ExposureSeries()->m_vecExposures[0]->m_fGlobalWeight = 0.25f;
        w().SaveProjectAct()->setEnabled(true);
        DocumentsTest::ProgressWatcher watcher;
        w().saveProjectFile();
        QVERIFY(!w().LastProjectSaveSucceeded());
        QVERIFY(w().SaveProjectAct()->isEnabled());
        QVERIFY2(watcher.Log().contains(QStringLiteral("konnte nicht erstellt werden")), qPrintable(watcher.Log()));
        QCOMPARE(treeContent(projects), before);
    }

    // A restore point whose thumbnail cannot be written is no point: no entry,
    // the level stays, the log says why.
    void restorePointThatCannotBeWrittenIsNotListed()
    {
        const int level = w().UndoLevel();
        const int entries = w().TimelineDock()->GetEntryAmount();
        const QString folder = user(QStringLiteral("temp%1").arg(level + 1));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/undo.dat"))); // the thumbnail's place is taken
        DocumentsTest::ProgressWatcher watcher;
        w().SaveUndo();
        QCOMPARE(w().UndoLevel(), level);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), entries);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY2(watcher.Log().contains(QStringLiteral("konnte nicht erstellt werden")), qPrintable(watcher.Log()));
    }

    // Writing a restore point reports progress, which turns the event loop; a
    // clear that arrives then waits until the point is complete.
    void restorePointCannotBeClearedWhileItIsWritten()
    {
        const int next = w().UndoLevel() + 1;
        const int entries = w().TimelineDock()->GetEntryAmount();
        QMetaObject::invokeMethod(
            &w(), [this] { w().clearUndo(); }, Qt::QueuedConnection);
        w().SaveUndo();
        const QString folder = user(QStringLiteral("temp%1/").arg(next));
        for (const char* name : {"undo.zarnProject", "undo.png", "undo.dat", "datetime.ini"})
            QVERIFY2(QFileInfo::exists(folder + QLatin1String(name)), name);
        QCOMPARE(w().UndoLevel(), next);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), entries + 1);
        // The clear comes afterwards.
        QTRY_COMPARE(w().TimelineDock()->GetEntryAmount(), 0);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(w().QueuedRequestCount(), 0);
    }

    void clearUndoTakesOnlyRestorePoints()
    {
        for (const char* name : {"mytemplates", "temp", "tempX", "temp12", "Temp3"})
            QDir().mkpath(user(name));
        w().clearUndo();
        for (const char* name : {"mytemplates", "temp", "tempX", "Temp3"})
            QVERIFY2(QFileInfo::exists(user(name)), name);
        QVERIFY(!QFileInfo::exists(user("temp12")));
        QVERIFY(!QFileInfo::exists(user("temp0")));
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 0);
    }

    void saveQuestionKeepsTheProjectUnlessAnswered()
    {
        if (!w().ExposureSeries())
            loadSeries();
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(true);
        w().SetProjectPath({});
        w().SetExampleProject(false);

        // "Ja" and then no file chosen: nothing is discarded.
        w().SaveProjectAct()->setEnabled(true);
        bool dialogSeen = false;
        auto poll = OnModal([&dialogSeen](QWidget* box) {
            OnModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }, &dialogSeen);
            ButtonWithText(box, QStringLiteral("Ja"))->click();
        });
        QVERIFY(!w().newProject());
        StopPoll(poll);
        QVERIFY(dialogSeen);
        QVERIFY(w().ExposureSeries());
        QVERIFY(w().SaveProjectAct()->isEnabled());

        // Closing the box is no "Nein".
        poll = OnModal([](QWidget* box) { box->close(); });
        QVERIFY(!w().newProject());
        StopPoll(poll);
        QVERIFY(w().ExposureSeries());

        poll = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Abbrechen"))->click(); });
        QVERIFY(!w().newProject());
        StopPoll(poll);
        QVERIFY(w().ExposureSeries());

        poll = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Nein"))->click(); });
        QVERIFY(w().newProject());
        StopPoll(poll);
        QVERIFY(!w().ExposureSeries());
        QVERIFY(!w().SaveProjectAct()->isEnabled());
        QCOMPARE(w().UndoLevel(), -1);
    }

    void exampleProjectsCannotBeOverwritten()
    {
        loadSeries();
        w().SetProjectPath(m_project);
        w().SetExampleProject(true);
        const QByteArray before = fileBytes(m_project);
        QString text;
        auto poll = OnModal([&text](QWidget* box) {
            text = static_cast<QMessageBox*>(box)->text();
            box->close();
        });
        w().saveProject();
        StopPoll(poll);
        QCOMPARE(text, QStringLiteral("Beispielprojekte können nicht überschrieben werden."));
        QCOMPARE(fileBytes(m_project), before);
        w().SetExampleProject(false);
        dropProject();
    }

    // ---- the timeline dock

    void captionsAndTitle()
    {
        QCOMPARE(HDRTimelineDockWidget::CaptionOf(QString(27, 'a')), QString(27, 'a'));
        QCOMPARE(HDRTimelineDockWidget::CaptionOf(QString(28, 'b')), QString(24, 'b') + "...");
        HDRTimelineDockWidget& dock = *w().TimelineDock();
        dock.Reset();
        QCOMPARE(dock.windowTitle(), QStringLiteral("Timeline Window"));
        std::vector<unsigned short> thumb(160 * 120 * 3, 0x4000);
        makePointFolder(user("temp0"), "0", true);
        dock.AddItem(thumb.data(), 160, 120, 0, "one", true);
        QVERIFY(dock.windowTitle().startsWith(QStringLiteral("Timeline Window - 1 Undo-Eintrag")));
        makePointFolder(user("temp1"), "1", false);
        dock.AddItem(thumb.data(), 160, 120, 1, "two", true);
        QVERIFY(dock.windowTitle().startsWith(QStringLiteral("Timeline Window - 2 Undo-Einträge")));
        QVERIFY(dock.windowTitle().contains(QStringLiteral(" GB ")));
        // The newest entry is the selected one; clicks on a thumbnail change nothing.
        QVERIFY(dock.m_vLabels[1]->m_bChecked && !dock.m_vLabels[0]->m_bChecked);
        QTest::mouseClick(dock.m_vLabels[0], Qt::LeftButton);
        QVERIFY(dock.m_vLabels[1]->m_bChecked && !dock.m_vLabels[0]->m_bChecked);
        // A point with only "undo.jpg" shows that picture.
        QVERIFY(dock.m_vTooltips[1].contains(QStringLiteral("temp1/undo.jpg")));
        QVERIFY(dock.m_vTooltips[0].contains(QStringLiteral("temp0/undo.png")));
        // A note is text, not markup.
        QVERIFY(dock.GetTooltipString(0, "<img src='/etc/x'>").startsWith("<H3>&lt;img src='/etc/x'&gt;"));
        dock.Reset();
        QDir(user("temp0")).removeRecursively();
        QDir(user("temp1")).removeRecursively();
    }

    void deletingAnEntryRenumbersTheLaterPoints()
    {
        HDRTimelineDockWidget& dock = *w().TimelineDock();
        std::vector<unsigned short> thumb(160 * 120 * 3, 0x2000);
        for (int i = 0; i < 3; ++i)
            makePointFolder(user(QStringLiteral("temp%1").arg(i)), QByteArray::number(i), i != 2);
        w().setUndoLevel(2);
        for (int i = 0; i < 3; ++i)
            dock.AddItem(thumb.data(), 160, 120, i, QStringLiteral("note %1").arg(i), true);
        // With the safety questions off the delete button acts at once.
        dock.m_vDeleteButtons[1]->click();
        QCOMPARE(dock.GetEntryAmount(), 2);
        QCOMPARE(w().UndoLevel(), 1);
        QCOMPARE(dock.m_iLastIndex, 1);
        QCOMPARE(fileBytes(user("temp1/marker.txt")), QByteArray("2"));
        QVERIFY(!QFileInfo::exists(user("temp2")));
        QCOMPARE(dock.m_vTexts, (QVector<QString>{"note 0", "note 2"}));
        QVERIFY(dock.m_vTooltips[1].contains(QStringLiteral("temp1/undo.jpg")));

        // With them on, "Nein" keeps the point.
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(true);
        auto poll = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Nein"))->click(); });
        dock.m_vDeleteButtons[0]->click();
        StopPoll(poll);
        QCOMPARE(dock.GetEntryAmount(), 2);

        // Deleting the rest hides the dock and disables "Undopunkt holen".
        w().OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
        w().TimelineWindowAct()->setEnabled(true);
        w().SetTimelineVisibleByEntryAmount();
        QVERIFY(w().TimelineWindowAct()->isChecked());
        dock.DeleteItem(1);
        dock.DeleteItem(0);
        QCOMPARE(w().UndoLevel(), -1);
        QVERIFY(!w().GetUndoAct()->isEnabled());
        QVERIFY(!w().TimelineWindowAct()->isChecked());
        QVERIFY(!dock.isVisible());
        QVERIFY(!QFileInfo::exists(user("temp0")));
    }

    void trimmingKeepsTheNewestPointsUpToTheMaximum()
    {
        // The options' choice "maximale Undo-Stufen".
        HDROptionsWindow& options = *w().OptionsWindow();
        const SOptionsValues before = options.Values();
        const auto restoreChoice = qScopeGuard([&] { options.SetValues(before); });
        HDRTimelineDockWidget& dock = *w().TimelineDock();
        std::vector<unsigned short> thumb(160 * 120 * 3, 0x3000);
        struct SCase {
            int index, points, left;
        };
        for (const SCase c : {SCase{0, 2, 1}, SCase{1, 6, 5}, SCase{5, 6, 6}}) {
            dock.Reset();
            for (int i = 0; i < c.points; ++i) {
                makePointFolder(user(QStringLiteral("temp%1").arg(i)), QByteArray::number(i), true);
                w().setUndoLevel(i);
                dock.AddItem(thumb.data(), 160, 120, i, QString::number(i), true);
            }
            SOptionsValues values = before;
            values.iUndoAmountIndex = c.index;
            options.SetValues(values);
            w().AutoDeleteTimeline(false);
            QCOMPARE(dock.GetEntryAmount(), c.left);
            QCOMPARE(w().UndoLevel(), c.left - 1);
            // The oldest went; the newest is the last point.
            QCOMPARE(fileBytes(user(QStringLiteral("temp%1/marker.txt").arg(c.left - 1))),
                     QByteArray::number(c.points - 1));
            QVERIFY(!QFileInfo::exists(user(QStringLiteral("temp%1").arg(c.left))));
            w().clearUndo();
        }
    }

    void closingTheDockUnchecksItsCommand()
    {
        w().TimelineWindowAct()->setEnabled(true);
        w().TimelineWindowAct()->setChecked(true);
        w().OnTimelineWindowAct();
        QVERIFY(w().TimelineDock()->isVisible());
        w().TimelineDock()->close();
        QVERIFY(!w().TimelineWindowAct()->isChecked());
    }

    void newProjectEmptiesTheStencils()
    {
        loadSeries();
        SStencilData stencil;
        stencil.ptDstPosRel = QPointF(0.3, 0.3);
        QVERIFY(w().StencilPainter()->SetStencilData(0, stencil));
        dropProject();
        QCOMPARE(w().StencilPainter()->GetNumStencils(), 0u);
    }

    void postProcessingDockKeysSurviveSaveAndReopen()
    {
        loadSeries();
        HDRPostProcessingDockWidget* dock = w().PostProcessingDockWidget();
        dock->m_pFilterSmoothButton->click();
        dock->m_pFilterPanoramaButton->click();
        dock->m_pStencilSwitch->setChecked(true);
        dock->m_apOptimizerSwitches[2]->setChecked(true);
        SStencilData stencil;
        stencil.ptSrcPosRel = QPointF(0.25, 0.5);
        stencil.ptDstPosRel = QPointF(0.75, 0.125);
        QVERIFY(w().StencilPainter()->SetStencilData(0, stencil));
        w().SetProjectPath(m_project);
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        QSettings file(m_project, QSettings::IniFormat);
        QCOMPARE(file.value("PostProcessingDock/SmoothButton").toBool(), false);
        QCOMPARE(file.value("PostProcessingDock/StencilAmount").toInt(), 1);

        dropProject();
        QVERIFY(dock->m_pFilterSmoothButton->isChecked()); // a new project shows every category
        dock->m_pStencilSwitch->setChecked(false);
        dock->m_apOptimizerSwitches[2]->setChecked(false);
        w().openProject(m_project);
        QVERIFY(!dock->m_pFilterSmoothButton->isChecked());
        QVERIFY(dock->m_pFilterEnhanceButton->isChecked() && dock->m_pFilterMaskButton->isChecked());
        QVERIFY(dock->m_pFilterPanoramaButton->isChecked());
        QVERIFY(dock->m_pStencilSwitch->isChecked());
        QVERIFY(dock->m_apOptimizerSwitches[2]->isChecked());
        QCOMPARE(w().StencilPainter()->GetNumStencils(), 1u);
        QCOMPARE(w().StencilPainter()->GetStencilData(0).ptDstPosRel, QPointF(0.75, 0.125));
    }

    // A damaged stencil record is named in a box, with what is wrong with it;
    // the rest of the project opens.
    void damagedStencilRecordIsNamedAndTheProjectOpens()
    {
        HDRPostProcessingDockWidget* dock = w().PostProcessingDockWidget();
        w().openProject(m_project);
        QVERIFY(w().ExposureSeries());
        QVERIFY(dock->m_pStencilSwitch->isChecked());
        QCOMPARE(w().StencilPainter()->GetNumStencils(), 1u);
        {
            QSettings file(m_project, QSettings::IniFormat);
            file.remove("PostProcessingDock/Stencil0/radius");
        }
        dropProject();
        dock->m_pStencilSwitch->setChecked(false);
        // The box comes while the progress of the open shows.
        QString text, title;
        int boxes = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                ++boxes;
                text = box->text();
                title = box->windowTitle();
                box->close();
            }
        });
        poll.start(10);
        w().openProject(m_project);
        poll.stop();
        QCOMPARE(boxes, 1);
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_project)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PostProcessingDock/Stencil0/radius")), qPrintable(text));
        QCOMPARE(title, QCoreApplication::translate("CStencilPainter", "Stencil Painter"));
        QCOMPARE(w().StencilPainter()->GetNumStencils(), 0u);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QCOMPARE(w().GetProjectPath(), m_project);
        QVERIFY(dock->m_pStencilSwitch->isChecked());
        QVERIFY(!dock->m_pFilterSmoothButton->isChecked());
    }

    // A copy of the first example whose width is 2^55 + 1024: times its height
    // that wraps in 64 bits to the pixel count of its side files. The open is
    // refused by name, with the size; what was open stays.
    void wrappingPictureSizeOfTheExampleIsRefused()
    {
        const CExposureSeries* series = w().ExposureSeries();
        const QString open = w().GetProjectPath();
        const QString path = m_home.filePath(QStringLiteral("wrap/1.zarnProject"));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("wrap"))));
        QVERIFY(CopyExampleProject(path));
        {
            QSettings file(path, QSettings::IniFormat);
            QCOMPARE(file.value("ExposureSeries/Width").toInt(), 1024);
            QCOMPARE(file.value("ExposureSeries/Height").toInt(), 512);
            file.setValue("ExposureSeries/Width", QStringLiteral("36028797018964992"));
        }
        QString informative;
        const QString text = openExpectingBox(path, &informative);
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(informative.contains(QStringLiteral("36028797018964992")), qPrintable(informative));
        QVERIFY(w().ExposureSeries() == series);
        QCOMPARE(w().GetProjectPath(), open);
    }

    // A stencil position that is no number is named in a box; the project opens without the stencils.
    void stencilValueThatIsNoNumberIsNamed()
    {
        dropProject();
        const QString path = m_home.filePath(QStringLiteral("banana/1.zarnProject"));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("banana"))));
        QVERIFY(CopyExampleProject(path));
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue("PostProcessingDock/StencilAmount", 1);
            for (const char* key : {"srcx", "srcy", "dsty"})
                file.setValue(QStringLiteral("PostProcessingDock/Stencil0/") + QLatin1String(key), 0.25);
            file.setValue("PostProcessingDock/Stencil0/radius", 0.02);
            file.setValue("PostProcessingDock/Stencil0/dstx", QStringLiteral("banana"));
        }
        DocumentsTest::BoxCloser boxes;
        w().openProject(path);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("PostProcessingDock/Stencil0/dstx")),
                 qPrintable(boxes.texts[0]));
        QVERIFY2(boxes.texts[0].contains(QDir::toNativeSeparators(path)), qPrintable(boxes.texts[0]));
        QCOMPARE(w().StencilPainter()->GetNumStencils(), 0u);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().GetProjectPath(), path);
    }

    // A mask of the painting folder that is refused at opening (its file a
    // sparse file of 3 GiB, a FIFO or cut short; its stored size below 1 x 1
    // or no size at all) is named in the painting's box, with why; the project
    // opens without it, and nothing on disk changes.
    void refusedPaintingMasksAreNamed_data()
    {
        QTest::addColumn<QString>("forge"); // what takes the place of StandardMask03.dat
        QTest::addColumn<QVariant>("size"); // the stored mask size
        QTest::addColumn<QString>("line");  // in the box
        const QString file =
            QDir::toNativeSeparators(paintingFolder() + QStringLiteral("/StandardMask03.dat")) + QStringLiteral(": ");
        const QString otherSize = QStringLiteral(" Bytes nicht zur gespeicherten Größe 64 x 48.");
        const QString belowOne = QStringLiteral("Die gespeicherte Größe ist kleiner als 1 x 1.");
        const QVariant whole = QSize(64, 48);
        QTest::newRow("a sparse file of 3 GiB")
            << "sparse" << whole << file + QStringLiteral("Die Datei passt mit 3221225472") + otherSize;
        QTest::newRow("a FIFO") << "fifo" << whole << file + QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
        QTest::newRow("a short file") << "short" << whole
                                      << file + QStringLiteral("Die Datei passt mit 100") + otherSize;
        QTest::newRow("0 x 0") << "" << QVariant(QSize(0, 0)) << QStringLiteral("MaskResolution (0 x 0): ") + belowOne;
        QTest::newRow("-1 x 5") << "" << QVariant(QSize(-1, 5))
                                << QStringLiteral("MaskResolution (-1 x 5): ") + belowOne;
        QTest::newRow("0 x 512") << "" << QVariant(QSize(0, 512))
                                 << QStringLiteral("MaskResolution (0 x 512): ") + belowOne;
        QTest::newRow("garbage") << "" << QVariant(QStringLiteral("banana"))
                                 << QStringLiteral("MaskResolution (banana): Der gespeicherte Wert ist keine Größe.");
    }
    void refusedPaintingMasksAreNamed()
    {
        QFETCH(QString, forge);
        QFETCH(QVariant, size);
        QFETCH(QString, line);
        dropProject();
        const QString project = m_home.filePath(QStringLiteral("painted/1.zarnProject"));
        const QString painting = paintingFolder();
        const QString ini = painting + QStringLiteral("/SelectivePainter.ini");
        const QString mask = painting + QStringLiteral("/StandardMask03.dat");
        QDir(m_home.filePath(QStringLiteral("painted"))).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("painted"))));
        QVERIFY(CopyExampleProject(project));
        // Masks 3 and 4 painted; the example's own painting folder makes way.
        QDir(painting).removeRecursively();
        QVERIFY(QDir().mkpath(painting));
        QByteArray pixels(64 * 48 * 2, '\0');
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = char(i * 7);
        {
            QSettings record(ini, QSettings::IniFormat);
            record.setValue(QStringLiteral("VersionMajor"), 2);
            record.setValue(QStringLiteral("VersionMinor"), 0);
            record.setValue(QStringLiteral("BufferCompression"), 0);
            record.setValue(QStringLiteral("MaskResolution"), size);
            for (const char* group : {"Mask_Standard_03", "Mask_Standard_04"}) {
                record.setValue(QLatin1String(group) + QStringLiteral("/bOccupied"), true);
                record.setValue(QLatin1String(group) + QStringLiteral("/bActive"), true);
            }
        }
        for (const QString& name : {QStringLiteral("StandardMask03.dat"), QStringLiteral("StandardMask04.dat")})
            QVERIFY(writeBytes(painting + QLatin1Char('/') + name, pixels));
        if (forge == QLatin1String("sparse"))
            QVERIFY(makeSparseFile(mask, qint64(3) << 30));
        else if (forge == QLatin1String("fifo"))
            QVERIFY(makeFifo(mask));
        else if (forge == QLatin1String("short"))
            QVERIFY(writeBytes(mask, pixels.left(100)));
        const auto before = entriesOf(m_home.filePath(QStringLiteral("painted")));
        {
            DocumentsTest::BoxCloser boxes;
            w().openProject(project);
            const QStringList named = boxes.texts.filter(QDir::toNativeSeparators(ini));
            QVERIFY2(named.size() == 1, qPrintable(boxes.texts.join(QLatin1Char('\n'))));
            QVERIFY2(named[0].contains(QLatin1Char('\n') + line), qPrintable(named[0]));
        }
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().GetProjectPath(), project);
        // With its size whole, the other mask of the folder opens with it.
        const CSePa_MaskBuffer& other = w().SelectivePainter()->GetMaskContainer()->AccessMaskBuffer(
            CSePa_MaskDescription(CSePa_MaskDescription::eTYPE_STANDARD, 4u));
        QCOMPARE(other.HasData() && std::memcmp(other.GetData(), pixels.constData(), size_t(pixels.size())) == 0,
                 size == QVariant(QSize(64, 48)));
        QVERIFY(entriesOf(m_home.filePath(QStringLiteral("painted"))) == before);
        dropProject();
    }

    // A painting folder of an unknown version that holds a thousand empty
    // folders is not kept: the box says so, and the save writes a painting
    // folder of this program instead of a copy of them.
    void keptPaintingFolderOfManyFoldersIsNotCopied()
    {
        dropProject();
        const QString path = m_home.filePath(QStringLiteral("kept/1.zarnProject"));
        const QString painting = m_home.filePath(QStringLiteral("kept/1.zarndata/SelectivePainter"));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("kept"))));
        QVERIFY(CopyExampleProject(path));
        QVERIFY(QDir().mkpath(painting));
        QSettings(painting + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("VersionMajor"), 3);
        for (int i = 0; i < 1000; ++i)
            QVERIFY(QDir().mkpath(painting + QStringLiteral("/empty/%1").arg(i)));
        {
            DocumentsTest::BoxCloser boxes;
            w().openProject(path);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("V3.")), qPrintable(boxes.texts[0]));
            QVERIFY2(!boxes.texts[0].contains(QStringLiteral("bleiben beim Speichern des Projekts erhalten")),
                     qPrintable(boxes.texts[0]));
        }
        QCOMPARE(w().GetProjectPath(), path);
        w().saveProjectFile();
        QVERIFY(w().LastProjectSaveSucceeded());
        int entries = 0;
        QDirIterator it(painting, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++entries;
        }
        QVERIFY2(entries < 50, qPrintable(QString::number(entries)));
        QCOMPARE(QSettings(painting + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("VersionMajor"))
                     .toInt(),
                 2);
        dropProject();
    }
};

ZO_REGISTER_TEST(MainWindowProjectTest)
#include "mainwindow_project_test.moc"
