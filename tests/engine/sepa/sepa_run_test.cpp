// The effect run: restore, composite, texture and standard stages in order.
#include "sepa/sepa_fixture.h"

#include "VX_buffers.h"
#include "image/VX_blur.h"
#include "view_pictures.h"

#include <cstdio>

namespace
{

using namespace sepatest;

using ShowOutput = ScopedSetting<VX_UI_GetShowExecuteKernelOutput, VX_UI_SetShowExecuteKernelOutput>;

// Inside the accepted range 0 to 1023, and different from slot 1000, which a test below relies on
// being empty.
constexpr int kSlot = 1019;

// A generated texture in a slot for one scope.
class SlotTexture
{
public:
    SlotTexture(int w, int h) : texels_(size_t(w) * size_t(h) * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    texels_[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                        uint8_t(128 + 100 * std::sin(0.5f * float(x + 3 * c)) * std::sin(0.35f * float(y)));
        VX_UI_SetTextureData(kSlot, w, h, texels_.data(), 3);
    }
    // The slot is cleared in the destructor body, while texels_ still exists, so the slot is
    // emptied before the memory it was filled from goes away.
    ~SlotTexture() { VX_UI_SetTextureData(kSlot, -1, -1, nullptr, 0); }

private:
    std::vector<uint8_t> texels_;
};

// Every mask of the record switched on, each with its own mask picture.
struct FullScene : Scene {
    std::vector<std::vector<uint16_t>> masks;
    std::vector<uint16_t> composites[2];
    FullScene(int w, int h, int mw, int mh, uint32_t seed = 13) : Scene(w, h, mw, mh, seed)
    {
        src = noisePicture(w, h, seed, 30000, 20000);
        dst = noisePicture(w, h, seed + 50); // the run restores the area first
        // The base constructor stored the addresses of the first pictures, and the two assignments
        // above may have moved the storage.
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        for (int i = 0; i < 17; ++i)
            masks.push_back(noiseMask(mw, mh, seed + 100 + uint32_t(i)));
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i) {
            d.pStandardMask[i] = masks[size_t(i)].data();
            d.iStandardActive[i] = 1;
            // Intensity rises with the index, from 0.3 for mask 0 to 0.95 for mask 13, so mixing
            // up two masks' strengths changes the result.
            d.fStandardIntensity[i] = 0.3f + 0.05f * float(i);
        }
        for (int c = 0; c < 2; ++c) {
            composites[c] = noisePicture(mw, mh, seed + 7 + uint32_t(c));
            const int slot = c * 3; // composite masks 0 and 3
            d.pCompositeMask[slot] = masks[size_t(14 + c)].data();
            d.pCompositeImage[slot] = composites[c].data();
            d.iCompositeActive[slot] = 1;
            d.fCompositeIntensity[slot] = 0.7f;
            d.fCompositeZoom[slot] = 0.9f + 0.2f * float(c);
            d.iCompositeTiling[slot] = c;
            d.fCompositeLuminance[slot] = 1.2f;
            d.fCompositeAspect[slot] = 1.0f;
            d.iCompositeLayerFX[slot] = c * 3;
        }
        const int t = 9;
        d.pTextureMask[t] = masks[16].data();
        d.iTextureActive[t] = 1;
        d.fTextureIntensity[t] = 0.8f;
        d.iTextureIndex[t] = kSlot;
        d.iTextureQuality[t] = 2;
        d.fTextureScale[t] = 3.0f;
        d.fTextureLuminance[t] = 1.0f;
        d.fTextureGammaR[t] = d.fTextureGammaG[t] = d.fTextureGammaB[t] = 0.5f;
        d.fTextureColorSource[t] = 0.7f;
        d.fTextureSpecularity[t] = 20.0f;
        d.fTextureImageStructure[t] = 1.0f;
    }
};

// The run's stages called one by one in their order.
void runByHand(SSePa_Data& d, int x0, int y0, int x1, int y1)
{
    const int W = d.iImageWidth, H = d.iImageHeight, MW = d.iMaskWidth, MH = d.iMaskHeight;
    const auto cols = nearestTable(W, MW), rows = nearestTable(H, MH);
    std::vector<uint16_t> scratch(size_t(W) * size_t(H) * 3, 0);
    unsigned short* sc = scratch.data();
    const AsEntryPoint lock;
    // The area starts again from the source, so earlier contents of the destination do not show
    // through. When both pointers are the same picture this copies pixels onto themselves.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c)
                d.pDestImage[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] =
                    d.pSourceImage[(size_t(y) * W + size_t(x)) * 3 + size_t(c)];
    // A mask counts as on when its active field is exactly 1; other non-zero values leave it off.
    // The preparing call comes directly before the stage for the same mask.
    for (int c = 0; c < 4; ++c)
        if (d.pCompositeImage[c] && d.pCompositeMask[c] && d.iCompositeActive[c] == 1 && d.fCompositeIntensity[c] > 0) {
            VX_Pre_CalcSPEffects_Composite(&d, c);
            VX_CalcSPEffects_Composite(&d, c, x0, y0, x1, y1, cols.data(), rows.data());
        }
    bool maps = false;
    for (int t = 0; t < 16; ++t) {
        // Written as !(x > 0) so that a NaN intensity is skipped as well.
        if (!d.pTextureMask[t] || d.iTextureActive[t] != 1 || !(d.fTextureIntensity[t] > 0) || d.iTextureIndex[t] < 0 ||
            d.iTextureIndex[t] > 1023)
            continue;
        // The maps are built once, at the first texture mask that applies. They therefore show the
        // picture after the composites but before any texture, and later textures use the same
        // maps.
        if (!maps) {
            // Two percent of the longer side, cut to an integer: 160 gives 3, and 40 gives 0. The
            // same number is the margin and the blur size, so the blur has computed luminance just
            // outside the area too.
            const int m = int(float(std::max(W, H)) * 0.02f);
            VX_CalcSPLuminanceMap(&d, sc, x0, y0, x1, y1, m);
            VX_MT_BlurUnsignedShortBufferKernelSize(m, 2, W, H, sc, sc, 2, 2);
            // Masks smaller than the picture give a ratio above 1, which is held to 1. Larger ones
            // weaken the gradient: 150 against 200 gives 0.75 to the power 0.9, about 0.77.
            const float s = std::clamp(std::pow(float(std::max(W, H)) / float(std::max(MW, MH)), 0.9f), 0.001f, 1.0f);
            VX_CalcGradientFromLuminanceMap(&d, sc, x0, y0, x1, y1, s, 1);
            maps = true;
        }
        VX_Pre_CalcSPEffects_Texture(&d, t);
        // The returned offsets belong to this texture mask and go straight into the stage below,
        // so the two calls stay paired.
        unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&d, t);
        VX_CalcSPEffects_Texture(&d, t, x0, y0, x1, y1, W, H, cols.data(), rows.data(), sc, offsets);
    }
    const auto on = [&](int i) {
        return d.pStandardMask[i] && d.iStandardActive[i] == 1 && d.fStandardIntensity[i] > 0;
    };
    // Unlike the texture margin this has a floor of 3, which small pictures need: a side of 40
    // alone would give 0.
    const int dm = std::max(3, int(float(std::max(W, H)) * 0.02f));
    // Rebuilt for each effect that uses it, because the luminance comes from the destination and
    // the effects in between have changed that. Details_Neg, for instance, must see the output of
    // Details.
    const auto detailMap = [&] {
        VX_CalcSPLuminanceMap(&d, sc, x0, y0, x1, y1, dm);
        VX_MT_BlurUnsignedShortBufferKernelSize(dm, 3, W, H, sc, sc, 2, 2);
    };
    const int* C = cols.data();
    const int* R = rows.data();
    if (on(7)) {
        // The blurred picture has three channels and fills the whole scratch buffer, gradient
        // included, so the textures must be finished by now. It is made from the source, not the
        // destination; in an in-place run the two are one picture and the blur also contains the
        // composites and textures.
        VX_MT_BlurUnsignedShort3BufferKernelSize(std::max(W, H) / 10, 2, W, H, d.pSourceImage, sc, 6, 6);
        VX_CalcSPEffects_Blur(&d, 7, x0, y0, x1, y1, C, R, sc);
    }
    // From here the order is fixed and does not follow the mask numbers: 7, 0, 12, 13, 1, 2, 8, 9,
    // 5, 3, 4, 10, 11, 6. Effects build on the destination left by the ones before, so swapping
    // two can change the picture.
    if (on(0))
        VX_CalcSPEffects_OriginalBlend(&d, 0, x0, y0, x1, y1, C, R);
    if (on(12))
        VX_CalcSPEffects_Redeyes(&d, 12, x0, y0, x1, y1, C, R);
    if (on(13)) {
        detailMap();
        VX_CalcSPEffects_Beauty(&d, 13, x0, y0, x1, y1, C, R, sc);
    }
    if (on(1))
        VX_CalcSPEffects_Expose_Neg(&d, 1, x0, y0, x1, y1, C, R);
    if (on(2))
        VX_CalcSPEffects_Expose(&d, 2, x0, y0, x1, y1, C, R);
    if (on(8)) {
        detailMap();
        VX_CalcSPEffects_Details(&d, 8, x0, y0, x1, y1, C, R, sc);
    }
    if (on(9)) {
        detailMap();
        VX_CalcSPEffects_Details_Neg(&d, 9, x0, y0, x1, y1, C, R, sc);
    }
    if (on(5))
        VX_CalcSPEffects_OriginalColor(&d, 5, x0, y0, x1, y1, C, R);
    if (on(3))
        VX_CalcSPEffects_ColorIntensity(&d, 3, x0, y0, x1, y1, C, R);
    if (on(4))
        VX_CalcSPEffects_ColorIntensity_Neg(&d, 4, x0, y0, x1, y1, C, R);
    if (on(10))
        VX_CalcSPEffects_Contrast(&d, 10, x0, y0, x1, y1, C, R);
    if (on(11))
        VX_CalcSPEffects_Contrast_Neg(&d, 11, x0, y0, x1, y1, C, R);
    if (on(6)) {
        // Sharpening uses the plain luminance without the blur, with a margin of one pixel. It
        // comes last, so the map holds the result of the other effects.
        VX_CalcSPLuminanceMap(&d, sc, x0, y0, x1, y1, 1);
        VX_CalcSPEffects_Sharpen(&d, 6, x0, y0, x1, y1, C, R, sc);
    }
    VX_SPForgetLuminanceMap();
}

