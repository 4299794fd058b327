#include "../sunpicture.h"
#include "exposure_support.h"
#include "exposureseries.h"
#include "imageloader.h"
#include "model_fixture.h"

#include "VX_settings.h"

#include <QRect>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{

QString bracket(int i) { return testPicture(("brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg").c_str()); }

// A picture file made from the first bracket picture: scaled to w x h, turned when asked.
QString pictureFile(const QTemporaryDir& dir, const char* name, int w, int h, bool turn = false)
{
    FIBITMAP* source = loadBitmap("brackets/venice-aligned/exp_0.jpg");
    FIBITMAP* scaled = FreeImage_Rescale(source, w, h, FILTER_BILINEAR);
    FreeImage_Unload(source);
    if (turn) {
        FIBITMAP* turned = FreeImage_Rotate(scaled, 90.0);
        FreeImage_Unload(scaled);
        scaled = turned;
    }
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, scaled, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(scaled);
    return path;
}

QVector<SExposure> records(const QStringList& paths)
{
    QVector<SExposure> list;
    for (const QString& p : paths) {
        SExposure r;
        r.strFilePath = p;
        list.push_back(r);
    }
    return list;
}

int g_aligned = 0;

class LoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g_aligned = 0;
        m_alignAfterLoad = CExposureSeries::sm_pfnAlignAfterLoad;
        CExposureSeries::sm_pfnAlignAfterLoad = [](CExposureSeries*, bool) { ++g_aligned; };
    }
    void TearDown() override { CExposureSeries::sm_pfnAlignAfterLoad = m_alignAfterLoad; }

    void (*m_alignAfterLoad)(CExposureSeries*, bool) = nullptr;
    OptionsGuard options;
    QTemporaryDir dir;
};

} // namespace

// The scale rules: the load options' area scale, an extra factor, a shorter
// side of at least 500 pixels and a forced size; an unchanged picture is the
// same bitmap.
TEST_F(LoadTest, RescaleRules)
{
    const struct {
        int w, h;
        float areaPercent, scale;
        int forceW, forceH;
        unsigned ow, oh;
    } cases[] = {{400, 300, 100, -1, -1, -1, 667, 500},    {1200, 800, 100, -1, -1, -1, 1200, 800},
                 {2000, 1000, 25, -1, -1, -1, 1000, 500},  {2000, 1200, 100, 0.5f, -1, -1, 1000, 600},
                 {1200, 800, 100, -1, 700, 650, 700, 650}, {800, 800, 400, -1, -1, -1, 1600, 1600},
                 {512, 256, 100, -1, -1, -1, 1000, 500}};
    for (const auto& c : cases) {
        CExposure::sm_LoadOptions.m_fScale = c.areaPercent;
        FIBITMAP* in = makeBitmap(c.w, c.h);
        FIBITMAP* out = CExposureSeries::RescaleFreeImage(in, c.scale, c.forceW, c.forceH);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(out), c.ow) << c.w << " x " << c.h << " at " << c.areaPercent;
        EXPECT_EQ(FreeImage_GetHeight(out), c.oh) << c.w << " x " << c.h << " at " << c.areaPercent;
        if (c.ow == unsigned(c.w) && c.oh == unsigned(c.h)) {
            EXPECT_EQ(out, in) << "an unchanged picture is passed on";
        }
        FreeImage_Unload(out);
    }
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(nullptr, 1.0f, 10, 10), nullptr);
}

