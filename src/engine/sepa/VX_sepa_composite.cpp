// Composite picture effect: a picture of the user's choice, placed by zoom,
// shift and aspect (optionally tiled), toned by a luminance curve and blended
// into the masked area plainly or through a layer blend mode.
#include "VX_calc_sepa.h"
#include "VX_interpol.h"
#include "VX_sepa_frame.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_layer.h"

#include <cmath>

namespace
{

// Shared by the table pass and the pixel tasks. The table pass sets only data and c, so a task run
// on that record must not touch area or picture.
struct CompositeRecord {
    sepa::MaskedArea area;
    const SSePa_Data* data;
    int c;
    const uint16_t* picture; // composite picture, RGB48 at the mask size
    int maskHeight;
};

// One record serves both entry points. Workers read it through a pointer, so it must stay
// unchanged until the dispatch has returned; both writers assert the engine lock first.
CompositeRecord s_TaskParamsV;

inline const CompositeRecord& rec(const TaskFuncParams& p) { return *static_cast<const CompositeRecord*>(p.paramsv); }

// Placement of the composite picture over the picture: scale and shift per axis.
struct Placement {
    float sx, sy, ox, oy;
};

// Gives the factors that turn frame coordinates into picture coordinates, so a larger sx or sy
// makes the picture appear smaller.
bool placement(const SSePa_Data* d, int c, Placement& pl)
{
    const float zoom = d->fCompositeZoom[c];
    // The fifth power makes zoom steep: 1.1 gives about 0.62, so 62% of the picture's width fills
    // the frame.
    const float zf = 1.0f / (zoom * zoom * zoom * zoom * zoom);
    float e;
    if (d->iCompositeAutoAspect[c] == 1) {
        const float mw = float(std::max(1, d->iMaskWidth)), mh = float(std::max(1, d->iMaskHeight));
        const float ow = float(std::max(1, d->iCompositeOriginalWidth[c]));
        const float oh = float(std::max(1, d->iCompositeOriginalHeight[c]));
        // The picture is stored stretched to the mask size, and this restores its own proportions.
        // A square original in a 1500 x 1000 mask gives e = 1.225 and covers about 1225 x 1225
        // mask pixels at zoom 1.
        e = std::sqrt((mw / mh) / (ow / oh));
    } else {
        e = d->fCompositeAspect[c];
        // A manual aspect of 2 becomes 4 and 0.25 becomes 0.5, while 1 stays neutral.
        if (e > 1.0f)
            e = e * e;
        else if (e < 1.0f)
            e = std::sqrt(e);
    }
    pl.sx = zf * e;
    pl.sy = zf / e;
    // Scaling the shift by sx makes it independent of zoom: a scroll of 1 moves the picture's
    // centre by half the frame, onto the right edge.
    pl.ox = 0.5f * pl.sx * d->fCompositeScrollH[c];
    pl.oy = 0.5f * pl.sy * d->fCompositeScrollV[c];
    // Values no placement can come from (zoom 0, a negative aspect, not-a-number) place nothing.
    return std::isfinite(pl.sx) && std::isfinite(pl.sy) && std::isfinite(pl.ox) && std::isfinite(pl.oy);
}

// Walks the task's rows; px(pixel, m, sr, sg, sb) gets the toned composite
// sample of every masked pixel that the composite picture covers.
template <class Px> void walkComposite(const TaskFuncParams& p, Px&& px)
{
    const CompositeRecord& r = rec(p);
    const SSePa_Data* d = r.data;
    Placement pl;
    if (!placement(d, r.c, pl))
        return;
    const int W = r.area.width, H = r.area.height, MW = r.area.maskWidth, MH = r.maskHeight;
    const bool tiling = d->iCompositeTiling[r.c] != 0;
    const float invW = 1.0f / float(W);
    for (int y = p.y0; y < p.y1; ++y) {
        // Scaling happens around the centre: without a shift, y = H / 2 lands on MH / 2 at any
        // zoom.
        const float v = ((float(y) / float(H) - 0.5f) * pl.sy + 0.5f - pl.oy) * float(MH);
        const bool rowOutside = v < 0.0f || v > float(MH - 1);
        if (rowOutside && !tiling)
            continue;
        // Narrowing a copy of the task to one row lets v be worked out once per row, while
        // forEachMasked still applies the mask and the column range.
        TaskFuncParams row = p;
        row.y0 = y;
        row.y1 = y + 1;
        sepa::forEachMasked(r.area, row, [&](uint16_t* c, size_t, int x, int, int m) {
            const float u = ((float(x) * invW - 0.5f) * pl.sx + 0.5f - pl.ox) * float(MW);
            int s[3];
            if (tiling) {
                VX_tex2D16intBilinearSeemlessToInt(MW, MH, r.picture, &s[0], &s[1], &s[2], u, v);
            } else {
                // The negated test also drops a not-a-number u. The pixel then keeps its colour.
                if (!(u >= 0.0f) || u > float(MW - 1))
                    return;
                VX_tex2D16intBilinearToInt(MW, MH, r.picture, &s[0], &s[1], &s[2], u, v);
            }
            // The bit mask keeps the index inside the 65536 entries. The table holds one curve at
            // a time, so the table pass for this composite mask must have run before.
            for (int ch = 0; ch < 3; ++ch)
                s[ch] = VX_itemp_table[s[ch] & 65535];
            px(c, sepa::weightA(m, r.area.k), s);
        });
    }
}

void dispatchComposite(VX_TaskFunc plain, VX_TaskFunc layer, SSePa_Data* d, int c, int x0, int y0, int x1, int y1,
                       const int* columns, const int* rows)
{
    if (!d || c < 0 || c >= SEPA_COMPOSITE_MASKS || !d->pCompositeImage[c])
        return;
    sepa::MaskedArea area;
    if (!sepa::prepareArea(area, d, d->pCompositeMask[c], d->fCompositeIntensity[c], x0, y0, x1, y1, columns, rows))
        return;
    VX_AssertEngineLocked("VX_CalcSPEffects_Composite");
    // Replaces the partial record of the table pass. prepareArea has already clipped x0..y1 in
    // place, so the dispatch below uses the clipped rectangle.
    s_TaskParamsV = {area, d, c, d->pCompositeImage[c], d->iMaskHeight};
    sepa::dispatchArea(d->iCompositeLayerFX[c] > 0 ? layer : plain, &s_TaskParamsV, x0, y0, x1, y1);
}

} // namespace

