// Decoded pictures into exposures: every pixel type, the real test pictures,
// the preparation kernels the load options choose, reload and broken files.
#include "exposure_support.h"

#include "VX_calccl.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "analysis/VX_optimizer.h"
#include "image/VX_zoom.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace
{

// RGB48 of a bitmap as FreeImage decoded it: what an exposure must hold.
std::vector<uint16_t> expectedPicture(FIBITMAP* b)
{
    // Works only on the decoded bitmap and never calls the exposure code, so it serves as an
    // independent reference. It covers 8-bit colour, RGB16, RGBA16, RGBF and RGBAF; a type outside
    // these would be read as RGBA float, so callers must not pass one.
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
    std::vector<uint16_t> out(size_t(w) * h * 3);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(b);
    // The extremes start inverted so that the first value read sets both. They are taken over red,
    // green and blue together, with negative values counted as 0 and alpha left out, because one
    // range scales all three channels.
    float minimum = 1e8f, maximum = 0.0f;
    if (type == FIT_RGBF || type == FIT_RGBAF) {
        const unsigned ch = type == FIT_RGBF ? 3 : 4;
        for (unsigned y = 0; y < h; ++y) {
            const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, int(y)));
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c) {
                    const float v = std::max(line[x * ch + c], 0.0f);
                    minimum = std::min(minimum, v);
                    maximum = std::max(maximum, v);
                }
        }
    }
    // A flat picture has no range, and 0.001 keeps the later division defined. As each value then
    // equals the minimum, the result is 0 whatever the divisor.
    const float range = maximum > minimum ? maximum - minimum : 0.001f;
    // A wide range flattens the curve further. For a range of 10, ln 10 is 2.303 and ln 3.303 is
    // about 1.195, which is added to the gamma. The condition keeps the inner logarithm positive,
    // so the term cannot go below 0.
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    const double exponent = 1.0 / (VX_UI_GetHDRGammaValue() + add);
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(b, int(y));
        uint16_t* row = out.data() + size_t(h - 1 - y) * w * 3;
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                uint16_t& o = row[x * 3 + c];
                if (type == FIT_BITMAP) {
                    const unsigned bytes = FreeImage_GetBPP(b) / 8;
                    // The byte order of 8-bit bitmaps depends on the platform, so the FreeImage
                    // offsets are needed here. The 16-bit and float types store red, green, blue
                    // in that order and can use c directly.
                    const int offset[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
                    // A plain shift leaves the low byte 0: 255 becomes 65280, not 65535, and 1
                    // becomes 256.
                    o = uint16_t(line[x * bytes + offset[c]] << 8);
                } else if (type == FIT_RGB16 || type == FIT_RGBA16) {
                    // The step of 4 for RGBA passes over alpha, since c stops at 2.
                    o = reinterpret_cast<const uint16_t*>(line)[x * (type == FIT_RGB16 ? 3 : 4) + c];
                } else {
                    const unsigned ch = type == FIT_RGBF ? 3 : 4;
                    const float v = std::max(reinterpret_cast<const float*>(line)[x * ch + c], 0.0f);
                    const double s = std::pow((v - minimum) / range, exponent) * 65535.0;
                    // The cast cuts the fraction off instead of rounding, and the clamp keeps the
                    // value inside 16 bits before it. This is one reason why float pictures are
                    // compared with a tolerance.
                    o = uint16_t(std::clamp(s, 0.0, 65535.0));
                }
            }
    }
    return out;
}

// Largest difference between an exposure's picture and the expected values.
int largestDifference(const uint16_t* picture, const std::vector<uint16_t>& expected)
{
    // The picture must hold at least expected.size() values, as a raw pointer carries no length.
    // Both sides are widened to int before subtracting, so 3 against 5 gives 2 and does not wrap.
    int worst = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        worst = std::max(worst, std::abs(int(picture[i]) - int(expected[i])));
    return worst;
}

// A bitmap of `type` with `channels` values per pixel, filled by value(x, y, c).
template <typename T>
FIBITMAP* makeTyped(FREE_IMAGE_TYPE type, int bpp, unsigned w, unsigned h, unsigned channels,
                    const std::function<T(unsigned, unsigned, unsigned)>& value)
{
    // bpp counts the whole pixel, for example 96 for three floats, and T must match the channel
    // type of the bitmap, because the lines are written through a plain cast. The caller unloads
    // the result.
    FIBITMAP* b = FreeImage_AllocateT(type, int(w), int(h), bpp);
    for (unsigned y = 0; y < h; ++y) {
        // Here y is the FreeImage line, so value(x, 0, c) describes the bottom row of the picture.
        // Tests that look up a pixel in the converted data therefore use row h - 1 - y.
        T* line = reinterpret_cast<T*>(FreeImage_GetScanLine(b, int(y)));
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < channels; ++c)
                line[x * channels + c] = value(x, y, c);
    }
    return b;
}