// A radiance picture with a sun a thousand times brighter than its bluish
// sky, enlarged to the series' size with the default filter and converted to
// 16 bits as a loaded exposure is: the sun stays the brightest pixel and white,
// and nothing around it turns darker than the sky or changes its hue. A sharp
// filter swings far below zero beside such a spot, which the conversion made a
// black ring.
TEST_F(LoadTest, BrightSpotKeepsItsSurroundingsWhenEnlarged)
{
    CExposure::sm_LoadOptions = SExposureLoadOptions{};
    constexpr int kW = 512, kH = 256, kSunX = 307, kSunY = 113;
    constexpr float kSky[3] = {0.35f, 0.45f, 0.6f};
    constexpr float kSun = 600.0f;
    for (const FREE_IMAGE_TYPE type : {FIT_RGBF, FIT_RGBAF, FIT_FLOAT}) {
        SCOPED_TRACE(int(type));
        const unsigned channels = type == FIT_FLOAT ? 1u : type == FIT_RGBF ? 3u : 4u;
        FIBITMAP* in = FreeImage_AllocateT(type, kW, kH);
        ASSERT_NE(in, nullptr);
        for (int y = 0; y < kH; ++y) {
            auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(in, kH - 1 - y));
            for (int x = 0; x < kW; ++x) {
                float* p = line + size_t(x) * channels;
                const bool sun = (x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY) <= 4;
                for (unsigned c = 0; c < channels; ++c)
                    p[c] = c == 3 ? 1.0f : sun ? kSun : channels == 1 ? kSky[2] : kSky[c];
            }
        }
        FIBITMAP* out = CExposureSeries::RescaleFreeImage(in, -1.0f, -1, -1);
        ASSERT_NE(out, nullptr);
        ASSERT_NE(out, in);
        const int w = int(FreeImage_GetWidth(out)), h = int(FreeImage_GetHeight(out));
        ASSERT_EQ(w, 1000);
        std::vector<uint16_t> rgb(size_t(w) * size_t(h) * 3);
        CExposure::own_FreeImage_ConvertToRGB16(out, rgb.data(), false);
        FreeImage_Unload(out);

        const auto at = [&](int x, int y) { return &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; };
        const auto luminance = [](const uint16_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; };
        const int cx = kSunX * w / kW, cy = kSunY * h / kH;
        const uint16_t* sky = at(cx, cy + 60);
        // The brightest pixel of the picture lies in the sun, and is white.
        double brightest = 0.0, sunBrightest = 0.0;
        const uint16_t* sun = nullptr;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double l = luminance(at(x, y));
                brightest = std::max(brightest, l);
                if (std::abs(x - cx) <= 3 && std::abs(y - cy) <= 3 && l > sunBrightest) {
                    sunBrightest = l;
                    sun = at(x, y);
                }
            }
        ASSERT_NE(sun, nullptr);
        EXPECT_GE(sunBrightest, brightest);
        EXPECT_GE(std::min({sun[0], sun[1], sun[2]}), 65000) << sun[0] << ", " << sun[1] << ", " << sun[2];
        int darker = 0, hueFlips = 0;
        for (int y = cy - 16; y <= cy + 16; ++y)
            for (int x = cx - 16; x <= cx + 16; ++x) {
                const uint16_t* p = at(x, y);
                darker += luminance(p) < 0.98 * luminance(sky);
                // Every mix of the bluish sky and the white sun keeps blue >= green >= red.
                hueFlips += channels > 1 && !(p[2] + 64 >= p[1] && p[1] + 64 >= p[0]);
            }
        EXPECT_EQ(darker, 0) << "pixels around the sun darker than the sky (" << sky[0] << ", " << sky[1] << ", "
                             << sky[2] << ")";
        EXPECT_EQ(hueFlips, 0);
    }
}

namespace
{

// The source pixels [first, last] along one axis whose centres lie within
// `radius` source pixels of output pixel u's centre: what a filter of that
// half width mixes into it.
std::pair<int, int> readSpan(int u, int sourceSize, int size, float radius)
{
    const double centre = (u + 0.5) * sourceSize / size;
    return {std::max(0, int(std::ceil(centre - 0.5 - radius))),
            std::min(sourceSize - 1, int(std::floor(centre - 0.5 + radius)))};
}

} // namespace

