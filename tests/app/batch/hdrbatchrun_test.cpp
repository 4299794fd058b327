// The batch window's unattended run: what it writes for each checked
// sequence and format, how it names files beside existing ones, the log
// lines of progress, the estimate and cancelling.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_align.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchprocessthread.h"
#include "hdrbatchwindow.h"
#include "hdrfiledialogs.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "imagefile_helpers.h"
#include "options.h"
#include "postprocessing.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <iterator>
#include <memory>
#include <sys/resource.h>

using namespace ImageFileTest;

namespace
{
// A test bracket picture at twice its size, as PNG: batch pictures are at least 500 x 500.
bool WriteEnlarged(const QString& bracket, int index, const QString& target)
{
    const QByteArray source =
        QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(bracket).arg(index).toLocal8Bit();
    FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
    if (!picture)
        return false;
    FIBITMAP* scaled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                         int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
    FreeImage_Unload(picture);
    const bool saved = scaled && FreeImage_Save(FIF_PNG, scaled, target.toLocal8Bit().constData(), 0);
    FreeImage_Unload(scaled);
    return saved;
}

// The three pictures of a test bracket, enlarged into `folder`; none when one fails.
QStringList EnlargedBracket(const char* bracket, const QTemporaryDir& folder)
{
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << folder.filePath(QStringLiteral("exp_%1.png").arg(i));
        if (!WriteEnlarged(bracket, i, files.last()))
            return {};
    }
    return files;
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Notes the objects that were hidden.
class HideRecorder : public QObject
{
public:
    QSet<QObject*> m_hidden;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_hidden.insert(watched);
        return false;
    }
};

// The preview sizes of a series and of each of its exposures.
QList<int> PreviewSizes(const CExposureSeries& series)
{
    QList<int> sizes{series.m_iWidth, series.m_iHeight, series.m_iWidthPrev, series.m_iHeightPrev};
    for (const CExposure* e : series.m_vecExposures)
        sizes << e->m_iWidthPrev << e->m_iHeightPrev;
    return sizes;
}

struct SLogLine {
    QString text;
    unsigned level;
};
} // namespace

class HDRBatchRunTest : public QObject
{
    Q_OBJECT

    WindowInTemporaryHome m_main;
    QTemporaryDir m_source;
    // What the run reported in its own category, in order; written by the worker too.
    QMutex m_logMutex;
    QList<SLogLine> m_log;
    QList<float> m_fractions;

    HDRBatchWindow& w() { return *m_main->BatchWindow(); }