// Runs the static conversion on a buffer filled beforehand with 0x1234. A conversion that writes
// nothing leaves this mark standing, which the test of unsupported types relies on. The bitmap
// stays with the caller.
std::vector<uint16_t> convert(FIBITMAP* b, bool parallel)
{
    std::vector<uint16_t> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3, 0x1234);
    CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), parallel);
    return out;
}

} // namespace

// Takes real files through Load and Prepare and compares the exposure with a reference made from a
// second decode. The three files cover 8-bit, 16-bit and float sources; the first two must match
// exactly.
TEST(ExposureLoad, RealPicturesBecomeTheDecodedRGB48)
{
    OptionsGuard options;
    struct Case {
        const char* file;
        int hdrMode;
        int tolerance; // float pictures go through a power curve
    } const cases[] = {{"brackets/venice-aligned/exp_1.jpg", 0, 0},
                       {"brackets/venice-aligned/exp_1.tif", 0, 0},
                       {"hdr/venice.exr", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = testPicture(c.file);
        FIBITMAP* reference = decodeFile(path);
        ASSERT_NE(reference, nullptr);
        if (QString(c.file).endsWith(QLatin1String(".tif"))) {
            // Without this check a TIFF decoded to 8 bits would still pass, and the 16-bit path
            // would go untested.
            ASSERT_EQ(FreeImage_GetImageType(reference), FIT_RGB16);
        }
        // The reference has its own decode, so the expectation does not depend on what Load and
        // Prepare do with the bitmap they get.
        const std::vector<uint16_t> expected = expectedPicture(reference);
        FreeImage_Unload(reference);

        // The flag starts at the opposite of the expected value: for the EXR it is set to 0 and
        // must end as 1. Loading has to write it in either direction for the later check to pass.
        VX_UI_SetLoadedIsHDRMode(1 - c.hdrMode);
        CExposure e;
        FIBITMAP* bitmap = decodeFile(path);
        ASSERT_TRUE(e.Load(path, bitmap));
        EXPECT_EQ(e.m_strFileName, QString(c.file).section('/', -1));
        EXPECT_EQ(e.m_iWidth, 512);
        EXPECT_EQ(e.m_iHeight, 256);
        ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
        EXPECT_LE(largestDifference(e.m_pBuffer, expected), c.tolerance);
        EXPECT_EQ(VX_UI_GetLoadedIsHDRMode(), c.hdrMode);
        EXPECT_GT(e.m_fAvgLuminance, 0.02f);
        // The preview is the zoomed picture: its average stays close.
        ASSERT_NE(e.m_pBufferPrev, nullptr);
        // The sums run in double because 512 * 256 * 3 values of up to 65535 reach about 2.6e10,
        // more than a 32-bit integer holds.
        double full = 0, prev = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            full += e.m_pBuffer[i];
        const size_t pn = size_t(e.m_iWidthPrev) * size_t(e.m_iHeightPrev) * 3;
        for (size_t i = 0; i < pn; ++i)
            prev += e.m_pBufferPrev[i];
        // The zoom may move the average by 2 percent of full scale, about 1311 steps. An empty or
        // wrongly sized preview of a normally lit picture falls outside that.
        EXPECT_NEAR(prev / double(pn), full / double(expected.size()), 0.02 * 65535);
    }
}

// Feeds small synthetic bitmaps of each type to the static conversion. Where both threading modes
// must agree they are run in turn; the float types are split, because the range mapping is tested
// on the parallel path and its absence for RGB float on the serial one.
TEST(ExposureLoad, EveryPixelTypeConverts)
{
    // Seven 24-bit pixels take 21 bytes, and FreeImage pads each line to a multiple of 4, here 24.
    // Code that treated the lines as contiguous would drift by three bytes a row and fail.
    const unsigned w = 7, h = 5;
    const float gamma = VX_UI_GetHDRGammaValue();

    // 8-bit: 255 becomes 65280, rows come out top-down.
    FIBITMAP* rgb = makeTyped<BYTE>(FIT_BITMAP, 24, w, h, 3, [](unsigned x, unsigned y, unsigned c) {
        // The pixel at x = 0, y = 0 is 255 in each channel, so the check of its value does not
        // depend on the byte order. The other values wrap at 256.
        return BYTE(x == 0 && y == 0 ? 255 : (x * 30 + y * 7 + c * 50) % 256);
    });
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(rgb);
    for (bool parallel : {true, false}) {
        const auto a = convert(rgb, parallel), b = convert(rgba, parallel);
        EXPECT_EQ(a, b) << "RGBA gives the RGB result";
        const size_t bottomLeft = size_t(h - 1) * w * 3;
        EXPECT_EQ(a[bottomLeft], 65280);
        EXPECT_EQ(a, expectedPicture(rgb));
    }
    // An 8-bit grey bitmap is made colour first: R = G = B.
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(rgb);
    const auto g = convert(grey, true);
    // ASSERT stops at the first pixel that differs, so one fault does not print a message for each
    // pixel.
    for (size_t i = 0; i < g.size(); i += 3)
        ASSERT_TRUE(g[i] == g[i + 1] && g[i] == g[i + 2]);
    FreeImage_Unload(grey);
    FreeImage_Unload(rgba);
    FreeImage_Unload(rgb);

    // 16-bit grey, RGB and RGBA (alpha dropped).
    auto v16 = [](unsigned x, unsigned y, unsigned c) { return uint16_t(x * 9000 + y * 700 + c * 11); };
    // The pixel size follows from the channels: 16, 48 and 64 bits. The largest value v16 gives is
    // 6 * 9000 + 4 * 700 + 3 * 11 = 56833, so nothing wraps and the output must equal the input
    // unscaled.
    for (auto [type, channels] : {std::pair{FIT_UINT16, 1u}, {FIT_RGB16, 3u}, {FIT_RGBA16, 4u}}) {
        FIBITMAP* b = makeTyped<uint16_t>(type, int(channels * 16), w, h, channels, v16);
        for (bool parallel : {true, false}) {
            const auto out = convert(b, parallel);
            // A grey source has only channel 0, so its value is expected in all three outputs. For
            // RGBA, c stops at 2, and an alpha value that slipped in would shift the comparison.
            for (unsigned y = 0; y < h; ++y)
                for (unsigned x = 0; x < w; ++x)
                    for (unsigned c = 0; c < 3; ++c)
                        ASSERT_EQ(out[(size_t(h - 1 - y) * w + x) * 3 + c], v16(x, y, channels == 1 ? 0 : c))
                            << "type " << type << " parallel " << parallel;
        }
        FreeImage_Unload(b);
    }

    // Float grey and RGBA: range mapping. Values in 0..1 keep the exponent 1/g;
    // a range of 10 adds ln(ln 10 + 1); equal values all become 0.
    struct FloatCase {
        // The darkest and brightest colour value of the picture; add is the extra gamma expected
        // for their distance.
        float low, high;
        double add;
    } const floats[] = {{0.0f, 1.0f, 0.0}, {0.0f, 10.0f, std::log(std::log(10.0) + 1.0)}, {0.5f, 0.5f, 0.0}};
    for (const FloatCase& f : floats)
        for (auto [type, channels] : {std::pair{FIT_FLOAT, 1u}, {FIT_RGBAF, 4u}}) {
            SCOPED_TRACE(std::to_string(f.high) + " type " + std::to_string(type));
            auto value = [&](unsigned x, unsigned y, unsigned c) {
                // If alpha counted, the range would grow to about 1000 and the colours would come
                // out far too dark.
                if (c == 3)
                    return 1000.0f; // alpha takes no part in the range
                // Pixel (0, 0) holds low, its two neighbours (1, 0) and (0, 1) hold high, and the
                // rest rise with x to at most 6/7 of the way. So the measured range is exactly low
                // to high.
                return (x + y) == 0 ? f.low : ((x + y) == 1 ? f.high : f.low + (f.high - f.low) * float(x) / w);
            };
            FIBITMAP* b = makeTyped<float>(type, int(channels * 32), w, h, channels, value);
            const auto out = convert(b, true);
            // Repeats the substitute range for a flat picture: 0.5 to 0.5 gives (0.5 - 0.5) /
            // 0.001 = 0.
            const double range = f.high > f.low ? f.high - f.low : 0.001;
            for (unsigned y = 0; y < h; ++y)
                for (unsigned x = 0; x < w; ++x) {
                    // For the range 0 to 10, the pixel at x = 3, y = 0 holds 4.286 and is
                    // normalised to 0.4286 before the power is applied.
                    const double v = (value(x, y, 0) - f.low) / range;
                    const double expected = std::pow(v, 1.0 / (gamma + f.add)) * 65535.0;
                    // Only the first channel is compared, as value gives all colours of a pixel
                    // the same number. One step of tolerance covers the cut-off fraction and float
                    // rounding.
                    ASSERT_NEAR(out[(size_t(h - 1 - y) * w + x) * 3], expected, 1.0) << x << "," << y;
                }
            FreeImage_Unload(b);
        }

    // RGB float without range mapping when converted on one thread; negative values give 0.
    FIBITMAP* rgbf = makeTyped<float>(
        FIT_RGBF, 96, w, h, 3, [](unsigned x, unsigned, unsigned c) { return c == 2 ? -1.0f : float(x) / 6.0f; });
    // Red runs from 0 to exactly 1 at x = 6, so the curve can be checked without knowing a range.
    // The values do not depend on y, which is why looking at the first output row is enough.
    const auto serial = convert(rgbf, false);
    for (unsigned x = 0; x < w; ++x) {
        EXPECT_NEAR(serial[x * 3], std::pow(x / 6.0, 1.0 / gamma) * 65535.0, 1.0);
        EXPECT_EQ(serial[x * 3 + 2], 0);
    }
    FreeImage_Unload(rgbf);

    // Integer greyscale goes the float way (a flat picture maps to 0); types
    // without a conversion leave the destination alone.
    FIBITMAP* ints = FreeImage_AllocateT(FIT_INT32, int(w), int(h), 32);
    // FreeImage clears a new bitmap, so this picture is flat. A result of 0 instead of 0x1234
    // shows that the conversion really wrote the buffer.
    const auto widened = convert(ints, true);
    EXPECT_TRUE(std::all_of(widened.begin(), widened.end(), [](uint16_t v) { return v == 0; }));
    FreeImage_Unload(ints);
    FIBITMAP* complex = FreeImage_AllocateT(FIT_COMPLEX, int(w), int(h), 128);
    // Nothing reports the unsupported type to the caller here; the untouched mark is the only sign
    // that no conversion took place.
    const auto untouched = convert(complex, true);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](uint16_t v) { return v == 0x1234; }));
    FreeImage_Unload(complex);
}

