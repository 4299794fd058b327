/*
 * Checks exposures from buffer creation through turns, crops and tone changes to loading real
 * files, for both CExposure and CExposureBatch. A typical test copies the pixels or weights into
 * vectors, runs one operation and compares the buffers with the copies. Tone tests look instead at
 * the kernel runs caught by KernelRecorder: their order, sizes, buffers and parameters. Much of
 * the state is global (instance count, display buffer, preview mode, scaling factor, force mode),
 * so tests that change it use a scope object or put a value back at the end.
 */
#include "exposure.h"
#include "model_fixture.h"
#include "options.h"

#include "VX_settings.h"
#include "analysis/VX_statistics.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace
{

// Returns a copy, three 16-bit values per pixel, so it stays usable after a turn or crop has
// changed the exposure's own buffer. The size_t cast keeps the product from overflowing int.
std::vector<uint16_t> picture(const CExposure& e)
{
    return {e.m_pBuffer, e.m_pBuffer + size_t(e.m_iWidth) * e.m_iHeight * 3};
}
std::vector<uint16_t> preview(const CExposure& e)
{
    return {e.m_pBufferPrev, e.m_pBufferPrev + size_t(e.m_iWidthPrev) * e.m_iHeightPrev * 3};
}
// Manual weights are signed and hold one value per pixel, unlike the three of the picture.
std::vector<short> manual(const CExposure& e)
{
    return {e.m_pManualWeightmap, e.m_pManualWeightmap + size_t(e.m_iWidth) * e.m_iHeight};
}
std::vector<short> manualPrev(const CExposure& e)
{
    return {e.m_pManualWeightmapPrev, e.m_pManualWeightmapPrev + size_t(e.m_iWidthPrev) * e.m_iHeightPrev};
}

// Rows follow each other without padding: in a 3 x 2 picture (1, 0) starts at value 3 and (0, 1)
// at value 9. The width is read at the time of the call, so after a quarter turn the same
// coordinates address the new layout.
const uint16_t* pixel(const CExposure& e, int x, int y) { return e.m_pBuffer + (size_t(y) * e.m_iWidth + x) * 3; }

} // namespace

// The inner scope ends before the last check, so the destructor has run and the count must be back
// where it began. A size of -1 marks an exposure that has no picture yet.
TEST(Exposure, NewExposureIsEmptyAndCounted)
{
    const unsigned int before = IExposure::m_uiInstances;
    {
        CExposure e;
        EXPECT_EQ(IExposure::m_uiInstances, before + 1);
        EXPECT_EQ(e.m_iWidth, -1);
        EXPECT_EQ(e.m_iHeightPrev, -1);
        EXPECT_EQ(e.m_pBuffer, nullptr);
        EXPECT_EQ(e.m_pManualWeightmap, nullptr);
        EXPECT_TRUE(e.m_bActive);
        EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
        EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
        EXPECT_EQ(e.m_iCaptureTime, -1);
    }
    EXPECT_EQ(IExposure::m_uiInstances, before);
}

// The display buffer lives while any picture does, and is never smaller than the largest picture made.
TEST(Exposure, DisplayBufferFollowsPictures)
{
    // The exact sizes below hold only when counting starts from zero; a picture still alive would
    // keep an earlier and perhaps larger buffer.
    ASSERT_EQ(IExposure::m_uiInstances, 0u) << "another test left pictures alive";
    {
        std::unique_ptr<CExposure> small(makeExposure(40, 30, 20, 15));
        ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
        // Four bytes per pixel: 40 x 30 needs 4800. The 80 x 60 picture raises that to at least
        // 19200, and the 10 x 10 one must not shrink it.
        EXPECT_EQ(IExposure::sm_uiRGBABytes, size_t(40 * 30 * 4));
        std::unique_ptr<CExposure> large(makeExposure(80, 60, 20, 15));
        EXPECT_GE(IExposure::sm_uiRGBABytes, size_t(80 * 60 * 4));
        std::unique_ptr<CExposure> smaller(makeExposure(10, 10, 5, 5));
        EXPECT_GE(IExposure::sm_uiRGBABytes, size_t(80 * 60 * 4));
    }
    // All three pictures are gone here, so the buffer is released and its size reset. The next
    // picture then gets exactly 12 * 9 * 4 = 432 bytes rather than the old maximum.
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    EXPECT_EQ(IExposure::sm_uiRGBABytes, 0u);
    std::unique_ptr<CExposure> again(makeExposure(12, 9, 6, 4));
    EXPECT_EQ(IExposure::sm_uiRGBABytes, size_t(12 * 9 * 4));
}

