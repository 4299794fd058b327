// The selective-painting effect run: restores the area to recompute from the
// source picture, then applies the composite, texture and standard masks in
// their fixed order, each in place on the result picture.
#include "VX_calc_sepa.h"
#include "VX_defs.h"
#include "VX_sepa_frame.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// What the last pre-pass left in the scratch buffer.
enum class ScratchTag { None, SharpenMap, BlurredPicture, DetailsMap, InverseDetailsMap, BeautyMap, TextureMaps };

// The run's working memory, given back on every way out.
struct RunBuffers {
    // Mask column for each picture column, and in rows the mask row for each picture row, so that
    // the effects find a pixel's mask value without dividing. Filled only when the mask has a
    // size.
    int* columns = nullptr;
    int* rows = nullptr;
    // Three 16-bit values per picture pixel: either a blurred RGB copy of the source, or a
    // luminance plane of one value per pixel, which the texture stage follows with a gradient
    // plane of two.
    uint16_t* scratch = nullptr;
    ~RunBuffers()
    {
        std::free(columns);
        std::free(rows);
        std::free(scratch);
    }
};

bool showTimes() { return VX_UI_GetShowExecuteKernelOutput() != 0; }

void timeLine(double start, const char* step)
{
    if (showTimes())
        std::printf("%6.2f ms - %s \r\n", VX_UI_CalcTimeDifference(start), step);
}

using PlainEffect = void (*)(SSePa_Data*, int, int, int, int, int, const int*, const int*);
using ScratchEffect = void (*)(SSePa_Data*, int, int, int, int, int, const int*, const int*, unsigned short*);

// Exactly one of plain and withScratch is set in each row of the table; standardStage calls plain
// when it is there and otherwise takes withScratch without a further test.
struct StandardStep {
    int index;
    const char* name;
    PlainEffect plain;
    ScratchEffect withScratch;
    ScratchTag tag; // the pre-pass it needs (None: no pre-pass)
};

// The rows are the running order, not the mask numbers: each step changes the result in place, so
// the next one sees its output and moving a row changes the picture. Indexes 0 to 13 each appear
// once.
const StandardStep kStandardOrder[SEPA_STANDARD_MASKS] = {
    {7, "VX_CalcSPEffects_Blur", nullptr, VX_CalcSPEffects_Blur, ScratchTag::BlurredPicture},
    {0, "VX_CalcSPEffects_OriginalBlend", VX_CalcSPEffects_OriginalBlend, nullptr, ScratchTag::None},
    {12, "VX_CalcSPEffects_Redeyes", VX_CalcSPEffects_Redeyes, nullptr, ScratchTag::None},
    {13, "VX_CalcSPEffects_Beauty", nullptr, VX_CalcSPEffects_Beauty, ScratchTag::BeautyMap},
    {1, "VX_CalcSPEffects_Expose_Neg", VX_CalcSPEffects_Expose_Neg, nullptr, ScratchTag::None},
    {2, "VX_CalcSPEffects_Expose", VX_CalcSPEffects_Expose, nullptr, ScratchTag::None},
    {8, "VX_CalcSPEffects_Details", nullptr, VX_CalcSPEffects_Details, ScratchTag::DetailsMap},
    {9, "VX_CalcSPEffects_Details_Neg", nullptr, VX_CalcSPEffects_Details_Neg, ScratchTag::InverseDetailsMap},
    {5, "VX_CalcSPEffects_OriginalColor", VX_CalcSPEffects_OriginalColor, nullptr, ScratchTag::None},
    {3, "VX_CalcSPEffects_ColorIntensity", VX_CalcSPEffects_ColorIntensity, nullptr, ScratchTag::None},
    {4, "VX_CalcSPEffects_ColorIntensity_Neg", VX_CalcSPEffects_ColorIntensity_Neg, nullptr, ScratchTag::None},
    {10, "VX_CalcSPEffects_Contrast", VX_CalcSPEffects_Contrast, nullptr, ScratchTag::None},
    {11, "VX_CalcSPEffects_Contrast_Neg", VX_CalcSPEffects_Contrast_Neg, nullptr, ScratchTag::None},
    {6, "VX_CalcSPEffects_Sharpen", nullptr, VX_CalcSPEffects_Sharpen, ScratchTag::SharpenMap},
};

