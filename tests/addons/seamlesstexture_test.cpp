/*
 * Checks the code that makes a square 16-bit RGB picture tile without visible seams. Most tests
 * build a picture from a formula, let the code change it in place with a second picture as work
 * space, and compare the result with a copy taken before. Where exact values can't be told in
 * advance, seamStep measures the jump across the wrap-around edges before and after. The panorama
 * mode is shared by the whole process, so the brightness tests also check what it is left at. The
 * last test draws a sheet for the eye and needs an output folder.
 */
#include "seamlesstexture.h"

#include "VX_params.h"
#include "VX_settings.h"
#include "exposure.h"
#include "usertextures.h"

#include <FreeImage.h>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace SeamlessTexture;

namespace
{
// The tests write 512 and 1023 out as numbers for the centre and the last column or row, so they
// hold only for a side of 1024.
constexpr int kSide = UserTextures::kSide;
using Picture = std::vector<uint16_t>;

// Takes a plain function pointer, so a lambda passed here must not capture anything. The three
// channels of a pixel lie next to each other, row after row.
Picture makePicture(uint16_t (*value)(int x, int y, int channel))
{
    Picture p(UserTextures::kPixels * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * kSide + size_t(x)) * 3 + size_t(c)] = value(x, y, c);
    return p;
}

// The index is worked out in size_t; the last one is (1023 * 1024 + 1023) * 3 + 2 = 3145727.
uint16_t at(const Picture& p, int x, int y, int c) { return p[(size_t(y) * kSide + size_t(x)) * 3 + size_t(c)]; }

// Every pixel different, so that a wrong shift shows.
uint16_t pattern(int x, int y, int c) { return uint16_t((x * 37 + y * 101 + c * 7919) & 0xffff); }

// Mean absolute step across the wrap-around edges (column 1023 to 0, row 1023 to 0).
double seamStep(const Picture& p)
{
    double sum = 0.0;
    for (int i = 0; i < kSide; ++i)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int(at(p, kSide - 1, i, c)) - int(at(p, 0, i, c))) +
                   std::abs(int(at(p, i, kSide - 1, c)) - int(at(p, i, 0, c)));
    // Each of the 1024 steps of i adds two differences for each of three channels, hence the
    // division by 6 * kSide.
    return sum / (kSide * 6.0);
}

} // namespace

// A shift by 512 on a ring of 1024 is its own inverse, as two of them add up to a full turn. The
// first half of the test checks the direction and the wrap, the second the way back.
TEST(SeamlessTexture, HalfShiftsMoveByHalfTheSideAndUndoThemselves)
{
    const Picture p = makePicture(pattern);
    // The rows flag moves the picture in y and the columns flag in x, which is why {true, false}
    // goes with dx = 0 and dy = 512.
    struct Case {
        bool rows, columns;
        int dx, dy;
    } cases[] = {{true, true, 512, 512}, {true, false, 0, 512}, {false, true, 512, 0}};
    for (const Case& c : cases) {
        Picture w(p.size()), back(p.size());
        HalfShift(p.data(), w.data(), c.rows, c.columns);
        // The points lie on both sides of the middle: (5, 700) goes to (517, 188) when both flags
        // are set, and (511, 512) to (1023, 0).
        for (auto [x, y] : {std::pair{0, 0}, {5, 700}, {1023, 1023}, {511, 512}})
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(at(w, (x + c.dx) % kSide, (y + c.dy) % kSide, ch), at(p, x, y, ch)) << x << "," << y;
        HalfShift(w.data(), back.data(), c.rows, c.columns);
        EXPECT_EQ(back, p);
    }
}

TEST(SeamlessTexture, MirrorHalvesTheEdgeAndKeepsTheCentre)
{
    // Values that change only along the rows: the column pass then changes nothing,
    // and the row pass shows as it is.
    Picture p = makePicture([](int x, int, int c) { return uint16_t(x * 61 + c * 1000 + 1); });
    const Picture before = p;
    // The largest value is 1023 * 61 + 2001 = 64404, so the ramp doesn't overflow 16 bits and its
    // only jump is the one from column 1023 to 0.
    const double seamBefore = seamStep(p);
    Picture w(p.size());
    std::vector<float> reports;
    Mirror(p.data(), w.data(), [&](float f) { reports.push_back(f); });
    for (int y : {0, 300, 1023})
        for (int c = 0; c < 3; ++c) {
            // Both edge columns meet at their mean, rounded down: channel 0 has 1 and 62404 there,
            // which gives 31202.
            EXPECT_EQ(at(p, 0, y, c), (at(before, 0, y, c) + at(before, 1023, y, c)) / 2);
            EXPECT_EQ(at(p, 512, y, c), at(before, 512, y, c));
        }
    EXPECT_EQ(reports, std::vector<float>{0.6f});
    // The jump across the edge shrinks to a few per cent of the ramp.
    EXPECT_LT(seamStep(p), 0.05 * seamBefore);
}