// makeExposure has already created the buffers, which the flag confirms, so the call in this test
// is the second one. It must succeed and leave both manual maps as they were.
TEST(Exposure, SecondCreateBufferKeepsPaintedWeights)
{
    std::unique_ptr<CExposure> e(makeExposure(16, 8, 8, 4));
    EXPECT_TRUE(e->m_bManualWeightmapsCleared);
    const auto painted = manual(*e);
    const auto paintedPrev = manualPrev(*e);
    ASSERT_TRUE(e->CreateBuffer());
    EXPECT_EQ(manual(*e), painted);
    EXPECT_EQ(manualPrev(*e), paintedPrev);
}

// CreateBuffer takes its sizes from the four fields, so they are set by hand first. 9 x 7 gives 63
// weights and 3 x 2 gives 6, all of which must read zero.
TEST(Exposure, FirstCreateBufferZeroesManualMaps)
{
    CExposure e;
    e.m_iWidth = 9;
    e.m_iHeight = 7;
    e.m_iWidthPrev = 3;
    e.m_iHeightPrev = 2;
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(manual(e), std::vector<short>(63, 0));
    EXPECT_EQ(manualPrev(e), std::vector<short>(6, 0));
}

TEST(Exposure, CreateBufferReportsWhatItCannotHold)
{
    MessageRecorder messages;
    const MessageRecorder::SLine outOfMemory{0, "Es steht nicht genügend Arbeitsspeicher zur Verfügung.", 2};
    // The sizes are still -1 here, so creation must fail without leaving a picture buffer behind.
    CExposure unset;
    EXPECT_FALSE(unset.CreateBuffer());
    EXPECT_EQ(unset.m_pBuffer, nullptr);
    // At six bytes per pixel the first side asks for 6e18 bytes, which a 64-bit size can still
    // express. The second asks for 2.4e19, past the limit of about 1.8e19, so an unchecked product
    // would wrap to a smaller request that might succeed.
    for (int side : {1000000000, 2000000000}) { // beyond memory; beyond what a size holds
        CExposure huge;
        huge.m_iWidth = huge.m_iHeight = side;
        huge.m_iWidthPrev = huge.m_iHeightPrev = 100;
        messages.Clear();
        EXPECT_FALSE(huge.CreateBuffer()) << side;
        EXPECT_EQ(huge.m_pWeightmap, nullptr);
        // Comparing the whole list demands exactly one message per attempt, which is why the
        // recorder is cleared before each call.
        EXPECT_EQ(messages.Lines(), std::vector<MessageRecorder::SLine>{outOfMemory}) << side;
    }
}

// Width and height go in as the request and come back as the fitted size. For 800 x 800 on a 4000
// x 2000 picture the width is the tighter bound, so the height becomes 800 * 2000 / 4000 = 400.
// The result is false only for the case where both requests are zero, and the picture's own size
// comes back even then.
TEST(Exposure, GetScaledSize)
{
    struct Case {
        int w, h;
        unsigned pw, ph;
        bool result;
        int outW, outH;
    } cases[] = {
        {0, 0, 4000, 2000, false, 4000, 2000},      // nothing requested
        {0, 100, 4000, 2000, true, 4000, 2000},     // a height alone yields the picture
        {800, 800, 4000, 2000, true, 800, 400},     // wider picture: height follows
        {800, 800, 2000, 4000, true, 400, 800},     // taller picture: width follows
        {5000, 3000, 4000, 2000, true, 4000, 2000}, // never enlarged
        {800, 0, 4000, 2000, true, 4000, 2000},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, c.pw, c.ph), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
    }
    // The member version takes the picture size from the current mode: 100 x 50 in preview mode,
    // 400 x 200 otherwise.
    std::unique_ptr<CExposure> e(makeExposure(400, 200, 100, 50));
    int w = 1000, h = 1000;
    {
        PreviewModeScope preview(true);
        EXPECT_TRUE(e->GetScaledSize(w, h));
        EXPECT_EQ(w, 100);
        EXPECT_EQ(h, 50);
    }
    PreviewModeScope full(false);
    // The previous call overwrote both variables, so the request is set again; otherwise 100 x 50
    // would go in.
    w = 1000, h = 1000;
    EXPECT_TRUE(e->GetScaledSize(w, h));
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 200);
}