// Beside a sun a thousand times brighter than its sky, a sharp filter's swing
// that stays above zero still dropped pixels to as little as a sixth of the
// sky, a dark outline once the picture is converted. No enlarged pixel is darker, in any
// colour, than the source pixels it was made from; away from the sun the
// picture is the filter's own enlargement.
TEST_F(LoadTest, EnlargingBesideABrightSpotStaysWithinItsSourceValues)
{
    const struct {
        const char* name;
        int method;
        float radius; // of the filter, in source pixels
        float cx, cy, r;
    } cases[] = {{"Catmull-Rom, small sun", 4, 2.0f, 307.5f, 113.57f, 2.0f},
                 {"Catmull-Rom, tiny sun", 4, 2.0f, 307.125f, 141.5f, 0.7f},
                 {"Catmull-Rom, large sun", 4, 2.0f, 307.75f, 113.24f, 3.0f},
                 {"Lanczos", 5, 3.0f, 307.5f, 113.24f, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SExposureLoadOptions options;
        options.m_iScaleMethod = c.method;
        FIBITMAP* source = SunPicture(c.cx, c.cy, c.r);
        ASSERT_NE(source, nullptr);
        FIBITMAP* filterOnly =
            FreeImage_Rescale(source, 1000, 500, c.method == 4 ? FILTER_CATMULLROM : FILTER_LANCZOS3);
        FIBITMAP* out = CExposureSeries::RescaleFreeImage(FreeImage_Clone(source), -1.0f, -1, -1, options);
        ASSERT_NE(out, nullptr);
        ASSERT_NE(filterOnly, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(out), 1000u);
        ASSERT_EQ(FreeImage_GetHeight(out), 500u);
        const auto at = [](FIBITMAP* b, int x, int y) {
            return reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b)) - 1 - y)) + x;
        };
        int darker = 0, changedAway = 0;
        float darkest = 1.0f;
        const int sunX = int(c.cx * 1000 / 512), sunY = int(c.cy * 500 / 256);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1000; ++x) {
                const FIRGBF* p = at(out, x, y);
                if (std::abs(x - sunX) <= 30 && std::abs(y - sunY) <= 30) {
                    const auto rows = readSpan(y, 256, 500, c.radius), columns = readSpan(x, 512, 1000, c.radius);
                    FIRGBF lowest = {HUGE_VALF, HUGE_VALF, HUGE_VALF};
                    for (int sy = rows.first; sy <= rows.second; ++sy)
                        for (int sx = columns.first; sx <= columns.second; ++sx) {
                            const FIRGBF* q = at(source, sx, sy);
                            lowest = {std::min(lowest.red, q->red), std::min(lowest.green, q->green),
                                      std::min(lowest.blue, q->blue)};
                        }
                    if (p->red < lowest.red || p->green < lowest.green || p->blue < lowest.blue) {
                        ++darker;
                        darkest = std::min(darkest, p->red / lowest.red);
                    }
                }
                // Farther from the sun than the filter reaches (and a little more) is untouched.
                const float dx = (x + 0.5f) * 512 / 1000 - 0.5f - c.cx, dy = (y + 0.5f) * 256 / 500 - 0.5f - c.cy;
                if (std::sqrt(dx * dx + dy * dy) > c.r + c.radius + 3.0f)
                    changedAway += std::memcmp(p, at(filterOnly, x, y), sizeof(FIRGBF)) != 0;
            }
        EXPECT_EQ(darker, 0) << "the darkest down to " << darkest << " of its source's lowest";
        EXPECT_EQ(changedAway, 0);
        FreeImage_Unload(filterOnly);
        FreeImage_Unload(out);
        FreeImage_Unload(source);
    }
}