// The HDR flag and the luminance weights are global engine state. The test sets known values,
// converts the same float bitmap once on another thread and once on this one, and expects only the
// second run to change the flag.
TEST(ExposureLoad, ConversionOffTheGuiThreadLeavesEngineSettingsAlone)
{
    FIBITMAP* b = makeTyped<float>(FIT_RGBAF, 128, 8, 8, 4, [](unsigned x, unsigned, unsigned) { return x * 0.5f; });
    std::vector<uint16_t> out(8 * 8 * 3);
    // Both settings are given known values before the thread starts, so a write from the loader
    // would show up afterwards.
    VX_UI_SetLoadedIsHDRMode(0);
    VX_UI_SetLuminanzConvRGB(0.3f, 0.6f, 0.1f);
    std::thread loader([&] { CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false); });
    // The lambda uses b and out by reference, so the thread must be finished before the results
    // are read and the bitmap is used again.
    loader.join();
    float r, g, bl;
    VX_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_EQ(VX_UI_GetLoadedIsHDRMode(), 0);
    EXPECT_FLOAT_EQ(r, 0.3f);
    EXPECT_FLOAT_EQ(g, 0.6f);
    // The last pixel of the 8 x 8 picture starts at index (7 * 8 + 7) * 3 = 189. Its red is 7 *
    // 0.5 = 3.5, the largest colour value, so it must end near full scale.
    EXPECT_GT(out[(7 * 8 + 7) * 3], 60000); // converted all the same

    // On the GUI thread the conversion records the HDR picture.
    CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), false);
    EXPECT_EQ(VX_UI_GetLoadedIsHDRMode(), 1);
    FreeImage_Unload(b);
}