// Each case follows one pixel and its manual weight. With w = 3 and h = 2, a right turn sends (1,
// 0) to (2 - 1 - 0, 1) = (1, 1) and a left turn sends it to (0, 3 - 1 - 1) = (0, 1).
TEST(ExposureGeometry, PixelsGoWhereTheTurnSends)
{
    struct Case {
        const char* name;
        void (CExposure::*op)();
        int toX, toY; // where source (1, 0) of a 3 x 2 picture lands
        int width;    // width afterwards
    } cases[] = {
        {"Flip", &CExposure::Flip, 1, 1, 3},
        {"Mirror", &CExposure::Mirror, 1, 0, 3},
        {"RotateRight", &CExposure::RotateRight, 1, 1, 2}, // (h - 1 - y, x)
        {"RotateLeft", &CExposure::RotateLeft, 0, 1, 2},   // (y, w - 1 - x)
    };
    for (const Case& c : cases) {
        std::unique_ptr<CExposure> e(makeExposure(3, 2, 3, 2));
        // Copied by value before the operation, because the coordinates and the buffer contents
        // mean something else afterwards.
        const std::vector<uint16_t> before(pixel(*e, 1, 0), pixel(*e, 1, 0) + 3);
        const short weight = e->m_pManualWeightmap[1];
        // The map has six entries before and after, since 3 x 2 and 2 x 3 hold the same number of
        // pixels.
        const auto automatic = std::vector<uint16_t>(e->m_pWeightmap, e->m_pWeightmap + 6);
        (e.get()->*c.op)();
        EXPECT_EQ(e->m_iWidth, c.width) << c.name;
        EXPECT_EQ(e->m_iWidthPrev, c.width) << c.name;
        EXPECT_EQ(std::vector<uint16_t>(pixel(*e, c.toX, c.toY), pixel(*e, c.toX, c.toY) + 3), before) << c.name;
        // The index uses the new width: after a right turn (1, 1) is entry 1 * 2 + 1 = 3, after a
        // flip it is 1 * 3 + 1 = 4.
        EXPECT_EQ(e->m_pManualWeightmap[c.toY * e->m_iWidth + c.toX], weight) << c.name;
        EXPECT_EQ(std::vector<uint16_t>(e->m_pWeightmap, e->m_pWeightmap + 6), automatic)
            << c.name << ": automatic maps are recomputed, not turned";
    }
}

// Two right turns make a half turn, which equals a flip followed by a mirror. Both exposures are
// built from the same arguments, as the comparison needs equal contents to start from. The unequal
// sides expose a mix-up of width and height.
TEST(ExposureGeometry, TurnsCompose)
{
    std::unique_ptr<CExposure> a(makeExposure(37, 23, 19, 11, 5));
    std::unique_ptr<CExposure> b(makeExposure(37, 23, 19, 11, 5));
    const auto original = picture(*a);
    const auto originalPrev = preview(*a);
    const auto originalManual = manualPrev(*a);

    a->RotateRight();
    a->RotateRight();
    b->Flip();
    b->Mirror();
    EXPECT_EQ(picture(*a), picture(*b));
    EXPECT_EQ(preview(*a), preview(*b));
    EXPECT_EQ(manual(*a), manual(*b));
    EXPECT_EQ(manualPrev(*a), manualPrev(*b));

    // Two right turns and one left leave one quarter turn, so the sides are swapped in both the
    // picture and the preview.
    a->RotateLeft();
    EXPECT_EQ(a->m_iWidth, 23);
    EXPECT_EQ(a->m_iHeight, 37);
    EXPECT_EQ(a->m_iWidthPrev, 11);
    EXPECT_EQ(a->m_iHeightPrev, 19);
    a->RotateLeft(); // two right, two left: back home
    EXPECT_EQ(picture(*a), original);
    // Four quarter turns must restore everything bit for bit, including the preview and its manual
    // weights.
    for (int i = 0; i < 4; ++i)
        a->RotateRight();
    EXPECT_EQ(a->m_iWidth, 37);
    EXPECT_EQ(picture(*a), original);
    EXPECT_EQ(preview(*a), originalPrev);
    EXPECT_EQ(manualPrev(*a), originalManual);
}

// The preview holds 48 pixels and the picture only 12, so a turn that sized its working space by
// the picture alone would be caught here.
TEST(ExposureGeometry, PreviewLargerThanThePictureTurnsToo)
{
    std::unique_ptr<CExposure> a(makeExposure(4, 3, 8, 6, 2));
    std::unique_ptr<CExposure> b(makeExposure(4, 3, 8, 6, 2));
    a->RotateLeft();
    a->RotateLeft();
    b->Mirror();
    b->Flip();
    EXPECT_EQ(preview(*a), preview(*b));
    EXPECT_EQ(manualPrev(*a), manualPrev(*b));
}

