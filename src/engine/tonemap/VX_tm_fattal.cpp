// The Fattal tone mapper: each pixel is scaled by the bilaterally weighted
// mean luminance of its surroundings against the strength, the less the more
// the surroundings differ from it.
#include "VX_calc_tm.h"

#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_tm_frame.h"
#include "image/VX_layer.h"
#include "image/VX_spline.h"

#include <cmath>
#include <cstdlib>

namespace
{
const VX_TM_TaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const VX_TM_TaskParamsV*>(t.paramsv); }

// Brings colour-map weights, which total about 32767 per pixel, to fractions that total about 1.
constexpr float k32767 = 1.0f / 32767.0f;

// The iteration step's compression factor of a neighbourhood mean luminance: one table look-up.
inline float iterFactor(float lumsum) { return VX_temp5_table[VX_TM_Index(lumsum)]; }

// Full (geometry and layer) and reduced stripes share everything but the blends;
// the iteration step (Iter) takes its factor from the table.
template <bool Full, bool Iter = false> void fattalStripe(const TaskFuncParams& t)
{
    // Per pixel: find the own luminance, gather weighted sums over the neighbourhood, turn their
    // means into one factor, scale the compressed colour by it, then damp, protect edges, mask and
    // blend. Rows are written independently, so stripes can run side by side.
    const VX_TM_TaskParamsV& r = rec(t);
    const VX_Params* p = t.params;
    const int w = r.sizex, h = r.sizey;
    // The strength must not be 0; the operator's offset of 0.001 sees to that when the slider is
    // at 0.
    const float strength = r.strength, invStrength = 1.0f / strength, licomp = r.licomp;
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const bool edgeProtect = p->tmedgeprotectmul >= 0.001f;
    const bool geometry = Full && p->geometry_needed != 0;
    for (int y = t.y0; y < t.y1; ++y) {
        const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
        const size_t row = size_t(y) * size_t(w);
        const uint16_t* s = r.source + row * 3;
        const uint16_t* cm = r.colmap + row * 3;
        uint16_t* d = r.dest + row * 3;
        for (int x = 0; x < w; ++x, s += 3, cm += 3, d += 3) {
            const float3 color0 = VX_TM_Colour(s);
            float o = 1.0f;
            if (geometry) {
                o = VX_calcGeometryMethodOpacity(x, y, w, h, VX_TM_GEOMETRY_ROW, p);
                // Outside the region the source is stored at once, which saves the costly
                // neighbourhood walk.
                if (o <= 0.0f) {
                    VX_TM_Store(d, color0);
                    continue;
                }
            }
            // Adaptive mode weighs the channels with the pixel's own colour-map triple, otherwise
            // with the fixed weights of the parameters.
            const float lum0 = adaptive ? float(cm[0]) * k32767 * color0.x + float(cm[1]) * k32767 * color0.y +
                                              float(cm[2]) * k32767 * color0.z
                                        : p->lumr * color0.x + p->lumg * color0.y + p->lumb * color0.z;
            // Limited to 1 because VX_TM_Index keeps the low 16 bits: 1.0001 would give 65541 and
            // wrap round to 5, treating white as nearly black.
            const int L0 = VX_TM_Index(lum0 > 1.0f ? 1.0f : lum0);
            float lumd = 0.0f, S1 = 0.0f, S3 = 0.0f;
            VX_TM_WalkNeighbourhood(x, y, r, panorama, p->lx, [&](float spatial, int L1) {
                const int dl = std::abs(L0 - L1);
                // The table holds 1 / (difference + 0.001): a neighbour of equal luminance counts
                // 1000 times its spatial weight, one at full difference about once. This keeps the
                // mean from mixing across strong edges.
                const float wgt = spatial * VX_temp_table[dl];
                lumd += wgt;
                S1 += float(L1) * wgt;
                S3 += float(dl) * wgt;
            });
            // No sample inside the picture (a step wider than the kernel at a border): keep the source.
            if (!(lumd > 0.0f)) {
                VX_TM_Store(d, color0);
                continue;
            }
            // One factor both divides by the total weight and brings 16-bit values to 0..1.
            const float N = (1.0f / lumd) * VX_TM_K16;
            const float lumsum = S1 * N, lumdist2 = S3 * N;
            const float3 color0b = VX_calcTMtonecompressionfromtable(color0, lum0, licomp);
            float f;
            if constexpr (Iter) {
                f = iterFactor(lumsum);
            } else {
                float v = 0.0f;
                // A black neighbourhood would divide by zero; v then stays 0 and the factor is 1 -
                // strength.
                if (lumsum > 0.0f)
                    v = (strength / lumsum) * powf(invStrength * lumsum, lumdist2 + 0.05f);
                f = v * strength + (1.0f - strength);
            }
            float3 colore{color0b.x * f, color0b.y * f, color0b.z * f};
            // Damping compares with the compressed colour, not the source, and comes before edge
            // protection, which works on the damped result.
            colore = VX_calcTMdampdark(color0b, colore, p->lumr, p->lumg, p->lumb, VX_TM_DAMPBRIGHTNESS, lum0);
            if (edgeProtect)
                colore = VX_calcTMedgeprotect_table(color0b, colore, lumdist2, strength);
            const float S = VX_temp3_table[L0];
            // S comes from the masking curve at the pixel's luminance. The mix starts from color0,
            // so S = 0 undoes the light compression as well.
            colore = {color0.x * (1.0f - S) + colore.x * S, color0.y * (1.0f - S) + colore.y * S,
                      color0.z * (1.0f - S) + colore.z * S};
            if constexpr (Full) {
                // Layer mode and opacity apply to the masked colour first; the region's opacity
                // then fades that result towards the source.
                colore = VX_calcLayerMethodOpacity(r.layertype, color0, colore, r.layeropa);
                if (o < 1.0f)
                    colore = VX_calcGeometryMethodBlend(color0, colore, o);
            }
            VX_TM_Store(d, colore);
        }
    }
}

