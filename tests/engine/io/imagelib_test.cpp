/*
 * Checks the conversions between FreeImage bitmaps and packed 16-bit or float RGB buffers, and the
 * lookup of a file format by name. FreeImage counts scan lines from the bottom while the buffers
 * start with the top row, so buffer row r is compared with scan line h - 1 - r throughout.
 * Expected values are worked out here from the bitmap's own pixels or written as literals. The
 * float conversions depend on a global gamma, which the fixture saves and restores around each
 * test. Their reader also prints its range, so stdout is captured around it.
 */
#include "VX_calc.h"
#include "io/VX_imagelib.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// The format comes from the file's content, not from its name. A failed load gives an empty
// Bitmap, which callers must assert on before they use it; unique_ptr does not call the deleter
// for null.
Bitmap load(const char* rel)
{
    const std::string path = testDataPath(rel);
    return Bitmap(FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str()));
}

// Keeps the HDR gamma of a test from leaking into the next.
class ImageLib : public testing::Test
{
protected:
    void SetUp() override { gamma_ = VX_UI_GetHDRGammaValue(); }
    // Runs after a failed ASSERT too, since that only leaves the test body, so the global gamma is
    // put back either way.
    void TearDown() override { VX_UI_SetHDRGammaValue(gamma_); }
    float gamma_ = 2.2f;
};

int width(const Bitmap& b) { return int(FreeImage_GetWidth(b.get())); }
int height(const Bitmap& b) { return int(FreeImage_GetHeight(b.get())); }
// Bytes from one scan line to the next, padding included: two 24-bit pixels take 6 bytes but have
// a pitch of 8.
int pitch(const Bitmap& b) { return int(FreeImage_GetPitch(b.get())); }

float* floatLine(const Bitmap& b, int scanLine)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(b.get(), scanLine));
}

// ---------------------------------------------------------------- real files

TEST_F(ImageLib, JpegReadsAsHighBytesInPictureOrder)
{
    Bitmap jpg = load("brackets/venice-aligned/exp_1.jpg");
    ASSERT_TRUE(jpg);
    ASSERT_EQ(FreeImage_GetBPP(jpg.get()), 24u);
    const int w = width(jpg), h = height(jpg);
    // Prefilled with 1, which no 8-bit sample shifted left by 8 can give, so a sample the reader
    // skips counts as a mismatch.
    std::vector<uint16_t> buf(size_t(w) * h * 3, 1);
    VX_own_FreeImage_frombitmap(w, h, jpg.get(), pitch(jpg), buf.data());

    int mismatches = 0;
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            RGBQUAD c;
            ASSERT_TRUE(FreeImage_GetPixelColor(jpg.get(), unsigned(x), unsigned(h - 1 - r), &c));
            const uint16_t* p = &buf[(size_t(r) * w + x) * 3];
            // Each byte becomes the high byte of its sample, for example 200 becomes 51200. The
            // sum counts wrong pixels, not wrong channels.
            mismatches += p[0] != (c.rgbRed << 8) || p[1] != (c.rgbGreen << 8) || p[2] != (c.rgbBlue << 8);
        }
    EXPECT_EQ(mismatches, 0);

    // The same picture as a 32-bit bitmap gives the same buffer.
    Bitmap jpg32(FreeImage_ConvertTo32Bits(jpg.get()));
    ASSERT_TRUE(jpg32);
    std::vector<uint16_t> buf32(buf.size(), 1);
    VX_own_FreeImage_frombitmap(w, h, jpg32.get(), pitch(jpg32), buf32.data());
    EXPECT_EQ(buf32, buf);
}

TEST_F(ImageLib, SixteenBitTiffCopiesRowsBottomUp)
{
    Bitmap tif = load("brackets/venice-aligned/exp_2.tif");
    ASSERT_TRUE(tif);
    ASSERT_EQ(FreeImage_GetImageType(tif.get()), FIT_RGB16);
    const int w = width(tif), h = height(tif);
    std::vector<uint16_t> buf(size_t(w) * h * 3, 1);
    VX_own_FreeImage_fromrgb16(w, h, tif.get(), pitch(tif), buf.data());

    int mismatches = 0;
    bool anyBelowHighByte = false; // a real 16-bit file uses the low byte too
    for (int r = 0; r < h; ++r) {
        const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(tif.get(), h - 1 - r));
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &buf[(size_t(r) * w + x) * 3];
            mismatches += p[0] != line[x].red || p[1] != line[x].green || p[2] != line[x].blue;
            anyBelowHighByte |= (line[x].green & 0xFF) != 0;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(anyBelowHighByte);
}