TEST(SePaRun, EqualsItsStagesByHand)
{
    const SlotTexture texture(40, 30);
    struct Case {
        int W, H, MW, MH, bx, by;
        float size;
        bool inPlace;
    } cases[] = {
        {160, 120, 80, 60, -1, -1, 0.0f, false},    // whole picture, masks half the size
        {150, 100, 200, 130, -1, -1, 0.0f, true},   // masks larger, in place
        {160, 120, 160, 120, 70, 40, 0.05f, false}, // brush box inside
        {160, 120, 160, 120, 2, 117, 0.04f, false}, // brush box at the corner
    };
    for (const Case& c : cases) {
        // Both scenes are built from the same seed and start out identical, so a difference at the
        // end comes from the way the stages were run.
        FullScene a(c.W, c.H, c.MW, c.MH), b(c.W, c.H, c.MW, c.MH);
        for (FullScene* s : {&a, &b}) {
            s->d.iBrushPosX = c.bx, s->d.iBrushPosY = c.by, s->d.fBrushSizeRatio = c.size;
            if (c.inPlace) {
                // Source and destination become the same buffer. The src vector stays behind as an
                // untouched copy for the last check.
                s->dst = s->src;
                s->d.pDestImage = s->d.pSourceImage = s->dst.data();
            }
        }
        ASSERT_EQ(VX_UI_CalcSPEffects(&a.d), VX_SUCCESS);
        int x0 = 0, y0 = 0, x1 = c.W, y1 = c.H;
        if (c.bx >= 0) {
            // The radius is 512 mask pixels times the size, cut to an integer: 0.05 gives 25 and
            // the box (45, 15)..(95, 65); 0.04 gives 20, and at (2, 117) the box is cut to (0,
            // 97)..(22, 120). The box is in mask pixels and can serve as a picture rectangle here
            // just because the brush cases have masks of the picture's size.
            const int r = int(512.0f * c.size);
            x0 = std::max(0, c.bx - r), y0 = std::max(0, c.by - r);
            x1 = std::min(c.MW, c.bx + r), y1 = std::min(c.MH, c.by + r);
        }
        runByHand(b.d, x0, y0, x1, y1);
        // Compares the whole pictures, so pixels outside the brush box must also have been left
        // alone.
        EXPECT_EQ(a.dst, b.dst) << c.W << "x" << c.H << " brush " << c.bx;
        EXPECT_NE(a.dst, a.src) << "the masks change nothing?";
    }
}

