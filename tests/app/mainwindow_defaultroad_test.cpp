// The road a new user takes: a bracket opened with the program's default load
// options gives a clean merged picture, and that result saves at once.
#include "../sunpicture.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "hdrrawdevelopmentwindow.h"
#include "modalhelpers.h"
#include "options.h"
#include "picturemeasures.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace DocumentsTest;

namespace
{
// Luminance 0..1 of an RGB48 picture.
std::vector<float> luminance(const uint16_t* rgb, int w, int h)
{
    std::vector<float> y(size_t(w) * size_t(h));
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = (0.2126f * rgb[i * 3] + 0.7152f * rgb[i * 3 + 1] + 0.0722f * rgb[i * 3 + 2]) / 65535.0f;
    return y;
}

// Sobel gradient magnitude of a luminance picture; 0 on the border.
std::vector<float> gradient(const std::vector<float>& y, int w, int h)
{
    std::vector<float> g(y.size(), 0.0f);
    auto at = [&](int xx, int yy) { return y[size_t(yy) * size_t(w) + size_t(xx)]; };
    for (int yy = 1; yy + 1 < h; ++yy)
        for (int xx = 1; xx + 1 < w; ++xx) {
            const float gx = at(xx + 1, yy - 1) + 2 * at(xx + 1, yy) + at(xx + 1, yy + 1) - at(xx - 1, yy - 1) -
                             2 * at(xx - 1, yy) - at(xx - 1, yy + 1);
            const float gy = at(xx - 1, yy + 1) + 2 * at(xx, yy + 1) + at(xx + 1, yy + 1) - at(xx - 1, yy - 1) -
                             2 * at(xx, yy - 1) - at(xx + 1, yy - 1);
            g[size_t(yy) * size_t(w) + size_t(xx)] = std::sqrt(gx * gx + gy * gy) / 8.0f;
        }
    return g;
}

// A pixel whose three channels all reach the top of the range: white, no
// detail left. 8-bit files reach 255 x 256.
bool white(const uint16_t* p) { return std::min({p[0], p[1], p[2]}) >= 65280; }

double whiteShare(const uint16_t* rgb, size_t pixels)
{
    size_t n = 0;
    for (size_t i = 0; i < pixels; ++i)
        n += white(rgb + i * 3);
    return double(n) / double(pixels);
}

// The moving blocks a scene's meta.txt lists ("block=(x0,y0)-(x1,y1)", first
// and last pixel), as a mask of the doubled picture with a margin for the
// blurred block edges: what moves is no structure of the scene.
std::vector<bool> movingBlocks(const QString& scene, int w, int h)
{
    std::vector<bool> mask(size_t(w) * size_t(h), false);
    QFile meta(QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/meta.txt").arg(scene));
    if (!meta.open(QIODevice::ReadOnly))
        return mask;
    const QRegularExpression block(QStringLiteral("block=\\((\\d+),(\\d+)\\)-\\((\\d+),(\\d+)\\)"));
    constexpr int kMargin = 4;
    for (const QString& line : QString::fromUtf8(meta.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = block.match(line);
        if (!m.hasMatch())
            continue;
        const int x0 = std::max(0, m.captured(1).toInt() * 2 - kMargin),
                  y0 = std::max(0, m.captured(2).toInt() * 2 - kMargin);
        const int x1 = std::min(w - 1, m.captured(3).toInt() * 2 + 1 + kMargin);
        const int y1 = std::min(h - 1, m.captured(4).toInt() * 2 + 1 + kMargin);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                mask[size_t(y) * size_t(w) + size_t(x)] = true;
    }
    return mask;
}

// How the merged picture keeps the middle exposure's structure.
struct SStructure {
    double newEdges = 0;    // share of the master's smooth, unclipped pixels that became a strong edge
    double correlation = 0; // of the gradient magnitudes
};

SStructure compare(const uint16_t* merged, const uint16_t* master, int w, int h, const std::vector<bool>& ignored)
{
    // A smooth pixel changes by less than 0.4 % of the range a pixel; a strong
    // edge by 4 %: ten times the change of a smooth area.
    constexpr float kSmooth = 0.004f, kStrong = 0.04f;
    const std::vector<float> ym = luminance(master, w, h), yr = luminance(merged, w, h);
    std::vector<float> gm = gradient(ym, w, h), gr = gradient(yr, w, h);
    size_t smooth = 0, gained = 0, kept = 0;
    for (size_t i = 0; i < gm.size(); ++i) {
        if (ignored[i])
            continue;
        const float m = gm[i], r = gr[i];
        gm[kept] = m;
        gr[kept] = r;
        ++kept;
        const uint16_t top = std::max({master[i * 3], master[i * 3 + 1], master[i * 3 + 2]});
        // Clipped or black areas of the master have no structure to compare with.
        if (m >= kSmooth || top >= 65000 || ym[i] < 0.02f)
            continue;
        ++smooth;
        gained += r > kStrong;
    }
    gm.resize(kept);
    gr.resize(kept);
    SStructure s;
    s.newEdges = smooth ? double(gained) / double(smooth) : 1.0;
    s.correlation = correlation(gm, gr);
    return s;
}

// The decoded 16-bit picture of a saved file, top row first, or empty.
std::vector<uint16_t> readBack(const QString& path, int w, int h)
{
    const QByteArray name = path.toLocal8Bit();
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
    if (!dib)
        return {};
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(dib);
    FreeImage_Unload(dib);
    std::vector<uint16_t> picture;
    if (rgb16 && int(FreeImage_GetWidth(rgb16)) == w && int(FreeImage_GetHeight(rgb16)) == h) {
        picture.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                uint16_t* p = &picture[(size_t(y) * size_t(w) + size_t(x)) * 3];
                p[0] = line[x].red;
                p[1] = line[x].green;
                p[2] = line[x].blue;
            }
        }
    }
    if (rgb16)
        FreeImage_Unload(rgb16);
    return picture;
}

// The test sun picture (512 x 256, the sun a thousand times brighter than its
// sky), saved as EXR: enlarged at load to 1000 x 500, within the preview
// budget of the tests.
bool writeSunPicture(const QString& path, FIBITMAP* b = SunPicture(307.5f, 113.57f, 2.0f))
{
    if (!b)
        return false;
    const bool saved = FreeImage_Save(FIF_EXR, b, QFile::encodeName(path).constData(), EXR_FLOAT);
    FreeImage_Unload(b);
    return saved;
}

// What lies around the glow of the brightest spot of a saved picture's
// luminance: the glow is the spot and every pixel connected to it that is
// brighter than half as much again as the sky around (the median of a ring
// 24 to 32 pixels from the spot). Around it, within 9 pixels, the enlargement
// once left isolated bright dots and dark pixels.
struct SGlowSurroundings {
    float sky = 0.0f, spot = 0.0f;
    int glow = 0;
    int dots = 0; // brighter than 1.5 x the sky within 9 pixels, not part of the glow
    float brightestDot = 0.0f;
    int dark = 0; // darker than 0.85 x the sky within 9 pixels
    float darkest = 1.0f;
    QString text() const
    {
        return QStringLiteral("sky %1, spot %2, glow %3 pixels; %4 dots up to %5; %6 dark pixels down to %7")
            .arg(sky)
            .arg(spot)
            .arg(glow)
            .arg(dots)
            .arg(brightestDot)
            .arg(dark)
            .arg(darkest);
    }
};

SGlowSurroundings glowSurroundings(const std::vector<float>& y, int w, int h)
{
    constexpr int kNear = 9, kRing0 = 24, kRing1 = 32;
    SGlowSurroundings s;
    const size_t brightest = size_t(std::max_element(y.begin(), y.end()) - y.begin());
    const int sx = int(brightest % size_t(w)), sy = int(brightest / size_t(w));
    s.spot = y[brightest];
    std::vector<float> ring;
    for (int yy = std::max(0, sy - kRing1); yy <= std::min(h - 1, sy + kRing1); ++yy)
        for (int xx = std::max(0, sx - kRing1); xx <= std::min(w - 1, sx + kRing1); ++xx) {
            const int d2 = (xx - sx) * (xx - sx) + (yy - sy) * (yy - sy);
            if (d2 >= kRing0 * kRing0 && d2 <= kRing1 * kRing1)
                ring.push_back(y[size_t(yy) * size_t(w) + size_t(xx)]);
        }
    if (ring.empty())
        return s;
    std::nth_element(ring.begin(), ring.begin() + std::ptrdiff_t(ring.size() / 2), ring.end());
    s.sky = ring[ring.size() / 2];

    std::vector<bool> glow(y.size(), false);
    std::vector<size_t> open = {brightest};
    glow[brightest] = true;
    std::vector<std::pair<int, int>> pixels;
    while (!open.empty()) {
        const size_t i = open.back();
        open.pop_back();
        const int x0 = int(i % size_t(w)), y0 = int(i / size_t(w));
        pixels.emplace_back(x0, y0);
        for (int yy = std::max(0, y0 - 1); yy <= std::min(h - 1, y0 + 1); ++yy)
            for (int xx = std::max(0, x0 - 1); xx <= std::min(w - 1, x0 + 1); ++xx) {
                const size_t j = size_t(yy) * size_t(w) + size_t(xx);
                if (!glow[j] && y[j] > 1.5f * s.sky) {
                    glow[j] = true;
                    open.push_back(j);
                }
            }
    }
    s.glow = int(pixels.size());
    int left = w, right = 0, top = h, bottom = 0;
    for (const auto& [gx, gy] : pixels) {
        left = std::min(left, gx);
        right = std::max(right, gx);
        top = std::min(top, gy);
        bottom = std::max(bottom, gy);
    }
    for (int yy = std::max(0, top - kNear); yy <= std::min(h - 1, bottom + kNear); ++yy)
        for (int xx = std::max(0, left - kNear); xx <= std::min(w - 1, right + kNear); ++xx) {
            const size_t i = size_t(yy) * size_t(w) + size_t(xx);
            if (glow[i] || std::none_of(pixels.begin(), pixels.end(), [&](const std::pair<int, int>& g) {
                    return (g.first - xx) * (g.first - xx) + (g.second - yy) * (g.second - yy) <= kNear * kNear;
                }))
                continue;
            if (y[i] > 1.5f * s.sky) {
                ++s.dots;
                s.brightestDot = std::max(s.brightestDot, y[i]);
            }
            if (y[i] < 0.85f * s.sky) {
                ++s.dark;
                s.darkest = std::min(s.darkest, y[i]);
            }
        }
    return s;
}
} // namespace

class MainWindowDefaultRoadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    int m_oldAskForSave = 1;
    bool m_oldPreviewMode = true;
    SExposureLoadOptions m_oldLoad;
    SExposurePrepareOptions m_oldPrepare;
    std::unique_ptr<HDRMainWindow> m_window;

    HDRMainWindow& w() { return *m_window; }
    // Through the preview's button, as the user switches it, so button and option agree.
    void SetPreviewMode(bool on)
    {
        QPushButton* button = w().ImagePreview()->m_pPreviewModeButton;
        if (button->isChecked() != on)
            button->setChecked(on);
        COptions::getInstance()->m_bPreviewMode = on;
    }

    // The radiance picture at `path`, loaded alone in preview mode with the
    // program's preview budget of one megapixel, and the result saved as
    // TIFF (at full size when the preview is smaller, as the user answers the
    // question): its luminance, of the size the series got.
    void LoadAloneAndSave(const QString& path, std::vector<float>& y, int& width, int& height)
    {
        const float oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(1.0f);
        const auto restore = qScopeGuard([oldPreviewSize] { VX_UI_SetPreviewSize(oldPreviewSize); });
        ProgressWatcher progress;
        w().newProject();
        SetPreviewMode(true);
        {
            // One picture: a note that motion detection needs three.
            const QPointer<QTimer> note = OnModal([](QWidget* box) {
                if (QPushButton* ok = ButtonWithText(box, QStringLiteral("Ok")))
                    ok->click();
            });
            w().loadExposureLatitude({path}, true);
            StopPoll(note);
        }
        CExposureSeries* series = w().ExposureSeries();
        QVERIFY(series);
        width = series->m_iWidth;
        height = series->m_iHeight;

        const QString tiff = QFileInfo(path).absolutePath() + QStringLiteral("/result.tiff");
        {
            const QPointer<QTimer> recompute = OnModal([](QWidget* box) {
                if (QPushButton* yes = ButtonWithText(box, QStringLiteral("Ja")))
                    yes->click();
            });
            const bool saved = w().saveResultImage(tiff, true);
            StopPoll(recompute);
            QVERIFY2(saved, qPrintable(progress.Log()));
        }
        const std::vector<uint16_t> saved = readBack(tiff, width, height);
        QCOMPARE(saved.size(), size_t(width) * size_t(height) * 3);
        y = luminance(saved.data(), width, height);
    }

