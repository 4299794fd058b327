#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exampleproject.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessinghook.h"
#include "hdrrestorepoints.h"
#include "io/VX_boundedread.h"
#include "restorepointfiles.h"
#include "testregistry.h"
#include "timelinepicture.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace
{
constexpr qint64 MiB = qint64(1) << 20;
// The example project's picture and exposures.
const QSize kPicture(1024, 512);
constexpr int kExposures = 3;
constexpr qint64 kPixels = 1024 * 512;

// The result the post-processing stage shows: a flat grey of the series size.
std::vector<unsigned short> g_result;
QSize g_resultSize;

SPostProcessingHooks flatResultHooks()
{
    SPostProcessingHooks h;
    h.getBuffer = [] { return g_result.empty() ? static_cast<unsigned short*>(nullptr) : g_result.data(); };
    h.getBufferSize = [] { return g_result.empty() ? QSize(0, 0) : g_resultSize; };
    return h;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A new file that begins with `head` and is `length` bytes long (at least the
// head's); what follows the head takes no room on the disk.
bool makeFile(const QString& path, const QByteArray& head, qint64 length)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() &&
           f.resize(std::max<qint64>(length, head.size()));
}

bool makeSparseFile(const QString& path, qint64 length) { return makeFile(path, {}, length); }

// A side file of the series as long as its reader takes one for `raw` bytes:
// the buffer's length, big-endian, before its compressed stream.
bool makeSideFile(const QString& path, qint64 raw)
{
    const QByteArray head = QByteArray(1, char(raw >> 24)) + char(raw >> 16) + char(raw >> 8) + char(raw);
    return makeFile(path, head, raw + raw / 1000 + 1024);
}

// The bytes of the regular files under `folder` (by length: a sparse file counts whole).
using RestorePointFiles::BytesUnder;

// The files under `folder`, relative to it, sorted.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every entry under `folder` with its length, to see that nothing changed.
QMap<QString, qint64> entriesOf(const QString& folder)
{
    QMap<QString, qint64> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(path, it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    return entries;
}

// A restore point of the project `project` at `folder` as the program writes
// one: the project with the series' side files, the timeline picture, the
// thumbnail and the note, the picture and the note holding `marker`.
bool makeOwnPoint(const QString& folder, const QString& project, const QByteArray& marker)
{
    QString data = project;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    if (!QDir().mkpath(folder + QStringLiteral("/undo.zarndata")) ||
        !QFile::copy(project, folder + QStringLiteral("/undo.zarnProject")))
        return false;
    for (const QString& name : QDir(data).entryList({QStringLiteral("CMap*.dat"), QStringLiteral("MWMap*.dat")}))
        if (!QFile::copy(data + QLatin1Char('/') + name, folder + QStringLiteral("/undo.zarndata/") + name))
            return false;
    return writeBytes(folder + QStringLiteral("/undo.png"), TimelinePicture(marker)) &&
           writeBytes(folder + QStringLiteral("/undo.dat"), QByteArray(160 * 120 * 6, '\x40')) &&
           writeBytes(folder + QStringLiteral("/datetime.ini"), "[General]\ndatetime=" + marker + "\n");
}

// A point of the example's picture that states thirty exposures, each with
// its side files as long as the reader takes them, and holds a painting
// folder of a version the editor does not know at nearly the most the
// editor keeps of one: each of its files within what a point of thirty
// exposures holds, the point far more than one of the example's three.
bool makeHeavyPoint(const QString& folder)
{
    constexpr int exposures = 30;
    const QString data = folder + QStringLiteral("/undo.zarndata");
    if (!QDir().mkpath(data + QStringLiteral("/SelectivePainter")))
        return false;
    {
        QSettings project(folder + QStringLiteral("/undo.zarnProject"), QSettings::IniFormat);
        project.setValue("Version", 200);
        project.setValue("ExposureSeries/Size", exposures);
        project.setValue("ExposureSeries/Width", kPicture.width());
        project.setValue("ExposureSeries/Height", kPicture.height());
        project.setValue("ExposureSeries/WidthPrev", 512);
        project.setValue("ExposureSeries/HeightPrev", 256);
        project.setValue("ExposureSeries/Compression", 1);
        for (int i = 0; i < exposures; ++i)
            project.setValue(QString::asprintf("Exposure%04d/Synthetic", i), false);
        QSettings record(data + QStringLiteral("/SelectivePainter/SelectivePainter.ini"), QSettings::IniFormat);
        record.setValue("VersionMajor", 3);
    }
    for (int i = 0; i < exposures; ++i)
        if (!makeSideFile(data + QString::asprintf("/CMap%04d.dat", i), 6 * kPixels) ||
            !makeSideFile(data + QString::asprintf("/MWMap%04d.dat", i), 2 * kPixels))
            return false;
    return makeSparseFile(data + QStringLiteral("/SelectivePainter/layers0.bin"), 55 * MiB) &&
           makeSparseFile(data + QStringLiteral("/SelectivePainter/layers1.bin"), 55 * MiB) &&
           writeBytes(folder + QStringLiteral("/undo.png"), TimelinePicture("heavy"));
}

// A painting record of the editor's keys as `keys` holds them.
void writeRecord(const QString& path, const QVariantMap& keys)
{
    QFile::remove(path);
    QSettings record(path, QSettings::IniFormat);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        record.setValue(it.key(), it.value());
}
} // namespace

class MainWindowRestorePointsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    SPostProcessingHooks m_oldHooks;
    std::unique_ptr<HDRMainWindow> m_window;
    // A copy of the example project; each test gives it the points it needs.
    QString m_project;

    HDRMainWindow& w() { return *m_window; }
    QString user(const QString& name) const { return m_home.filePath(QStringLiteral("Zarn Orvella 2/") + name); }
    QString folder() const { return QFileInfo(m_project).path(); }
    QString data() const { return folder() + QStringLiteral("/1.zarndata"); }
    QString point(int n) const { return data() + QStringLiteral("/temp%1").arg(n); }

    void dropProject()
    {
        w().SaveProjectAct()->setEnabled(false);
        QVERIFY(w().newProject());
    }

    // The project's timeline up to point `level`; its points are made by the test.
    void setLevel(int level)
    {
        QSettings timeline(data() + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
        timeline.setValue(QStringLiteral("undolevel"), level);
    }

    // Opens the project without restore points in the user folder; the progress log.
    QString openAlone()
    {
        dropProject();
        w().clearUndo();
        DocumentsTest::ProgressWatcher watcher;
        w().openProject(m_project);
        if (const CExposureSeries* series = w().ExposureSeries()) {
            g_resultSize = QSize(series->m_iWidth, series->m_iHeight);
            g_result.assign(size_t(g_resultSize.width()) * size_t(g_resultSize.height()) * 3, 0x6000);
        }
        return watcher.Log();
    }

    QString saveInTimelineMode(int mode) { return RestorePointFiles::SaveInTimelineMode(w(), mode); }
    quint64 userPointBytes() const { return RestorePointFiles::UserPointBytes(user({})); }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldHooks = HDRGetPostProcessingHooks();
        HDRSetPostProcessingHooks(flatResultHooks());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        dropProject();
        w().clearUndo();
        m_window.reset();
        HDRSetPostProcessingHooks(m_oldHooks);
        qputenv("HOME", m_oldHome);
    }

    void init()
    {
        const QString where = m_home.filePath(QStringLiteral("project"));
        QDir(where).removeRecursively();
        m_project = where + QStringLiteral("/1.zarnProject");
        QVERIFY(QDir().mkpath(where));
        QVERIFY(CopyExampleProject(m_project));
    }

    // Five points of the program's shape whose files their own records do not
    // name: a timeline picture of 60 MB, 44 painting pictures beside a
    // painting record that names no layer, three preset copies of 4 MiB (all
    // sparse, more than 1 GB by length). The open takes each point with its
    // own files alone and names what it leaves out; the timeline shows every
    // point, and a point without its picture still shows its tooltip.
    void pointsBringOnlyWhatTheirRecordsName()
    {
        for (int n = 0; n < 5; ++n) {
            QVERIFY(makeOwnPoint(point(n), m_project, QByteArray::number(n)));
            QVERIFY(makeSparseFile(point(n) + QStringLiteral("/undo.png"), 60 * MiB));
            const QString painting = point(n) + QStringLiteral("/undo.zarndata/SelectivePainter");
            QVERIFY(QDir().mkpath(painting));
            writeRecord(painting + QStringLiteral("/SelectivePainter.ini"), {{"VersionMajor", 2}, {"VersionMinor", 0}});
            for (int i = 0; i < 44; ++i)
                QVERIFY(makeSideFile(painting + QString::asprintf("/CompositeImage%02d.dat", i), 6 * kPixels));
            for (int i = 1; i <= 3; ++i)
                QVERIFY(makeSparseFile(point(n) + QString::asprintf("/undo.zarndata/brovapp_v2_%03d.ini", i), 4 * MiB));
        }
        setLevel(4);
        QVERIFY(BytesUnder(data()) > quint64(1000) * 1000 * 1000);
        const auto before = entriesOf(folder());
        const QString log = openAlone();
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), 4);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 5);
        QVERIFY2(userPointBytes() < quint64(256 * MiB), qPrintable(QString::number(userPointBytes())));
        for (int n = 0; n < 5; ++n) {
            const QString taken = user(QStringLiteral("temp%1/").arg(n));
            for (const char* name : {"undo.zarnProject", "undo.dat", "datetime.ini", "undo.zarndata/CMap0002.dat",
                                     "undo.zarndata/SelectivePainter/SelectivePainter.ini"})
                QVERIFY2(QFileInfo::exists(taken + QLatin1String(name)), name);
            for (const char* name : {"undo.png", "undo.zarndata/SelectivePainter/CompositeImage00.dat",
                                     "undo.zarndata/brovapp_v2_001.ini"})
                QVERIFY2(!QFileInfo::exists(taken + QLatin1String(name)), name);
        }
        for (const char* name : {"temp4", "undo.png", "SelectivePainter/CompositeImage00.dat", "brovapp_v2_001.ini"})
            QVERIFY2(log.contains(QDir::toNativeSeparators(QLatin1String(name))), qPrintable(log));
        QVERIFY(entriesOf(folder()) == before);
        // The dock shows the point without its picture.
        QTextDocument tooltip;
        tooltip.setHtml(w().TimelineDock()->m_vTooltips[0]);
        QImage canvas(400, 300, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        tooltip.drawContents(&painter);
        dropProject();
        w().clearUndo();
    }

    // A painting folder of a version the editor knows brings its record and
    // the buffer files the record names: an occupied layer of a slot the
    // editor offers, its stored resolution fitting the picture, its file no
    // longer than that resolution is written. The rest is left out and named;
    // a named file longer than its layer is none the program wrote, and the
    // point is not taken. A folder of a version the editor does not know goes whole.
    void paintingFolderBringsWhatItsRecordNames_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QVariantMap>("files"); // name and length
        QTest::addColumn<QStringList>("taken"); // besides the record
        QTest::addColumn<bool>("refused");
        const qint64 mask = 64 * 48 * 2, picture = 64 * 48 * 6;
        const QVariantMap record{
            {"VersionMajor", 2},
            {"VersionMinor", 0},
            {"BufferCompression", 0},
            {"MaskResolution", QSize(64, 48)},
            {"CompositeImageResolution", QSize(64, 48)},
            {"Mask_Standard_01/bOccupied", true},
            {"Mask_Standard_02/bOccupied", false},
            // A slot the editor does not offer.
            {"Mask_Standard_12/bOccupied", true},
            {"Mask_Composite_03/bOccupied", true},
            {"Image_Composite_00/bOccupied", true},
        };
        const QVariantMap files{
            {"StandardMask01.dat", mask},
            {"StandardMask02.dat", mask},
            {"StandardMask12.dat", mask},
            {"CompositeMask03.dat", mask},
            {"CompositeImage00.dat", picture},
            {"CompositeImage01.dat", picture},
            {"notes.txt", 5},
        };
        const QStringList named{"CompositeImage00.dat", "CompositeMask03.dat", "StandardMask01.dat"};
        const auto with = [](QVariantMap map, const QString& key, const QVariant& value) {
            if (value.isValid())
                map.insert(key, value);
            else
                map.remove(key);
            return map;
        };
        QTest::newRow("the layers its record names") << record << files << named << false;
        QTest::newRow("a record of version 1") << with(record, "VersionMajor", 1) << files << named << false;
        QTest::newRow("masks larger than the picture")
            << with(record, "MaskResolution", QSize(2048, 48)) << files << QStringList{"CompositeImage00.dat"} << false;
        QTest::newRow("pictures without their resolution")
            << with(record, "CompositeImageResolution", QVariant()) << files
            << QStringList{"CompositeMask03.dat", "StandardMask01.dat"} << false;
        QTest::newRow("a record that names no layer")
            << QVariantMap{{"VersionMajor", 2}, {"VersionMinor", 0}} << files << QStringList() << false;
        QStringList all = files.keys();
        all.sort();
        QTest::newRow("a version the editor does not know") << with(record, "VersionMajor", 3) << files << all << false;
        QTest::newRow("a named file longer than its layer")
            << record << with(files, "StandardMask01.dat", mask + mask / 1000 + 1025) << QStringList() << true;
    }
    void paintingFolderBringsWhatItsRecordNames()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QVariantMap, files);
        QFETCH(QStringList, taken);
        QFETCH(bool, refused);
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("point")), target = root.filePath(QStringLiteral("copy"));
        const QString painting = QStringLiteral("/undo.zarndata/SelectivePainter");
        QVERIFY(makeOwnPoint(source, m_project, "painted"));
        QVERIFY(QDir().mkpath(source + painting));
        writeRecord(source + painting + QStringLiteral("/SelectivePainter.ini"), record);
        for (auto it = files.begin(); it != files.end(); ++it)
            QVERIFY(makeSparseFile(source + painting + QLatin1Char('/') + it.key(), it.value().toLongLong()));

        CRestorePointCopy points(kPicture, CRestorePointCopy::EMode::Link, kExposures, 1);
        const CRestorePointCopy::EResult result = points.Take(source, target);
        if (refused) {
            QVERIFY(result == CRestorePointCopy::EResult::Skipped);
            QVERIFY(!QFileInfo::exists(target));
            QVERIFY2(points.Message().contains(QStringLiteral("StandardMask01.dat")), qPrintable(points.Message()));
            return;
        }
        QVERIFY(result == CRestorePointCopy::EResult::Copied);
        QStringList expected = taken;
        expected << QStringLiteral("SelectivePainter.ini");
        expected.sort();
        QCOMPARE(filesUnder(target + painting), expected);
        QCOMPARE(points.Message().contains(QStringLiteral("SelectivePainter")), taken.size() < files.size());
        // The rest of the point comes with it.
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/undo.zarndata/CMap0000.dat")));
    }

    // The timeline picture comes only as the program writes it: a PNG (or,
    // where there is none, the older JPEG) of 8-bit RGB whose own header
    // gives a third of a screen's width and three quarters of that, a screen
    // no wider than the widest the program runs on, the file no longer than
    // that size is written at worst. Anything else is left out and named;
    // the point comes without it.
    void timelinePictureComesOnlyInTheProgramsShape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("length"); // 0: the head alone
        QTest::addColumn<bool>("beside");   // the program's PNG is there too
        QTest::addColumn<bool>("taken");
        const QSize widest = HDRMainWindow::TimeLineImageSize(12288);
        const qint64 widestRows = 3 * qint64(widest.width()) * widest.height() + widest.height();
        const QSize small = HDRMainWindow::TimeLineImageSize(800);
        const QString png = QStringLiteral("undo.png"), jpeg = QStringLiteral("undo.jpg");
        QTest::newRow("the program's") << png << TimelinePicture("p") << qint64(0) << false << true;
        QTest::newRow("of the widest screen at its longest")
            << png << PngHeader(widest) << widestRows + 64 * 1024 << false << true;
        QTest::newRow("longer than its size is written")
            << png << PngHeader(small) << qint64(2 * 3 * small.width() * small.height() + 128 * 1024) << false << false;
        QTest::newRow("of a screen wider than the widest")
            << png << PngHeader(HDRMainWindow::TimeLineImageSize(12288 + 3)) << qint64(0) << false << false;
        QTest::newRow("not a timeline picture's shape")
            << png << PngHeader(QSize(400, 400)) << qint64(0) << false << false;
        QTest::newRow("with alpha") << png << PngHeader(small, 8, 6) << qint64(0) << false << false;
        QTest::newRow("of 16 bits") << png << PngHeader(small, 16, 2) << qint64(0) << false << false;
        QTest::newRow("60 MB of nothing") << png << QByteArray() << 60 * MiB << false << false;
        QTest::newRow("the older JPEG") << jpeg << TimelinePicture("p", "JPEG") << qint64(0) << false << true;
        QTest::newRow("a JPEG beside the PNG") << jpeg << TimelinePicture("p", "JPEG") << qint64(0) << true << false;
        QTest::newRow("a PNG named as the JPEG") << jpeg << TimelinePicture("p") << qint64(0) << false << false;
    }
    void timelinePictureComesOnlyInTheProgramsShape()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, length);
        QFETCH(bool, beside);
        QFETCH(bool, taken);
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("point")), target = root.filePath(QStringLiteral("copy"));
        QVERIFY(makeOwnPoint(source, m_project, "pictured"));
        if (!beside)
            QVERIFY(QFile::remove(source + QStringLiteral("/undo.png")));
        QVERIFY(makeFile(source + QLatin1Char('/') + name, head, length));

        CRestorePointCopy points(kPicture, CRestorePointCopy::EMode::Link, kExposures, 1);
        QVERIFY(points.Take(source, target) == CRestorePointCopy::EResult::Copied);
        QCOMPARE(QFileInfo::exists(target + QLatin1Char('/') + name), taken);
        QCOMPARE(QFileInfo::exists(target + QStringLiteral("/undo.png")), beside || (taken && name.endsWith("png")));
        QCOMPARE(points.Message().contains(name), !taken);
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/undo.zarnProject")));
    }

    // The presets' copies come as the dock writes them: under the names it
    // reads back, each no longer than a copy is written, and no more of them
    // nor more bytes than a session's copies make. The rest is left out and named.
    void presetCopiesAreBoundedByCountAndBytes_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("taken");
        const auto numbered = [](const char* pattern, int count) {
            QStringList names;
            for (int i = 0; i < count; ++i)
                names << QString::asprintf(pattern, i);
            return names;
        };
        QTest::newRow("three of 4 MiB") << numbered("brovapp_v2_%03d.ini", 3) << 4 * MiB << 0;
        QTest::newRow("seventy of a few kilobytes") << numbered("brovapp_vu_look%02d.ini", 70) << qint64(3000) << 64;
        QTest::newRow("ten of 500 KiB") << numbered("brovapp_v2_%03d.ini", 10) << qint64(500 * 1024) << 8;
        QTest::newRow("names the dock reads back")
            << QStringList{"brovapp_v2_012.ini", "Mine_va_1.ini", "BROVAPP_VU_Look.INI"} << qint64(1500) << 3;
        QTest::newRow("names it does not")
            << QStringList{"brovapp_v1_001.ini", "brovapp_look.ini", "look.ini", ".x_va_1.ini"} << qint64(1500) << 0;
    }
    void presetCopiesAreBoundedByCountAndBytes()
    {
        QFETCH(QStringList, names);
        QFETCH(qint64, length);
        QFETCH(int, taken);
        QTemporaryDir root;
        const QString source = root.filePath(QStringLiteral("point")), target = root.filePath(QStringLiteral("copy"));
        QVERIFY(makeOwnPoint(source, m_project, "looks"));
        for (const QString& name : names)
            QVERIFY(makeSparseFile(source + QStringLiteral("/undo.zarndata/") + name, length));

        CRestorePointCopy points(kPicture, CRestorePointCopy::EMode::Link, kExposures, 1);
        QVERIFY(points.Take(source, target) == CRestorePointCopy::EResult::Copied);
        QStringList copies = filesUnder(target + QStringLiteral("/undo.zarndata"));
        copies.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".dat")); });
        QCOMPARE(int(copies.size()), taken);
        QCOMPARE(points.Message().isEmpty(), taken == int(names.size()));
    }

    // A timeline takes no more bytes than its points of the project's series
    // can hold. Points that state thirty exposures of the picture (the
    // project's series has three) with a painting folder kept whole fill a
    // timeline of two with the first: the second is not taken, nothing of it
    // is written, and the message names it. The open of a project whose
    // timeline is one such point ends it before that point.
    void timelineIsBoundedAsAWhole()
    {
        QTemporaryDir root;
        const QString first = root.filePath(QStringLiteral("temp0")), second = root.filePath(QStringLiteral("temp1"));
        QVERIFY(makeHeavyPoint(first));
        QVERIFY(makeHeavyPoint(second));
        const quint64 heavy = BytesUnder(first);
        QVERIFY(heavy > HDRMainWindow::RestorePointBytes(kPicture, kExposures));
        QVERIFY(heavy < HDRMainWindow::RestorePointBytes(kPicture, 30));
        {
            CRestorePointCopy points(kPicture, CRestorePointCopy::EMode::Link, kExposures, 2);
            QVERIFY(points.Take(first, root.filePath(QStringLiteral("copy0"))) == CRestorePointCopy::EResult::Copied);
            QVERIFY2(points.Message().isEmpty(), qPrintable(points.Message()));
            QVERIFY(points.Take(second, root.filePath(QStringLiteral("copy1"))) == CRestorePointCopy::EResult::Skipped);
            QVERIFY2(points.Message().contains(QDir::toNativeSeparators(second)), qPrintable(points.Message()));
            QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("copy1"))));
        }
        // Without the series' own exposures, the timeline holds points of the most a series holds.
        CRestorePointCopy points(kPicture, CRestorePointCopy::EMode::Link);
        QVERIFY(points.Take(first, root.filePath(QStringLiteral("copy0"))) == CRestorePointCopy::EResult::Copied);
        QVERIFY(points.Take(second, root.filePath(QStringLiteral("copy1"))) == CRestorePointCopy::EResult::Copied);

        QVERIFY(makeHeavyPoint(point(0)));
        setLevel(0);
        const auto before = entriesOf(folder());
        const QString log = openAlone();
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().UndoLevel(), -1);
        QCOMPARE(w().TimelineDock()->GetEntryAmount(), 0);
        QVERIFY(!QFileInfo::exists(user(QStringLiteral("temp0"))));
        QVERIFY2(log.contains(QDir::toNativeSeparators(point(0))), qPrintable(log));
        QVERIFY(entriesOf(folder()) == before);
        dropProject();
        w().clearUndo();
    }

    // The save takes the user folder's points by the same rules, in the
    // timeline mode (copied) and without it (the points of the earlier save
    // carried over, linked): what their records do not name stays behind, named.
    void saveTakesPointsByTheSameRules()
    {
        openAlone();
        QVERIFY(w().ExposureSeries());
        w().SetUndo();
        QCOMPARE(w().UndoLevel(), 0);
        const auto addForeign = [](const QString& point) {
            const QString painting = point + QStringLiteral("/undo.zarndata/SelectivePainter");
            return makeSparseFile(point + QStringLiteral("/undo.png"), 60 * MiB) && QDir().mkpath(painting) &&
                   writeBytes(painting + QStringLiteral("/SelectivePainter.ini"), "[General]\nVersionMajor=2\n") &&
                   makeSideFile(painting + QStringLiteral("/CompositeImage00.dat"), 6 * kPixels) &&
                   makeSparseFile(point + QStringLiteral("/undo.zarndata/brovapp_v2_001.ini"), 4 * MiB);
        };
        const auto checkTaken = [](const QString& point, const QString& log) {
            QVERIFY(QFileInfo::exists(point + QStringLiteral("/undo.zarnProject")));
            QVERIFY(QFileInfo::exists(point + QStringLiteral("/undo.zarndata/CMap0000.dat")));
            for (const char* name : {"undo.png", "undo.zarndata/SelectivePainter/CompositeImage00.dat",
                                     "undo.zarndata/brovapp_v2_001.ini"})
                QVERIFY2(!QFileInfo::exists(point + QLatin1Char('/') + QLatin1String(name)), name);
            for (const char* name : {"undo.png", "CompositeImage00.dat", "brovapp_v2_001.ini"})
                QVERIFY2(log.contains(QLatin1String(name)), qPrintable(log));
        };
        QVERIFY(addForeign(user(QStringLiteral("temp0"))));
        QString log = saveInTimelineMode(1);
        QVERIFY(w().LastProjectSaveSucceeded());
        checkTaken(point(0), log);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(QSettings(data() + QStringLiteral("/timeline.ini"), QSettings::IniFormat).value("undolevel").toInt(),
                 0);

        QVERIFY(addForeign(point(0)));
        log = saveInTimelineMode(0);
        QVERIFY(w().LastProjectSaveSucceeded());
        checkTaken(point(0), log);
        QVERIFY(!QTest::currentTestFailed());
        dropProject();
        w().clearUndo();
    }

    // The program's own point of a painted project comes back whole: the
    // layers the editor wrote into the point are those its record names.
    void programsOwnPaintedPointComesBackWhole()
    {
        const QString painting = data() + QStringLiteral("/SelectivePainter");
        QDir(painting).removeRecursively();
        QVERIFY(QDir().mkpath(painting));
        writeRecord(painting + QStringLiteral("/SelectivePainter.ini"), {{"VersionMajor", 2},
                                                                         {"VersionMinor", 0},
                                                                         {"BufferCompression", 0},
                                                                         {"MaskResolution", QSize(64, 48)},
                                                                         {"Mask_Standard_03/bOccupied", true},
                                                                         {"Mask_Standard_03/bActive", true}});
        QByteArray pixels(64 * 48 * 2, '\0');
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = char(i * 7);
        QVERIFY(writeBytes(painting + QStringLiteral("/StandardMask03.dat"), pixels));
        // A box of the painting editor would stop the test: it is closed and must not have been.
        DocumentsTest::BoxCloser boxes;
        openAlone();
        QVERIFY(w().ExposureSeries());
        w().SetUndo();
        w().SetUndo();
        QCOMPARE(w().UndoLevel(), 1);
        const QStringList written = filesUnder(user(QStringLiteral("temp1/undo.zarndata/SelectivePainter")));
        QVERIFY2(written.contains(QStringLiteral("StandardMask03.dat")), qPrintable(written.join(", ")));
        QString log = saveInTimelineMode(1);
        QVERIFY(w().LastProjectSaveSucceeded());
        QVERIFY2(!log.contains(QStringLiteral("Undo-Punkt")), qPrintable(log));
        log = openAlone();
        QCOMPARE(w().UndoLevel(), 1);
        QVERIFY2(!log.contains(QStringLiteral("Undo-Punkt")), qPrintable(log));
        QCOMPARE(filesUnder(user(QStringLiteral("temp1/undo.zarndata/SelectivePainter"))), written);
        // The program's own timeline picture came with it.
        QVERIFY(QFileInfo::exists(user(QStringLiteral("temp1/undo.png"))));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        dropProject();
        w().clearUndo();
    }
};

ZO_REGISTER_TEST(MainWindowRestorePointsTest)
#include "mainwindow_restorepoints_test.moc"