// The shifted copy has the old centre at its edges, where neighbouring pixels belong together, so
// taking it there closes the seam. The centre must stay, because that is where the copy has its
// own seam.
TEST(SeamlessTexture, RadialKeepsTheCentreAndTakesTheShiftedCopyAtTheEdges)
{
    Picture p = makePicture(pattern);
    const Picture before = p;
    Picture w(p.size());
    Radial(p.data(), w.data());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(p, 512, 512, c), at(before, 512, 512, c));
    for (int i : {0, 100, 512, 1023})
        for (int c = 0; c < 3; ++c) {
            // Row 0 of this column comes from the old centre (512, 512), and row 512 from (512,
            // 0).
            EXPECT_EQ(at(p, 0, i, c), at(before, 512, (i + 512) % kSide, c)) << "column 0, row " << i;
            EXPECT_EQ(at(p, i, 0, c), at(before, (i + 512) % kSide, 512, c)) << "row 0, column " << i;
        }
}

// Targets come in pairs: entry 2v lies on the vertical centre line and entry 2v + 1 on the
// horizontal one, at the same distance along it. Positions and radii are fractions of the side.
TEST(SeamlessTexture, StencilCountsAndZigzagTargets)
{
    struct Case {
        float s;
        int h;
    } cases[] = {{0.03f, 25}, {0.06f, 12}, {0.1f, 7}, {kDefaultStructureSize, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(StencilHalfCount(c.s), c.h) << c.s;
        float x[kMaxStencils], y[kMaxStencils], r[kMaxStencils];
        ASSERT_EQ(StencilTargets(c.s, x, y, r), 2 * c.h);
        for (int v = 0; v < c.h; ++v) {
            EXPECT_FLOAT_EQ(r[2 * v], c.s);
            // Along the seams from 0.8 s to 1 - 0.8 s.
            EXPECT_FLOAT_EQ(y[2 * v], x[2 * v + 1]);
            const float off = x[2 * v] - 0.5f;
            // The sideways offset is the same for both seams of a pair but with the opposite sign,
            // and it stays within 0.15 of the stencil size, for example 0.015 for size 0.1.
            EXPECT_NEAR(y[2 * v + 1] - 0.5f, -off, 1e-6f);
            EXPECT_LE(std::fabs(off), 0.15f * c.s + 1e-6f);
            // The first and last stencil are left out of the left-right rule, as is one that sits
            // exactly on the seam.
            if (v > 0 && v < c.h - 1 && off != 0.0f) {
                EXPECT_EQ(off < 0.0f, v % 2 == 0) << "even stencils left of the seam";
            }
        }
        // For size 0.1 the first stencil is at 0.08 and the last at 0.92.
        EXPECT_FLOAT_EQ(y[0], 0.8f * c.s);
        EXPECT_FLOAT_EQ(y[2 * (c.h - 1)], 1.0f - 0.8f * c.s);
    }
    EXPECT_EQ(StencilHalfCount(0.001f), 100);
}

TEST(SeamlessTexture, StencilCopyPatchesTheSeams)
{
    // A smooth diagonal ramp with a hard jump at the wrap-around edges.
    Picture p = makePicture([](int x, int y, int c) { return uint16_t((x + y) * 30 + c * 100); });
    // The ramp climbs by 30 per pixel, so each wrap-around step is 1023 * 30 = 30690, and the
    // largest value, 61580, still fits 16 bits.
    const double before = seamStep(p);
    Picture w(p.size());
    std::vector<float> reports;
    StencilCopy(p.data(), w.data(), 0.1f, [&](float f) { reports.push_back(f); });
    EXPECT_LT(seamStep(p), before * 0.5);
    // 0.5, one report per seam stencil (14), after each of the two edge-centre searches.
    ASSERT_EQ(reports.size(), 17u);
    EXPECT_FLOAT_EQ(reports.front(), 0.5f);
    // Report 0 comes before the stencils and reports 1 to 14 after them, so index 14 belongs to
    // the last seam stencil.
    EXPECT_FLOAT_EQ(reports[14], 0.78f);
    EXPECT_FLOAT_EQ(reports[15], 0.79f);
    EXPECT_FLOAT_EQ(reports.back(), 0.8f);
}

// A recording function takes the place of the engine, so the parameters of each pass can be
// checked without any picture being computed.
TEST(SeamlessTexture, BrightnessEveningRunsFivePassesInPanoramaMode)
{
    struct Pass {
        float smoothing, strength, masking[12], mode, opacity, curve;
        int panorama;
        std::string kernel;
    };
    // Starting from both modes shows that the old mode is put back, not just set to 0.
    for (int before : {0, 1}) {
        VX_UI_SetPanoramaMode(before);
        std::vector<Pass> passes;
        Picture p(UserTextures::kPixels * 3, 1000);
        EvenBrightness(p.data(), [&](const char* kernel, uint16_t* picture, VX_Params* params) {
            EXPECT_EQ(picture, p.data());
            // The panorama mode is read here, while the pass runs, since it has been put back by
            // the time EvenBrightness returns.
            Pass pass{params->p[0][0],   params->p[1][0],         {},    params->p[3][0], params->p[3][1],
                      params->p[4][255], VX_UI_GetPanoramaMode(), kernel};
            std::copy(params->p[2], params->p[2] + 12, pass.masking);
            EXPECT_FLOAT_EQ(params->previewscalingfactor, 1.0f);
            EXPECT_FLOAT_EQ(params->kernel_exponent, VX_UI_GetKernelExponent());
            EXPECT_EQ(params->loopstep, VX_UI_GetLoopstep());
            passes.push_back(pass);
            return 0;
        });
        ASSERT_EQ(passes.size(), 5u);
        const float smoothing[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
        // Read in pairs, the first number climbs from 0 to 1 in steps of 0.2 and the second stays
        // at 1; all five passes share these values, only the smoothing falls.
        const float masking[] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_FLOAT_EQ(passes[k].smoothing, smoothing[k]);
            EXPECT_FLOAT_EQ(passes[k].strength, 0.46f);
            for (int i = 0; i < 12; ++i)
                EXPECT_FLOAT_EQ(passes[k].masking[i], masking[i]);
            EXPECT_EQ(passes[k].mode, 0.0f);
            EXPECT_EQ(passes[k].opacity, 100.0f);
            EXPECT_EQ(passes[k].curve, 0.0f);
            EXPECT_EQ(passes[k].panorama, 1);
            EXPECT_EQ(passes[k].kernel, "VX_calcPixelSoftContrast");
        }
        EXPECT_EQ(VX_UI_GetPanoramaMode(), before);
    }
    // The loop leaves the mode at 1, and the next test expects 0.
    VX_UI_SetPanoramaMode(0);
}

TEST(SeamlessTexture, BrightnessEveningOnTheEngineEvensOutAGradient)
{
    // Dark left, bright right: the soft contrast pulls both towards the middle.
    Picture p = makePicture([](int x, int, int) { return uint16_t(8000 + x * 48); });
    // Before the evening this is (1000 - 20) * 48 = 47040.
    const int spanBefore = int(at(p, 1000, 500, 1)) - int(at(p, 20, 500, 1));
    EvenBrightness(p.data());
    const int spanAfter = int(at(p, 1000, 500, 1)) - int(at(p, 20, 500, 1));
    EXPECT_LT(spanAfter, spanBefore);
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);
}