inline uint16_t clampOut(float c)
{
    // Written as a negated test so that NaN also lands here; both limits come before the cast,
    // which is undefined for values an int cannot hold.
    if (!(c > 0.0f))
        return 0;
    return c >= 65535.0f ? uint16_t(65535) : uint16_t(int(c));
}
} // namespace

void VX_TaskPre1_calcPixelTMfattal(TaskFuncParams t)
{
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * VX_TM_K16;
        // Read with a luminance difference as index. The 0.001 bounds entry 0 at 1000, where
        // identical values would otherwise divide by zero.
        VX_temp_table[i] = 1.0f / (x + 0.001f);
        VX_temp2_table[i] = std::sqrt(x);
    }
    const float* s = t.params->p[5];
    // The curve's six pairs lie interleaved in p[5]; the call wants the six even entries first,
    // then the six odd ones.
    VX_cubicSplineTable(t.y0, t.y1, VX_temp3_table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                        s[11]);
}

void VX_Task_calcPixelTMfattal(TaskFuncParams t) { fattalStripe<true>(t); }

// Leaves out the region shapes and the layer blend, so it fits runs that use neither.
void VX_Task_calcPixelTMfattal_reduced(TaskFuncParams t) { fattalStripe<false>(t); }

namespace
{
template <bool Iter> void fattalSize1(const TaskFuncParams& t)
{
    // The same mapping as fattalStripe for a fixed 3 x 3 neighbourhood, without region or layer
    // blends. Luminance comes ready from the luminance picture, so the colour map is not read.
    const VX_TM_TaskParamsV& r = rec(t);
    const VX_Params* p = t.params;
    const int w = r.sizex, h = r.sizey;
    const float strength = r.strength, invStrength = 1.0f / strength, licomp = r.licomp;
    const float lumkonv[3] = {p->lumr, p->lumg, p->lumb};
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const bool edgeProtect = p->tmedgeprotectmul >= 0.001f;
    // The iteration step's spatial weights are exp(-1 / 65535) and exp(-2 / 65535) as constants.
    const float wc = VX_temp_table[0] * (Iter ? 1.0f : VX_TM_Localexp(0, 0));
    const float we = Iter ? 0.999985f : VX_TM_Localexp(-1, 0);
    const float wd = Iter ? 0.999969f : VX_TM_Localexp(-1, -1);
    float3 color0, color0b, colore;
    for (int y = t.y0; y < t.y1; ++y) {
        const VX_TM_Size1Rows rows = VX_TM_Size1RowsOf(r.lumpic, y, w, h);
        const size_t row = size_t(y) * size_t(w);
        const uint16_t* s = r.source + row * 3;
        uint16_t* d = r.dest + row * 3;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
            int xl, xr;
            VX_TM_Size1Columns(x, w, panorama, xl, xr);
            const int L0 = rows.mid[x];
            const float lum0 = float(L0) * VX_TM_K16;
            // Edge and corner neighbours are kept apart because they share one spatial weight
            // each. At the picture's border clamping repeats pixels, so there are nine samples
            // everywhere.
            const int e[4] = {rows.up[x], rows.mid[xl], rows.mid[xr], rows.down[x]};
            const int c[4] = {rows.up[xl], rows.up[xr], rows.down[xl], rows.down[xr]};
            // The sums start with the centre pixel, which adds nothing to the differences. Its
            // weight also means that no test for an empty neighbourhood is needed.
            float lumd = wc, S1 = float(L0) * wc, S3 = 0.0f;
            for (int i = 0; i < 4; ++i) {
                const int de = std::abs(L0 - e[i]), dc = std::abs(L0 - c[i]);
                float ge, gc;
                if (Iter && !edgeProtect) {
                    // the mirrored table takes the signed difference
                    ge = we * VX_temp4_table[65536 + L0 - e[i]];
                    // The index runs from 1 to 131071 and entries at equal distance from 65536 are
                    // equal, so this finds the same weight as the absolute difference does below.
                    gc = wd * VX_temp4_table[65536 + L0 - c[i]];
                } else {
                    ge = we * VX_temp_table[de];
                    gc = wd * VX_temp_table[dc];
                }
                lumd += ge + gc;
                S1 += float(e[i]) * ge + float(c[i]) * gc;
                S3 += float(de) * ge + float(dc) * gc;
            }
            const float N = (1.0f / lumd) * VX_TM_K16;
            const float lumsum = S1 * N, lumdist2 = S3 * N;
            color0 = VX_TM_Colour(s);
            VX_calcTMtonecompressionfromtable_Pointer(&color0, &color0b, lum0, licomp);
            // Stands as the result when the mean luminance is 0, where the formula would divide by
            // zero.
            float f = 1.0f - strength;
            if constexpr (Iter)
                f = iterFactor(lumsum);
            else if (lumsum > 0.0f)
                f = (strength * strength / lumsum) * powf(invStrength * lumsum, lumdist2 + 0.05f) + (1.0f - strength);
            colore = {color0b.x * f, color0b.y * f, color0b.z * f};
            VX_calcTMdampdark_Pointer(&color0b, &colore, lumkonv, VX_TM_DAMPBRIGHTNESS, lum0);
            if (edgeProtect)
                colore = VX_calcTMedgeprotect_table(color0b, colore, lumdist2, strength);
            // Mixing and conversion to 16 bits happen in one step, as the two factors total 65535.
            // With S = 0.25, source 0.4 and mapped 0.8 the output is 32767, half scale.
            const float H = 65535.0f * VX_temp3_table[L0];
            d[0] = clampOut((65535.0f - H) * color0.x + H * colore.x);
            d[1] = clampOut((65535.0f - H) * color0.y + H * colore.y);
            d[2] = clampOut((65535.0f - H) * color0.z + H * colore.z);
        }
    }
}

} // namespace