namespace
{
// One call of a preparation kernel. The parameters are copied because the kernel only receives a
// pointer, and the panorama mode is noted at the time of the call, since the test expects it to be
// back at 0 once Prepare returns.
struct SRun {
    std::string name;
    VX_Params params;
    int panorama;
};
// The recording functions belong to no object, so they share this list. It is cleared whenever a
// PrepareRecorder is made and must be read before the next one.
std::vector<SRun> s_runs;
// The converted picture the preparation kernels see (the recorders change no pixels).
std::vector<uint16_t> s_picture;
// Filled by the test before its cases run, together with s_picture; the white balance and noise
// checks recompute their expected values from them.
unsigned s_width = 0, s_height = 0;
// A driver is not told which kernel it stands for, so K carries the index into kPrepareKernels.
// Each kernel needs its own instance.
template <int K> int record(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params* p);
// The position in this table is the K of the matching record function and the index into m_saved,
// so a new kernel also needs an entry in the driver list and larger loops.
const char* const kPrepareKernels[] = {"VX_calcPixelDeNoiseLumHD", "VX_calcPixelDeNoiseMedian",
                                       "VX_calcPixelCombinedPrePass", "VX_calcPixelColorSpaceConversion"};
template <int K> int record(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params* p)
{
    // Only the parameters are used. The pixel buffers stay as they were, so a second kernel in the
    // same run sees the unprocessed picture.
    s_runs.push_back({kPrepareKernels[K], *p, VX_UI_GetPanoramaMode()});
    return 0;
}

// Records the preparation kernels instead of running them.
class PrepareRecorder
{
public:
    // Registering a driver returns the one it replaces, and that is kept for the destructor. The
    // list is emptied here so that each case sees only its own runs.
    PrepareRecorder()
    {
        s_runs.clear();
        const VX_KernelDriver drivers[] = {record<0>, record<1>, record<2>, record<3>};
        for (int k = 0; k < 4; ++k)
            m_saved[k] = VX_UI_RegisterKernelDriver(kPrepareKernels[k], drivers[k]);
    }
    // Puts the earlier drivers back even when an ASSERT leaves the test early; otherwise later
    // tests would record kernels instead of running them.
    ~PrepareRecorder()
    {
        for (int k = 0; k < 4; ++k)
            VX_UI_RegisterKernelDriver(kPrepareKernels[k], m_saved[k]);
    }

private:
    // Entry k belongs to kPrepareKernels[k].
    VX_KernelDriver m_saved[4];
};
} // namespace

