// The three edge enhancers: each pixel scaled by a bilaterally weighted
// luminance difference to its neighbourhood. Neighbours are read only through
// the luminance plane, so the tasks write the destination directly, also in place.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "detail/VX_detail_bilateral_frame.h"
#include "device/VX_device_params.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Three enhancers multiply each pixel by a gain derived from how luminance varies in the
// surrounding grid. runEnhance is their common driver: it fills the shared record, lets the
// caller's setRecord add its sliders, then runs the luminance, kernel weight and table passes
// before the main pass, which depends on them. There enhanceRows visits the pixels, gainOf picks
// the formula by Kind and gridSums adds up the samples. The roles of the VX_temp tables depend on
// the kind, so a table task and its branch in gainOf must be changed together.
TaskFuncParams TaskParams;
VX_BilateralTaskV TaskParamsV;

enum class Kind { Enhance, Color, Artwork };

// Row numbers into params->p. Enhance and colour use row 3 for the masking spline and the target
// colour, so their combo and geometry rows lie two further on than the artwork's.
struct Form {
    int comboRow;
    int geometryRow;
};
constexpr Form kEnhanceForm{4, 5};
constexpr Form kColorForm{4, 5};
constexpr Form kArtworkForm{2, 3};
constexpr int kEnhanceSplineRow = 3;

inline float rgbLength(float3 c) { return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z); }

// Weighted sums of one grid with the difference tables centred on `ref`:
// weight = spatial x range[ln], value sum of weight x value[ln] (and of
// weight x ln for the artwork's first pass).
// Summed in double: a flat neighbourhood's mean luminance is then exactly its own.
struct GridSums {
    double wsum = 0.0;
    double vsum = 0.0;
};
// Cols is handed on to VX_LocalKernelLoop as a compile-time constant. A null valueTable makes vsum
// a sum of luminances, so vsum / wsum is then a mean luminance instead of a mean difference. The
// caller must check wsum before dividing, unless wsum0 starts it above 0.
template <int Cols>
inline GridSums gridSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int ref, const float* rangeTable,
                         const float* valueTable, double wsum0 = 0.0)
{
    GridSums s;
    s.wsum = wsum0;
    const size_t w = size_t(v.width);
    // Shifts the table so that it can be indexed by the neighbour's luminance alone. With ref
    // 20000 and ln 20500 the entry read is 65536 + 500 = 66036; over all 16-bit pairs the entries
    // run from 1 to 131071.
    const float* range = rangeTable + 65536 - ref;
    const float* value = valueTable ? valueTable + 65536 - ref : nullptr;
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const int ln = v.lumpic[size_t(yn) * w + size_t(xn)];
        const double wt = VX_LocalWeightRow(dy)[dx] * range[ln];
        s.wsum += wt;
        s.vsum += wt * (value ? double(value[ln]) : double(ln));
    });
    return s;
}