// Beside the corners of a hard-edged sun, a disc of whole pixels a thousand
// times brighter than a real clouded sky, a sharp filter's two negative lobes
// multiply to a positive weight: the sky there rose to several times itself
// (up to 6 times with Catmull-Rom, 57 with Lanczos), bright dots with darker
// rims. Where the pixels an enlarged pixel lies between are sky, the sky now
// enlarges beside the sun as it does without it, within what the filter's
// swing on the clouds allows; farther away the picture is the filter's own.
TEST_F(LoadTest, BesideAHardEdgedSunTheSkyEnlargesAsWithoutIt)
{
    const struct {
        const char* name;
        int method;
        float radius; // of the filter, in source pixels
        int cx, cy, r;
        float tolerance; // a factor either way
    } cases[] = {{"Catmull-Rom", 4, 2.0f, 313, 57, 3, 1.05f},
                 {"Catmull-Rom, sun elsewhere", 4, 2.0f, 283, 30, 3, 1.05f},
                 {"Catmull-Rom, small sun", 4, 2.0f, 300, 50, 2, 1.05f},
                 {"Catmull-Rom, large sun", 4, 2.0f, 290, 40, 5, 1.05f},
                 {"Lanczos", 5, 3.0f, 313, 57, 3, 1.25f},
                 {"Lanczos, large sun", 5, 3.0f, 290, 40, 5, 1.25f}};
    const auto at = [](FIBITMAP* b, int x, int y) {
        return reinterpret_cast<const float*>(FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b)) - 1 - y)) + 3 * x;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SExposureLoadOptions options;
        options.m_iScaleMethod = c.method;
        const FREE_IMAGE_FILTER filter = c.method == 4 ? FILTER_CATMULLROM : FILTER_LANCZOS3;
        FIBITMAP* sky = CloudedSky();
        FIBITMAP* sun = HardSunOnACloudedSky(c.cx, c.cy, c.r);
        ASSERT_NE(sky, nullptr);
        ASSERT_NE(sun, nullptr);
        FIBITMAP* withoutSun = FreeImage_Rescale(sky, 1000, 500, filter);
        FIBITMAP* filterOnly = FreeImage_Rescale(sun, 1000, 500, filter);
        FIBITMAP* out = CExposureSeries::RescaleFreeImage(FreeImage_Clone(sun), -1.0f, -1, -1, options);
        ASSERT_NE(withoutSun, nullptr);
        ASSERT_NE(filterOnly, nullptr);
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(out), 1000u);
        ASSERT_EQ(FreeImage_GetHeight(out), 500u);
        // Whether the source pixels within `radius` of output pixel (x, y) hold a sun pixel.
        const auto readsSun = [&](int x, int y, float radius) {
            const auto rows = readSpan(y, 256, 500, radius), columns = readSpan(x, 512, 1000, radius);
            for (int sy = rows.first; sy <= rows.second; ++sy)
                for (int sx = columns.first; sx <= columns.second; ++sx)
                    if ((sx - c.cx) * (sx - c.cx) + (sy - c.cy) * (sy - c.cy) <= c.r * c.r)
                        return true;
            return false;
        };
        const auto besideNegative = [&](int x, int y) {
            for (int yy = std::max(0, y - 1); yy <= std::min(499, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(999, x + 1); ++xx)
                    if (std::any_of(at(filterOnly, xx, yy), at(filterOnly, xx, yy) + 3,
                                    [](float v) { return v < 0.0f; }))
                        return true;
            return false;
        };
        int beside = 0, brighter = 0, darker = 0, changedAway = 0;
        float brightest = 1.0f, darkest = 1.0f;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1000; ++x) {
                if (!readsSun(x, y, c.radius + 1.0f)) {
                    // The real map has a few values below zero on the ground, which the load lifts.
                    if (!besideNegative(x, y))
                        changedAway += std::memcmp(at(out, x, y), at(filterOnly, x, y), 3 * sizeof(float)) != 0;
                    continue;
                }
                if (!readsSun(x, y, c.radius) || readsSun(x, y, 1.0f))
                    continue;
                ++beside;
                for (int k = 0; k < 3; ++k) {
                    const float ratio = at(out, x, y)[k] / at(withoutSun, x, y)[k];
                    brighter += ratio > c.tolerance;
                    darker += ratio < 1.0f / c.tolerance;
                    brightest = std::max(brightest, ratio);
                    darkest = std::min(darkest, ratio);
                }
            }
        EXPECT_GT(beside, 50);
        EXPECT_EQ(brighter, 0) << "up to " << brightest << " times the sky without the sun";
        EXPECT_EQ(darker, 0) << "down to " << darkest << " of the sky without the sun";
        EXPECT_EQ(changedAway, 0);
        for (FIBITMAP* b : {sky, sun, withoutSun, filterOnly, out})
            FreeImage_Unload(b);
    }
}

// The same sun through the real load road: the file is loaded into a series,
// enlarged and converted to 16 bits. The conversion maps the picture's lowest
// value to black, so a pixel darker than the sky made the whole sky grey and
// the outline dark; now nothing around the sun is darker than the sky.
TEST_F(LoadTest, LoadedSunHasNoDarkOutline)
{
    CExposure::sm_LoadOptions = SExposureLoadOptions{};
    FIBITMAP* sun = SunPicture(307.5f, 113.57f, 2.0f);
    ASSERT_NE(sun, nullptr);
    const QString path = dir.filePath(QStringLiteral("sun.exr"));
    ASSERT_TRUE(FreeImage_Save(FIF_EXR, sun, QFile::encodeName(path).constData(), EXR_FLOAT));
    FreeImage_Unload(sun);
    CExposureSeries series;
    auto list = records({path});
    series.AddSeries(list);
    ASSERT_EQ(series.m_vecExposures.size(), 1u);
    const CExposure* e = series.m_vecExposures[0];
    ASSERT_EQ(e->m_iWidth, 1000);
    ASSERT_EQ(e->m_iHeight, 500);
    const auto at = [&](int x, int y) { return &e->m_pBuffer[(size_t(y) * 1000 + size_t(x)) * 3]; };
    const int cx = int(307.5f * 1000 / 512), cy = int(113.57f * 500 / 256);
    const uint16_t* sky = at(cx, cy + 100);
    int darker = 0;
    for (int y = cy - 20; y <= cy + 20; ++y)
        for (int x = cx - 20; x <= cx + 20; ++x) {
            const uint16_t* p = at(x, y);
            darker += p[0] < sky[0] || p[1] < sky[1] || p[2] < sky[2];
        }
    EXPECT_EQ(darker, 0) << "sky " << sky[0] << ", " << sky[1] << ", " << sky[2];
}

