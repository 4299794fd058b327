// Stacking frames into their average: the pieces without a window (averages,
// names, format memory, memory plan, light-frame matching) and whole runs of
// the command with synthetic frames, answered through the dialog seam.
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "hdrmainwindow.h"
#include "hdrstacking.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace DocumentsTest;
using namespace HDRStacking;

namespace
{
// A 16-bit RGB TIFF of w x h with every sample from `sample(x, y, channel)` (y from the top).
template <typename F> bool WriteFrame(const QString& path, int w, int h, F sample)
{
    // FIT_RGB16 keeps three 16-bit samples per pixel, so the values read back can be compared
    // exactly with the ones written here.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bitmap)
        return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x)
            row[x] = {sample(x, y, 0), sample(x, y, 1), sample(x, y, 2)};
    }
    // The result is kept in a variable so that the bitmap is released whether or not the save
    // worked.
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return saved;
}

// Takes the format from the file's content, not from its ending. The result is null when the file
// can't be read; otherwise the caller owns the bitmap and has to unload it.
FIBITMAP* Load(const QString& path)
{
    // The byte array has to stay alive in a local, because both calls below use the pointer into
    // its data.
    const QByteArray name = path.toLocal8Bit();
    return FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
}

// Answers every modal box that comes while it lives: the kind dialog with
// `kind`, the load question with `load`, notes with "Ok"; notes the texts.
class CAnswers
{
public:
    CAnswers(QString kind, QString load) : m_kind(std::move(kind)), m_load(std::move(load))
    {
        // A modal box holds the command in a nested event loop, where timers still fire, so
        // polling from a timer can press its buttons. The timer is a member, so the lambda's
        // `this` can't outlive the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(w);
            // A box that is not on screen yet is left for a later tick.
            if (!box || !box->isVisible())
                return;
            // One box can be met on several ticks, for example when none of the answers fits a
            // button; its text is still noted once.
            if (box != m_last)
                m_texts << box->text();
            m_last = box;
            // The answers are tried in this order and the first one with a matching button wins. A
            // box that offers none of them stays open.
            for (const QString& answer : {m_kind, m_load, QStringLiteral("Ok")})
                if (QPushButton* b = ButtonWithText(box, answer)) {
                    // The click may close the box, so the handler returns at once and touches
                    // neither the box nor its buttons again.
                    b->click();
                    return;
                }
        });
        m_timer.start(10);
    }
    // Read by the tests while the object is alive; Stack() copies it into its SRun.
    QStringList m_texts;

private:
    QString m_kind, m_load;
    // A QPointer turns null when its box is destroyed, so a later box that happens to get the same
    // address still counts as a new one.
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

// What one run showed and asked. The hooks write into it while the command runs, and Stack() adds
// the texts afterwards. The initial values also tell something: an empty openCaption or zero
// saveCalls means that the dialog did not come up.
struct SRun {
    QStringList texts; // of the message boxes, in order
    QString openCaption;
    int saveCalls = 0;
    QString proposed;
    QString preselected;
};

// Both lambdas keep the pointer `run`, so the SRun must outlive the hooks and every dialog they
// answer. The file list and the target are captured by value.
SFileDialogHooks Hooks(SRun* run, QStringList files, QString saveAs)
{
    SFileDialogHooks hooks;
    // The caption is noted before the files are returned, so a non-empty openCaption proves that
    // the file dialog was asked for.
    hooks.openFileNames = [run, files](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
        run->openCaption = caption;
        return files;
    };
    hooks.saveFileName = [run, saveAs](QWidget*, const QString&, const QString& path, const QString&,
                                       QString* selected) {
        ++run->saveCalls;
        run->proposed = path;
        // The caller may pass no filter variable; the preselected filter is then noted as empty.
        run->preselected = selected ? *selected : QString();
        return saveAs;
    };
    return hooks;
}

// Mean absolute difference of two RGB48 pictures inside a margin.
double MeanDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int w, int h, int margin)
{
    // Both pictures need w * h * 3 samples. The margin has to be less than half of the shorter
    // side: with w = 4 and margin = 2 no pixel is left and the result is 0.0, which reads like a
    // perfect match.
    double sum = 0.0;
    size_t n = 0;
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x)
            for (int c = 0; c < 3; ++c, ++n) {
                const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                sum += std::abs(double(a[i]) - double(b[i]));
            }
    return n ? sum / double(n) : 0.0;
}

// The bitmap must be a loaded FIT_RGB16 one, as the cast of its lines is not checked; it stays the
// caller's to unload. Row 0 of the result is the top row, the same order that WriteFrame() takes.
std::vector<uint16_t> Pixels(FIBITMAP* bitmap)
{
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &out[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = row[x].red, p[1] = row[x].green, p[2] = row[x].blue;
        }
    }
    return out;
}