// Resize takes left, top, right and bottom, with the last two exclusive: 110 - 10 = 100 wide and
// 70 - 20 = 50 high. The final argument asks for a rebuilt preview.
TEST(ExposureGeometry, CropKeepsTheRectangle)
{
    std::unique_ptr<CExposure> e(makeExposure(300, 200, 150, 100, 9));
    const auto original = picture(*e);
    const auto originalManual = manual(*e);
    e->Resize(10, 20, 110, 70, false);
    ASSERT_EQ(e->m_iWidth, 100);
    ASSERT_EQ(e->m_iHeight, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            // Maps a crop pixel back to the source: (0, 0) comes from 20 * 300 + 10 = 6010. The
            // six bytes compared are its three 16-bit channels.
            const size_t from = size_t(y + 20) * 300 + size_t(x + 10);
            ASSERT_EQ(0, std::memcmp(pixel(*e, x, y), &original[from * 3], 6)) << x << "," << y;
            ASSERT_EQ(e->m_pManualWeightmap[size_t(y) * 100 + size_t(x)], originalManual[from]);
        }
    // Manual preview weights are not carried over by a crop but zeroed. The length uses the
    // preview size as it stands after the crop.
    EXPECT_EQ(manualPrev(*e), std::vector<short>(size_t(e->m_iWidthPrev) * e->m_iHeightPrev, 0));
}

// Crops run as alignment jobs on worker threads, batch pictures are placed
// while other series work: neither writes the engine's preview scaling
// factor, which their callers set once on their own thread.
TEST(ExposureGeometry, CropsAndBatchLoadsLeaveThePreviewFactorAlone)
{
    // The factor is global to the engine, so it is saved here and put back at the end for the
    // tests that follow.
    const float saved = VX_UI_GetPreviewScalingFactor();
    VX_UI_SetPreviewScalingFactor(0.375f);
    std::unique_ptr<CExposure> e(makeExposure(1200, 900, 1152, 864, 5));
    for (bool rebuild : {false, true}) {
        // The second pass crops the result of the first. That picture is 1090 x 790, so the right
        // edge of 1100 is clipped and 1080 x 690 remain.
        e->Resize(10, 10, 1100, 800 - (rebuild ? 100 : 0), rebuild);
        EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), 0.375f) << rebuild;
    }
    FIBITMAP* bitmap = makeBitmap(800, 600);
    CExposureBatch batch;
    ASSERT_TRUE(batch.Load("/pictures/b.jpg", bitmap));
    EXPECT_LT(batch.m_iWidthPrev, 800) << "the batch preview is still made small";
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), 0.375f);
    FreeImage_Unload(bitmap);
    VX_UI_SetPreviewScalingFactor(saved);
}

// Even a crop that removes nothing clears the manual preview weights, while picture and preview
// must stay identical to the last value.
TEST(ExposureGeometry, CropToTheWholePictureOnlyClearsPreviewWeights)
{
    std::unique_ptr<CExposure> e(makeExposure(64, 48, 64, 48, 3)); // the preview the budget gives
    const auto original = picture(*e);
    const auto originalPrev = preview(*e);
    e->Resize(0, 0, 64, 48, false);
    EXPECT_EQ(e->m_iWidth, 64);
    EXPECT_EQ(picture(*e), original);
    EXPECT_EQ(preview(*e), originalPrev);
    EXPECT_EQ(manualPrev(*e), std::vector<short>(size_t(e->m_iWidthPrev) * e->m_iHeightPrev, 0));
}

TEST(ExposureGeometry, CropRebuildsThePreviewOnRequest)
{
    std::unique_ptr<CExposure> e(makeExposure(64, 48, 32, 24, 3));
    // 36 - 4 by 28 - 4 gives 32 x 24, which is also the size of the old preview. The sizes alone
    // therefore cannot show a rebuild; the comparison of contents does.
    e->Resize(4, 4, 36, 28, true);
    // The preview budget holds the whole crop: the preview is a plain copy.
    ASSERT_EQ(e->m_iWidthPrev, 32);
    ASSERT_EQ(e->m_iHeightPrev, 24);
    EXPECT_EQ(preview(*e), picture(*e));
}

TEST(ExposureGeometry, CropOutsideThePictureIsClippedOrRefused)
{
    std::unique_ptr<CExposure> e(makeExposure(50, 40, 25, 20, 4));
    const auto original = picture(*e);
    e->Resize(30, -10, 90, 25, false); // reaches right and above: clipped to [30, 50) x [0, 25)
    ASSERT_EQ(e->m_iWidth, 20);
    ASSERT_EQ(e->m_iHeight, 25);
    // Pixel (19, 24), the last of the crop, came from (49, 24) of the 50-wide source, because the
    // crop began at column 30 and row 0.
    EXPECT_EQ(0, std::memcmp(pixel(*e, 19, 24), &original[(24 * 50 + 49) * 3], 6));

    // The picture is only 20 wide by now, and the right edge lies left of the left one. A refused
    // crop must keep the former size.
    e->Resize(40, 10, 30, 20, false); // nothing left: refused
    EXPECT_EQ(e->m_iWidth, 20);
    EXPECT_EQ(e->m_iHeight, 25);
}

// ---------------------------------------------------------------- tone