TEST(SePaRun, StandardEffectsRunInTheirFixedOrder)
{
    // Darkening (mask 1) before more contrast (mask 10), and the blur (mask 7) first of all.
    struct Case {
        int first, second;
    } cases[] = {{1, 10}, {7, 3}, {13, 2}, {12, 11}};
    for (const Case& c : cases) {
        FullScene run(40, 30, 40, 30), fwd(40, 30, 40, 30), rev(40, 30, 40, 30);
        for (FullScene* s : {&run, &fwd, &rev}) {
            // Everything but the chosen pair is switched off, composites and texture included, so
            // the order of these two is the one thing that can separate the results.
            for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
                if (i != c.first && i != c.second)
                    s->d.iStandardActive[i] = 0;
            for (int k = 0; k < 4; ++k)
                s->d.iCompositeActive[k] = 0;
            s->d.iTextureActive[9] = 0;
            s->dst = s->src;
            s->d.pDestImage = s->dst.data();
        }
        ASSERT_EQ(VX_UI_CalcSPEffects(&run.d), VX_SUCCESS);
        runByHand(fwd.d, 0, 0, 40, 30); // the fixed order
        // the other way round: the second alone, then the first alone
        rev.d.iStandardActive[c.first] = 0;
        ASSERT_EQ(VX_UI_CalcSPEffects(&rev.d), VX_SUCCESS);
        rev.d.iStandardActive[c.first] = 1, rev.d.iStandardActive[c.second] = 0;
        // Each run begins by restoring from the source. Making the first result the source keeps
        // the second effect in the picture while the first is applied on top.
        rev.d.pSourceImage = rev.d.pDestImage;
        ASSERT_EQ(VX_UI_CalcSPEffects(&rev.d), VX_SUCCESS);
        EXPECT_EQ(run.dst, fwd.dst) << c.first << " " << c.second;
        // The pair has to give different pictures in the two orders, or the equality above would
        // say nothing about order.
        EXPECT_NE(run.dst, rev.dst) << c.first << " " << c.second;
    }
}