// One texture per mode from a photograph, each tiled 2 x 2 so that seams would
// show, as the making produces them (brightness evened, stencils of "feine Strukturen").
TEST(SeamlessTexture, Screenshot)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (folder.isEmpty())
        GTEST_SKIP() << "no screenshot folder";
    const QByteArray path = ZO_TESTDATA_DIR "/brackets/park-ghost/exp_2.jpg";
    FIBITMAP* loaded = FreeImage_Load(FIF_JPEG, path.constData(), 0);
    ASSERT_NE(loaded, nullptr);
    FIBITMAP* scaled = FreeImage_Rescale(loaded, kSide, kSide, FILTER_CATMULLROM);
    ASSERT_NE(scaled, nullptr);
    Picture photo(UserTextures::kPixels * 3);
    // From here on the pixels are in photo, so both bitmaps can be released.
    CExposure::own_FreeImage_ConvertToRGB16(scaled, photo.data(), false);
    FreeImage_Unload(scaled);
    FreeImage_Unload(loaded);
    EvenBrightness(photo.data());

    // Four blocks of 2 x 2 tiles of 200 pixels with a gap of 16 between them: 400 + 16 + 400 =
    // 816.
    QImage sheet(816, 816, QImage::Format_RGB888);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int mode = eNone; mode <= eStencilCopy; ++mode) {
        // MatchEdges changes its picture, so each mode starts from a fresh copy of the evened
        // photograph.
        Picture p = photo, w(p.size());
        MatchEdges(mode, 0.06f, p.data(), w.data(), nullptr);
        QImage texture(kSide, kSide, QImage::Format_RGB888);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                texture.setPixel(x, y, qRgb(at(p, x, y, 0) >> 8, at(p, x, y, 1) >> 8, at(p, x, y, 2) >> 8));
        const QImage small = texture.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int ox = (mode % 2) * 416, oy = (mode / 2) * 416;
        for (int tile = 0; tile < 4; ++tile)
            painter.drawImage(ox + (tile % 2) * 200, oy + (tile / 2) * 200, small);
        painter.setPen(Qt::yellow);
        painter.drawText(ox + 6, oy + 16, QStringLiteral("mode %1").arg(mode));
    }
    // The painter must let go of the sheet before the sheet is turned into a pixmap.
    painter.end();
    QLabel label;
    label.setPixmap(QPixmap::fromImage(sheet));
    label.setFixedSize(sheet.size());
    label.show();
    QApplication::processEvents();
    EXPECT_TRUE(label.grab().save(QDir(folder).filePath(QStringLiteral("user_textures_tiled.png"))));
}