void VX_TaskPre_CalcSPEffects_Composite(TaskFuncParams p)
{
    const CompositeRecord& r = rec(p);
    float lum = r.data->fCompositeLuminance[r.c];
    if (!std::isfinite(lum))
        lum = 1.0f;
    const float p0 = 2.0f - lum;
    // Luminance 1 gives e = 1 and leaves tones alone, 0 gives 4 and takes 0.5 down to 0.0625, 2
    // gives 0.25 and lifts 0.5 to 0.84. Both branches meet at p0 = 1.
    const float e = p0 > 1.0f ? p0 * p0 : (p0 - 1.0f) * 0.75f + 1.0f;
    // The task's rows are table indices here, not picture rows.
    for (int i = p.y0; i < p.y1; ++i) {
        const float v = std::pow(float(i) / 65535.0f, e) * 65535.0f;
        // held to 0..65535: a luminance far outside its range may give any power
        VX_itemp_table[i] = v > 0.0f ? (v < 65535.0f ? int(v) : 65535) : 0;
    }
}

void VX_Pre_CalcSPEffects_Composite(SSePa_Data* data, int c)
{
    if (!data || c < 0 || c >= SEPA_COMPOSITE_MASKS)
        return;
    VX_AssertEngineLocked("VX_Pre_CalcSPEffects_Composite");
    s_TaskParamsV = {};
    s_TaskParamsV.data = data;
    s_TaskParamsV.c = c;
    TaskFuncParams tp{};
    tp.paramsv = &s_TaskParamsV;
    VX_RunTablePass(VX_TaskPre_CalcSPEffects_Composite, tp, 65536);
}

void VX_Task_CalcSPEffects_Composite(TaskFuncParams p)
{
    walkComposite(p, [](uint16_t* c, int a, const int* T) {
        // The weights add up to 16383, so the sum stays below 2^30 and fits an int. At a = 16383
        // nothing of the old pixel remains.
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = uint16_t(((16383 - a) * int(c[ch]) + a * T[ch]) >> 14);
    });
}

void VX_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams p)
{
    const int mode = rec(p).data->iCompositeLayerFX[rec(p).c];
    walkComposite(p, [mode](uint16_t* c, int a, const int* T) {
        const float3 base{float(c[0]) / 65535.0f, float(c[1]) / 65535.0f, float(c[2]) / 65535.0f};
        const float3 layer{float(T[0]) / 65535.0f, float(T[1]) / 65535.0f, float(T[2]) / 65535.0f};
        const float3 l = VX_calcLayerMethod(mode, base, layer);
        const float lc[3] = {l.x, l.y, l.z};
        const float bc[3] = {base.x, base.y, base.z};
        // Blend results are held to 0..1 per channel before weighting, so the sum below cannot
        // leave the 16-bit range after the shift.
        for (int ch = 0; ch < 3; ++ch) {
            // not-a-number from a blend mode counts as below 0
            const int A = !(lc[ch] >= 0.0f) ? 0 : (lc[ch] > 1.0f ? a * 65535 : a * int(lc[ch] * 65535.0f));
            c[ch] = uint16_t((A + (16383 - a) * int(bc[ch] * 65535.0f)) >> 14);
        }
    });
}

void VX_CalcSPEffects_Composite(SSePa_Data* data, int c, int x0, int y0, int x1, int y1, const int* columns,
                                const int* rows)
{
    dispatchComposite(VX_Task_CalcSPEffects_Composite, VX_Task_CalcSPEffects_CompositeWithLayer, data, c, x0, y0, x1,
                      y1, columns, rows);
}