// Each case sets load options, prepares a clone of the same picture and compares the names and
// order of the kernels called. A check function then looks at the parameters those kernels
// received.
TEST(ExposureLoad, LoadOptionsChooseThePreparationKernels)
{
    using O = SExposurePrepareOptions;
    // The check may be left empty, as in the cases that expect no kernel; the loop tests for that
    // before calling it.
    struct Case {
        const char* name;
        std::function<void(O&)> set;
        std::vector<std::string> kernels;
        std::function<void(const std::vector<SRun>&)> check;
    };
    const std::vector<Case> cases = {
        {"nothing", [](O&) {}, {}, {}},
        {"sRGB colour space converts nothing",
         [](O& o) {
             o.m_bColorspace = true;
             o.m_iColorspace = 0;
         },
         {},
         {}},
        {"colour space only",
         [](O& o) {
             o.m_bColorspace = true;
             o.m_iColorspace = 2;
         },
         {"VX_calcPixelColorSpaceConversion"},
         [](const std::vector<SRun>& r) {
             // The source space goes in as its RGB to XYZ matrix of nine values in p[3], and p[4]
             // leads back from XYZ to RGB with entry 0, the sRGB space of the case before.
             EXPECT_TRUE(std::equal(ColorSpacesRGBXYZ[2], ColorSpacesRGBXYZ[2] + 9, r[0].params.p[3]));
             EXPECT_TRUE(std::equal(ColorSpacesXYZRGB[0], ColorSpacesXYZRGB[0] + 9, r[0].params.p[4]));
             // Without noise reduction the first parameter stays at -1; the noise reduction case
             // below finds its strength in the same place.
             EXPECT_EQ(r[0].params.p[0][0], -1.0f);
         }},
        {"colour space and white balance",
         [](O& o) {
             o.m_bColorspace = true;
             o.m_iColorspace = 1;
             o.m_bWhiteBalance = true;
             o.m_fWhiteBalanceTemperature = 3000.0f;
         },
         {"VX_calcPixelCombinedPrePass"},
         [](const std::vector<SRun>& r) {
             // The kernel must run with panorama mode on, while the loop expects 0 again after
             // Prepare.
             EXPECT_EQ(r[0].panorama, 1);
             // 3000 K is mirrored around about 6485 K: the factors are measured for about 12848 K.
             float red = 0, green = 0, blue = 0;
             VX_UI_GetWhiteValue(s_picture.data(), &red, &green, &blue, 12848.4f, float(s_width), float(s_height));
             // The factors can be recomputed from s_picture because the recorder leaves the pixels
             // alone. Both options share one combined pass, so the colour matrix is checked in the
             // same record.
             EXPECT_NEAR(r[0].params.p[2][0], red, 1e-3);
             EXPECT_NEAR(r[0].params.p[2][1], green, 1e-3);
             EXPECT_NEAR(r[0].params.p[2][2], blue, 1e-3);
             EXPECT_TRUE(std::equal(ColorSpacesRGBXYZ[1], ColorSpacesRGBXYZ[1] + 9, r[0].params.p[3]));
         }},
        {"dark areas",
         [](O& o) {
             o.m_bOptimize = true;
             o.m_bOptimizeDarkGrey = true;
         },
         {"VX_calcPixelCombinedPrePass"},
         [](const std::vector<SRun>& r) {
             EXPECT_EQ(r[0].params.p[1][0], 1.0f);
             EXPECT_EQ(r[0].params.p[0][0], -1.0f);
             // With white balance off the green factor is a neutral 1, so the combined pass does
             // not tint the picture.
             EXPECT_EQ(r[0].params.p[2][1], 1.0f);
         }},
        {"normal noise reduction with hot pixels",
         [](O& o) {
             o.m_bDenoise = true;
             o.m_iDenoiseQuality = 0;
             o.m_fDenoise = 0.25f;
             o.m_bDenoiseHotPixel = true;
         },
         {"VX_calcPixelDeNoiseMedian", "VX_calcPixelCombinedPrePass"},
         [](const std::vector<SRun>& r) {
             // The median kernel comes first and the combined pass second, so r[0] and r[1] depend
             // on the list of names having matched. The strength of 0.25 set above must arrive in
             // the second pass as 0.5.
             EXPECT_EQ(r[0].params.p[0][0], 1.0f);
             EXPECT_EQ(r[0].params.p[1][11], 1.0f);
             EXPECT_EQ(r[0].params.p[2][1], 100.0f);
             EXPECT_EQ(r[0].panorama, 1);
             EXPECT_FLOAT_EQ(r[1].params.p[0][0], 0.5f);
             EXPECT_EQ(r[1].params.loopstep, 1);
             EXPECT_EQ(r[1].params.previewscalingfactor, 1.0f);
         }},
        {"ultra noise reduction",
         [](O& o) {
             o.m_bDenoise = true;
             o.m_iDenoiseQuality = 2;
             o.m_fDenoise = 0.5f;
         },
         {"VX_calcPixelDeNoiseLumHD"},
         [](const std::vector<SRun>& r) {
             EXPECT_FLOAT_EQ(r[0].params.p[1][0], 0.445f);
             // Sigma is measured again on the same pixels with the chosen quality 2, so the
             // expectation follows the picture instead of a fixed number.
             const float sigma = VX_UI_CalcOptimizeDeNoiseValue(int(s_width), int(s_height), s_picture.data(), 2);
             // The user strength has little weight here: 0.5 to the power 0.1 is 0.933. A sigma of
             // 0.5, for example, would give 0.933 * 0.595 = 0.555. The clamp limits the result to
             // 0..1.
             EXPECT_FLOAT_EQ(r[0].params.p[0][0],
                             std::clamp(std::pow(0.5f, 0.1f) * std::pow(sigma, 0.75f), 0.0f, 1.0f));
             EXPECT_EQ(r[0].params.p[2][10], 1.0f);
             EXPECT_EQ(r[0].params.p[3][1], 100.0f);
         }},
    };
    FIBITMAP* source = decodeFile(testPicture("brackets/venice-aligned/exp_1.jpg"));
    ASSERT_NE(source, nullptr);
    s_width = FreeImage_GetWidth(source);
    s_height = FreeImage_GetHeight(source);
    // Must happen before the loop, because the check functions read the picture and its size.
    s_picture = convert(source, true);
    MessageRecorder log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsGuard options;
        // The options are static and shared by all exposures, so they have to be set before
        // Prepare reads them.
        c.set(CExposure::sm_PrepareOptions);
        PrepareRecorder recorder;
        CExposure e;
        // Every case gets its own clone, so the source survives the loop and is unloaded once at
        // the end.
        FIBITMAP* bitmap = FreeImage_Clone(source);
        // The path need not exist, as the decoded bitmap is handed over; only its last part
        // appears in the messages.
        ASSERT_TRUE(e.Load(QStringLiteral("/pictures/a.jpg"), bitmap));
        ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
        std::vector<std::string> names;
        for (const SRun& r : s_runs)
            names.push_back(r.name);
        EXPECT_EQ(names, c.kernels);
        // The checks index into the runs, so they are skipped when the list differs; r[1] could
        // otherwise lie past the end.
        if (c.check && names == c.kernels)
            c.check(s_runs);
        EXPECT_EQ(VX_UI_GetPanoramaMode(), 0) << "panorama mode restored";
    }
    FreeImage_Unload(source);
    const QStringList notes = messageTexts(log, 2, 0);
    // The log spans all cases, and each text must occur exactly once in it, although two cases
    // switch noise reduction on.
    for (const char* text : {"a.jpg: Hotpixel werden entfernt", "a.jpg: dunkle Bereiche werden optimiert",
                             "a.jpg: Weißabgleich wird berechnet", "a.jpg: Entrauschen wird berechnet"})
        EXPECT_EQ(notes.count(QString::fromUtf8(text)), 1) << text;
}