// Ordinary pictures enlarge as the filter makes them: 8- and 16-bit pictures
// bit for bit, radiance pictures wherever the filter gave no value below zero
// to the pixel or a neighbour (those take the bilinear enlargement). The
// park picture is left out: it holds a sun. The studio's bare lamp, more than
// a thousand times the picture's mean, is a very bright spot too: beside it
// the filter's swing past the values a pixel lies between is taken back, and
// nowhere else.
TEST_F(LoadTest, OrdinaryPicturesKeepTheFiltersEnlargement)
{
    const char* const files[] = {"brackets/venice-aligned/exp_1.jpg", "brackets/venice-aligned/exp_1.tif",
                                 "hdr/venice.exr", "hdr/studio.exr"};
    for (const char* file : files)
        for (const int method : {4, 5}) {
            SCOPED_TRACE(std::string(file) + (method == 4 ? " Catmull-Rom" : " Lanczos"));
            SExposureLoadOptions options;
            options.m_iScaleMethod = method;
            FIBITMAP* decoded = decodeFile(testPicture(file));
            ASSERT_NE(decoded, nullptr);
            // The box of the source pixels above a hundred times the mean, in output pixels and grown by the
            // filter's reach; empty for the pictures without such a spot. (The rescale takes the source.)
            QRect lamp;
            if (FreeImage_GetImageType(decoded) == FIT_RGBF) {
                const int W = int(FreeImage_GetWidth(decoded)), H = int(FreeImage_GetHeight(decoded));
                double sum = 0.0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const auto* p = reinterpret_cast<const float*>(FreeImage_GetScanLine(decoded, y)) + x * 3;
                        sum += double(std::max({p[0], p[1], p[2]}));
                    }
                const float level = float(100.0 * sum / (double(W) * double(H)));
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        const auto* p = reinterpret_cast<const float*>(FreeImage_GetScanLine(decoded, y)) + x * 3;
                        if (std::max({p[0], p[1], p[2]}) > level)
                            lamp |= QRect(x * 1000 / W, y * 500 / H, 2, 2);
                    }
                const int reach = (method == 4 ? 3 : 4) * 1000 / W + 1;
                if (!lamp.isEmpty())
                    lamp.adjust(-reach, -reach, reach, reach);
            }
            FIBITMAP* filterOnly =
                FreeImage_Rescale(decoded, 1000, 500, method == 4 ? FILTER_CATMULLROM : FILTER_LANCZOS3);
            FIBITMAP* out = CExposureSeries::RescaleFreeImage(decoded, -1.0f, -1, -1, options);
            ASSERT_NE(filterOnly, nullptr);
            ASSERT_NE(out, nullptr);
            ASSERT_EQ(FreeImage_GetWidth(out), 1000u);
            ASSERT_EQ(FreeImage_GetHeight(out), 500u);
            ASSERT_EQ(FreeImage_GetImageType(out), FreeImage_GetImageType(filterOnly));
            const bool radiance = FreeImage_GetImageType(out) == FIT_RGBF;
            const size_t bytes = FreeImage_GetLine(out) / 1000;
            const auto negative = [&](int x, int y) {
                const auto* p = reinterpret_cast<const float*>(FreeImage_GetScanLine(filterOnly, y)) + x * 3;
                return p[0] < 0.0f || p[1] < 0.0f || p[2] < 0.0f;
            };
            EXPECT_EQ(!lamp.isEmpty(), std::string(file) == "hdr/studio.exr");
            int changed = 0, compared = 0, besideTheLamp = 0;
            for (int y = 0; y < 500; ++y)
                for (int x = 0; x < 1000; ++x) {
                    bool besideNegative = false;
                    for (int yy = std::max(0, y - 1); radiance && yy <= std::min(499, y + 1); ++yy)
                        for (int xx = std::max(0, x - 1); xx <= std::min(999, x + 1); ++xx)
                            besideNegative |= negative(xx, yy);
                    if (besideNegative)
                        continue;
                    const bool differs =
                        std::memcmp(FreeImage_GetScanLine(out, y) + size_t(x) * bytes,
                                    FreeImage_GetScanLine(filterOnly, y) + size_t(x) * bytes, bytes) != 0;
                    if (lamp.contains(x, y)) {
                        besideTheLamp += differs;
                        continue;
                    }
                    ++compared;
                    changed += differs;
                }
            EXPECT_EQ(changed, 0);
            EXPECT_GT(compared, 475000);
            // Beside the lamp only the swings are taken back: a few dozen pixels, a few hundred at most.
            EXPECT_LT(besideTheLamp, 400);
            FreeImage_Unload(filterOnly);
            FreeImage_Unload(out);
        }
}

