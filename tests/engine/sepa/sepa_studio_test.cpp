// Every standard effect and a composite on a real picture with a painted
// radial mask, written as PNGs to look at.
#include "sepa/sepa_fixture.h"

#include "image/VX_blur.h"
#include "view_pictures.h"

namespace
{

using namespace sepatest;

// Full in the middle, fading to 0 at the rim of an ellipse.
std::vector<uint16_t> radialMask(int w, int h)
{
    // With dx and dy measured in thirds of the size, the value stays at 65535 while dx*dx + dy*dy
    // is at most 0.2 and reaches 0 at 1.2. A corner has about 1.5 on both axes, so 1.2 - 4.5 is
    // clamped to 0.
    std::vector<uint16_t> m(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // w / 2 and w / 3 are integer divisions, so both sides must be at least 3 or the
            // divisor becomes 0.
            const float dx = float(x - w / 2) / float(w / 3), dy = float(y - h / 2) / float(h / 3);
            m[size_t(y) * size_t(w) + size_t(x)] =
                uint16_t(65535.0f * std::clamp(1.2f - (dx * dx + dy * dy), 0.0f, 1.0f));
        }
    return m;
}

TEST(SePaStudio, EffectsOnARealPicture)
{
    int W = 0, H = 0;
    const auto studio = viewpics::loadExr16("hdr/studio.exr", W, H);
    ASSERT_FALSE(studio.empty());
    // The mask has half the picture's size, so the effects have to go through cols and rows to
    // find the mask sample of a picture pixel.
    const int MW = W / 2, MH = H / 2;
    const auto mask = radialMask(MW, MH);
    const auto cols = nearestTable(W, MW), rows = nearestTable(H, MH);
    std::vector<uint16_t> original(studio.size());
    // Halving before adding keeps the result in range: 0 becomes 16384 and 65535 becomes 49151, so
    // the cast never wraps.
    for (size_t i = 0; i < studio.size(); ++i)
        original[i] = uint16_t(studio[i] / 2 + 16384); // a flatter "unprocessed" picture
    // The position of a name is the effect's index. It must stay in step with the two function
    // tables below; the last name, index 14, has no entry there and takes the composite branch.
    const char* names[] = {"originalblend", "expose-neg",   "expose",  "colorintensity", "colorintensity-neg",
                           "originalcolor", "sharpen",      "blur",    "details",        "details-neg",
                           "contrast",      "contrast-neg", "redeyes", "beauty",         "composite"};
    for (int index = 0; index < 15; ++index) {
        // Each effect starts from a fresh copy of the picture, so results don't build up from one
        // index to the next.
        std::vector<uint16_t> dst = studio, scratch(studio.size());
        auto composite = noisePicture(MW, MH, 3, 20000, 20000);
        // Zeroing the struct leaves every mask pointer null except the one set below, so one
        // effect is switched on per round.
        SSePa_Data d{};
        d.iImageWidth = W, d.iImageHeight = H, d.iMaskWidth = MW, d.iMaskHeight = MH;
        d.pHDRImage = original.data();
        // The struct takes non-const pointers, yet studio must stay unwritten: it is the reference
        // for the checks below and the start of the next round.
        d.pSourceImage = const_cast<uint16_t*>(studio.data());
        d.pDestImage = dst.data();
        unsigned short* m = const_cast<uint16_t*>(mask.data());
        {
            // The lock covers the preparation and the effect and is released before the checks and
            // the PNG writing.
            const AsEntryPoint lock;
            if (index == 14) {
                d.pCompositeMask[0] = m;
                d.pCompositeImage[0] = composite.data();
                d.fCompositeIntensity[0] = 0.7f;
                d.fCompositeZoom[0] = 0.8f;
                d.iCompositeTiling[0] = 1;
                d.fCompositeLuminance[0] = 1.3f;
                d.fCompositeAspect[0] = 1.0f;
                // The composite's preparation for slot 0 has to come before the effect that runs
                // on the same slot.
                VX_Pre_CalcSPEffects_Composite(&d, 0);
                VX_CalcSPEffects_Composite(&d, 0, 0, 0, W, H, cols.data(), rows.data());
            } else {
                d.pStandardMask[index] = m;
                d.fStandardIntensity[index] = 1.0f;
                // Two percent of the longer side, but at least 3: a side of 120 gives 2.4, cut to
                // 2 and raised to 3.
                const int dd = std::max(3, int(float(std::max(W, H)) * 0.02f));
                if (index == 6)
                    VX_CalcSPLuminanceMap(&d, scratch.data(), 0, 0, W, H, 1);
                if (index == 7)
                    VX_MT_BlurUnsignedShort3BufferKernelSize(
                        std::max(W, H) / 10, 2, W, H, const_cast<uint16_t*>(studio.data()), scratch.data(), 6, 6);
                if (index == 8 || index == 9 || index == 13) {
                    VX_CalcSPLuminanceMap(&d, scratch.data(), 0, 0, W, H, dd);
                    // Source and destination are the same buffer: the luminance map is blurred in
                    // place, so it must have been written first.
                    VX_MT_BlurUnsignedShortBufferKernelSize(dd, 3, W, H, scratch.data(), scratch.data(), 2, 2);
                }
                using Plain = void (*)(SSePa_Data*, int, int, int, int, int, const int*, const int*);
                using Scratch = void (*)(SSePa_Data*, int, int, int, int, int, const int*, const int*, unsigned short*);
                // Exactly one of the two tables has a function at each index from 0 to 13. A null
                // here means that the effect also needs the scratch buffer prepared above.
                const Plain plain[] = {VX_CalcSPEffects_OriginalBlend,
                                       VX_CalcSPEffects_Expose_Neg,
                                       VX_CalcSPEffects_Expose,
                                       VX_CalcSPEffects_ColorIntensity,
                                       VX_CalcSPEffects_ColorIntensity_Neg,
                                       VX_CalcSPEffects_OriginalColor,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       VX_CalcSPEffects_Contrast,
                                       VX_CalcSPEffects_Contrast_Neg,
                                       VX_CalcSPEffects_Redeyes,
                                       nullptr};
                const Scratch withScratch[] = {nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               VX_CalcSPEffects_Sharpen,
                                               VX_CalcSPEffects_Blur,
                                               VX_CalcSPEffects_Details,
                                               VX_CalcSPEffects_Details_Neg,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               VX_CalcSPEffects_Beauty};
                if (plain[index])
                    plain[index](&d, index, 0, 0, W, H, cols.data(), rows.data());
                else
                    withScratch[index](&d, index, 0, 0, W, H, cols.data(), rows.data(), scratch.data());
            }
        }
        // The corners lie outside the painted ellipse and keep their values;
        // the middle changes (red eyes only where red dominates, so not checked there).
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst[size_t(c)], studio[size_t(c)]) << names[index];
        if (index != 12) {
            size_t changed = 0;
            // This counts samples, not pixels, so a pixel changed in all three channels counts
            // three times; more than a twentieth of the samples must differ.
            for (size_t i = 0; i < dst.size(); ++i)
                changed += dst[i] != studio[i];
            EXPECT_GT(changed, dst.size() / 20) << names[index];
        }
        const std::string path = viewpics::pngPath(std::string("sepa-studio-") + names[index] + ".png");
        EXPECT_TRUE(testpics::saveRgb48Png(path, dst, W, H)) << path;
        viewpics::finish(path);
    }
}

} // namespace