// The factor each channel is scaled by; false where the grid holds no
// sample or, for the colour enhancer, where the hue is too far: the pixel then keeps its value.
template <Kind K, int Cols>
inline bool gainOf(const VX_BilateralTaskV& v, const VX_Params* p, int x, int y, int lc, float3 c, float& gain)
{
    if constexpr (K == Kind::Enhance) {
        // In this kind VX_temp_table holds the weights and VX_temp4_table the values; the other
        // two kinds use them the other way round, as their table tasks fill them.
        const GridSums s = gridSums<Cols>(v, p->lx, x, y, lc, VX_temp_table, VX_temp4_table);
        if (!(s.wsum > 0.0))
            return false;
        const float d = float(s.vsum / s.wsum);
        const float fm = VX_TM_MAKRO_MUL * d + 1.0f;
        // Dividing by the colour's length gives dark pixels a stronger factor for the same d; the
        // 0.001 keeps black from dividing by zero.
        const float fu = VX_TM_MIKRO_MUL * d * (1.0f / (rgbLength(c) + 0.001f)) + 1.0f;
        // microdetail chooses between the two factors and macrodetail sets how much of the choice
        // applies. With macrodetail 0.5, microdetail 0 and fm 1.2 the gain is 1.1; macrodetail 0
        // gives exactly 1.
        gain = (1.0f - v.macrodetail) + v.macrodetail * ((1.0f - v.microdetail) * fm + v.microdetail * fu);
        return true;
    } else if constexpr (K == Kind::Artwork) {
        // Two passes over the same grid: the first finds the weighted mean luminance around the
        // pixel, the second measures the differences from that mean instead of from the pixel's
        // own luminance.
        const GridSums a = gridSums<Cols>(v, p->lx, x, y, lc, VX_temp4_table, nullptr);
        if (!(a.wsum > 0.0))
            return false;
        // The bilateral mean luminance, truncated.
        const double mean = a.vsum / a.wsum;
        // gridSums needs an integer centre within 0..65535, since it offsets the table pointers by
        // it.
        const int lumavg = mean > 0.0 ? int(std::min(mean, 65535.0)) : 0;
        const GridSums s = gridSums<Cols>(v, p->lx, x, y, lumavg, VX_temp4_table, VX_temp_table);
        if (!(s.wsum > 0.0))
            return false;
        gain = float(s.vsum / s.wsum) + 1.0f;
        return true;
    } else {
        // c x D is the colour's direction without its brightness, so q measures the distance in
        // hue and saturation from the target direction in colrgb.
        const float D = 1.0f / (rgbLength(c) + 0.001f);
        const float q =
            std::fabs(v.colrgb[0] - c.x * D) + std::fabs(v.colrgb[1] - c.y * D) + std::fabs(v.colrgb[2] - c.z * D);
        const float u = (1.0f - q * 0.333333f) * 65535.0f;
        const int i = u > 0.0f ? int(std::min(u, 65535.0f)) & 0xFFFF : 0;
        // The table holds the 24th power, and values up to 0.1 are cut off, so just colours close
        // to the target pass. A q of 0.15 gives 0.95 to the 24th, about 0.292, and t about 0.21; a
        // q of 0.3 gives about 0.08 and the pixel stays as it is.
        const float t = (VX_temp2_table[i] - 0.1f) / 0.9f;
        if (!(t > 0.0f))
            return false;
        // The weight sum starts above 0: an empty grid gives J = 0.
        const GridSums s = gridSums<Cols>(v, p->lx, x, y, lc, VX_temp4_table, VX_temp_table, 0.0001);
        const float J = float(s.vsum / s.wsum);
        const float mc = v.microdetail;
        // t fades the effect in from gain 1. microdetail mixes the factor scaled by the colour's
        // length with the plain J + 1.
        gain = (1.0f - t) + t * (mc * (VX_TM_MIKRO_MUL * D * J + 1.0f) + (1.0f - mc) * (J + 1.0f));
        return true;
    }
}

// The edge enhancer mixes its gain in by the masking spline; the other two apply it whole.
template <Kind K> inline float maskedGain(float gain, float m)
{
    // m = 0 keeps the pixel and m = 1 takes the whole gain. The other kinds are passed m = 0, so
    // this formula would switch them off.
    if constexpr (K == Kind::Enhance)
        return (1.0f - m) + gain * m;
    else
        return gain;
}

// cols carries the column mode in its type, so C can select the matching gainOf at compile time.
// The neighbourhood and lc come from the luminance plane; from the source just the pixel's own
// colour is read, before its result is stored.
template <Kind K, bool Reduced> void enhanceRows(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        VX_LocalForRow(v, Reduced, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int lc = v.lumpic[i];
            const auto result = [&](float3 c, float m) {
                float gain = 1.0f;
                // A refused gain returns the colour as it came in, so the pixel is still written
                // to the destination.
                if (!gainOf<K, C>(v, p, x, y, lc, c, gain))
                    return c;
                const float g = maskedGain<K>(gain, m);
                return float3{c.x * g, c.y * g, c.z * g};
            };
            if constexpr (Reduced) {
                VX_LocalStore(out, result(VX_LocalFloat3(src), K == Kind::Enhance ? VX_temp3_table[lc] : 0.0f));
            } else {
                VX_LocalFullPixel(v, p, x, y, src, out, [&](float3 c) {
                    // The full task's masking index goes through the 0..1 form of the luminance.
                    const float m =
                        K == Kind::Enhance ? VX_temp3_table[VX_LocalUnitIndex(float(lc) * VX_LOCAL_INV65535)] : 0.0f;
                    return result(c, m);
                });
            }
        });
}