TEST(ExposureTone, ReExposeHandsOldAndNewValueToBothSizes)
{
    KernelRecorder recorder;
    std::unique_ptr<CExposure> e(makeExposure(40, 30, 20, 15, 2));
    e->m_fExposureValue = 0.4f;
    e->ReExpose(0.7f);
    // One call runs the kernel once per size. The order matters to the checks below, which pair
    // run 0 with the preview and run 1 with the full picture.
    const auto runs = recorder.Named("VX_calcPixelReExposePicture");
    ASSERT_EQ(runs.size(), 2u);
    const unsigned sizes[2][2] = {{20, 15}, {40, 30}}; // preview first
    const unsigned short* pictures[2] = {e->m_pBufferPrev, e->m_pBuffer};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(runs[i].width, sizes[i][0]);
        EXPECT_EQ(runs[i].height, sizes[i][1]);
        EXPECT_EQ(runs[i].source, pictures[i]);
        EXPECT_EQ(runs[i].destination, pictures[i]) << "in place";
        // The old value must be read before the field is updated; storing 0.7 first would hand the
        // kernel 0.7 twice.
        EXPECT_FLOAT_EQ(runs[i].params.p[0][0], 0.4f);
        EXPECT_FLOAT_EQ(runs[i].params.p[1][0], 0.7f);
        EXPECT_EQ(runs[i].params.p[0][1], 0.0f);
        EXPECT_EQ(runs[i].params.p[2][0], 0.0f) << "a fresh block";
    }
    EXPECT_FLOAT_EQ(e->m_fExposureValue, 0.7f);
    // The stored average must describe the changed full picture, so it is compared with a fresh
    // measurement of the buffer.
    EXPECT_FLOAT_EQ(e->m_fAvgLuminance, VX_UI_GetAverageLuminance(e->m_pBuffer, 40.0f, 30.0f));
}

TEST(ExposureTone, SyntheticCopiesTheSourceAtTheCurrentMode)
{
    KernelRecorder recorder;
    std::unique_ptr<CExposure> master(makeExposure(40, 30, 20, 15, 8));
    for (bool previewMode : {true, false}) {
        PreviewModeScope mode(previewMode);
        // Drops the runs of the previous mode, so that the count of one below refers to this pass.
        recorder.Clear();
        CExposure synthetic;
        // A negative value stands for no chosen exposure and is replaced by 0.5, which is why both
        // kernel parameters below are 0.5.
        ASSERT_TRUE(synthetic.Synthetic(master.get(), -0.3f));
        EXPECT_TRUE(synthetic.m_bSynthetic);
        EXPECT_FLOAT_EQ(synthetic.m_fExposureValue, 0.5f);
        EXPECT_EQ(synthetic.m_bSyntheticPrevMode, previewMode);
        // Both sizes are copied from the source although the kernel fills only the one for the
        // current mode.
        EXPECT_EQ(synthetic.m_iWidth, 40);
        EXPECT_EQ(synthetic.m_iHeightPrev, 15);
        const auto runs = recorder.Named("VX_calcPixelReExposePicture");
        ASSERT_EQ(runs.size(), 1u) << "only the size of the current mode";
        const SKernelRun& run = runs[0];
        EXPECT_EQ(run.width, previewMode ? 20u : 40u);
        EXPECT_EQ(run.source, previewMode ? master->m_pBufferPrev : master->m_pBuffer);
        EXPECT_EQ(run.destination, previewMode ? synthetic.m_pBufferPrev : synthetic.m_pBuffer);
        EXPECT_FLOAT_EQ(run.params.p[0][0], 0.5f);
        EXPECT_FLOAT_EQ(run.params.p[1][0], 0.5f);
        float r, g, b;
        VX_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_FLOAT_EQ(run.params.lumr, r);
        EXPECT_FLOAT_EQ(run.params.lumb, b);
        EXPECT_EQ(previewMode ? preview(synthetic) : picture(synthetic),
                  previewMode ? preview(*master) : picture(*master))
            << "0.5 is the unchanged picture";
    }
}

// Preview mode is on, so the new average comes from the preview and is compared with that of the
// source's preview. A value above 0.5 must brighten.
TEST(ExposureTone, SyntheticExposureValueReachesTheKernel)
{
    KernelRecorder recorder;
    PreviewModeScope mode(true);
    std::unique_ptr<CExposure> master(makeExposure(40, 30, 20, 15, 8));
    CExposure brighter;
    ASSERT_TRUE(brighter.Synthetic(master.get(), 0.8f));
    ASSERT_EQ(recorder.Named("VX_calcPixelReExposePicture").size(), 1u);
    EXPECT_FLOAT_EQ(recorder.Named("VX_calcPixelReExposePicture")[0].params.p[1][0], 0.8f);
    EXPECT_GT(brighter.m_fAvgLuminance, VX_UI_GetAverageLuminance(master->m_pBufferPrev, 20.0f, 15.0f));
}