TEST(SePaRun, BrushBoxRestoresOnlyItsArea)
{
    // Brush at mask pixel (100, 100), size 0.25, masks 1000 x 1000, picture 2000 x 2000:
    // r = 128, box (0, 0)..(228, 228), effect area 0..456 in both directions.
    const int W = 2000, H = 2000;
    std::vector<uint16_t> src(size_t(W) * H * 3, 1111), dst(src.size(), 7), hdr(src.size(), 0);
    SSePa_Data d{};
    d.iImageWidth = W, d.iImageHeight = H, d.iMaskWidth = 1000, d.iMaskHeight = 1000;
    d.pHDRImage = hdr.data(), d.pSourceImage = src.data(), d.pDestImage = dst.data();
    d.iBrushPosX = 100, d.iBrushPosY = 100, d.fBrushSizeRatio = 0.25f;
    ASSERT_EQ(VX_UI_CalcSPEffects(&d), VX_SUCCESS);
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 5) {
            const bool in = x < 456 && y < 456;
            ASSERT_EQ(dst[(size_t(y) * W + size_t(x)) * 3], in ? 1111 : 7) << x << "," << y;
        }
    // The sampling grid hits 455 but jumps over 456, so the last restored pixel and its neighbours
    // to the right and below are tested on their own.
    EXPECT_EQ(dst[(size_t(455) * W + 455) * 3 + 2], 1111);
    EXPECT_EQ(dst[(size_t(455) * W + 456) * 3], 7);
    EXPECT_EQ(dst[(size_t(456) * W + 455) * 3], 7);

    // Brush sizes outside 0..1 are held to it; only y below 0 means the whole picture.
    struct Case {
        int bx, by;
        float size;
        // Size 7 is held to 1: the radius is 512, the box ends at mask column 612 and the area at
        // 1224. NaN acts like 0 and gives an empty box. At (5000, 5000) the box starts at 4744,
        // beyond the 1000 mask columns. One negative coordinate is enough for the whole picture,
        // whatever the size.
        int x1; // end column of the restored area in row 0 (0: nothing)
    } cases[] = {{100, -1, 0.25f, W},  {-5, 100, 0.0f, W},           {100, 100, 7.0f, 1224},
                 {100, 100, -1.0f, 0}, {100, 100, std::nanf(""), 0}, {5000, 5000, 0.5f, 0}};
    for (const Case& c : cases) {
        std::fill(dst.begin(), dst.end(), uint16_t(7));
        d.iBrushPosX = c.bx, d.iBrushPosY = c.by, d.fBrushSizeRatio = c.size;
        ASSERT_EQ(VX_UI_CalcSPEffects(&d), VX_SUCCESS);
        // The step of 3 lands on 1221 and on 1224, so the last restored sample and the first
        // untouched one of the size 7 case are both looked at.
        for (int x = 0; x < W; x += 3)
            ASSERT_EQ(dst[size_t(x) * 3], x < c.x1 ? 1111 : 7) << c.bx << " " << c.size << " at " << x;
    }
}