// Weight for a difference x: 1000 at x = 0 and about 0.999 at x = 1, so similar neighbours
// dominate the sums. The 0.001 bounds the weight where the difference is 0.
float reciprocal(float x) { return 1.0f / (x + 0.001f); }

void spline3(const VX_Params* params, int first, int end)
{
    // The row stores six pairs interleaved; the table function takes the six even entries first
    // and then the six odd ones.
    const float* q = params->p[kEnhanceSplineRow];
    VX_cubicSplineTable(first, end, VX_temp3_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
}

// The macro below fills this by position, so the order of the fields matters. tables is the Pre1
// task, although it runs after Pre2 and Pre3.
struct Tasks {
    VX_TaskFunc luminance, weights, tables, full, reduced;
};

// The run shared by the three: luminance plane from the scratch buffer,
// region shapes, luminance, kernel weights, tables, then the main pass.
template <class SetRecord>
int runEnhance(const Form& form, bool artwork, const Tasks& tasks, unsigned width, unsigned height,
               unsigned short* source, unsigned short* destination, VX_Params* params, SetRecord&& setRecord)
{
    VX_BilateralTaskV& v = TaskParamsV;
    v = VX_BilateralTaskV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // Set before the wrap table, whose size depends on v.reach.
    VX_BilateralSetKernel(v, params, VX_BilateralEnhanceKernel(params, artwork));
    auto* lumpic = static_cast<uint16_t*>(VX_UpdateBuffer(bytes / 3));
    if (!lumpic)
        return VX_OUTOFMEMORY;
    // Must live until the main pass is done, because v.wrap refers to it. Outside panorama mode
    // v.wrap stays null, which the row loops take as no wrapping.
    VX_LocalWrapTable wrap;
    if (VX_UI_GetPanoramaMode() == 1 && !wrap.build(v.width, v.reach, &v.wrap))
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(v.width, v.height, form.geometryRow, params);

    v.geometryRow = form.geometryRow;
    v.source = source;
    v.dest = destination;
    v.lumpic = lumpic;
    VX_LocalReadCombo(v, params, form.comboRow);
    // Has to come before the table pass: the colour and artwork table tasks read v.power from the
    // record.
    setRecord(v);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(tasks.luminance, TaskParams, v.height);
    VX_LocalRunKernelWeights(tasks.weights, TaskParams);
    VX_RunTablePass(tasks.tables, TaskParams, 65536);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? tasks.full : tasks.reduced, TaskParams, v.height, 1);
    return VX_SUCCESS;
}

} // namespace

// The third value is the spatial coefficient, twice as large for the artwork: with radius 10 it is
// 655.35 instead of 327.675. The radius must not be 0, or the coefficient becomes infinite.
VX_BilateralKernel VX_BilateralEnhanceKernel(const VX_Params* params, bool artwork)
{
    const VX_KernelRadius k = VX_calcKernelRadius(params, 500.0f);
    const float r = float(k.radius);
    return {k.radius, k.step, artwork ? 65535.0f / (r * r) : 65535.0f / (r * 2.0f * r)};
}

// The pass counts 65536 distances while gridSums reads up to entry 131071, so each distance has to
// serve both signs of the difference: the weights mirrored as even, the values as odd.
void VX_TaskPre1_calcPixelEnhance(TaskFuncParams t)
{
    VX_BilateralFillMirrored(VX_temp_table, t.y0, t.y1, VX_BILATERAL_EVEN, reciprocal);
    VX_BilateralFillMirrored(VX_temp4_table, t.y0, t.y1, VX_BILATERAL_ODD, [](float x) { return std::sqrt(x); });
    spline3(t.params, t.y0, t.y1);
}