// The alignment group alone (no pass chosen) does not hold the preview back.
TEST(ExposureLoad, PreviewIsBuiltWhenNoAlignmentPassFollows)
{
    OptionsGuard options;
    CExposure::sm_PrepareOptions.m_bAlignment = true;
    EXPECT_FALSE(CExposure::sm_PrepareOptions.AlignmentRebuildsPreview());
    CExposure e;
    FIBITMAP* bitmap = decodeFile(testPicture("brackets/venice-aligned/exp_1.jpg"));
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/a.jpg"), bitmap));
    ASSERT_TRUE(e.ConvertToExposure(bitmap, -1.0f));
    // The conversion takes the bitmap over and clears the caller's pointer, so there is nothing
    // left to unload here.
    EXPECT_EQ(bitmap, nullptr);
    // The expected preview is zoomed from the exposure's own full picture, from corner 0, 0 over
    // its whole width and height, and must match value for value.
    std::vector<uint16_t> zoomed(size_t(e.m_iWidthPrev) * e.m_iHeightPrev * 3);
    VX_UI_zoomPreviewPicture(e.m_pBuffer, zoomed.data(), float(e.m_iWidthPrev), float(e.m_iHeightPrev),
                             float(e.m_iWidthPrev), float(e.m_iWidth), float(e.m_iHeight), 0.0f, 0.0f,
                             float(e.m_iWidth), float(e.m_iHeight));
    EXPECT_TRUE(std::equal(zoomed.begin(), zoomed.end(), e.m_pBufferPrev));
    CExposure::sm_PrepareOptions.m_bAlignmentMicroDetails = true;
    EXPECT_TRUE(CExposure::sm_PrepareOptions.AlignmentRebuildsPreview());
}