    // Scans the source folder into sequences of three pictures.
    void Scan(const QString& folder = QString())
    {
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(3));
        w().m_pSourceLineEdit->setText(folder.isEmpty() ? m_source.path() : folder);
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
    }

    QStringList Titles()
    {
        QStringList titles;
        for (int i = 0; i < w().NumBatchExposureSlots(); ++i)
            if (HDRBatchExposureWidget* box = w().BatchExposure(i))
                titles << box->title();
        return titles;
    }

    void ChooseFormat(int hdrMode, const QString& extension)
    {
        w().setHDRMode(hdrMode);
        w().FillFormatComboBox();
        w().m_pFormatComboBox->setCurrentIndex(w().m_pFormatComboBox->findData(extension));
        QCOMPARE(w().CurrentFormatExtension(), extension);
    }

    // Starts the run, records its messages and waits for its end.
    void Run(const QString& target, const std::function<void()>& whileRunning = {})
    {
        Start(target);
        QVERIFY(w().IsRunning());
        if (whileRunning)
            whileRunning();
        WaitForTheEnd();
    }

    void WaitForTheEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsRunning(), 120000);
        QVERIFY(!HDRProgressThread::s_pInstance);
        QVERIFY(w().isEnabled());
        QCOMPARE(w().m_pStartButton->text(), QStringLiteral("Starten"));
    }

    // Presses Start with the target folder set and records the run's reports.
    void Start(const QString& target)
    {
        {
            QMutexLocker lock(&m_logMutex);
            m_log.clear();
            m_fractions.clear();
        }
        w().m_pTargetLineEdit->setText(target);
        // Direct: the worker's reports are recorded as they are sent.
        const auto watch =
            connect(&w(), &HDRBatchWindow::runProgressStarted, this, [this](HDRProgressThread* progress) {
                if (!progress)
                    return;
                connect(
                    progress, &HDRProgressThread::sendMessage, this,
                    [this](SMessage m, float) {
                        if (m.category != HDRBatchProcessThread::RunCategory)
                            return;
                        QMutexLocker lock(&m_logMutex);
                        if (!m.text.isEmpty())
                            m_log << SLogLine{m.text, m.level};
                        else if (m.fraction >= 0.0f)
                            m_fractions << m.fraction;
                    },
                    Qt::DirectConnection);
            });
        w().startClicked();
        disconnect(watch);
    }

    QStringList LogTexts(unsigned level)
    {
        QMutexLocker lock(&m_logMutex);
        QStringList texts;
        for (const SLogLine& line : m_log)
            if (line.level == level)
                texts << line.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        m_main.Start();
        QVERIFY(m_main->BatchWindow());
        // Two brackets of three; Z to A order keeps each bracket together in a wave of three.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(WriteEnlarged("venice-aligned", i, m_source.filePath(QStringLiteral("v%1.png").arg(i))));
            QVERIFY(WriteEnlarged("studio-shifted", i, m_source.filePath(QStringLiteral("s%1.png").arg(i))));
        }
    }
    void cleanupTestCase() { m_main.Stop(); }

    void init()
    {
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }
    void cleanup() { w().reject(); }

    // ---------------------------------------------------------------- pieces

    void finishedLineCarriesTheEstimate()
    {
        const struct {
            unsigned done, total;
            double remaining;
            const char* line;
        } cases[] = {
            {3, 10, 330000.0, "3/10 abgeschlossen - geschätze Restzeit: 5 Minuten 30 Sekunden"},
            {1, 4, 60000.0, "1/4 abgeschlossen - geschätze Restzeit: 1 Minute "},
            {1, 4, 61000.0, "1/4 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
            {1, 4, 59000.0, "1/4 abgeschlossen - geschätze Restzeit: 59 Sekunden"},
            {1, 4, 999.0, "1/4 abgeschlossen"},
            {4, 4, 0.0, "4/4 abgeschlossen"},
        };
        for (const auto& c : cases)
            QCOMPARE(HDRBatchProcessThread::FinishedLine(c.done, c.total, c.remaining), QString::fromUtf8(c.line));
    }

    void freeNamesNeverMeetAnExistingFile()
    {
        QTemporaryDir dir;
        QVERIFY(WriteAll(dir.filePath("a.jpg"), "x"));
        QVERIFY(WriteAll(dir.filePath("a_0.jpg"), "x"));
        QVERIFY(WriteAll(dir.filePath("b.tif"), "x"));
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("c.exr")));
        const struct {
            const char* title;
            const char* extension;
            const char* name;
        } cases[] = {
            {"a", ".jpg", "a_1.jpg"},
            {"a", ".png", "a.png"},
            // ".tif32" is written as ".tif": that is the name that must be free.
            {"b", ".tif32", "b_0.tif32"},
            {"b", ".tiff", "b.tiff"},
            {"c", ".exr", "c_0.exr"},
        };
        for (const auto& c : cases)
            QCOMPARE(
                HDRBatchProcessThread::FreeFileName(dir.path(), QLatin1String(c.title), QLatin1String(c.extension)),
                QLatin1String(c.name));
        QCOMPARE(HDRBatchProcessThread::WrittenName("/x/y.TIF32"), QStringLiteral("/x/y.tif"));
    }

    // ---------------------------------------------------------------- runs

    void eachFormatWritesOneReadableFilePerSequenceBesideExistingOnes()
    {
        const struct {
            int hdrMode;
            const char* extension;
            const char* written; // the extension of the file on disk
            FREE_IMAGE_TYPE type;
        } cases[] = {
            {0, ".jpg", ".jpg", FIT_BITMAP}, {0, ".tiff", ".tiff", FIT_RGB16}, {1, ".exr", ".exr", FIT_RGBF},
            {1, ".tif32", ".tif", FIT_RGBF}, {1, ".hdr", ".hdr", FIT_RGBF},    {1, ".pfm", ".pfm", FIT_RGBF},
        };
        for (const auto& c : cases) {
            const QString what = QString::fromLatin1(c.extension);
            Scan();
            const QStringList titles = Titles();
            QCOMPARE(titles.size(), 2);
            QTemporaryDir target;
            // An older result of the first sequence, and one of its first alternative name.
            const QByteArray old("an older result");
            const QString taken = target.filePath(titles[0] + QLatin1String(c.written));
            const QString takenToo = target.filePath(titles[0] + QStringLiteral("_0") + QLatin1String(c.written));
            QVERIFY(WriteAll(taken, old) && WriteAll(takenToo, old));
            ChooseFormat(c.hdrMode, what);
            Run(target.path());

            QStringList expected{
                titles[0] + QLatin1String(c.written), titles[0] + QStringLiteral("_0") + QLatin1String(c.written),
                titles[0] + QStringLiteral("_1") + QLatin1String(c.written), titles[1] + QLatin1String(c.written)};
            expected.sort();
            QVERIFY2(Files(target.path()) == expected, qPrintable(what + ": " + Files(target.path()).join(' ')));
            QCOMPARE(ReadAll(taken), old);
            QCOMPARE(ReadAll(takenToo), old);
            for (const QString& name : {titles[0] + "_1", titles[1]}) {
                FIBITMAP* back = Load(target.filePath(name + QLatin1String(c.written)));
                QVERIFY2(back, qPrintable(what));
                // Full size; alignment may crop the shifted bracket's edges a little.
                const int width = int(FreeImage_GetWidth(back)), height = int(FreeImage_GetHeight(back));
                QVERIFY2(width > 960 && width <= 1024 && height > 480 && height <= 512, qPrintable(what));
                QVERIFY2(FreeImage_GetImageType(back) == c.type, qPrintable(what));
                // A picture, not a plain area: the merged scene shows through.
                std::vector<float> floats;
                const std::vector<uint16_t> samples = Samples(back, &floats);
                FreeImage_Unload(back);
                const auto [low, high] =
                    floats.empty() ? std::pair<float, float>(*std::min_element(samples.begin(), samples.end()),
                                                             *std::max_element(samples.begin(), samples.end()))
                                   : std::pair<float, float>(*std::min_element(floats.begin(), floats.end()),
                                                             *std::max_element(floats.begin(), floats.end()));
                QVERIFY2(std::isfinite(low) && std::isfinite(high) && high > low && high > 0.0f, qPrintable(what));
            }
            // Passed from the last slot down: the progress after slot i of n is 1 - i/n.
            QCOMPARE(m_fractions, QList<float>({0.5f, 1.0f}));
            const QStringList notices = LogTexts(1);
            QVERIFY(notices.contains(QStringLiteral("2/2 abgeschlossen")));
            QCOMPARE(notices.first(), QStringLiteral("Progress Stapelverarbeitung starten"));
            QVERIFY2(LogTexts(2).isEmpty(), qPrintable(LogTexts(2).join('|')));
            QVERIFY(LogTexts(0).contains(QStringLiteral("Speichere ") + titles[1] + what));
            // The run's end resets the window: no sequence and no folder is left.
            QCOMPARE(w().getNumVisibleBatchExposures(), 0);
            QVERIFY(w().m_pSourceLineEdit->text().isEmpty());
        }
        ChooseFormat(0, QStringLiteral(".tif"));
    }

    void noCheckedSequenceSavesNothingButPassesEveryOne()
    {
        Scan();
        QCOMPARE(Titles().size(), 2);
        w().allInactiveClicked();
        // Every box is hidden as the worker passes it (the reset at the end deletes them, hiding none).
        HideRecorder hidden;
        for (int i = 0; i < w().NumBatchExposureSlots(); ++i)
            w().BatchExposure(i)->installEventFilter(&hidden);
        QTemporaryDir target;
        Run(target.path());
        QCOMPARE(hidden.m_hidden.size(), 2);
        QVERIFY(Files(target.path()).isEmpty());
        QCOMPARE(m_fractions, QList<float>({0.5f, 1.0f}));
        QVERIFY(LogTexts(0).isEmpty());
        QVERIFY(!LogTexts(1).join('|').contains(QStringLiteral("abgeschlossen")));
    }

    void cancelStopsAfterTheCurrentSequence()
    {
        Scan();
        QCOMPARE(Titles().size(), 2);
        QTemporaryDir target;
        ChooseFormat(0, QStringLiteral(".jpg"));
        Run(target.path(), [&] {
            HDRProgressWindow* window = w().m_pRunProgress->GetWindow();
            QVERIFY(window);
            QPushButton* cancel = window->CancelButton();
            QVERIFY(cancel && cancel->isVisible());
            cancel->click();
            cancel->click();
        });
        // At most the sequence under way was finished and saved.
        QVERIFY(Files(target.path()).size() <= 1);
        QCOMPARE(LogTexts(1).count(QStringLiteral("Wird abgebrochen")), 1);
        QVERIFY(!LogTexts(1).contains(QStringLiteral("2/2 abgeschlossen")));
    }

    void aSequenceThatCannotBeLoadedIsReportedAndTheRunGoesOn()
    {
        QTemporaryDir source;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(QFile::copy(m_source.filePath(QStringLiteral("v%1.png").arg(i)),
                                source.filePath(QStringLiteral("v%1.png").arg(i))));
            QVERIFY(QFile::copy(m_source.filePath(QStringLiteral("s%1.png").arg(i)),
                                source.filePath(QStringLiteral("s%1.png").arg(i))));
        }
        Scan(source.path());
        const QStringList titles = Titles();
        QCOMPARE(titles.size(), 2);
        // The pictures of one sequence go away between the scan and the run.
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFile::remove(source.filePath(QStringLiteral("s%1.png").arg(i))));
        QTemporaryDir target;
        ChooseFormat(1, QStringLiteral(".exr"));
        Run(target.path());
        QCOMPARE(Files(target.path()).size(), 1);
        QCOMPARE(LogTexts(1).count(QStringLiteral("Belichtungsreihe konnte nicht geladen werden.")), 1);
        // Files that are gone are no shortage of memory.
        QVERIFY2(LogTexts(2).isEmpty(), qPrintable(LogTexts(2).join('|')));
        QVERIFY(LogTexts(1).contains(QStringLiteral("2/2 abgeschlossen")));
        ChooseFormat(0, QStringLiteral(".tif"));
    }

    void aFullDiskCostsEachSequenceItsFileAndNothingElse()
    {
        Scan();
        const QStringList titles = Titles();
        QCOMPARE(titles.size(), 2);
        QTemporaryDir target;
        const QByteArray old("an older result");
        QVERIFY(WriteAll(target.filePath(titles[1] + ".tiff"), old));
        ChooseFormat(0, QStringLiteral(".tiff"));
        // An error in the log holds the progress window open until Continue is pressed.
        QTimer continuer;
        connect(&continuer, &QTimer::timeout, this, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<HDRProgressWindow*>(top))
                    if (progress->ContinueButton()->isVisible() && progress->ContinueButton()->isEnabled())
                        progress->ContinueButton()->click();
        });
        continuer.start(20);
        {
            const FullDisk full(4096);
            Run(target.path());
        }
        QCOMPARE(Files(target.path()), QStringList({titles[1] + ".tiff"}));
        QCOMPARE(ReadAll(target.filePath(titles[1] + ".tiff")), old);
        const QStringList errors = LogTexts(2);
        QCOMPARE(errors.size(), 2);
        for (const QString& error : errors)
            QVERIFY2(error.startsWith(QStringLiteral("Dateifehler: ") + target.path()), qPrintable(error));
        QVERIFY(LogTexts(1).contains(QStringLiteral("2/2 abgeschlossen")));
        ChooseFormat(0, QStringLiteral(".tif"));
    }

    void namesWithBlanksUmlautsAndLeadingDashesAreWrittenAsThey()
    {
        QTemporaryDir source;
        for (int i = 0; i < 3; ++i)
            QVERIFY(QFile::copy(m_source.filePath(QStringLiteral("v%1.png").arg(i)),
                                source.filePath(QStringLiteral("-Bild ä %1.png").arg(i))));
        Scan(source.path());
        const QStringList titles = Titles();
        QCOMPARE(titles.size(), 1);
        QVERIFY2(titles[0].startsWith(QStringLiteral("-Bild ä ")), qPrintable(titles[0]));
        QTemporaryDir target;
        const QString folder = target.filePath(QStringLiteral("Ergebnis ö"));
        QVERIFY(QDir().mkpath(folder));
        ChooseFormat(0, QStringLiteral(".jpg"));
        Run(folder);
        QCOMPARE(Files(folder), QStringList({titles[0] + ".jpg"}));
        FIBITMAP* back = Load(QDir(folder).filePath(titles[0] + ".jpg"));
        QVERIFY(back);
        FreeImage_Unload(back);
        // Nothing lands beside the target folder.
        QCOMPARE(Files(target.path()), QStringList());
        ChooseFormat(0, QStringLiteral(".tif"));
    }

    void startWaitsForTheScanAndIsAbandonedWithoutATarget()
    {
        int chooserCalls = 0;
        SFileDialogHooks hooks;
        hooks.existingDirectory = [&](QWidget*, const QString&, const QString&) {
            ++chooserCalls;
            return QString();
        };
        HDRFileDialogs::SetHooks(hooks);
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks(SFileDialogHooks()); });

        // No target: the chooser is asked, nothing is chosen, nothing starts.
        Scan();
        w().m_pTargetLineEdit->setText(QString());
        w().startClicked();
        QCOMPARE(chooserCalls, 1);
        QVERIFY(!w().IsRunning());
        QCOMPARE(w().m_pStartButton->text(), QStringLiteral("Starten"));

        // Pressed while the scan runs, the run starts once the previews are done.
        w().m_pSourceLineEdit->setText(QString());
        QTemporaryDir target;
        w().m_pTargetLineEdit->setText(target.path());
        w().m_pSourceLineEdit->setText(m_source.path());
        QVERIFY(w().IsLoading());
        Start(target.path());
        QCOMPARE(w().m_pStartButton->text(), QStringLiteral("starte..."));
        QVERIFY(!w().m_pStartButton->isEnabled());
        QVERIFY(!w().IsRunning());
        QTRY_VERIFY_WITH_TIMEOUT(w().IsRunning() || Files(target.path()).size() == 2, 60000);
        WaitForTheEnd();
        QCOMPARE(Files(target.path()).size(), 2);
    }

    // ---------------------------------------------------------------- beside the main window

    // The run merges both sequences on its worker while the GUI thread keeps
    // painting the main window's picture and views: the run writes its files
    // and the painting goes on throughout. Under ThreadSanitizer (scripts/tsan)
    // this is the check that the run shares no unguarded value with the GUI.
    void twoSequencesRunWhileTheMainWindowRepaints()
    {
        QTemporaryDir bracket;
        const QStringList files = EnlargedBracket("venice-aligned", bracket);
        QCOMPARE(files.size(), 3);
        HDRMainWindow& main = *m_main.Window();
        main.loadExposureLatitude(files, true);
        QVERIFY(main.ExposureSeries() && main.ExposureSeries()->Count() == 3);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const auto hide = qScopeGuard([&main] { main.hide(); });

        Scan();
        QCOMPARE(Titles().size(), 2);
        QTemporaryDir target;
        ChooseFormat(0, QStringLiteral(".jpg"));
        int paints = 0;
        QTimer painter;
        connect(&painter, &QTimer::timeout, this, [&] {
            main.ImagePreview()->PreviewLabel()->repaint();
            main.HistogramDock()->repaint();
            ++paints;
        });
        painter.start(5);
        Run(target.path());
        painter.stop();
        QCOMPARE(Files(target.path()).size(), 2);
        QVERIFY(paints > 2);
        QVERIFY(main.ExposureSeries() && main.ExposureSeries()->Count() == 3);
        ChooseFormat(0, QStringLiteral(".tif"));
    }

    // The run computes with luminance weights, a preview scaling factor and a
    // random seed of its own, and its series never becomes the windows'
    // current one: the values the GUI thread sees as the run starts stay
    // throughout and after it (the worker once wrote all four, the preview
    // scaling factor from its load while the GUI thread painted with it).
    void aRunLeavesTheWindowsTheirEngineValuesAndSeries()
    {
        Scan();
        QTemporaryDir target;
        struct SValues {
            std::array<float, 3> weights{};
            float factor = 0.0f;
            int seed = 0;
            const CExposureSeries* series = nullptr;
            bool operator==(const SValues&) const = default;
        };
        const auto now = [] {
            SValues v;
            VX_UI_GetLuminanzConvRGB(&v.weights[0], &v.weights[1], &v.weights[2]);
            v.factor = VX_UI_GetPreviewScalingFactor();
            v.seed = VX_UI_GetRandomSeed();
            v.series = g_pExposureSeries;
            return v;
        };
        SValues start;
        int changes = 0;
        Run(target.path(), [&] {
            // As the start left them: it puts the options window's weights into the engine.
            start = now();
            while (w().IsRunning()) {
                changes += now() == start ? 0 : 1;
                QTest::qWait(1);
            }
        });
        QCOMPARE(changes, 0);
        QVERIFY(now() == start);
        QCOMPARE(Files(target.path()).size(), 2);
    }

    // The run aligns, de-ghosts and converts its pictures with modes of its
    // own: the alignment quality, zoom table and multi-pass mode, the
    // de-ghosting mode and method, the calculation mode and the frame count
    // the GUI thread sees stay as they were, during and after the run (the
    // worker once set them all). The GUI thread sets the preview size
    // throughout, which the run read; under ThreadSanitizer it shows no race.
    void aRunAlignsAndDeGhostsWithModesOfItsOwn()
    {
        struct SModes {
            std::array<float, 4> quality{}; // settings the alignment quality chooses
            std::array<int, 256> zoomTable{};
            int multiPass = 0, deghostMode = 0, deghostMethod = 0, forceMode = 0;
            float frames = 0.0f;
            bool operator==(const SModes&) const = default;
        };
        const auto now = [] {
            SModes m;
            m.quality = {VX_align_scroll_radius, float(VX_align_rotate_anglesteps), float(VX_align_zoom_steps),
                         float(VX_align_mulitpass_maxpasses)};
            std::copy(std::begin(VX_iinterpoltable), std::end(VX_iinterpoltable), m.zoomTable.begin());
            m.multiPass = VX_UI_GetAlignMultiPassMode();
            m.deghostMode = VX_UI_GetDeGhostLocalMode();
            m.deghostMethod = VX_UI_GetDeGhostLocalMethod();
            m.forceMode = VX_UI_GetCalcForceMode();
            m.frames = VX_UI_GetAnimCount();
            return m;
        };
        const SModes before = now();
        const float previewSize = VX_UI_GetPreviewSize();
        const SExposurePrepareOptions prepare = CExposure::sm_PrepareOptions;
        const auto restore = qScopeGuard([before, previewSize, prepare] {
            CExposure::sm_PrepareOptions = prepare;
            VX_UI_SetAlignQualityValues(1); // the program's from its start, and the options' default
            std::copy(before.zoomTable.begin(), before.zoomTable.end(), VX_iinterpoltable);
            VX_UI_SetAlignMultiPassMode(before.multiPass);
            VX_UI_SetDeGhostLocalMode(before.deghostMode);
            VX_UI_SetDeGhostLocalMethod(before.deghostMethod);
            VX_UI_SetAnimCount(before.frames);
            VX_UI_SetPreviewSize(previewSize);
        });
        // The windows' modes differ from those the run sets for itself.
        VX_UI_SetAlignQualityValues(3);
        VX_UI_CalcZoomTable(1);
        VX_UI_SetAlignMultiPassMode(0);
        VX_UI_SetDeGhostLocalMode(0);
        VX_UI_SetDeGhostLocalMethod(2);
        SExposurePrepareOptions& o = CExposure::sm_PrepareOptions;
        o.m_bAlignment = o.m_bAlignmentDisplacement = o.m_bAlignmentAlignGenetic = true;
        o.m_iAlignQuality = 1;
        o.m_iAlignmentReduceArtifacts = 4;
        o.m_bDeGhost = o.m_bDeGhostLocal = true;
        Scan();
        QTemporaryDir target;
        const SModes gui = now();
        int changes = 0;
        Run(target.path(), [&] {
            for (int i = 0; w().IsRunning(); ++i) {
                changes += now() == gui ? 0 : 1;
                VX_UI_SetPreviewSize(i % 2 ? 0.3f : previewSize);
                QTest::qWait(1);
            }
        });
        QCOMPARE(changes, 0);
        QVERIFY(now() == gui);
        QCOMPARE(Files(target.path()).size(), 2);
    }

    // The same run twice in one process writes the same pictures: a run
    // starts from the program's values and carries nothing into the next.
    void theSameRunTwiceWritesTheSamePictures()
    {
        QTemporaryDir first, second;
        for (const QTemporaryDir* target : {&first, &second}) {
            ChooseFormat(0, QStringLiteral(".tif"));
            Scan();
            Run(target->path());
        }
        const QStringList names = Files(first.path());
        QCOMPARE(names.size(), 2);
        QCOMPARE(Files(second.path()), names);
        for (const QString& name : names) {
            FIBITMAP* a = Load(first.filePath(name));
            FIBITMAP* b = Load(second.filePath(name));
            const auto unload = qScopeGuard([a, b] {
                if (a)
                    FreeImage_Unload(a);
                if (b)
                    FreeImage_Unload(b);
            });
            QVERIFY(a && b);
            QCOMPARE(FreeImage_GetWidth(b), FreeImage_GetWidth(a));
            QCOMPARE(FreeImage_GetHeight(b), FreeImage_GetHeight(a));
            QVERIFY2(Samples(b) == Samples(a), qPrintable(name));
        }
    }

    // A folder scan decodes its pictures on the batch load threads while the
    // main window aligns a shifted bracket on the alignment threads: neither
    // touches the other's preview sizes (both once wrote the engine's preview
    // scaling factor from their threads). Under ThreadSanitizer the run shows
    // no race on it.
    void aScanBesideAnAlignedLoadLeavesItsPreviewSizes()
    {
        const float previewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        const auto restore = qScopeGuard([previewSize] { VX_UI_SetPreviewSize(previewSize); });
        QTemporaryDir bracket;
        const QStringList files = EnlargedBracket("studio-shifted", bracket);
        QCOMPARE(files.size(), 3);
        HDRMainWindow& main = *m_main.Window();
        // The second load replaces the first without asking to save it.
        const SOptionsValues options = main.OptionsWindow()->Values();
        SOptionsValues quiet = options;
        quiet.bAutoSafeBox = false;
        main.OptionsWindow()->SetValues(quiet);
        const auto questions = qScopeGuard([&main, options] { main.OptionsWindow()->SetValues(options); });
        // Alone first: the sizes the aligned series has.
        main.loadExposureLatitude(files, true);
        QVERIFY(main.ExposureSeries() && main.ExposureSeries()->Count() == 3);
        const QList<int> alone = PreviewSizes(*main.ExposureSeries());
        QVERIFY(alone[2] < alone[0]); // a reduced preview

        // The scan starts its load threads; the load aligns meanwhile.
        w().m_pMatchModeComboBox->setCurrentIndex(w().m_pMatchModeComboBox->findData(3));
        w().m_pSourceLineEdit->setText(m_source.path());
        QVERIFY(w().IsLoading());
        main.loadExposureLatitude(files, true);
        QVERIFY(main.ExposureSeries() && main.ExposureSeries()->Count() == 3);
        QCOMPARE(PreviewSizes(*main.ExposureSeries()), alone);
        QTRY_VERIFY_WITH_TIMEOUT(!w().IsLoading() && w().PreviewsReady(), 60000);
        QCOMPARE(Titles().size(), 2);
    }

    // The run works from its own copy of the chosen tile's preset and at full
    // size by its own word: the GUI thread may edit that preset and flip the
    // preview mode while it paints, and the run never writes the mode.
    void editingThePresetAndPaintingDuringARunLeaveTheModeToTheGui()
    {
        HDRPresetsDockWidget* presets = w().m_pPresetsDock;
        QVERIFY(presets);
        // A tile of one of the bundle's presets when the dock has none.
        if (presets->m_lstPresetGroupBoxes.isEmpty())
            presets->CreateHDRPresetGroupBox(
                QStringLiteral(ZO_TESTDATA_DIR "/../../src/resources/bundle/settings/brovapp_v2_006.ini"), false);
        QVERIFY(!presets->m_lstPresetGroupBoxes.isEmpty());
        CPostProcessing* preset = presets->m_lstPresetGroupBoxes[0]->GetPostProcessing();
        QVERIFY(preset);
        QVERIFY(std::any_of(preset->m_vecOperators.begin(), preset->m_vecOperators.end(),
                            [](const SOperator& op) { return op.bActive; }));
        const CPostProcessing original = *preset;
        const unsigned index = HDRBatchWindow::s_uiCurrentPPPresetIdx;
        HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
        const auto restore = qScopeGuard([&] {
            *preset = original;
            HDRBatchWindow::s_uiCurrentPPPresetIdx = index;
            ChooseFormat(0, QStringLiteral(".tif"));
        });
        ChooseFormat(0, QStringLiteral(".tiff"));
        QVERIFY(COptions::getInstance()->m_bPreviewMode);

        Scan();
        QTemporaryDir edited;
        bool foreignWrite = false;
        Run(edited.path(), [&] {
            // The user switches the tile's whole stack off as the run starts,
            // and the GUI thread flips the preview mode while it paints.
            for (SOperator& op : preset->m_vecOperators)
                op.bActive = false;
            COptions* options = COptions::getInstance();
            bool mode = options->m_bPreviewMode;
            while (w().IsRunning()) {
                foreignWrite = foreignWrite || options->m_bPreviewMode != mode;
                mode = !mode;
                options->m_bPreviewMode = mode;
                QTest::qWait(1);
            }
            options->m_bPreviewMode = true;
        });
        QVERIFY(!foreignWrite);

        QCOMPARE(Files(edited.path()).size(), 2);
    }

    // A run takes the load options along when it starts: a change in the
    // load-options window during the run reaches only the next run.
    void loadOptionsChangedDuringARunReachOnlyTheNextRun()
    {
        QDoubleSpinBox* scale = m_main->RAWDevelopmentWindow()->m_pScaleSpinBox;
        QCOMPARE(scale->value(), 100.0);
        const auto restore = qScopeGuard([scale] { scale->setValue(100.0); });
        const auto widths = [](const QString& folder) {
            QList<int> list;
            for (const QString& name : Files(folder)) {
                FIBITMAP* picture = Load(folder + QLatin1Char('/') + name);
                list << (picture ? int(FreeImage_GetWidth(picture)) : 0);
                if (picture)
                    FreeImage_Unload(picture);
            }
            return list;
        };

        Scan();
        QTemporaryDir during;
        Run(during.path(), [scale] { scale->setValue(200.0); });
        const QList<int> full = widths(during.path());
        QCOMPARE(full.size(), 2);
        // Full size; alignment may crop the shifted bracket's edges a little.
        for (int width : full)
            QVERIFY2(width > 960 && width <= 1024, qPrintable(QString::number(width)));

        Scan();
        QTemporaryDir next;
        Run(next.path());
        const QList<int> doubled = widths(next.path());
        QCOMPARE(doubled.size(), 2);
        // Twice the area: the sides grow by the square root of two.
        for (int width : doubled)
            QVERIFY2(width > 1350 && width <= 1449, qPrintable(QString::number(width)));
    }

    void withoutProgressDisplayTheWindowRestsDuringTheRun()
    {
        HDROptionsWindow* options = g_pOptionsWindow;
        if (!options)
            QSKIP("no options window");
        const int display = options->m_pProgressBarComboBox->currentIndex();
        options->m_pProgressBarComboBox->setCurrentIndex(0);
        const auto restore = qScopeGuard([&] { options->m_pProgressBarComboBox->setCurrentIndex(display); });
        QVERIFY(HDRProgressThread::IsProgressDisplayOff());
        Scan();
        QTemporaryDir target;
        bool restedWhileRunning = false;
        Run(target.path(), [&] { restedWhileRunning = !w().isEnabled(); });
        QVERIFY(restedWhileRunning);
        QCOMPARE(Files(target.path()).size(), 2);
    }
};

ZO_REGISTER_TEST(HDRBatchRunTest)
#include "hdrbatchrun_test.moc"