TEST(ExposureTone, SyntheticWithoutSourceNeedsAFile)
{
    CExposure e;
    // Without a source the picture would have to come from a file, and this exposure has none.
    EXPECT_FALSE(e.Synthetic(nullptr, 0.5f));
    std::unique_ptr<CExposure> master(makeExposure(40, 30, 20, 15));
    std::unique_ptr<CExposure> other(makeExposure(10, 10, 5, 5));
    EXPECT_FALSE(other->Synthetic(master.get(), 0.5f)) << "a source of another size is not read";
}

TEST(ExposureTone, RawLuminanceMatchFollowsTheLoadOptions)
{
    KernelRecorder recorder;
    std::unique_ptr<CExposure> e(makeExposure(40, 30, 20, 15, 6));
    const int force = VX_UI_GetCalcForceMode();
    // Force mode 2 and output 1 differ from the 1 and 0 expected inside the kernels, so the checks
    // can tell the temporary override from the restored settings.
    VX_UI_SetCalcForceMode(2);
    VX_UI_SetShowExecuteKernelOutput(1);

    struct Case {
        bool lum, normalize, optimize;
        float target;
        std::vector<std::string> kernels;
        float normalizeAmount;
    } cases[] = {
        {false, false, false, 0.3f, {}, 0.0f},
        {false, true, false, -1.0f, {"VX_calcPixelBalanceShadowLight"}, 0.25f},
        {true, true, false, -1.0f, {"VX_calcPixelBalanceShadowLight"}, 0.25f}, // no preview measured
        {true, false, false, 0.3f, {"VX_calcPixelReExposePicture", "VX_calcPixelReExposePicture"}, 0.0f},
        {true,
         true,
         true,
         0.3f,
         {"VX_calcPixelReExposePicture", "VX_calcPixelReExposePicture", "VX_calcPixelBalanceShadowLight",
          "VX_calcPixelWeighedBW"},
         0.4f},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        // The options the picture was loaded with.
        e->m_LoadOptions = {c.lum, c.normalize, c.optimize};
        e->m_fExposureValue = 0.5f;
        e->ReExposeRAWPrv(c.target);
        std::vector<std::string> names;
        // The loop collects the names of every run, so the case with no option set proves that no
        // kernel ran at all.
        for (const SKernelRun& r : KernelRecorder::Runs()) {
            names.push_back(r.name);
            EXPECT_EQ(r.forceMode, 1) << "forced CPU while it runs";
            EXPECT_EQ(r.console, 0);
        }
        EXPECT_EQ(names, c.kernels);
        for (const SKernelRun& r : recorder.Named("VX_calcPixelBalanceShadowLight")) {
            EXPECT_FLOAT_EQ(r.params.p[0][0], c.normalizeAmount);
            EXPECT_FLOAT_EQ(r.params.p[1][0], c.normalizeAmount);
            EXPECT_FLOAT_EQ(r.params.p[2][1], 100.0f);
            EXPECT_FLOAT_EQ(r.params.previewscalingfactor, 0.5f);
            EXPECT_EQ(r.params.loopstep, VX_UI_GetLoopstep());
            EXPECT_FLOAT_EQ(r.params.kernel_exponent, VX_UI_GetKernelExponent());
        }
        for (const SKernelRun& r : recorder.Named("VX_calcPixelWeighedBW")) {
            EXPECT_EQ(r.params.p[0][0], 0.0f);
            EXPECT_FLOAT_EQ(r.params.p[1][1], 100.0f);
            EXPECT_EQ(r.width, 40u);
        }
        // ReExpose by itself leaves the new value in the field. Here it must read 0.5 even after
        // the re-expose kernels have run, so later exposure changes start from the matched
        // picture.
        EXPECT_FLOAT_EQ(e->m_fExposureValue, 0.5f) << "the matched picture counts as loaded";
        EXPECT_EQ(VX_UI_GetCalcForceMode(), 2);
        EXPECT_EQ(VX_UI_GetShowExecuteKernelOutput(), 1);
    }
    VX_UI_SetCalcForceMode(force);
    VX_UI_SetShowExecuteKernelOutput(0);
}