void VX_TaskPre1_calcPixelColorEnhance(TaskFuncParams t)
{
    const float e = VX_BilateralRecord(t).power;
    VX_BilateralFillMirrored(VX_temp_table, t.y0, t.y1, VX_BILATERAL_ODD, [e](float x) { return powf(x, e); });
    VX_BilateralFillMirrored(VX_temp4_table, t.y0, t.y1, VX_BILATERAL_EVEN, reciprocal);
    // Sharpens the closeness index of gainOf: 0.95 drops to about 0.29 and 0.9 to about 0.08.
    for (int k = t.y0; k < t.y1; ++k)
        VX_temp2_table[k] = powf(float(k) * VX_LOCAL_INV65535, 24.0f);
}

void VX_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t)
{
    const float e = VX_BilateralRecord(t).power;
    VX_BilateralFillMirrored(VX_temp_table, t.y0, t.y1, VX_BILATERAL_ODD, [e](float x) { return powf(x, e); });
    VX_BilateralFillMirrored(VX_temp4_table, t.y0, t.y1, VX_BILATERAL_EVEN, reciprocal);
}

// Defines the four remaining tasks of a filter and their table k...Tasks. The Pre1 task has to be
// defined above, as the table takes its address. The macro belongs outside the unnamed namespace:
// it opens one itself for the table alone, so the tasks stay visible to other files.
#define VX_BILATERAL_ENHANCE_TASKS(Name, K)                                                                            \
    void VX_TaskPre2_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskLuminance(t); }                                   \
    void VX_TaskPre3_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }                               \
    void VX_Task_calcPixel##Name(TaskFuncParams t) { enhanceRows<K, false>(t); }                                       \
    void VX_Task_calcPixel##Name##Reduced_split(TaskFuncParams t) { enhanceRows<K, true>(t); }                         \
    namespace                                                                                                          \
    {                                                                                                                  \
    const Tasks k##Name##Tasks = {VX_TaskPre2_calcPixel##Name, VX_TaskPre3_calcPixel##Name,                            \
                                  VX_TaskPre1_calcPixel##Name, VX_Task_calcPixel##Name,                                \
                                  VX_Task_calcPixel##Name##Reduced_split};                                             \
    }

VX_BILATERAL_ENHANCE_TASKS(Enhance, Kind::Enhance)
VX_BILATERAL_ENHANCE_TASKS(ColorEnhance, Kind::Color)
VX_BILATERAL_ENHANCE_TASKS(ArtworkEnhance, Kind::Artwork)

int VX_calcPixelEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned,
                        unsigned, VX_Params* params)
{
    return runEnhance(kEnhanceForm, false, kEnhanceTasks, width, height, source, destination, params,
                      [&](VX_BilateralTaskV& v) {
                          v.macrodetail = VX_BilateralSlider(params, 1);
                          v.microdetail = VX_BilateralSlider(params, 2);
                      });
}

int VX_calcPixelColorEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned, unsigned, VX_Params* params)
{
    return runEnhance(
        kColorForm, false, kColorEnhanceTasks, width, height, source, destination, params, [&](VX_BilateralTaskV& v) {
            // Exponent for the difference table: slider value 0 gives 1, a linear response, and 1
            // gives 0.5, a square root that lifts small differences.
            v.power = 1.0f - 0.5f * VX_BilateralSlider(params, 1);
            v.microdetail = VX_BilateralSlider(params, 2);
            // The target colour's direction, computed once per run.
            const float3 n =
                VX_normalize(float3{VX_LocalSlider(params->p[3][2]) + 0.001f, VX_LocalSlider(params->p[3][3]) + 0.001f,
                                    VX_LocalSlider(params->p[3][4]) + 0.001f});
            v.colrgb[0] = n.x, v.colrgb[1] = n.y, v.colrgb[2] = n.z;
        });
}

int VX_calcPixelArtworkEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    // Slider values 0 to 1 give exponents 0.501 down to 0.001. The last 0.001 keeps the exponent
    // above 0, where powf(0, 0) = 1 would turn equal luminance into a full difference.
    return runEnhance(kArtworkForm, true, kArtworkEnhanceTasks, width, height, source, destination, params,
                      [&](VX_BilateralTaskV& v) { v.power = VX_BilateralSlider(params, 1) * -0.5f + 0.5f + 0.001f; });
}