TEST(LoadMemory, EstimateAndSkip)
{
    int skip = -1;
    float skipF = -1.0f;
    const float needed = CExposureSeries::EstimateLoadMemory(1000.0f, 6000, 4000, 9, skip, skipF);
    // 5 E 9 + 11 E 9 + 11 x 9 x 0.954 MB with E = 22.89 MB per picture.
    EXPECT_NEAR(needed, 3390.2f, 0.5f);
    EXPECT_EQ(skip, 7);
    EXPECT_NEAR(skipF, 9.0f - 1000.0f / needed * 9.0f, 1e-4f);
    EXPECT_GT(CExposureSeries::EstimateLoadMemory(1e6f, 6000, 4000, 40, skip, skipF), 0.0f);
    EXPECT_EQ(skip, 0) << "enough memory";
    EXPECT_EQ(CExposureSeries::EstimateLoadMemory(10.0f, 0, 0, 9, skip, skipF), 0.0f);
    EXPECT_EQ(skip, 0) << "an unreadable first picture skips nothing";
}

// The loader decodes in rounds but returns every result in queue order; a
// file that is no picture gives null and a message; check-only marks.
TEST_F(LoadTest, LoaderKeepsQueueOrder)
{
    const QString text = writeFile(dir, "notes.txt", "no picture here");
    const QStringList files = {bracket(0), text, testPicture("brackets/venice-aligned/exp_1.tif"), bracket(2)};
    MessageRecorder messages;
    {
        CImageLoader loader(CExposure::sm_LoadOptions);
        loader.m_iMaxThreads = 2;
        EXPECT_TRUE(loader.AllFinished());
        for (const QString& f : files)
            loader.Enqueue(f, true);
        EXPECT_TRUE(loader.HasNext());
        loader.Load();
        EXPECT_FALSE(loader.HasNext());
        EXPECT_TRUE(loader.m_vecThreads.empty());
        ASSERT_EQ(loader.m_vecBitmaps.size(), 4u);
        ASSERT_EQ(loader.m_vecPreviewLuminances.size(), 4u);
        EXPECT_EQ(loader.m_vecBitmaps[1], nullptr);
        ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
        ASSERT_NE(loader.m_vecBitmaps[2], nullptr);
        ASSERT_NE(loader.m_vecBitmaps[3], nullptr);
        EXPECT_EQ(FreeImage_GetImageType(loader.m_vecBitmaps[0]), FIT_BITMAP);
        EXPECT_EQ(FreeImage_GetImageType(loader.m_vecBitmaps[2]), FIT_RGB16) << "the TIFF in its place";
        EXPECT_EQ(loader.m_vecPreviewLuminances[0], -1.0f);
        for (FIBITMAP* b : loader.m_vecBitmaps)
            if (b)
                FreeImage_Unload(b);
    }
    EXPECT_TRUE(messageTexts(messages, 1, 2).contains(QStringLiteral("notes.txt: Datei ist kein Bild")));
    EXPECT_TRUE(messageTexts(messages, 1, 0).contains(QStringLiteral("Lade Bild: exp_0.jpg")));

    CImageLoader check(CExposure::sm_LoadOptions);
    check.Enqueue(bracket(1), false);
    check.Enqueue(text, false);
    check.Load();
    ASSERT_EQ(check.m_vecBitmaps.size(), 2u);
    EXPECT_EQ(check.m_vecBitmaps[0], CLoadThread::ReadableMarker());
    EXPECT_EQ(check.m_vecBitmaps[1], nullptr);
}