void VX_Task_calcPixelTMfattal_reduced_size1(TaskFuncParams t) { fattalSize1<false>(t); }

int VX_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                         unsigned dstBpp, VX_Params* params)
{
    // The two flags choose a nearly flat spatial kernel and an allocated luminance picture. The
    // strength settings keep their defaults, so the strength is the slider plus 0.001.
    static const VX_TM_Operator kFattal = {VX_TaskPre1_calcPixelTMfattal,
                                           VX_Task_calcPixelTMfattal,
                                           VX_Task_calcPixelTMfattal_reduced,
                                           VX_Task_calcPixelTMfattal_reduced_size1,
                                           false,
                                           true};
    return VX_TM_RunOperator(kFattal, width, height, source, dest, srcBpp, dstBpp, params);
}

// ---------------------------------------------------------------- iteration step

void VX_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams t)
{
    // Needs the strength to be in the record before the pre-pass runs, since the factor table
    // below is built from it.
    const float s = rec(t).strength;
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * VX_TM_K16;
        const float v = 1.0f / (x + 0.001f);
        VX_temp_table[i] = v;
        // Mirrored around 65536 so that a signed difference can serve as index; i = 0 writes the
        // same value twice. Each i touches its own entries, so bands do not collide.
        VX_temp4_table[65536 + i] = v;
        VX_temp4_table[65536 - i] = v;
        VX_temp2_table[i] = std::sqrt(x);
    }
    const float* c = t.params->p[5];
    VX_cubicSplineTable(t.y0, t.y1, VX_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                        c[11]);
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp5_table[i] = VX_TMiterFattalFactor(i, s);
}

float VX_TMiterFattalFactor(int j, float s)
{
    // Entry 0 avoids the division by x and matches the black-neighbourhood case of the direct
    // formula.
    if (j <= 0)
        return 1.0f - s;
    const float x = float(j) * VX_TM_K16;
    // The direct formula with its exponent fixed at 0.0625, as if the mean difference were 0.0125
    // throughout. That leaves the mean as the one variable and lets a table replace powf. With s =
    // 0.5 and x = 0.25 the factor is about 1.46; at x = s it is 1.
    return (s * s / x) * powf(x / s, 0.0625f) + (1.0f - s);
}

void VX_TaskITER_calcPixelTMfattal(TaskFuncParams t) { fattalStripe<true, true>(t); }
void VX_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams t) { fattalStripe<false, true>(t); }
void VX_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams t) { fattalSize1<true>(t); }

int VX_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params, unsigned short* lumbuf,
                              unsigned short* colbuf)
{
    // Built anew per call, not static, because the fields below are set after construction.
    VX_TM_Operator op = {VX_TaskPre1ITER_calcPixelTMfattal,
                         VX_TaskITER_calcPixelTMfattal,
                         VX_TaskITER_calcPixelTMfattal_reduced,
                         VX_TaskITER_calcPixelTMfattal_reduced_size1,
                         false,
                         true};
    // With the offset this maps slider 0..1 to strength 0.001..1, so 1 - strength does not drop
    // below 0 as it would at 1.001.
    op.strengthScale = 0.999f;
    op.strengthOffset = 0.001f;
    // The run uses lumbuf and colbuf instead of allocating; both must be given, or it returns -1.
    op.callerBuffers = true;
    op.report = false;
    return VX_TM_RunOperator(op, width, height, source, dest, srcBpp, dstBpp, params, lumbuf, colbuf);
}