TEST(SePaRun, RefusesNullAndRestoresWithoutMasks)
{
    EXPECT_EQ(VX_UI_CalcSPEffects(nullptr), VX_ZEROPOINTER);
    FullScene s(30, 20, 15, 10);
    const auto before = s.dst;
    for (int k = 0; k < 3; ++k) {
        // A copy of the record, so that clearing one pointer does not carry over into the next
        // round. The pictures behind it are shared, which lets the check after the loop see any
        // write.
        SSePa_Data d = s.d;
        (k == 0 ? d.pHDRImage : k == 1 ? d.pSourceImage : d.pDestImage) = nullptr;
        EXPECT_EQ(VX_UI_CalcSPEffects(&d), VX_ZEROPOINTER);
    }
    EXPECT_EQ(s.dst, before);

    // No mask applies (switched off, intensity 0, slot out of range): the source is copied.
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        s.d.iStandardActive[i] = i % 2 ? 0 : 2, s.d.fStandardIntensity[i] = i % 2 ? 1.0f : 0.0f;
    s.d.fCompositeIntensity[0] = -1.0f;
    s.d.iCompositeActive[3] = 0;
    for (int slot : {-1, 1024})
        for (int t = 0; t < SEPA_TEXTURE_MASKS; ++t)
            s.d.pTextureMask[t] = s.masks[0].data(), s.d.iTextureActive[t] = 1, s.d.fTextureIntensity[t] = 1.0f,
            s.d.iTextureIndex[t] = slot;
    EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
    EXPECT_EQ(s.dst, s.src);

    // An empty texture slot in range changes nothing either.
    s.dst = before;
    for (int t = 0; t < SEPA_TEXTURE_MASKS; ++t)
        s.d.iTextureIndex[t] = 1000;
    EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
    EXPECT_EQ(s.dst, s.src);

    // Without a mask resolution only the restore runs; without a picture size nothing.
    s.dst = before;
    // The brush position is still -1, so the restored area is the whole picture and needs no mask
    // size to be worked out.
    s.d.iMaskWidth = 0;
    EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
    EXPECT_EQ(s.dst, s.src);
    s.dst = before;
    s.d.iImageWidth = 0;
    EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
    EXPECT_EQ(s.dst, before);
}