TEST(ExposureTone, RawLuminanceMatchAtTheAverageKeepsTheExposure)
{
    KernelRecorder recorder;
    std::unique_ptr<CExposure> e(makeExposure(40, 30, 20, 15, 6));
    e->m_LoadOptions = {true, false, false};
    // Measured before the call, which changes the pixels. A target equal to this average means a
    // difference of zero and hence the neutral value 0.5.
    const float average = VX_UI_GetAverageLuminanceFull(e->m_pBuffer, 40.0f, 30.0f);
    e->ReExposeRAWPrv(average);
    ASSERT_EQ(recorder.Named("VX_calcPixelReExposePicture").size(), 2u);
    EXPECT_FLOAT_EQ(recorder.Named("VX_calcPixelReExposePicture")[1].params.p[1][0], 0.5f);

    // A brighter target raises the value: 0.5 + 0.5 * 0.2^0.175.
    recorder.Clear();
    // The first match has already run, so the average is measured afresh from the buffer as it is
    // now.
    e->ReExposeRAWPrv(VX_UI_GetAverageLuminanceFull(e->m_pBuffer, 40.0f, 30.0f) + 0.2f);
    ASSERT_EQ(recorder.Named("VX_calcPixelReExposePicture").size(), 2u);
    // 0.2^0.175 is about 0.754, so the expected value is about 0.877. Index 1 is the run on the
    // full picture.
    EXPECT_NEAR(recorder.Named("VX_calcPixelReExposePicture")[1].params.p[1][0], 0.5f + 0.5f * std::pow(0.2f, 0.175f),
                1e-4f);
}

// The expected order is one black-and-white point pass, two light and shadow passes, then a second
// point pass. The first pass must receive the measured luminance range of the picture, with a
// preview factor of 1 because it works at full size.
TEST(ExposureTone, OptimizeLightsStretchesAndBalances)
{
    KernelRecorder recorder;
    std::unique_ptr<CExposure> e(makeExposure(40, 30, 20, 15, 6));
    e->PrepareOptimizeLights();
    std::vector<std::string> names;
    for (const SKernelRun& r : KernelRecorder::Runs())
        names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"VX_calcPixelbwpoint", "VX_calcPixelLightShadow",
                                               "VX_calcPixelLightShadow", "VX_calcPixelbwpoint"}));
    const SKernelRun& first = KernelRecorder::Runs()[0];
    float lo = 0, hi = 0;
    VX_UI_GetMinMaxLuminance(e->m_pBuffer, &lo, &hi, 40.0f, 30.0f);
    EXPECT_FLOAT_EQ(first.params.lummin, lo);
    EXPECT_FLOAT_EQ(first.params.lummax, hi);
    EXPECT_FLOAT_EQ(first.params.previewscalingfactor, 1.0f);
    const SKernelRun& shadow = KernelRecorder::Runs()[1];
    EXPECT_FLOAT_EQ(shadow.params.p[0][0], 1.0f);
    // The amount falls as the picture gets brighter: an average of 0.4 gives 0.5 - 0.2 = 0.3, and
    // a black picture gives the full 0.5.
    EXPECT_FLOAT_EQ(shadow.params.p[2][0], 0.5f - 0.5f * VX_UI_GetAverageLuminanceFull(e->m_pBuffer, 40.0f, 30.0f));
    EXPECT_FLOAT_EQ(shadow.params.p[3][0], 0.5f);
    EXPECT_FLOAT_EQ(shadow.params.p[4][1], 100.0f);
}

// ---------------------------------------------------------------- real pictures

TEST(ExposureFiles, LoadAndPrepareARealBracket)
{
    // Starts below the average of the first picture, so the rising check holds from the first pass
    // on.
    float previous = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const std::string rel = "brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg";
        FIBITMAP* bitmap = loadBitmap(rel);
        ASSERT_NE(bitmap, nullptr) << rel;
        RGBQUAD corner;
        // FreeImage stores the bottom row first, so the top row is height - 1. The colour is read
        // now because Prepare takes the bitmap over.
        ASSERT_TRUE(FreeImage_GetPixelColor(bitmap, 0, FreeImage_GetHeight(bitmap) - 1, &corner));
        CExposure e;
        ASSERT_TRUE(e.Load(QString::fromStdString(testDataPath(rel)), bitmap));
        EXPECT_EQ(e.m_strFileName, QString("exp_%1.jpg").arg(i));
        EXPECT_EQ(e.m_iWidth, 512);
        EXPECT_EQ(e.m_iHeight, 256);
        ASSERT_TRUE(e.Prepare(bitmap, -1.0f)); // takes the bitmap over
        // Top-left pixel: 8-bit values shifted into 16 bits.
        EXPECT_EQ(e.m_pBuffer[0], uint16_t(corner.rgbRed << 8));
        EXPECT_EQ(e.m_pBuffer[1], uint16_t(corner.rgbGreen << 8));
        EXPECT_EQ(e.m_pBuffer[2], uint16_t(corner.rgbBlue << 8));
        EXPECT_GT(e.m_fAvgLuminance, previous) << "brighter along the bracket";
        previous = e.m_fAvgLuminance;
    }
}