// The radiance map of tests/data/hdr/studio.exr as linear RGB floats (w x h), or empty.
std::vector<float> Radiance(int* w, int* h)
{
    // On failure *w and *h keep what the caller put there, so callers test the returned vector for
    // emptiness.
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, ZO_TESTDATA_DIR "/hdr/studio.exr", 0);
    if (!exr)
        return {};
    // The conversion makes a bitmap of its own, so the loaded one can go before the result is
    // checked.
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(exr);
    FreeImage_Unload(exr);
    if (!rgbf)
        return {};
    *w = int(FreeImage_GetWidth(rgbf)), *h = int(FreeImage_GetHeight(rgbf));
    std::vector<float> out(size_t(*w) * size_t(*h) * 3);
    for (int y = 0; y < *h; ++y) {
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(rgbf, *h - 1 - y));
        for (int x = 0; x < *w; ++x) {
            float* p = &out[(size_t(y) * size_t(*w) + size_t(x)) * 3];
            p[0] = row[x].red, p[1] = row[x].green, p[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgbf);
    // Scaled so that half an EV brighter clips no more than a few highlights.
    std::vector<float> sorted = out;
    // nth_element puts the sample of the 99th percentile at its sorted place without sorting the
    // rest. It reorders the data, hence the copy.
    std::nth_element(sorted.begin(), sorted.begin() + ptrdiff_t(sorted.size() * 99 / 100), sorted.end());
    const float high = sorted[sorted.size() * 99 / 100];
    // The 99th percentile lands on 0.6. Half an EV more multiplies by about 1.414 and gives 0.85,
    // still below the clipping point of 1. In a black map `high` is 0 and the divisor becomes 1.
    for (float& v : out)
        v *= 0.6f / (high > 0.0f ? high : 1.0f);
    return out;
}

// One light frame of the radiance map: turned by `degrees` about the centre,
// shifted by (dx, dy), `ev` brighter, with Gaussian noise of `noise` (16-bit
// steps), gamma-coded into 16 bits. Samples outside the map repeat its edge.
std::vector<uint16_t> LightFrame(const std::vector<float>& radiance, int w, int h, double degrees, double dx, double dy,
                                 double ev, double noise, unsigned seed)
{
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    // A fixed seed repeats the same noise on each run. Frames that are to be averaged need
    // different seeds, or their noise would be equal and would not average out.
    std::mt19937 random(seed);
    // The distribution requires a positive deviation. With `noise` at 0 it gets 1.0 as a stand-by
    // value, and no number is drawn from it below.
    std::normal_distribution<double> gauss(0.0, noise > 0.0 ? noise : 1.0);
    const double a = degrees * M_PI / 180.0, cs = std::cos(a), sn = std::sin(a);
    // The centre lies at (w - 1) / 2, between the outer pixel centres, so a turn by 180 degrees
    // takes column 0 to column w - 1. The gain is a power of two: ev 0.5 gives about 1.414.
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0, gain = std::pow(2.0, ev);
    // Clamping inside the lookup lets the interpolation ask for neighbours at x0 + 1 or y0 + 1
    // beyond the last pixel.
    const auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        return double(radiance[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Where the frame's pixel comes from in the map.
            const double px = x - dx - cx, py = y - dy - cy;
            // The mapping runs backwards, from the frame to the map, so every pixel of the frame
            // gets a value and no holes appear. Without a turn, dx = 5 makes column 20 read column
            // 15: the picture moves right.
            const double sx = cs * px + sn * py + cx, sy = -sn * px + cs * py + cy;
            // floor, unlike a plain cast, rounds down for negative positions too: -0.5 gives x0 =
            // -1 and fx = 0.5, so the weights stay between 0 and 1.
            const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            for (int c = 0; c < 3; ++c) {
                const double v = (at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx) * (1 - fy) +
                                 (at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx) * fy;
                // The gain acts on linear light, before the gamma, as a longer exposure would.
                // With v = 0.5 and gain 1 the coded value is about 47,800. The noise is added
                // after the coding, so its size is the same in dark and bright parts.
                double coded = std::pow(std::clamp(v * gain, 0.0, 1.0), 1.0 / 2.2) * 65535.0;
                if (noise > 0.0)
                    coded += gauss(random);
                // Noise can push a value below 0 or above 65535; without the clamp the cast to 16
                // bits would wrap it around.
                out[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(std::lround(coded), 0L, 65535L));
            }
        }
    return out;
}

// `pixels` must hold w * h * 3 samples with the top row first, as LightFrame() and Pixels()
// deliver them.
bool WritePixels(const QString& path, const std::vector<uint16_t>& pixels, int w, int h)
{
    return WriteFrame(path, w, h,
                      [&](int x, int y, int c) { return pixels[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]; });
}

// The plain mean of the three channels of the coded values, without the engine's luminance
// weights. It serves to compare pictures with each other; a margin that leaves no pixel gives 0.0.
double MeanLuminance(const std::vector<uint16_t>& p, int w, int h, int margin)
{
    double sum = 0.0;
    size_t n = 0;
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x, ++n) {
            const uint16_t* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
            sum += (double(px[0]) + px[1] + px[2]) / 3.0;
        }
    return n ? sum / double(n) : 0.0;
}
} // namespace