TEST_F(ImageLib, OpenExrMapsItsRangeOntoSixteenBits)
{
    Bitmap exr = load("hdr/studio.exr");
    ASSERT_TRUE(exr);
    ASSERT_EQ(FreeImage_GetImageType(exr.get()), FIT_RGBF);
    // The reader writes clipped values back into the bitmap it is given, so the expectations are
    // taken from an untouched copy.
    Bitmap original(FreeImage_Clone(exr.get()));
    const int w = width(exr), h = height(exr);

    float lo = 1e30f, hi = 0.0f;
    int loX = 0, loLine = 0, hiX = 0, hiLine = 0;
    for (int i = 0; i < h; ++i) {
        const float* line = floatLine(original, i);
        for (int k = 0; k < w * 3; ++k) {
            const float v = std::max(line[k], 0.0f);
            // Strict comparisons keep the first place of each extreme. The place is a sample index
            // within the line, three to a pixel, as the buffer is indexed below.
            if (v < lo)
                lo = v, loX = k, loLine = i;
            if (v > hi)
                hi = v, hiX = k, hiLine = i;
        }
    }
    ASSERT_GT(hi - lo, 1.0f); // radiance maps: the curve gets its logarithmic lift

    VX_UI_SetHDRGammaValue(2.2f);
    std::vector<uint16_t> buf(size_t(w) * h * 3, 1);
    testing::internal::CaptureStdout();
    VX_own_FreeImage_fromrgbf(w, h, exr.get(), pitch(exr), buf.data());
    const std::string out = testing::internal::GetCapturedStdout();

    // The lift is 0 at a range of exactly 1, since log(1) + 1 is 1 and its logarithm 0, and grows
    // slowly from there: a range of 100 gives about 1.72.
    const float add = std::log(std::log(hi - lo) + 1.0f);
    char expectLine[160];
    std::snprintf(expectLine, sizeof expectLine, "Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
    EXPECT_EQ(out, expectLine);

    EXPECT_EQ(buf[size_t(h - 1 - loLine) * w * 3 + loX], 0);
    EXPECT_EQ(buf[size_t(h - 1 - hiLine) * w * 3 + hiX], 65535);
    const float e = 1.0f / (2.2f + add);
    int off = 0;
    for (int i = 0; i < h; ++i) {
        const float* line = floatLine(original, i);
        const uint16_t* row = &buf[size_t(h - 1 - i) * w * 3];
        for (int k = 0; k < w * 3; ++k) {
            const double want = std::pow((std::max(line[k], 0.0f) - lo) / (hi - lo), e) * 65535.0;
            // One step of tolerance, because the reader cuts off the fraction where this value
            // keeps it, and computes in float.
            off += std::abs(double(row[k]) - want) > 1.0;
        }
    }
    EXPECT_EQ(off, 0);
}

TEST_F(ImageLib, FloatBitmapRoundTripsThroughRgb48)
{
    constexpr int w = 7, h = 5;
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = uint16_t((i * 2731) % 65536);
    // With both ends present the floats span exactly 0 to 1. The reader stretches whatever range
    // it finds, so without them the values would not come back as they were.
    pic[0] = 0;
    pic[pic.size() - 1] = 65535;

    for (float gamma : {1.0f, 2.2f}) {
        SCOPED_TRACE(gamma);
        VX_UI_SetHDRGammaValue(gamma);
        Bitmap f(FreeImage_AllocateT(FIT_RGBF, w, h));
        ASSERT_TRUE(f);
        VX_own_FreeImage_torgbf(w, h, f.get(), pic.data());
        // First buffer row on the top scan line.
        EXPECT_EQ(floatLine(f, h - 1)[0], 0.0f);
        // Writing raises to gamma and reading to 1 / gamma, which is why the round trip below
        // holds for both gammas.
        EXPECT_FLOAT_EQ(floatLine(f, h - 1)[1], std::pow(pic[1] / 65535.0f, gamma));
        EXPECT_EQ(floatLine(f, 0)[w * 3 - 1], 1.0f);

        std::vector<uint16_t> back(pic.size(), 1);
        testing::internal::CaptureStdout();
        VX_own_FreeImage_fromrgbf(w, h, f.get(), pitch(f), back.data());
        // The text is not needed, but the capture must end here: the next gamma starts another,
        // and only one may be open at a time.
        testing::internal::GetCapturedStdout();
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(back[i], pic[i], 1) << i;
    }
}

// ---------------------------------------------------------------- small fixtures

TEST_F(ImageLib, EightBitWhiteBecomes65280AndAlphaIsDropped)
{
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(bpp);
        Bitmap b(FreeImage_Allocate(2, 2, bpp));
        ASSERT_TRUE(b);
        BYTE* top = FreeImage_GetScanLine(b.get(), 1);
        BYTE* bottom = FreeImage_GetScanLine(b.get(), 0);
        const int step = bpp / 8;
        // For 32 bits this sets the alpha bytes as well; they must not show up among the twelve
        // samples.
        std::fill(top, top + 2 * step, BYTE(255));
        bottom[FI_RGBA_RED] = 1;
        bottom[FI_RGBA_GREEN] = 2;
        bottom[FI_RGBA_BLUE] = 3;
        std::vector<uint16_t> buf(12, 7);
        VX_own_FreeImage_frombitmap(2, 2, b.get(), pitch(b), buf.data());
        // 255 * 256 is 65280, so white stays short of 65535. The last three zeros are the second
        // bottom pixel, left as FreeImage allocated it.
        EXPECT_EQ(buf, (std::vector<uint16_t>{65280, 65280, 65280, 65280, 65280, 65280, 256, 512, 768, 0, 0, 0}));
    }
}