#if !defined(__SANITIZE_ADDRESS__)
// Left out under AddressSanitizer, which by default ends the program on an oversized allocation
// instead of letting it fail. 2^60 pixels with three 16-bit values would take 6 * 2^60 bytes. The
// failure has to be reported before the restore, because the real pictures are 8 x 8 and copying
// by the claimed size would run far past them.
TEST(SePaRun, WithoutWorkBuffersTheResultIsUnchanged)
{
    FullScene s(8, 8, 8, 8);
    const auto before = s.dst;
    // A claimed size whose scratch buffer cannot exist; the pictures are never touched.
    s.d.iImageWidth = 1 << 30, s.d.iImageHeight = 1 << 30;
    EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_OUTOFMEMORY);
    EXPECT_EQ(s.dst, before);
}
#endif

TEST(SePaRun, TinyPicturesAndOddMaskSizes)
{
    const SlotTexture texture(3, 2);
    // Sides below 10 make the blur size, a tenth of the longer side, zero, and a picture one pixel
    // wide or high has no real neighbours. The mask sizes are partly larger and partly smaller
    // than the picture in the same scene.
    for (auto [W, H, MW, MH] :
         {std::array{1, 1, 1, 1}, std::array{1, 1, 9, 4}, std::array{7, 2, 1, 1}, std::array{3, 40, 50, 2}}) {
        FullScene s(W, H, MW, MH);
        // A radius of 512 from the corner covers these masks completely, so the first call takes
        // the brush path for the full area and the second the path without a brush.
        s.d.iBrushPosX = 0, s.d.iBrushPosY = 0, s.d.fBrushSizeRatio = 1.0f;
        EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
        s.d.iBrushPosX = -1;
        EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
    }
}

TEST(SePaRun, OneAndFourThreadsAgree)
{
    const SlotTexture texture(25, 31);
    std::vector<uint16_t> out[2];
    for (int t = 0; t < 2; ++t) {
        const ThreadCount threads(t == 0 ? 1 : 4);
        FullScene s(97, 61, 40, 30);
        // The radius is int(10.24) = 10, so the box is (10, 4)..(30, 24) in mask pixels. With 97 x
        // 61 picture pixels over 40 x 30 mask pixels neither direction has a whole-number ratio.
        s.d.iBrushPosX = 20, s.d.iBrushPosY = 14, s.d.fBrushSizeRatio = 0.02f;
        EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
        s.d.iBrushPosX = -1;
        EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
        out[t] = s.dst;
    }
    EXPECT_EQ(out[0], out[1]);
}

TEST(SePaRun, TimingLinesFollowTheConsoleSwitch)
{
    const SlotTexture texture(10, 10);
    for (int show : {1, 0}) {
        const ShowOutput output(show);
        FullScene s(20, 20, 20, 20);
        testing::internal::CaptureStdout();
        EXPECT_EQ(VX_UI_CalcSPEffects(&s.d), VX_SUCCESS);
        // The C library may still hold printed text in its buffer; it has to be written out before
        // the captured output is read.
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        for (const char* line : {" ms - VX_UI_CalcSPEffects Full \r\n", " ms - VX_CalcSPEffects_Blur \r\n",
                                 " ms - Composite create table \r\n", " ms - Compositemask: 3 - Active: 1 - Scale:",
                                 " ms - Texturemask: 9 - Index:1019 - Scale:3.000000 - Phong:20.000000 \r\n",
                                 " ms - Phongtable \r\n", " ms - Create UV-Map \r\n",
                                 " ms - VX_CalcGradientFromLuminanceMap \r\n", " ms - VX_CalcSPEffects_Sharpen \r\n"})
            EXPECT_EQ(out.find(line) != std::string::npos, show == 1) << line;
    }
}