// The test bracket loads into a series at the scaled size with the middle
// exposure as master, then alignment and the merge are asked for.
TEST_F(LoadTest, BracketLoadsIntoTheSeries)
{
    CExposureSeries series;
    auto list = records({bracket(0), bracket(1), bracket(2)});
    MessageRecorder messages;
    series.AddSeries(list);
    ASSERT_EQ(series.m_vecExposures.size(), 3u);
    EXPECT_EQ(series.m_iWidth, 1000);
    EXPECT_EQ(series.m_iHeight, 500);
    EXPECT_EQ(series.m_pMaster, series.m_vecExposures[1]);
    EXPECT_EQ(g_aligned, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(series.m_vecExposures[size_t(i)]->m_strFileName, QStringLiteral("exp_%1.jpg").arg(i));
        EXPECT_NE(list[i].pBitmap, nullptr) << "the record carries the picture that was added";
        EXPECT_EQ(list[i].fPreviewLuminance, -1.0f);
    }
    // Brighter exposures stay brighter through scaling and preparation.
    EXPECT_LT(series.m_vecExposures[0]->m_fAvgLuminance, series.m_vecExposures[1]->m_fAvgLuminance);
    EXPECT_LT(series.m_vecExposures[1]->m_fAvgLuminance, series.m_vecExposures[2]->m_fAvgLuminance);
    EXPECT_TRUE(messageTexts(messages, 2, 0).contains(QStringLiteral("exp_2.jpg: Bild wird vorbereitet")));
}

// A load works from the series' copy of the load options, whatever the
// model's defaults say, and each picture keeps the copy it was loaded with.
TEST_F(LoadTest, TheSeriesLoadsWithItsOwnCopyOfTheLoadOptions)
{
    CExposureSeries series;
    series.m_LoadOptions.m_fScale = 400.0f;
    CExposure::sm_LoadOptions.m_fScale = 25.0f;
    auto list = records({bracket(0), bracket(1)});
    series.AddSeries(list);
    ASSERT_EQ(series.m_vecExposures.size(), 2u);
    // Four times the area of 512 x 256; a quarter would have been enlarged to 1000 x 500.
    EXPECT_EQ(series.m_iWidth, 1024);
    EXPECT_EQ(series.m_iHeight, 512);
    for (const CExposure* e : series.m_vecExposures)
        EXPECT_EQ(e->m_LoadOptions.m_fScale, 400.0f);
}

// Pictures near the first one's size and aspect are fitted to it exactly; a
// turned picture is not and is refused, a file that is no picture is reported,
// and the rest load.
TEST_F(LoadTest, PicturesAreFittedToTheFirst)
{
    const QString near = pictureFile(dir, "near.png", 900, 480);
    const QString turned = pictureFile(dir, "turned.png", 512, 256, true);
    const QString text = writeFile(dir, "readme.txt", "text");
    CExposureSeries series;
    auto list = records({bracket(0), text, turned, near, testPicture("brackets/venice-aligned/exp_2.tif")});
    MessageRecorder messages;
    series.AddSeries(list);
    ASSERT_EQ(series.m_vecExposures.size(), 3u);
    EXPECT_EQ(series.m_vecExposures[1]->m_strFileName, QStringLiteral("near.png"));
    EXPECT_EQ(series.m_vecExposures[2]->m_strFileName, QStringLiteral("exp_2.tif"));
    EXPECT_TRUE(messageTexts(messages, 1, 2).contains(QStringLiteral("readme.txt: Datei ist kein Bild")));
    EXPECT_EQ(list[2].pBitmap, nullptr) << "the refused picture is unloaded";
    EXPECT_EQ(series.m_iWidth, 1000);
}