// First three files that do not decode at all, then a JPEG whose header is intact but whose
// picture data ends halfway. Load has to refuse all of them.
TEST(ExposureLoad, BrokenFilesGiveTheLoadMessage)
{
    MessageRecorder log;
    QTemporaryDir dir;
    const QByteArray jpeg = readFile(testPicture("brackets/venice-aligned/exp_0.jpg"));
    struct Case {
        const char* name;
        QByteArray bytes;
    } const cases[] = {{"header.jpg", jpeg.left(300)},
                       {"empty.jpg", QByteArray()},
                       {"text.tif", QByteArray("this is not a picture\n")}};
    for (const Case& c : cases) {
        const QString path = writeFile(dir, c.name, c.bytes);
        CExposure e;
        // The decode result goes straight into Load, which has to turn a failed decode into a
        // false return and a message.
        EXPECT_FALSE(e.Load(path, decodeFile(path))) << c.name;
    }
    const QStringList errors = messageTexts(log, 1, 2);
    // ASSERT is needed because the next lines index the list. The messages come in the order of
    // the cases.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0], QStringLiteral("header.jpg: Datei konnte nicht geladen werden."));
    EXPECT_EQ(errors[1], QStringLiteral("empty.jpg: Datei konnte nicht geladen werden."));
    EXPECT_EQ(errors[2], QStringLiteral("text.tif: Datei konnte nicht geladen werden."));

    // A JPEG cut in its picture data is refused, never a half-grey exposure:
    // the loader names the file and the reason, and nothing is decoded.
    const QString half = writeFile(dir, "half.jpg", jpeg.left(jpeg.size() / 2));
    // The reason is printed to standard output, so the capture encloses just the decode and ends
    // before the first expectation can print.
    testing::internal::CaptureStdout();
    FIBITMAP* bitmap = decodeFile(half);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(bitmap, nullptr) << "a JPEG cut in its picture data decodes";
    // Reached with a bitmap only if the expectation above has failed, and then it still has to be
    // released.
    if (bitmap)
        FreeImage_Unload(bitmap);
    EXPECT_NE(said.find("half.jpg: Die Bilddaten sind unvollständig"), std::string::npos) << said;
    CExposure e;
    EXPECT_FALSE(e.Load(half, nullptr));
}

// Batch exposures do not take the bitmap over, unlike ConvertToExposure of a normal exposure. A
// width of 499 is refused even with a height of 800, while 500 x 500 is accepted; the refusal
// comes from Prepare, after Load has already succeeded.
TEST(ExposureLoad, BatchExposuresKeepTheBitmapAndRefuseSmallPictures)
{
    for (auto [w, h, ok] : {std::tuple{499u, 800u, false}, {500u, 500u, true}}) {
        FIBITMAP* b = FreeImage_Allocate(int(w), int(h), 24);
        CExposureBatch e;
        ASSERT_TRUE(e.Load(QStringLiteral("/batch/a.jpg"), b));
        EXPECT_EQ(e.Prepare(b, -1.0f), ok) << w << " x " << h;
        EXPECT_TRUE(FreeImage_HasPixels(b)); // still the caller's
        FreeImage_Unload(b);
    }
    CExposureBatch e;
    EXPECT_FALSE(e.Load(QStringLiteral("/batch/a.jpg"), nullptr));
}