TEST(SePaRun, RealisticRunOnVenice)
{
    int W = 0, H = 0;
    const auto venice = viewpics::loadExr16("hdr/venice.exr", W, H);
    ASSERT_FALSE(venice.empty());
    const SlotTexture texture(64, 64);
    const int MW = W / 2, MH = H / 2;
    // Masks: soft discs in different places.
    auto disc = [&](float cx, float cy, float r) {
        std::vector<uint16_t> m(size_t(MW) * size_t(MH));
        for (int y = 0; y < MH; ++y)
            for (int x = 0; x < MW; ++x) {
                // Distance from the centre as a share of the radius, in coordinates from 0 to 1.
                // The mask is full up to 0.1 of the radius and fades to zero at 1.1. In pixels the
                // disc is stretched with the picture's aspect.
                const float d = std::hypot(float(x) / float(MW) - cx, float(y) / float(MH) - cy) / r;
                m[size_t(y) * size_t(MW) + size_t(x)] = uint16_t(65535.0f * std::clamp(1.1f - d, 0.0f, 1.0f));
            }
        return m;
    };
    // For the sky disc the corner (0, 0) is about 0.36 from the centre, 1.44 radii; for the water
    // disc the corner (1, 1) is 1.2 radii away. Both exceed 1.1, and the corner checks at the end
    // depend on it.
    const auto sky = disc(0.3f, 0.2f, 0.25f), water = disc(0.7f, 0.8f, 0.3f), wall = disc(0.5f, 0.5f, 0.2f);
    auto composite = noisePicture(MW, MH, 4, 40000, 15000);
    std::vector<uint16_t> result(venice.size());
    SSePa_Data d{};
    d.iBrushPosX = d.iBrushPosY = -1;
    d.iImageWidth = W, d.iImageHeight = H, d.iMaskWidth = MW, d.iMaskHeight = MH;
    // The record takes non-const pointers, hence the cast. The loaded picture serves as the
    // reference afterwards, so the run may write to the destination alone.
    d.pHDRImage = d.pSourceImage = const_cast<uint16_t*>(venice.data());
    d.pDestImage = result.data();
    // The order in this list has no effect; the run applies them as 8, 10, 6 after the composite
    // and the texture, with mask 3 between 8 and 10.
    for (int i : {8, 10, 6}) // details, contrast, sharpen over the water
        d.pStandardMask[i] = const_cast<uint16_t*>(water.data()), d.iStandardActive[i] = 1,
        d.fStandardIntensity[i] = 0.8f;
    d.pStandardMask[3] = const_cast<uint16_t*>(sky.data()), d.iStandardActive[3] = 1, d.fStandardIntensity[3] = 1.0f;
    d.pCompositeMask[1] = const_cast<uint16_t*>(sky.data()), d.pCompositeImage[1] = composite.data();
    d.iCompositeActive[1] = 1, d.fCompositeIntensity[1] = 0.4f, d.fCompositeZoom[1] = 1.0f;
    d.fCompositeLuminance[1] = 1.0f, d.iCompositeAutoAspect[1] = 1;
    d.iCompositeOriginalWidth[1] = 400, d.iCompositeOriginalHeight[1] = 300;
    d.pTextureMask[2] = const_cast<uint16_t*>(wall.data()), d.iTextureActive[2] = 1, d.fTextureIntensity[2] = 0.9f;
    d.iTextureIndex[2] = kSlot, d.iTextureQuality[2] = 2, d.fTextureScale[2] = 4.0f, d.fTextureLuminance[2] = 1.0f;
    d.fTextureGammaR[2] = d.fTextureGammaG[2] = d.fTextureGammaB[2] = 0.5f;
    d.fTextureColorSource[2] = 0.3f, d.fTextureSpecularity[2] = 30.0f, d.fTextureImageStructure[2] = 1.0f;
    ASSERT_EQ(VX_UI_CalcSPEffects(&d), VX_SUCCESS);
    // The corners lie outside every disc.
    EXPECT_EQ(result[0], venice[0]);
    EXPECT_EQ(result[result.size() - 1], venice[venice.size() - 1]);
    EXPECT_NE(result, venice);
    const std::string path = viewpics::pngPath("sepa-venice-run.png");
    EXPECT_TRUE(testpics::saveRgb48Png(path, result, W, H));
    viewpics::finish(path);
}

} // namespace