struct Area {
    int x0, y0, x1, y1;
};

// The brush box in mask pixels, brought to picture pixels.
Area effectArea(const SSePa_Data* d)
{
    // Example: a 1024 x 512 mask on a 4096 x 2048 picture, brush at (300, 200), ratio 0.25. r is
    // 128, the mask box 172..428 by 72..328, and the factor of 4 makes it 688..1712 by 288..1312
    // in the picture.
    const int W = d->iImageWidth, H = d->iImageHeight, MW = d->iMaskWidth, MH = d->iMaskHeight;
    long long bx0 = 0, by0 = 0, bx1 = MW, by1 = MH;
    // A negative coordinate on either axis means no brush box: the whole mask is then the area.
    if (d->iBrushPosX >= 0 && d->iBrushPosY >= 0) {
        // brushes are at most the 1024-pixel stamp: a ratio outside 0..1 is held to it
        const int r = int(512.0f * sepa::unitIntensity(d->fBrushSizeRatio));
        const auto cl = [](long long v, int n) { return std::clamp<long long>(v, 0, n); };
        // Widened to 64 bits first, so that adding or taking r cannot overflow; a box wholly
        // outside the mask collapses to zero width or height.
        bx0 = cl((long long)d->iBrushPosX - r, MW);
        by0 = cl((long long)d->iBrushPosY - r, MH);
        bx1 = cl((long long)d->iBrushPosX + r, MW);
        by1 = cl((long long)d->iBrushPosY + r, MH);
    }
    // Edge 0 lands on 0 and the last mask edge on the full picture size, so a whole-mask box
    // covers the whole picture. The division needs a mask size above 0, which the caller checks
    // beforehand.
    const auto toPicture = [](long long edge, int maskSize, int size) {
        return std::clamp(int(float(edge) / float(maskSize) * float(size)), 0, size);
    };
    return {toPicture(bx0, MW, W), toPicture(by0, MH, H), toPicture(bx1, MW, W), toPicture(by1, MH, H)};
}

bool applies(const unsigned short* mask, int active, float intensity)
{
    return mask && active == 1 && intensity > 0.0f;
}

// Luminance of the result over the area plus d, blurred in `passes` passes.
void blurredLuminance(SSePa_Data* d, uint16_t* scratch, const Area& a, int margin, int passes)
{
    // The margin serves twice: as the border the map gets beyond the area and as the size of the
    // blur, so that blurring near the area's edge finds computed values beside it.
    VX_CalcSPLuminanceMap(d, scratch, a.x0, a.y0, a.x1, a.y1, margin);
    // without its work buffer the blur does nothing: the effect runs on the unblurred map
    VX_MT_BlurUnsignedShortBufferKernelSize(margin, passes, d->iImageWidth, d->iImageHeight, scratch, scratch, 2, 2);
}

void compositeStage(SSePa_Data* d, const Area& a, const RunBuffers& b)
{
    // A composite without its picture is passed over even when its mask is active; those that run
    // do so in ascending order, each on the result of the ones before.
    for (int c = 0; c < SEPA_COMPOSITE_MASKS; ++c) {
        if (!d->pCompositeImage[c] || !applies(d->pCompositeMask[c], d->iCompositeActive[c], d->fCompositeIntensity[c]))
            continue;
        double t = VX_UI_GetActualTime();
        VX_Pre_CalcSPEffects_Composite(d, c);
        timeLine(t, "Composite create table");
        t = VX_UI_GetActualTime();
        VX_CalcSPEffects_Composite(d, c, a.x0, a.y0, a.x1, a.y1, b.columns, b.rows);
        if (showTimes())
            std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                        VX_UI_CalcTimeDifference(t), c, d->iCompositeActive[c], double(d->fCompositeZoom[c]),
                        double(d->fCompositeScrollH[c]), double(d->fCompositeScrollV[c]));
    }
}