// The picture that fills the series is added; the later ones are unloaded with a warning and an error.
TEST_F(LoadTest, FullSeriesStopsTheLoad)
{
    CExposureSeries series;
    for (int i = 0; i < 29; ++i)
        series.AddExposure(makeExposure(1000, 500, 100, 50, uint32_t(i)));
    auto list = records({bracket(0), bracket(1), bracket(2)});
    MessageRecorder messages;
    series.AddSeries(list);
    EXPECT_EQ(series.m_vecExposures.size(), 30u);
    EXPECT_EQ(series.m_vecExposures.back()->m_strFileName, QStringLiteral("exp_0.jpg"));
    EXPECT_TRUE(messageTexts(messages, 2, 1)
                    .contains(QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")));
    EXPECT_TRUE(messageTexts(messages, 2, 2).contains(QStringLiteral("Es konnten nicht alle Bilder geladen werden.")));

    g_aligned = 0;
    auto more = records({bracket(1)});
    series.AddSeries(more);
    EXPECT_EQ(series.m_vecExposures.size(), 30u);
    EXPECT_EQ(more[0].pBitmap, nullptr);
    EXPECT_EQ(g_aligned, 0) << "nothing added, nothing aligned";
}

namespace
{

// A PNG whose header claims width x height pixels and that holds no picture data.
QString claimedPicture(const QTemporaryDir& dir, quint32 width, quint32 height)
{
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        QByteArray out;
        for (quint32 v : {quint32(data.size())})
            out += QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
        out += body;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
        out += QByteArray(1, char(crc >> 24)) + char(crc >> 16) + char(crc >> 8) + char(crc);
        return out;
    };
    QByteArray ihdr;
    for (quint32 v : {width, height})
        ihdr += QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray png =
        QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray()) + chunk("IEND", {});
    return writeFile(dir, "huge.png", png);
}

// Answers the load's low-memory question through the window's hook and counts the questions.
class LowMemoryAnswer
{
public:
    explicit LowMemoryAnswer(ELowMemoryChoice answer)
    {
        s_asked = 0;
        s_answer = answer;
        CExposureSeries::sm_WindowHooks.askLowMemory = [] {
            ++s_asked;
            return s_answer;
        };
    }
    ~LowMemoryAnswer() { CExposureSeries::sm_WindowHooks.askLowMemory = nullptr; }
    static int Asked() { return s_asked; }

private:
    static inline int s_asked = 0;
    static inline ELowMemoryChoice s_answer = ELowMemoryChoice::LoadAnyway;
};

} // namespace

// When the first picture's size says the list does not fit into memory, the
// window is asked (it asks the user): smaller pictures, fewer pictures spread
// over the list, or all of them as they are. The batch road, and a load
// without a window, shrink the pictures without asking.
TEST_F(LoadTest, LowMemoryOffersToShrinkOrThin)
{
    const QString huge = claimedPicture(dir, 900000, 900000);
    const struct {
        const char* name;
        ELowMemoryChoice answer;
        bool hook, batch;
        int asked, exposures, width, height;
        bool laterFilesLoaded;
    } cases[] = {{"thin", ELowMemoryChoice::Thin, true, false, 1, 0, 0, 0, false},
                 {"shrink", ELowMemoryChoice::Shrink, true, false, 1, 3, 500, 500, true},
                 {"load anyway", ELowMemoryChoice::LoadAnyway, true, false, 1, 3, 1000, 500, true},
                 {"batch", ELowMemoryChoice::LoadAnyway, true, true, 0, 3, 500, 500, true},
                 {"no window", ELowMemoryChoice::LoadAnyway, false, false, 0, 3, 500, 500, true}};
    const int batchMode = VX_UI_GetIsBatchMode();
    for (const auto& c : cases) {
        VX_UI_SetIsBatchMode(c.batch ? 1 : 0);
        CExposureSeries series;
        auto list = records({huge, bracket(0), bracket(1), bracket(2)});
        LowMemoryAnswer answer(c.answer);
        if (!c.hook)
            CExposureSeries::sm_WindowHooks.askLowMemory = nullptr;
        MessageRecorder messages;
        series.AddSeries(list);
        EXPECT_EQ(LowMemoryAnswer::Asked(), c.asked) << c.name;
        EXPECT_EQ(series.m_vecExposures.size(), size_t(c.exposures)) << c.name;
        if (c.exposures > 0) {
            EXPECT_EQ(series.m_iWidth, c.width) << c.name;
            EXPECT_EQ(series.m_iHeight, c.height) << c.name;
        }
        const QStringList loading = messageTexts(messages, 1, 0);
        EXPECT_TRUE(loading.contains(QStringLiteral("Lade Bild: huge.png"))) << c.name;
        EXPECT_EQ(loading.contains(QStringLiteral("Lade Bild: exp_2.jpg")), c.laterFilesLoaded) << c.name;
    }
    VX_UI_SetIsBatchMode(batchMode);
}

// One file, or a first file that is no picture, never brings up the question.
TEST_F(LoadTest, NoQuestionWithoutAnEstimate)
{
    const QString huge = claimedPicture(dir, 900000, 900000);
    const QString text = writeFile(dir, "list.txt", "not a picture");
    for (const QStringList& files : {QStringList{huge}, QStringList{text, bracket(0), bracket(1)}}) {
        CExposureSeries series;
        auto list = records(files);
        LowMemoryAnswer answer(ELowMemoryChoice::LoadAnyway);
        series.AddSeries(list);
        EXPECT_EQ(LowMemoryAnswer::Asked(), 0) << files.join(' ').toStdString();
        EXPECT_EQ(series.m_vecExposures.size(), size_t(files.size() - 1));
    }
}