// One main window and one temporary home folder serve all tests of the class. What a test changes
// in the window, the engine or the remembered format is still there for the next one, and test
// files need names of their own.
class MainWindowStackingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The value of HOME before the class started, put back by cleanupTestCase().
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;

    HDRMainWindow& w() { return *m_window; }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    QVariant Remembered(const char* key) const
    {
        // A missing key gives an invalid QVariant whose toUInt() is 0, so the tests that expect 2
        // or 6 can't pass on a format that was not stored.
        return QSettings(m_home.filePath(QStringLiteral("Zarn Orvella 2/lastsaveformat.ini")), QSettings::IniFormat)
            .value(QString::fromLatin1(key));
    }

    // Frames of one value per channel set, saved as name0.. in a fresh folder.
    QStringList Frames(const QString& name, const std::vector<uint16_t>& values, int wdt = 24, int hgt = 16)
    {
        // The files lie directly in the shared home folder, so `name` must differ from the names
        // other tests use. An empty list means that a frame could not be written.
        QStringList files;
        for (size_t i = 0; i < values.size(); ++i) {
            const QString path = Path(name + QString::number(i) + QStringLiteral(".tif"));
            const uint16_t v = values[i];
            // The value rises with x, y and channel, so a shifted, flipped or channel-swapped
            // result would differ: for v = 1000, pixel (2, 1) has 1000 + 2 + 3 + 100 = 1105 in
            // green. In a frame of 24 x 16 the largest offset is 268.
            if (!WriteFrame(path, wdt, hgt, [v](int x, int y, int c) { return uint16_t(v + x + 3 * y + 100 * c); }))
                return {};
            files << path;
        }
        return files;
    }

    // One run of the command: the kind dialog answered with `kind`, the file
    // dialog with `files`, the save dialog with `target`, the load question with `load`.
    SRun Stack(const QString& kind, const QString& load, const QStringList& files, const QString& target)
    {
        // Declared first and so destroyed last: the hooks below hold a pointer to it.
        SRun run;
        ProgressWatcher progress;
        CAnswers answers(kind, load);
        DialogHooks hooks(Hooks(&run, files, target));
        w().CalcLoadAndStackImages();
        // The call above returns after the last box was answered, so the list is complete here. It
        // has to be copied before `answers` goes out of scope.
        run.texts = answers.m_texts;
        return run;
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // HOME has to change before the window is built, so that the window finds the empty
        // temporary folder and not the user's own settings.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
    }
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        // The window goes while HOME still names the temporary folder; only then is the old value
        // put back.
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    // Two pictures with the samples 2 and 3 sum to 5. The 16-bit average is 2, cut and not
    // rounded, while the float average keeps 2.5 on a scale where 65535 is 1.0.
    void averagesTruncateAndScaleToFullScale()
    {
        const uint32_t sum[] = {2 + 3, 65535 * 2, 0};
        uint16_t a16[3] = {};
        float aF[3] = {};
        // The 3 is the number of samples and the 2 the number of pictures in the sums.
        QVERIFY(Averages(sum, 3, 2, a16, aF));
        QCOMPARE(a16[0], uint16_t(2));
        QCOMPARE(aF[0], (5.0f / 65535.0f) / 2.0f);
        QCOMPARE(a16[1], uint16_t(65535));
        QCOMPARE(aF[1], 1.0f);
        QCOMPARE(aF[2], 0.0f);
        // No picture added: no average, never a division by zero.
        QVERIFY(!Averages(sum, 3, 0, a16, aF));
    }

    // The number in the name is one less than the pictures added, because the first one already
    // gives the name: 10 added means "plus_9". The kinds 1 to 4 stand for bias, dark, flat and
    // light; kind 0 adds no ending.
    void proposedNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("light") << "/Astro/IMG_0001.CR2" << 10 << 4 << "IMG_0001_plus_9_Masterlight";
        QTest::newRow("one dark") << "/x/d.tif" << 1 << 2 << "d_plus_0_Masterdark";
        QTest::newRow("dot in folder") << "/a/b.c/noext" << 3 << 1 << "b_plus_2_Masterbias";
        QTest::newRow("backslashes") << "C:\\astro\\flat.tif" << 5 << 3 << "flat_plus_4_Masterflat";
        QTest::newRow("no kind") << "/p/q.tif" << 2 << 0 << "q_plus_1";
    }
    void proposedNames()
    {
        QFETCH(QString, path);
        QFETCH(int, added);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(ProposedName(path, added, kind), name);
    }

    // The row ".tif32" shows that the whole ending counts and not its beginning, since ".TIF" has
    // an index of its own. An ending without a format and an empty name both give -1.
    void formatMemoryEndings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("index");
        QTest::newRow(".TIF") << "/r/result.TIF" << 0;
        QTest::newRow(".tiff") << "/r/result.tiff" << 2;
        QTest::newRow(".tif32") << "/r/result.tif32" << 5;
        QTest::newRow(".ppm") << "/r/result.ppm" << 9;
        QTest::newRow(".jpeg") << "/r/result.jpeg" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void formatMemoryEndings()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        QCOMPARE(FormatIndexOf(file), index);
        QCOMPARE(FormatFilter(2), QStringLiteral("TIFF 16-Bit (*.tiff)"));
        // An index without a format gives an empty filter.
        QVERIFY(FormatFilter(10).isEmpty());
    }

    // The first block size follows its argument but stays between 1 and 32.
    void memoryPlanCutsTheBlock()
    {
        QCOMPARE(InitialBlockSize(0), 1);
        QCOMPARE(InitialBlockSize(8), 8);
        QCOMPARE(InitialBlockSize(64), 32);
        // Starts at a value no plan returns, so an output that was not written would show.
        int fitting = -1;
        // 100 MB pictures, memory for three of them twice over.
        QCOMPARE(PlannedBlockSize(8, 650.0f, 100.0, &fitting), 3);
        // Each picture counts double: 650 / (2 * 100) = 3.25, so three fit and the wanted block of
        // 8 shrinks to 3. With 10 MB none fits, yet the block stays at 1 so that the work can go
        // on. A wanted block of 2 is not enlarged although three would fit.
        QCOMPARE(fitting, 3);
        QCOMPARE(PlannedBlockSize(8, 10.0f, 100.0, &fitting), 1);
        QCOMPARE(fitting, 0);
        QCOMPARE(PlannedBlockSize(2, 650.0f, 100.0, &fitting), 2);
    }

    // Ten equal dark frames give the frame; a narrower one is skipped and not counted.
    void equalFramesGiveTheFrame()
    {
        // Ten times a value divided by ten is exact, so the truncating average loses nothing and
        // the whole picture can be compared.
        QStringList files = Frames(QStringLiteral("dark"), std::vector<uint16_t>(10, 1000));
        QCOMPARE(files.size(), 10);
        const QString narrow = Path(QStringLiteral("dark_narrow.tif"));
        // One column narrower than the others, and so bright that the average would visibly rise
        // if it were added. Its name also sorts behind dark0, which has to stay the first frame.
        QVERIFY(WriteFrame(narrow, 23, 16, [](int, int, int) { return uint16_t(60000); }));
        files << narrow;
        // The engine's settings are noted before the run and compared with those after it.
        float r = 0, g = 0, b = 0;
        VX_UI_GetLuminanzConvRGB(&r, &g, &b);
        const int logging = VX_UI_GetShowExecuteKernelOutput();
        const SRun run =
            Stack(QStringLiteral("Darkframes"), QStringLiteral("Nein"), files, Path(QStringLiteral("masterdark.tiff")));
        QVERIFY(run.texts.contains(QStringLiteral("Bildsequenz stapeln")));
        QVERIFY(run.texts.contains(QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?")));
        QCOMPARE(run.openCaption, QStringLiteral("DARKframes auswählen"));
        QCOMPARE(run.saveCalls, 1);
        // "plus_9" means ten pictures counted, so the narrow one is not among them.
        QVERIFY(run.proposed.endsWith(QStringLiteral("/dark0_plus_9_Masterdark")));
        // No earlier run of this class has saved a file, so no format was remembered when this
        // filter was preselected.
        QCOMPARE(run.preselected, QStringLiteral("TIFF 16-Bit (*.tiff)"));
        // The ending of the target, .tiff, belongs to index 2, the same index that FormatFilter(2)
        // names.
        QCOMPARE(Remembered("lastSavedStackFormat").toUInt(), 2u);
        FIBITMAP* stacked = Load(Path(QStringLiteral("masterdark.tiff")));
        QVERIFY(stacked);
        FIBITMAP* frame = Load(files.first());
        QCOMPARE(Pixels(stacked), Pixels(frame));
        FreeImage_Unload(stacked);
        FreeImage_Unload(frame);
        // The run gives the engine its settings back.
        float r2 = 0, g2 = 0, b2 = 0;
        VX_UI_GetLuminanzConvRGB(&r2, &g2, &b2);
        QCOMPARE(r2, r);
        QCOMPARE(g2, g);
        QCOMPARE(b2, b);
        QCOMPARE(VX_UI_GetShowExecuteKernelOutput(), logging);
    }

    // 2 and 3 average to 2 in 16 bits; the 32-bit file is built from the
    // float average 2.5 / 65535 (the writer applies its HDR gamma), and
    // 65535 stays full scale.
    void floatFilesGetTheFloatAverage()
    {
        const QStringList files = {Path(QStringLiteral("two.tif")), Path(QStringLiteral("three.tif"))};
        // Column 1 is full scale in both files; the other columns hold 2 here and 3 in the second
        // file. In the packed pixels, sample 0 is therefore the low value and sample 3, the red of
        // the second pixel, the high one.
        QVERIFY(WriteFrame(files[0], 8, 8, [](int x, int, int) { return uint16_t(x == 1 ? 65535 : 2); }));
        QVERIFY(WriteFrame(files[1], 8, 8, [](int x, int, int) { return uint16_t(x == 1 ? 65535 : 3); }));
        // The same two frames are stacked twice and only the ending of the target changes, so any
        // difference between the results comes from the file format.
        for (const QString& target : {Path(QStringLiteral("bias.tiff")), Path(QStringLiteral("bias.pfm"))}) {
            QCOMPARE(Stack(QStringLiteral("Biasframes"), QStringLiteral("Nein"), files, target).saveCalls, 1);
        }
        // The second run replaced the remembered format: 6 belongs to .pfm.
        QCOMPARE(Remembered("lastSavedStackFormat").toUInt(), 6u);
        FIBITMAP* integer = Load(Path(QStringLiteral("bias.tiff")));
        QVERIFY(integer);
        QCOMPARE(Pixels(integer)[0], uint16_t(2));
        QCOMPARE(Pixels(integer)[3], uint16_t(65535));
        FreeImage_Unload(integer);
        FIBITMAP* floats = Load(Path(QStringLiteral("bias.pfm")));
        QVERIFY(floats);
        QCOMPARE(int(FreeImage_GetImageType(floats)), int(FIT_RGBF));
        const auto* px = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(floats, 0));
        const float expected = std::pow(2.5f / 65535.0f, VX_UI_GetHDRGammaValue());
        // The tolerance is relative because the expected value can be tiny. An average of 2
        // instead of 2.5 would be off by the factor 0.8 raised to the gamma.
        QVERIFY(std::fabs(px[0].red - expected) < 1e-4f * expected);
        // 1.0 stays 1.0 under any gamma, so full scale needs no tolerance for the curve.
        QCOMPARE(px[1].green, 1.0f);
        FreeImage_Unload(floats);
    }

    // Nothing readable (no picture, empty, truncated): a message, no save dialog, no result.
    void noPictureAddedGivesAMessage()
    {
        const QString broken = Path(QStringLiteral("broken.tif"));
        {
            // The inner block closes the file, so its bytes are on disk before the command reads
            // it.
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("II*\0garbage that is no picture");
        }
        const QString empty = Path(QStringLiteral("empty.tif"));
        // Opening for writing creates the file; the temporary object closes it again with nothing
        // in it.
        QFile(empty).open(QIODevice::WriteOnly);
        // A real frame cut off in the middle of its pixels.
        const QString whole = Path(QStringLiteral("whole.tif")), truncated = Path(QStringLiteral("truncated.tif"));
        QVERIFY(WriteFrame(whole, 64, 64, [](int x, int, int) { return uint16_t(100 * x); }));
        {
            QFile in(whole), out(truncated);
            QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
            // Half of the bytes of a valid frame: 64 x 64 pixels alone take 24,576 bytes, so a
            // good part of them is missing.
            out.write(in.read(in.size() / 2));
        }
        QFile::remove(whole);
        const SRun run = Stack(QStringLiteral("Flatframes"), QStringLiteral("Nein"), {broken, empty, truncated},
                               Path(QStringLiteral("never.tiff")));
        // The hook would have returned a target, so a save dialog that came up would be counted
        // here and could leave the file checked below.
        QCOMPARE(run.saveCalls, 0);
        QVERIFY(run.texts.contains(QStringLiteral("Es konnte kein Bild zum Stapeln verrechnet werden.")));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("never.tiff"))));
    }

    // In filter plug-in mode the slot shows only the notice.
    void filterPluginModeShowsTheNotice()
    {
        SRun run;
        w().SetPluginType(QStringLiteral("FILTER"));
        {
            // The kind dialog has an answer ready on purpose: if it came up, it would be answered,
            // its text would join the list and the comparison with the single notice would fail.
            CAnswers answers(QStringLiteral("Darkframes"), QString());
            DialogHooks hooks(Hooks(&run, {Path(QStringLiteral("x.tif"))}, QString()));
            w().loadAndStackImages();
            QCOMPARE(answers.m_texts, QStringList{QStringLiteral(
                                          "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")});
        }
        // The window is shared, so the mode has to be taken back for the tests that follow.
        w().SetPluginType({});
        QVERIFY(run.openCaption.isEmpty());
    }

    // "Abbrechen" is pressed in the kind dialog. The file hook has a file ready, so a file dialog
    // that opened all the same would leave its caption in `run`.
    void cancelAsksForNoFiles()
    {
        SRun run;
        CAnswers answers(QStringLiteral("Abbrechen"), QString());
        DialogHooks hooks(Hooks(&run, {Path(QStringLiteral("x.tif"))}, QString()));
        w().CalcLoadAndStackImages();
        QVERIFY(run.openCaption.isEmpty());
        QCOMPARE(run.saveCalls, 0);
    }

    // Only the first 30,000 files in sorted order are used: the one real frame
    // sorts last and is cut off, so nothing is stacked.
    void selectionIsCutAfterSorting()
    {
        QStringList files;
        const QString real = Path(QStringLiteral("zz_last.tif"));
        QVERIFY(WriteFrame(real, 4, 4, [](int, int, int) { return uint16_t(7); }));
        // The real frame is put first on purpose. If the list were cut before sorting, it would
        // survive the cut, get stacked and bring up the save dialog.
        files << real;
        // With the real frame the list is one longer than the limit. The zero-padded names start
        // with "missing_" and sort before "zz_last"; none of these files exists.
        for (int i = 0; i < kMaxPictures; ++i)
            files << Path(QStringLiteral("missing_%1.tif").arg(i, 5, 10, QLatin1Char('0')));
        const SRun run =
            Stack(QStringLiteral("Biasframes"), QStringLiteral("Nein"), files, Path(QStringLiteral("cut.tiff")));
        QCOMPARE(run.saveCalls, 0);
        QVERIFY(run.texts.contains(QStringLiteral("Es konnte kein Bild zum Stapeln verrechnet werden.")));
    }

    // Light frames of 1 x 1 and 16 x 16 pixels and of mixed sizes stack without a crash.
    void tinyLightFramesStack()
    {
        for (const int size : {1, 16}) {
            QStringList files;
            for (int i = 0; i < 3; ++i) {
                const QString path = Path(QStringLiteral("tiny%1_%2.tif").arg(size).arg(i));
                // The third frame is one pixel wider than the first two. The brightest sample at
                // size 16 is 27000 + 8000 + 4500 + 2 = 39,502, so nothing wraps in 16 bits.
                QVERIFY(WriteFrame(path, size + (i == 2), size, [i](int x, int y, int c) {
                    return uint16_t(9000 * (1 + i) + 500 * x + 300 * y + c);
                }));
                files << path;
            }
            const QString target = Path(QStringLiteral("tiny%1.tiff").arg(size));
            const SRun run = Stack(QStringLiteral("Lightframes"), QStringLiteral("Nein"), files, target);
            QCOMPARE(run.saveCalls, 1);
            // "plus_1" means two pictures added: the wider third one was left out.
            QVERIFY(run.proposed.endsWith(QStringLiteral("_plus_1_Masterlight")));
            FIBITMAP* stacked = Load(target);
            QVERIFY(stacked);
            QCOMPARE(int(FreeImage_GetWidth(stacked)), size);
            FreeImage_Unload(stacked);
        }
    }

    // The camera-preview correction works only with the check box on and a
    // measured preview (P >= 0); otherwise the first frame keeps its brightness.
    void previewCorrectionNeedsBoxAndPreview_data()
    {
        // A preview of -1 stands for "none measured". Only the row with both the box and a preview
        // expects a brighter picture.
        QTest::addColumn<bool>("box");
        QTest::addColumn<float>("preview");
        QTest::addColumn<bool>("brighter");
        QTest::newRow("on, RAW preview") << true << 0.8f << true;
        QTest::newRow("on, no preview") << true << -1.0f << false;
        QTest::newRow("off, RAW preview") << false << 0.8f << false;
    }
    void previewCorrectionNeedsBoxAndPreview()
    {
        QFETCH(bool, box);
        QFETCH(float, preview);
        QFETCH(bool, brighter);
        const int W = 64, H = 48;
        std::vector<uint16_t> picture(size_t(W) * H * 3);
        // A repeatable pattern between 8000 and 16,999, which leaves room to brighten the picture
        // before it clips.
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = uint16_t(8000 + (i * 97) % 9000);
        const double before = MeanLuminance(picture, W, H, 0);
        SLightFrameSettings settings;
        settings.previewCorrection = box;
        CLightFrames lights(W, H, 1, settings);
        // Process() works on the buffer in place, so `before` had to be measured first. Each row
        // builds its own CLightFrames, so the picture is the first frame, number 0, every time.
        lights.Process(picture.data(), QStringLiteral("raw.cr2"), preview, 0, nullptr);
        const double after = MeanLuminance(picture, W, H, 0);
        // The two bounds lie far apart: more than 1.5 times the mean if corrected, within one
        // percent if not.
        if (brighter)
            QVERIFY(after > 1.5 * before);
        else
            QVERIFY(std::fabs(after - before) < 0.01 * before);
    }

    // The first light frame fixes the reference; an equal frame matches in one
    // round, a white one runs all ten rounds down to the smallest exposure.
    void brightnessMatchRounds()
    {
        const int W = 100, H = 60;
        std::vector<uint16_t> dark(size_t(W) * H * 3), same, white(size_t(W) * H * 3, 65535);
        for (size_t i = 0; i < dark.size(); ++i)
            dark[i] = uint16_t(500 + (i * 37) % 2000);
        // Copied before the first Process() call, which may change `dark` in place.
        same = dark;
        float r = 0, g = 0, b = 0;
        VX_UI_GetLuminanzConvRGB(&r, &g, &b);
        // Equal channel weights make the luminance independent of what the window or an earlier
        // test has set. The old weights are put back at the end.
        VX_UI_SetLuminanzConvRGB(1 / 3.0f, 1 / 3.0f, 1 / 3.0f);
        CLightFrames lights(W, H, 4, SLightFrameSettings());
        lights.Process(dark.data(), QStringLiteral("C:\\a\\dark.tif"), -1.0f, 0, nullptr);
        QVERIFY(lights.Reference() > 0.0f);
        QVERIFY(lights.HasAlignmentReference());
        lights.Process(same.data(), QStringLiteral("same.tif"), -1.0f, 1, nullptr);
        QCOMPARE(lights.LastRounds(), 1);
        // 0.5 is the neutral exposure at which an equal frame already fits.
        QCOMPARE(lights.LastExposure(), 0.5f);
        lights.Process(white.data(), QStringLiteral("white.tif"), -1.0f, 2, nullptr);
        QCOMPARE(lights.LastRounds(), 10);
        // This is 0.5 halved ten times: 0.5 / 1024 = 0.00048828125.
        QCOMPARE(lights.LastExposure(), 0.00048828125f);
        VX_UI_SetLuminanzConvRGB(r, g, b);
    }

    // A frame upside down against the first is turned back before its
    // alignment; an unturned one is left. Pictures smaller than the reduced
    // copy of 32 x 32 (20 x 20, 1000 x 5) are matched without overflow.
    void upsideDownFrameIsTurned()
    {
        int W = 0, H = 0;
        const std::vector<float> radiance = Radiance(&W, &H);
        QVERIFY(!radiance.empty());
        std::vector<uint16_t> first = LightFrame(radiance, W, H, 0, 0, 0, 0, 0.0, 0);
        std::vector<uint16_t> turned = LightFrame(radiance, W, H, 180, 0, 0, 0, 0.0, 0);
        std::vector<uint16_t> again = first;
        // `again` and `clean` are copied before Process() gets `first`, because it works in place.
        const std::vector<uint16_t> clean = first;
        CLightFrames lights(W, H, 2, SLightFrameSettings());
        lights.Process(first.data(), QStringLiteral("first.tif"), -1.0f, 0, nullptr);
        const double before = MeanDifference(turned, clean, W, H, 2);
        lights.Process(turned.data(), QStringLiteral("turned.tif"), -1.0f, 1, nullptr);
        QVERIFY(lights.LastTurned());
        // The difference to the unturned scene must fall below a quarter of what it was, which a
        // correct flag without a turned picture would not achieve.
        QVERIFY(MeanDifference(turned, clean, W, H, 2) < 0.25 * before);
        lights.Process(again.data(), QStringLiteral("again.tif"), -1.0f, 2, nullptr);
        // The flag belongs to the last frame: the one before was turned, so this also shows that
        // it is set anew each time.
        QVERIFY(!lights.LastTurned());

        for (const QSize size : {QSize(20, 20), QSize(1000, 5)}) {
            const size_t samples = size_t(size.width()) * size_t(size.height()) * 3;
            std::vector<uint16_t> a(samples), b(samples);
            // The second picture is half as bright as the first, so its exposure has to rise above
            // the neutral 0.5.
            for (size_t i = 0; i < samples; ++i)
                a[i] = uint16_t(1000 + (i * 131) % 30000), b[i] = uint16_t(a[i] / 2);
            CLightFrames tiny(size.width(), size.height(), 2, SLightFrameSettings());
            tiny.Process(a.data(), QStringLiteral("a.tif"), -1.0f, 0, nullptr);
            tiny.Process(b.data(), QStringLiteral("b.tif"), -1.0f, 1, nullptr);
            QVERIFY(tiny.LastExposure() > 0.5f);
        }
    }

    // Eight light frames of a real scene, shifted, turned, one upside down,
    // brighter or darker and noisy: the stack lies on the first frame, is less
    // noisy than one frame and keeps the first frame's brightness.
    void lightFramesAreMatchedAndAligned()
    {
        int W = 0, H = 0;
        const std::vector<float> radiance = Radiance(&W, &H);
        QVERIFY(!radiance.empty());
        struct SFrame {
            double degrees, dx, dy, ev;
        };
        // The first entry is unmoved because the first frame fixes the position and brightness the
        // others are matched to. The fourth is the one turned upside down.
        const SFrame frames[] = {{0, 0, 0, 0},     {0.4, 5, -3, 0.5},  {-0.9, -11, 4, -0.5}, {180, 2, 1, 0},
                                 {0.6, 8, 7, 0.5}, {-0.3, -4, -10, 0}, {0.9, 11, -6, -0.5},  {0, 3, 9, 0.25}};
        QStringList files;
        for (int i = 0; i < 8; ++i) {
            // The seeds 1 to 8 give each frame noise of its own.
            std::vector<uint16_t> frame = LightFrame(radiance, W, H, frames[i].degrees, frames[i].dx, frames[i].dy,
                                                     frames[i].ev, 300.0, unsigned(i + 1));
            const QString path = Path(QStringLiteral("light_%1.tif").arg(i));
            QVERIFY(WritePixels(path, frame, W, H));
            files << path;
        }
        const std::vector<uint16_t> clean = LightFrame(radiance, W, H, 0, 0, 0, 0, 0.0, 0);
        const QString target = Path(QStringLiteral("masterlight.tiff"));
        const SRun run = Stack(QStringLiteral("Lightframes"), QStringLiteral("Ja"), files, target);
        QCOMPARE(run.saveCalls, 1);
        // "plus_7" means that all eight frames were added.
        QVERIFY(run.proposed.endsWith(QStringLiteral("/light_0_plus_7_Masterlight")));
        FIBITMAP* stackedBitmap = Load(target);
        QVERIFY(stackedBitmap);
        const std::vector<uint16_t> stacked = Pixels(stackedBitmap);
        FreeImage_Unload(stackedBitmap);
        FIBITMAP* firstBitmap = Load(files.first());
        const std::vector<uint16_t> first = Pixels(firstBitmap);
        FreeImage_Unload(firstBitmap);

        // Against the clean reference copy, away from the edges the shifts uncover.
        const int margin = 16;
        // Gaussian noise of deviation 300 has a mean absolute value of about 239. Averaging eight
        // independent frames would bring that down to about 85, before any error of the alignment,
        // so a stack of badly placed frames would lose this advantage.
        const double stackError = MeanDifference(stacked, clean, W, H, margin);
        const double frameError = MeanDifference(first, clean, W, H, margin);
        qInfo("stack %.1f, one frame %.1f", stackError, frameError);
        QVERIFY(stackError < frameError);
        // The stack lies where the clean copy fits it best, within half a pixel.
        double best = 1e30, bestX = 9, bestY = 9;
        // Tries shifts from -1 to 1 in quarter pixels, 81 in all. A stack that lies further off
        // has its best fit at the border of this range, which fails the limit of 0.5. The start
        // values of 9 fail it too if no fit is ever taken.
        for (int iy = -4; iy <= 4; ++iy)
            for (int ix = -4; ix <= 4; ++ix) {
                const double dx = ix * 0.25, dy = iy * 0.25;
                const double e =
                    MeanDifference(stacked, LightFrame(radiance, W, H, 0, dx, dy, 0, 0.0, 0), W, H, margin);
                if (e < best)
                    best = e, bestX = dx, bestY = dy;
            }
        qInfo("best fit at (%.2f, %.2f)", bestX, bestY);
        QVERIFY(std::fabs(bestX) <= 0.5 && std::fabs(bestY) <= 0.5);
        // The mean away from the edges that the shifts uncover.
        const double firstMean = MeanLuminance(first, W, H, margin);
        // Compared with the first noisy frame and not with the clean copy, since the first frame
        // is what the brightness is matched to.
        const double stackMean = MeanLuminance(stacked, W, H, margin);
        qInfo("mean %.1f of the first frame %.1f", stackMean, firstMean);
        QVERIFY(std::fabs(stackMean - firstMean) < 0.01 * firstMean);

        // "Ja" opened the stack as the current picture.
        QVERIFY(w().ExposureSeries());
        // A picture of the window is written only if this variable names a folder; a normal run
        // skips the block.
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (!folder.isEmpty()) {
            w().resize(1200, 800);
            w().show();
            // Gives the event loop time to lay out and paint the window before it is grabbed.
            QTest::qWait(500);
            QVERIFY(w().grab().save(QDir(folder).filePath(QStringLiteral("stacked_lightframes.png"))));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
ZO_REGISTER_TEST(MainWindowStackingTest)
#include "mainwindow_stacking_test.moc"