void textureStage(SSePa_Data* d, const Area& a, const RunBuffers& b, ScratchTag& tag)
{
    const int W = d->iImageWidth, H = d->iImageHeight;
    for (int t = 0; t < SEPA_TEXTURE_MASKS; ++t) {
        if (!applies(d->pTextureMask[t], d->iTextureActive[t], d->fTextureIntensity[t]) || d->iTextureIndex[t] < 0 ||
            d->iTextureIndex[t] > 1023)
            continue;
        // The maps are built for the first texture that applies and kept for the later ones, which
        // therefore follow the picture's relief as it was before any texture was laid on it.
        if (tag != ScratchTag::TextureMaps) {
            const int margin = int(float(std::max(W, H)) * 0.02f);
            double s = VX_UI_GetActualTime();
            VX_CalcSPLuminanceMap(d, b.scratch, a.x0, a.y0, a.x1, a.y1, margin);
            timeLine(s, "VX_CalcSPLuminanceMap");
            s = VX_UI_GetActualTime();
            VX_MT_BlurUnsignedShortBufferKernelSize(margin, 2, W, H, b.scratch, b.scratch, 2, 2);
            timeLine(s, "VX_MT_BlurUnsignedShortBufferKernelSize");
            s = VX_UI_GetActualTime();
            const float ratio = VX_UI_GetPreviewScalingFactorFromResolution(d->iMaskWidth, d->iMaskHeight, W, H);
            // Held to 0.001..1: a ratio of 0.5 gives about 0.54, a ratio above 1 gives 1.
            const float scale = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
            VX_CalcGradientFromLuminanceMap(d, b.scratch, a.x0, a.y0, a.x1, a.y1, scale, 1);
            timeLine(s, "VX_CalcGradientFromLuminanceMap");
            tag = ScratchTag::TextureMaps;
        }
        double s = VX_UI_GetActualTime();
        // Fills the shared lookup tables with this texture's gamma and highlight curves. The next
        // texture overwrites them, so preparing and applying have to alternate mask by mask.
        VX_Pre_CalcSPEffects_Texture(d, t);
        timeLine(s, "Phongtable");
        s = VX_UI_GetActualTime();
        unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(d, t);
        timeLine(s, "Create UV-Map");
        s = VX_UI_GetActualTime();
        VX_CalcSPEffects_Texture(d, t, a.x0, a.y0, a.x1, a.y1, W, H, b.columns, b.rows, b.scratch, offsets);
        if (showTimes())
            std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", VX_UI_CalcTimeDifference(s),
                        t, d->iTextureIndex[t], double(d->fTextureScale[t]), double(d->fTextureSpecularity[t]));
    }
}