private slots:
    void initTestCase()
    {
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        // A first start: the load options as the load-options window first shows them.
        m_oldLoad = CExposure::sm_LoadOptions;
        m_oldPrepare = CExposure::sm_PrepareOptions;
        CExposure::sm_LoadOptions = SExposureLoadOptions{};
        CExposure::sm_PrepareOptions = SExposurePrepareOptions{};
        m_oldPreviewMode = COptions::getInstance()->m_bPreviewMode;
        m_window = std::make_unique<HDRMainWindow>();
        // The optimiser's automatic corrections (on from the first start) would
        // change the result; these tests compare it with the merged picture.
        m_window->PostProcessingDockWidget()->SetAllOptimizerButtonsInActive();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        COptions::getInstance()->m_bPreviewMode = m_oldPreviewMode;
        CExposure::sm_LoadOptions = m_oldLoad;
        CExposure::sm_PrepareOptions = m_oldPrepare;
        qputenv("HOME", m_oldHome);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
    }

    // The first start's load options optimise the exposures and align them:
    // the default merge needs matched exposures.
    void firstStartLoadOptionsOptimiseAndAlign()
    {
        const SExposurePrepareOptions o;
        QVERIFY(o.m_bOptimize && o.m_bOptimizeExposure);
        QVERIFY(!o.m_bOptimizeDarkGrey && !o.m_bOptimizeLights);
        QVERIFY(o.m_bAlignment && o.m_bAlignmentDisplacement && o.m_bAlignmentRotate && o.m_bAlignmentZoom);
        QVERIFY(!o.m_bAlignmentDetail && !o.m_bAlignmentMicroDetails);
        QVERIFY(o.m_bAlignmentAutoCrop && o.m_bAlignmentAlignGenetic);
        QCOMPARE(o.m_iAlignmentReduceArtifacts, 4);
        QCOMPARE(o.m_iAlignQuality, 1);
        QVERIFY(!o.m_bDeGhost && o.m_bDeGhostLocal);
        QVERIFY(!o.m_bWhiteBalance && !o.m_bColorspace && !o.m_bDenoise);
        const SExposureLoadOptions l;
        QVERIFY(l.m_bRAWNormalize && l.m_bRAWjpgprvlum && !l.m_bRAWOptimize && !l.m_bOrientation);
        QCOMPARE(l.m_fScale, 100.0f);
        QCOMPARE(l.m_iScaleMethod, 4);
        // The main window's loaders read the same record.
        QCOMPARE(w().GetImageLoadSettings().bRawPreviewLuminance, l.m_bRAWjpgprvlum);
        QCOMPARE(w().GetImageLoadSettings().bRotateByExif, l.m_bOrientation);
    }

    void defaultLoadGivesACleanPictureThatSaves_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("venice, 16-bit TIFF") << QStringLiteral("venice-aligned") << 3 << QStringLiteral("tif");
        QTest::newRow("venice, JPEG") << QStringLiteral("venice-aligned") << 3 << QStringLiteral("jpg");
        QTest::newRow("park with a ghost, JPEG") << QStringLiteral("park-ghost") << 5 << QStringLiteral("jpg");
    }
    void defaultLoadGivesACleanPictureThatSaves()
    {
        QFETCH(QString, scene);
        QFETCH(int, count);
        QFETCH(QString, suffix);
        const QString folder = m_home.filePath(scene + QLatin1Char('-') + suffix);
        QVERIFY(QDir().mkpath(folder));
        const QStringList files = SceneBracket(folder, scene, count, suffix);
        QCOMPARE(int(files.size()), count);

        ProgressWatcher progress;
        w().newProject();
        // Full size, so the saved file and the compared picture are the same pixels.
        SetPreviewMode(false);
        w().loadExposureLatitude(files, true);
        CExposureSeries* series = w().ExposureSeries();
        QVERIFY(series);
        QCOMPARE(int(series->m_vecExposures.size()), count);
        QVERIFY2(!progress.Log().contains(QStringLiteral("konnte nicht ausgeführt werden")),
                 qPrintable(progress.Log()));
        // After a load the program shows the post-processing stage.
        QVERIFY(w().PostProcessingAct()->isChecked());
        QVERIFY(!w().ExposureSeriesDock()->isVisible());

        const int width = series->m_iWidth, height = series->m_iHeight;
        const CExposure* master = series->m_pMaster;
        QVERIFY(master);
        QVERIFY(master->m_pBuffer);
        QVERIFY(series->m_pBuffer);
        QCOMPARE(master->m_strFileName, QFileInfo(files[count / 2]).fileName());

        QCOMPARE(width, 1024); // no motion: the alignment crops nothing
        QCOMPARE(height, 512);
        const SStructure s =
            compare(series->m_pBuffer, master->m_pBuffer, width, height, movingBlocks(scene, width, height));
        const QByteArray figures =
            QStringLiteral("new edges %1, gradient correlation %2").arg(s.newEdges).arg(s.correlation).toLatin1();
        QVERIFY2(s.newEdges <= 0.005, figures.constData());
        QVERIFY2(s.correlation >= 0.95, figures.constData());
        const size_t pixels = size_t(width) * size_t(height);
        const double whiteMerged = whiteShare(series->m_pBuffer, pixels);
        const double whiteMaster = whiteShare(master->m_pBuffer, pixels);
        // Matched to the master's brightness, the dark exposures are white
        // around the sun and can outvote it there: a little more white than in
        // the master is the consensus merge's own (about 1.5 points of the
        // picture on the park); more is a fault.
        QVERIFY2(whiteMerged <= whiteMaster + 0.02,
                 qPrintable(QStringLiteral("white %1 against %2").arg(whiteMerged).arg(whiteMaster)));

        // The stage's result is the merged picture, and it saves right away.
        int rw = 0, rh = 0;
        const unsigned short* result = w().GetActualResultBuffer(&rw, &rh);
        QVERIFY(result);
        QCOMPARE(rw, width);
        QCOMPARE(rh, height);
        const size_t values = size_t(width) * size_t(height) * 3;
        QVERIFY(std::equal(result, result + values, series->m_pBuffer));

        const QString tiff = folder + QStringLiteral("/result.tiff");
        QVERIFY2(w().saveResultImage(tiff, true), qPrintable(progress.Log()));
        const std::vector<uint16_t> savedTiff = readBack(tiff, width, height);
        QCOMPARE(savedTiff.size(), values);
        QVERIFY(std::equal(savedTiff.begin(), savedTiff.end(), result));

        const QString jpeg = folder + QStringLiteral("/result.jpg");
        QVERIFY2(w().saveResultImage(jpeg, true), qPrintable(progress.Log()));
        const std::vector<uint16_t> savedJpeg = readBack(jpeg, width, height);
        QCOMPARE(savedJpeg.size(), values);
        // JPEG keeps 8 bits and compresses: the same picture within a few steps of 255.
        double difference = 0;
        for (size_t i = 0; i < values; ++i)
            difference += std::abs(double(savedJpeg[i]) - double(result[i]));
        difference /= double(values) * 257.0;
        QVERIFY2(difference < 2.0, qPrintable(QString::number(difference)));

        // A restore point has a result to show from the first load on.
        const int levels = w().UndoLevel();
        w().SetUndoAct()->trigger();
        QCOMPARE(w().UndoLevel(), levels + 1);
    }

    // A picture within the preview budget is saved as the preview pass's
    // result, which the merge sharpens lightly; a larger one is merged again
    // at full size, unsharpened. Beside a sun that sharpening drew a dark
    // 1-pixel outline, a sixth below the sky, into the saved picture. The sky
    // beside the sun now keeps its value.
    void radiancePictureWithASunSavesWithoutAnOutline()
    {
        const QString folder = m_home.filePath(QStringLiteral("sun"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/sun.exr");
        QVERIFY(writeSunPicture(path));
        std::vector<float> y;
        int width = 0, height = 0;
        LoadAloneAndSave(path, y, width, height);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QSize(width, height), QSize(1000, 500));
        // The preview is the whole picture: the save wrote it as it is.
        QCOMPARE(VX_UI_GetPreviewScalingFactor(), 1.0f);
        const auto at = [&](int xx, int yy) { return y[size_t(yy) * size_t(width) + size_t(xx)]; };
        const size_t brightest = size_t(std::max_element(y.begin(), y.end()) - y.begin());
        const int sunX = int(brightest % size_t(width)), sunY = int(brightest / size_t(width));
        const float sky = at(sunX, sunY + 100);
        QVERIFY2(at(sunX, sunY) > 0.9f && sky > 0.05f && sky < 0.5f,
                 qPrintable(QStringLiteral("sun %1, sky %2").arg(at(sunX, sunY)).arg(sky)));
        // The sun: a quarter of the range above the sky. Its direct neighbours
        // that are not part of it are sky, darker by no more than rounding.
        int ring = 0, darker = 0;
        float darkest = 1.0f;
        for (int yy = sunY - 12; yy <= sunY + 12; ++yy)
            for (int xx = sunX - 12; xx <= sunX + 12; ++xx) {
                if (at(xx, yy) >= sky + 0.25f)
                    continue;
                bool beside = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        beside |= at(xx + dx, yy + dy) >= sky + 0.25f;
                if (!beside)
                    continue;
                ++ring;
                darkest = std::min(darkest, at(xx, yy));
                darker += at(xx, yy) < sky * 0.99f;
            }
        QVERIFY(ring >= 24);
        QVERIFY2(darker == 0, qPrintable(QStringLiteral("%1 of %2 pixels beside the sun darker than the sky %3, down "
                                                        "to %4")
                                             .arg(darker)
                                             .arg(ring)
                                             .arg(sky)
                                             .arg(darkest)));
    }

    // A hard-edged sun, a thousand times brighter than the clouded sky of a
    // real radiance map, enlarged at load: a sharp filter's two negative
    // lobes multiply to a positive weight on the diagonals, which left bright
    // dots beside the disc's corners, up to 1.7 times the sky, in the preview
    // saved at 1000 x 500 as in the full-size merge at 1536 x 768. Around the
    // glow the sky now keeps its brightness, both ways.
    void hardSunOnACloudedSkySavesWithoutDots_data()
    {
        QTest::addColumn<double>("area"); // the load's scale, in per cent of the area
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("sun");
        QTest::addColumn<bool>("park"); // painted over the park's own sun, whose rim stays around it
        QTest::newRow("1000 x 500") << 100.0 << QSize(1000, 500) << QPoint(313, 57) << false;
        QTest::newRow("1000 x 500, sun elsewhere") << 100.0 << QSize(1000, 500) << QPoint(283, 30) << false;
        QTest::newRow("1536 x 768") << 900.0 << QSize(1536, 768) << QPoint(313, 57) << false;
        QTest::newRow("park, 1000 x 500") << 100.0 << QSize(1000, 500) << QPoint(306, 112) << true;
        QTest::newRow("park, 1000 x 500, a pixel lower right") << 100.0 << QSize(1000, 500) << QPoint(307, 113) << true;
        QTest::newRow("park, 1536 x 768") << 900.0 << QSize(1536, 768) << QPoint(307, 112) << true;
    }
    void hardSunOnACloudedSkySavesWithoutDots()
    {
        QFETCH(double, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, sun);
        QFETCH(bool, park);
        const QString folder = m_home.filePath(
            QStringLiteral("hard-sun-%1-%2-%3-%4").arg(size.width()).arg(sun.x()).arg(sun.y()).arg(park));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/sun.exr");
        QVERIFY(writeSunPicture(path, park ? HardSunInThePark(sun.x(), sun.y(), 3)
                                           : HardSunOnACloudedSky(sun.x(), sun.y(), 3)));
        // The load's scale as the user sets it, in the load-options window.
        QDoubleSpinBox* scale = w().RAWDevelopmentWindow()->m_pScaleSpinBox;
        const double oldScale = scale->value();
        const auto restore = qScopeGuard([scale, oldScale] { scale->setValue(oldScale); });
        scale->setValue(area);
        std::vector<float> y;
        int width = 0, height = 0;
        LoadAloneAndSave(path, y, width, height);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QSize(width, height), size);
        const SGlowSurroundings s = glowSurroundings(y, width, height);
        QVERIFY2(s.spot > 0.9f && s.sky > 0.1f && s.sky < 0.6f && s.glow >= 100, qPrintable(s.text()));
        QVERIFY2(s.dots == 0 && s.dark == 0, qPrintable(s.text()));
    }

    // Loaded in preview mode, the stage's result is the reduced picture; a
    // save leaves preview mode, and what it writes is the full-size result.
    void saveFromPreviewModeWritesTheFullSizeResult()
    {
        const float oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        const auto restore = qScopeGuard([oldPreviewSize] { VX_UI_SetPreviewSize(oldPreviewSize); });
        const QString folder = m_home.filePath(QStringLiteral("preview"));
        QVERIFY(QDir().mkpath(folder));
        const QStringList files = Bracket(folder);
        QCOMPARE(files.size(), 3);
        ProgressWatcher progress;
        w().newProject();
        SetPreviewMode(true);
        w().loadExposureLatitude(files, true);
        CExposureSeries* series = w().ExposureSeries();
        QVERIFY(series);
        QVERIFY(series->m_iWidthPrev < series->m_iWidth);
        int rw = 0, rh = 0;
        QVERIFY(w().GetActualResultBuffer(&rw, &rh));
        QCOMPARE(QSize(rw, rh), QSize(series->m_iWidthPrev, series->m_iHeightPrev));

        g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
        const QString tiff = folder + QStringLiteral("/result.tiff");
        QVERIFY2(w().saveResultImage(tiff, true), qPrintable(progress.Log()));
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        const std::vector<uint16_t> saved = readBack(tiff, series->m_iWidth, series->m_iHeight);
        QCOMPARE(saved.size(), size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3);
        QVERIFY(std::equal(saved.begin(), saved.end(), series->m_pBuffer));
    }
};

ZO_REGISTER_TEST(MainWindowDefaultRoadTest)
#include "mainwindow_defaultroad_test.moc"