TEST(ExposureFiles, SixteenBitPictureKeepsItsValues)
{
    const std::string rel = "brackets/venice-aligned/exp_1.tif";
    FIBITMAP* bitmap = loadBitmap(rel);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    // This pointer reaches into the bitmap, so the pixel is copied out before Prepare takes the
    // bitmap over.
    const auto* top = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1));
    const FIRGB16 expected = top[3];
    CExposure e;
    ASSERT_TRUE(e.Load(QString::fromStdString(testDataPath(rel)), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    // The pixel in column 3 of the top row begins at value 3 * 3 = 9. Its 16-bit channels must
    // arrive unshifted, unlike those of 8-bit files.
    EXPECT_EQ(e.m_pBuffer[9], expected.red);
    EXPECT_EQ(e.m_pBuffer[10], expected.green);
    EXPECT_EQ(e.m_pBuffer[11], expected.blue);
    EXPECT_GT(e.m_iWidthPrev, 0);
}

// A null bitmap must leave the size at -1 and produce exactly one message, which names the file
// without its folder.
TEST(ExposureFiles, LoadWithoutBitmapFails)
{
    MessageRecorder messages;
    CExposure e;
    EXPECT_FALSE(e.Load("/nowhere/missing.jpg", nullptr));
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_EQ(messages.Lines(),
              (std::vector<MessageRecorder::SLine>{{1, "missing.jpg: Datei konnte nicht geladen werden.", 2}}));
}

// Whichever separator comes last decides, so mixed paths work too, and a name without one is
// returned whole.
TEST(ExposureFiles, FileNameAfterEitherSeparator)
{
    EXPECT_EQ(CExposure::ExtractFileName("C:\\photos\\a.jpg"), "a.jpg");
    EXPECT_EQ(CExposure::ExtractFileName("/photos/b.tif"), "b.tif");
    EXPECT_EQ(CExposure::ExtractFileName("/mixed\\dir/c.png"), "c.png");
    EXPECT_EQ(CExposure::ExtractFileName("x\\y/z\\d.jpg"), "d.jpg");
    EXPECT_EQ(CExposure::ExtractFileName("plain.jpg"), "plain.jpg");
}

// ---------------------------------------------------------------- batch exposure

TEST(ExposureBatch, KeepsWeightMapsOfOneSize)
{
    for (bool previewMode : {true, false}) {
        PreviewModeScope mode(previewMode);
        // A fresh exposure for each mode, since the mode in force at CreateBuffer decides which
        // pair of weight maps exists.
        CExposureBatch e;
        e.m_iWidth = 20;
        e.m_iHeight = 10;
        e.m_iWidthPrev = 10;
        e.m_iHeightPrev = 5;
        ASSERT_TRUE(e.CreateBuffer());
        EXPECT_EQ(e.m_pWeightmapPrev != nullptr, previewMode);
        EXPECT_EQ(e.m_pManualWeightmapPrev != nullptr, previewMode);
        EXPECT_EQ(e.m_pWeightmap != nullptr, !previewMode);
        EXPECT_EQ(e.m_pManualWeightmap != nullptr, !previewMode);
        // The pointer is kept across ClearBuffer, so the map has to be zeroed in place.
        uint16_t* automatic = previewMode ? e.m_pWeightmapPrev : e.m_pWeightmap;
        automatic[3] = 99;
        e.ClearBuffer();
        EXPECT_EQ(automatic[3], 0) << "cleared every time";
    }
}

// Both sides must reach 500, and 500 itself is accepted. Load succeeds for every size here; it is
// Prepare that refuses.
TEST(ExposureBatch, RefusesSmallPictures)
{
    PreviewModeScope mode(true);
    for (auto [w, h, ok] : {std::tuple{499, 800, false}, std::tuple{800, 499, false}, std::tuple{500, 500, true}}) {
        FIBITMAP* bitmap = makeBitmap(w, h);
        CExposureBatch e;
        ASSERT_TRUE(e.Load("/pictures/b.jpg", bitmap));
        EXPECT_EQ(e.Prepare(bitmap, -1.0f), ok) << w << "x" << h;
        if (ok) {
            EXPECT_EQ(e.m_pBuffer, nullptr) << "a preview-mode batch exposure keeps its preview only";
            EXPECT_NE(e.m_pBufferPrev, nullptr);
            // 500 x 500 is 250000 pixels, so the preview has to be reduced to stay within 100000.
            EXPECT_LE(e.m_iWidthPrev * e.m_iHeightPrev, 100000);
        }
        // This runs whether Prepare accepted or refused, unlike the CExposure tests, where Prepare
        // takes the bitmap over.
        FreeImage_Unload(bitmap); // batch exposures leave the bitmap to their caller
    }
}