void standardStage(SSePa_Data* d, const Area& a, const RunBuffers& b, ScratchTag& tag)
{
    const int W = d->iImageWidth, H = d->iImageHeight;
    for (const StandardStep& step : kStandardOrder) {
        const int i = step.index;
        if (!applies(d->pStandardMask[i], d->iStandardActive[i], d->fStandardIntensity[i]))
            continue;
        const double s = VX_UI_GetActualTime();
        // No two rows of the table share a tag, so each step that needs a map has it made from the
        // result as the earlier steps left it; only the blur reads the source picture instead.
        if (step.tag != ScratchTag::None && step.tag != tag) {
            switch (step.tag) {
            case ScratchTag::BlurredPicture:
                // The blur cannot run without its blurred copy: skip it rather than
                // blending in whatever the scratch buffer held before.
                if (VX_MT_BlurUnsignedShort3BufferKernelSize(std::max(W, H) / 10, 2, W, H, d->pSourceImage, b.scratch,
                                                             6, 6) != 0) {
                    // The buffer's content is unknown now; with the tag cleared no later step can
                    // take it for its own map.
                    tag = ScratchTag::None;
                    continue;
                }
                break;
            case ScratchTag::SharpenMap:
                VX_CalcSPLuminanceMap(d, b.scratch, a.x0, a.y0, a.x1, a.y1, 1);
                break;
            default: // the three detail maps
                blurredLuminance(d, b.scratch, a, std::max(3, int(float(std::max(W, H)) * 0.02f)), 3);
                break;
            }
            tag = step.tag;
        }
        if (step.plain)
            step.plain(d, i, a.x0, a.y0, a.x1, a.y1, b.columns, b.rows);
        else
            step.withScratch(d, i, a.x0, a.y0, a.x1, a.y1, b.columns, b.rows, b.scratch);
        timeLine(s, step.name);
    }
}

} // namespace

int VX_UI_CalcSPEffects(SSePa_Data* data)
{
    // Taken before the lock, so the total time includes waiting for another run to let go of the
    // engine.
    const double start = VX_UI_GetActualTime();
    if (!data || !data->pHDRImage || !data->pSourceImage || !data->pDestImage)
        return VX_ZEROPOINTER;
    // Held to the return: the texture functions assert it, because their task record is one shared
    // static. Declared before the buffers, it outlives them.
    VX_EngineLock lock(VX_EngineMutex());
    const int W = data->iImageWidth, H = data->iImageHeight, MW = data->iMaskWidth, MH = data->iMaskHeight;
    if (W <= 0 || H <= 0)
        return VX_SUCCESS; // no picture: nothing to recompute

    RunBuffers b;
    b.columns = static_cast<int*>(std::malloc(size_t(W) * sizeof(int)));
    b.rows = static_cast<int*>(std::malloc(size_t(H) * sizeof(int)));
    // Zeroed: a brush-box run blurs maps that were only computed around the box.
    b.scratch = static_cast<uint16_t*>(std::calloc(size_t(W) * size_t(H) * 3, sizeof(uint16_t)));
    if (!b.columns || !b.rows || !b.scratch)
        return VX_OUTOFMEMORY;

    const bool masks = MW > 0 && MH > 0;
    if (masks) {
        // Truncated to the mask column under the pixel: 4 picture columns on 2 mask columns give
        // 0, 0, 1, 1. The clamp keeps a product that was rounded up from running past the last
        // column.
        for (int x = 0; x < W; ++x)
            b.columns[x] = std::clamp(int(float(x) * float(MW) / float(W)), 0, MW - 1);
        for (int y = 0; y < H; ++y)
            b.rows[y] = std::clamp(int(float(y) * float(MH) / float(H)), 0, MH - 1);
    }
    // Without a mask resolution no mask can be read: only the whole picture is restored.
    const Area a = masks ? effectArea(data) : Area{0, 0, W, H};

    // Starting from the source each time keeps the effects from piling up over repeated runs. When
    // both pointers are the same picture there is nothing to restore, and the effects go onto what
    // is there.
    if (data->pDestImage != data->pSourceImage && a.x1 > a.x0) {
        const size_t n = size_t(a.x1 - a.x0) * 3;
        for (int y = a.y0; y < a.y1; ++y) {
            const size_t at = (size_t(y) * size_t(W) + size_t(a.x0)) * 3;
            std::memmove(data->pDestImage + at, data->pSourceImage + at, n * sizeof(uint16_t));
        }
    }
    if (masks) {
        ScratchTag tag = ScratchTag::None;
        compositeStage(data, a, b);
        textureStage(data, a, b, tag);
        standardStage(data, a, b, tag);
        VX_SPForgetLuminanceMap();
    }
    timeLine(start, "VX_UI_CalcSPEffects Full");
    return VX_SUCCESS;
}