TEST_F(ImageLib, FloatReaderRanges)
{
    struct Case {
        const char* name;
        std::vector<float> values; // one row of RGB floats
        float gamma;
        std::vector<uint16_t> expect;
    };
    const float add100 = std::log(std::log(100.0f) + 1.0f);
    // Cuts off the fraction as the reader does: 0.25 at exponent 1 is 16383.75 and is stored as
    // 16383. For 50 in a range of 100, 0.5 to the power 1 / 3.92 is about 0.838, well above the
    // middle.
    const auto at = [](float t, float e) { return uint16_t(std::pow(t, e) * 65535.0f); };
    const Case cases[] = {
        {"all equal maps to 0", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2.2f, {0, 0, 0, 0, 0, 0}},
        {"0..1 ends for gamma 1", {0.0f, 1.0f, 0.25f, 0, 0, 0}, 1.0f, {0, 65535, 16383, 0, 0, 0}},
        {"0..1 ends for gamma 3", {0.0f, 1.0f, 1.0f, 0, 0, 0}, 3.0f, {0, 65535, 65535, 0, 0, 0}},
        {"0..100 lifts the exponent",
         {0.0f, 100.0f, 50.0f, 0, 0, 0},
         2.2f,
         {0, 65535, at(0.5f, 1.0f / (2.2f + add100)), 0, 0, 0}},
        {"negative reads as 0", {-3.0f, 1.0f, 0.0f, 0, 0, 0}, 1.0f, {0, 65535, 0, 0, 0, 0}},
        {"NaN takes no part and stores 0", {NAN, 1.0f, 0.5f, 0, 0, 0}, 1.0f, {0, 65535, 32767, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VX_UI_SetHDRGammaValue(c.gamma);
        Bitmap f(FreeImage_AllocateT(FIT_RGBF, 2, 1));
        std::copy(c.values.begin(), c.values.end(), floatLine(f, 0));
        std::vector<uint16_t> buf(6, 9);
        testing::internal::CaptureStdout();
        VX_own_FreeImage_fromrgbf(2, 1, f.get(), pitch(f), buf.data());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(buf, c.expect);
        for (int k = 0; k < 6; ++k) {
            // False for NaN, so only the negative sample is checked here.
            if (c.values[k] < 0.0f) {
                EXPECT_EQ(floatLine(f, 0)[k], 0.0f) << "the bitmap keeps the clipped value";
            }
        }
    }
}

TEST_F(ImageLib, FloatWriterFromFloatSource)
{
    VX_UI_SetHDRGammaValue(2.0f);
    const float src[6] = {0.5f, 1.0f, 0.0f, 3.0f, 0.25f, 2.0f}; // two rows of one pixel
    Bitmap f(FreeImage_AllocateT(FIT_RGBF, 1, 2));
    // Each sample is raised to the gamma of 2 without scaling to a range: 0.5 gives 0.25 and 3
    // gives 9. The first source row lands on the upper scan line.
    VX_own_FreeImage_torgbf_fromf32(1, 2, f.get(), src);
    const float* top = floatLine(f, 1);
    const float* bottom = floatLine(f, 0);
    EXPECT_FLOAT_EQ(top[0], 0.25f);
    EXPECT_FLOAT_EQ(top[1], 1.0f);
    EXPECT_FLOAT_EQ(bottom[0], 9.0f); // unclamped
    EXPECT_FLOAT_EQ(bottom[2], 4.0f);
}

TEST_F(ImageLib, MismatchedInputIsRefusedWithoutWriting)
{
    Bitmap rgbf(FreeImage_AllocateT(FIT_RGBF, 4, 4));
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 4, 4));
    Bitmap grey8(FreeImage_Allocate(4, 4, 8));
    // Large enough for the 8 by 8 size some calls claim, so a reader that did write would change
    // the buffer and fail the comparison instead of running past its end.
    std::vector<uint16_t> buf(size_t(8) * 8 * 3, 5);
    const std::vector<uint16_t> untouched = buf;

    const int output = VX_UI_GetShowExecuteKernelOutput();
    // Switched on because the last check looks for a reader's name in the captured output; the
    // former setting is put back afterwards.
    VX_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    VX_own_FreeImage_frombitmap(4, 4, grey8.get(), 4, buf.data());               // palette bitmap
    VX_own_FreeImage_frombitmap(8, 8, nullptr, 0, buf.data());                   // no bitmap
    VX_own_FreeImage_fromrgb16(8, 8, rgb16.get(), pitch(rgb16), buf.data());     // larger than the bitmap
    VX_own_FreeImage_fromrgb16(4, 4, rgb16.get(), 4 * pitch(rgb16), buf.data()); // pitch past its pixels
    VX_own_FreeImage_fromrgbf(4, 4, rgb16.get(), pitch(rgb16), buf.data());      // not float
    VX_own_FreeImage_fromrgbf(4, 4, rgbf.get(), pitch(rgbf), nullptr);
    VX_own_FreeImage_torgbf(4, 4, rgb16.get(), buf.data());
    VX_own_FreeImage_torgbf(4, 4, rgbf.get(), nullptr);
    VX_own_FreeImage_fromrgb16(4, 0, rgb16.get(), pitch(rgb16), buf.data()); // empty
    const std::string log = testing::internal::GetCapturedStdout();
    VX_UI_SetShowExecuteKernelOutput(output);
    EXPECT_EQ(buf, untouched);
    EXPECT_NE(log.find("VX_own_FreeImage_fromrgb16"), std::string::npos);
}

} // namespace

// The loading threads ask for formats by name all at once (a stack of
// thousands of frames): each gets the answer for its own name.
TEST(ImageLibFormats, FormatByNameIsRightFromManyThreadsAtOnce)
{
    // The extension decides, whatever its case, and one that is not known gives FIF_UNKNOWN.
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
    } cases[] = {{"/p/a.tif", FIF_TIFF}, {"/p/b.JPG", FIF_JPEG}, {"/p/c.png", FIF_PNG},  {"/p/d.exr", FIF_EXR},
                 {"/p/e.nef", FIF_RAW},  {"/p/f.pbm", FIF_PBM},  {"/p/g.jpe", FIF_JPEG}, {"/p/h.nothing", FIF_UNKNOWN}};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < 4000; ++i) {
                // The offset t starts each of the eight threads on a different name, so different
                // answers are asked for side by side; each thread asks for every name 500 times.
                const auto& c = cases[(i + t) % std::size(cases)];
                if (VX_FormatFromFileName(c.name) != c.format)
                    ++wrong;
            }
        });
    // All threads must be joined before the count is read, and before cases and wrong, which they
    // hold by reference, go out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