// Reloads one exposure from a file that is rewritten on disk in between. One reload succeeds,
// three fail, and each failure must leave the picture of the successful one in place.
TEST(ExposureLoad, ReloadReplacesThePictureOnlyWhenTheNewOneIsMade)
{
    MessageRecorder log;
    OptionsGuard options;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "shot.jpg", readFile(testPicture("brackets/venice-aligned/exp_0.jpg")));
    CExposure e;
    FIBITMAP* bitmap = decodeFile(path);
    ASSERT_TRUE(e.Load(path, bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    e.m_pManualWeightmap[5] = 1234;
    const size_t n = size_t(e.m_iWidth) * e.m_iHeight * 3;
    // Copies the pixels, because a reload may replace or free the buffer. The exposure is captured
    // by reference, so each call follows the current m_pBuffer; n stays right only while the size
    // does.
    auto snapshot = [&] { return std::vector<uint16_t>(e.m_pBuffer, e.m_pBuffer + n); };
    const std::vector<uint16_t> first = snapshot();

    // Another picture of the same size: replaced, manual weights kept.
    writeFile(dir, "shot.jpg", readFile(testPicture("brackets/venice-aligned/exp_2.jpg")));
    e.m_fExposureValue = 0.7f;
    e.m_bExifLoaded = true;
    // Before this call the exposure value and the EXIF mark were set away from what is expected
    // below, so the checks show that the reload resets them to 0.5 and false.
    ASSERT_TRUE(e.Reload());
    EXPECT_NE(snapshot(), first);
    FIBITMAP* reference = decodeFile(path);
    EXPECT_EQ(snapshot(), expectedPicture(reference));
    FreeImage_Unload(reference);
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_FALSE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_pManualWeightmap[5], 1234);
    const std::vector<uint16_t> second = snapshot();

    // Another size, a missing file, and buffers that cannot be made: the picture stays.
    struct Case {
        // arrange prepares the disk or the exposure just before the reload. The order matters: the
        // first case leaves a small JPEG, the second deletes it, and the third writes a picture of
        // the right size again.
        const char* name;
        std::function<void()> arrange;
        const char* message;
    } const cases[] = {
        {"size",
         [&] {
             writeFile(dir, "shot.jpg", readFile(testPicture("brackets/studio-shifted/exp_0.jpg")));
             FIBITMAP* b = decodeFile(path);
             // The result of 100 x 50 differs from the 512 x 256 of the loaded picture, yet it is
             // a valid JPEG, so only the size can be the reason to refuse it.
             FIBITMAP* small = FreeImage_Rescale(b, 100, 50, FILTER_BOX);
             FreeImage_Save(FIF_JPEG, small, path.toLocal8Bit().constData(), 90);
             FreeImage_Unload(small);
             FreeImage_Unload(b);
         },
         "shot.jpg: Die neu geladene Bilddatei hat nicht die passene Auflösung"},
        {"missing", [&] { QFile::remove(path); }, "shot.jpg: Die Bilddatei konnte nicht neu geladen werden"},
        {"memory",
         [&] {
             // The file has the right size again, so the reload gets past the size check and
             // reaches the allocation.
             writeFile(dir, "shot.jpg", readFile(testPicture("brackets/venice-aligned/exp_0.jpg")));
             // A preview that cannot be allocated makes the conversion fail.
             e.m_iWidthPrev = e.m_iHeightPrev = 1000000000;
         },
         "Es steht nicht genügend Arbeitsspeicher zur Verfügung."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before arrange, since the memory case overwrites the preview size; it is put back
        // after the reload so that it fits the buffers again.
        const int pw = e.m_iWidthPrev, ph = e.m_iHeightPrev;
        unsigned short* buffer = e.m_pBuffer;
        c.arrange();
        EXPECT_FALSE(e.Reload());
        e.m_iWidthPrev = pw;
        e.m_iHeightPrev = ph;
        // The address is compared as well as the content: a failed reload must keep the old
        // buffer, not put a copy in its place.
        EXPECT_EQ(e.m_pBuffer, buffer);
        EXPECT_EQ(snapshot(), second);
        ASSERT_NE(e.m_pBufferPrev, nullptr);
        ASSERT_NE(e.m_pWeightmap, nullptr);
        // The log is never emptied between the cases, so the lists grow and the text is searched
        // for instead of counted.
        const QStringList errors = messageTexts(log, 1, 2) + messageTexts(log, 0, 2);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.join('\n').toStdString();
    }
}
