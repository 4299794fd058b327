// The iterative style tone mapper: a damped Fattal step and the style's
// vibrance, gradation, light and shadow, normalising, aura and soft steps,
// each divided over the iterations, then laid back over the source by the
// masking curve, the layer mode and the region shapes.
#include "VX_calc_tm.h"

#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_tm_frame.h"
#include "colour/VX_calc_colour.h"
#include "image/VX_layer.h"
#include "image/VX_spline.h"
#include "local/VX_calc_local.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

// The style settings of the running mapper, refreshed at the start of every run.
int TM_ITER_AM = 4;
// These float settings pass through settled before a run uses them, so the steps below can compare
// and divide them without meeting a NaN. TM_ITER_AM and TM_ITER_DETAIL are integers and are used
// as the settings deliver them.
float TM_ITER_SOFTNESS = 3.0f;
float TM_ITER_SOFTPOW = 1.0f;
int TM_ITER_DETAIL = 0;
float TM_ITER_BRIGHTNESS = 0.0f;
float TM_ITER_BRILLANCE = 0.0f;
float TM_ITER_SHADOWS = 0.0f;
float TM_ITER_LIGHTS = 0.0f;
float TM_ITER_NORMSHADOWS = 0.0f;
float TM_ITER_NORMLIGHTS = 0.0f;
float TM_ITER_AURA = 0.0f;
float TM_ITER_COLOR = 0.0f;

namespace
{

// One record serves both dispatches here, as TaskParamsV_TM does, so two runs must not overlap.
TaskFuncParams TaskParams;

const VX_TM_TaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const VX_TM_TaskParamsV*>(t.paramsv); }

void startDispatch(VX_Params* params)
{
    // Starting from an empty record drops the band and row values of the previous dispatch. The
    // workers reach TaskParamsV_TM through a pointer, so its fields must be filled before the
    // dispatch, not necessarily before this call.
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV_TM;
    TaskParams.params = params;
}

// A style value that is not a number counts as 0.
float settled(float v) { return v == v ? std::clamp(v, -1.0e6f, 1.0e6f) : 0.0f; }

// Owns the working buffers of one run. The destructor frees whatever was obtained, so the mapper
// can return at any point, even when only some of the allocations succeeded; free ignores the null
// ones.
struct Buffers {
    uint16_t* blur = nullptr;
    uint16_t* lum = nullptr;
    uint16_t* col = nullptr;
    uint16_t* work = nullptr;
    VX_Params* step = nullptr;
    ~Buffers()
    {
        std::free(blur);
        std::free(lum);
        std::free(col);
        std::free(work);
        std::free(step);
    }
};

} // namespace

void VX_SetToneStyleParameters()
{
    VX_UI_GetToneMappingStyleModeParameters(&TM_ITER_AM, &TM_ITER_SOFTNESS, &TM_ITER_SOFTPOW, &TM_ITER_DETAIL,
                                            &TM_ITER_BRIGHTNESS, &TM_ITER_BRILLANCE, &TM_ITER_SHADOWS, &TM_ITER_LIGHTS,
                                            &TM_ITER_NORMSHADOWS, &TM_ITER_NORMLIGHTS, &TM_ITER_AURA, &TM_ITER_COLOR);
    for (float* v : {&TM_ITER_SOFTNESS, &TM_ITER_SOFTPOW, &TM_ITER_BRIGHTNESS, &TM_ITER_BRILLANCE, &TM_ITER_SHADOWS,
                     &TM_ITER_LIGHTS, &TM_ITER_NORMSHADOWS, &TM_ITER_NORMLIGHTS, &TM_ITER_AURA, &TM_ITER_COLOR})
        *v = settled(*v);
}

void VX_TaskPre_calcPixelTMiter(TaskFuncParams t)
{
    // The range y0 to y1 counts table entries here, not picture rows. Row 5 interleaves the
    // curve's six points: the even entries are handed over first, then the odd ones, which are the
    // heights VX_TMiterSplineBlend compares with 1.
    const float* s = t.params->p[5];
    VX_cubicSplineTable(t.y0, t.y1, VX_temp2_table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                        s[11]);
}

void VX_Task_calcPixelTMiterSplineBlend(TaskFuncParams t)
{
    const VX_TM_TaskParamsV& r = rec(t);
    const VX_Params* p = t.params;
    // The weights are fixed point with 14 fractional bits, so 1.0 becomes 16383. A lone green
    // weight of 1 turns white, 65535, into luminance 65531. Three full weights would sum to about
    // 3.2e9, more than a 32-bit int holds, hence the 64-bit type.
    const auto weight = [](float l) { return int64_t(16383.0f * std::clamp(l, 0.0f, 1.0f)); };
    const int64_t wr = weight(p->lumr), wg = weight(p->lumg), wb = weight(p->lumb);
    const size_t w = size_t(r.sizex);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        const uint16_t* s = r.source + 3 * k;
        uint16_t* o = r.work + 3 * k;
        const int L = int((wg * s[1] + wr * s[0] + wb * s[2]) >> 14) & 0xFFFF;
        // The share a of the mapped picture runs from 0 (source) to 16384 (work). A table value of
        // 0.25 gives 4096, so source 40000 and work 20000 mix to 35000. A curve that leaves 0 to 1
        // pushes the mix outside the range, which the clamp catches.
        const int64_t a = int64_t(VX_temp2_table[L] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            o[c] = uint16_t(std::clamp<int64_t>((s[c] * (16384 - a) + o[c] * a) >> 14, 0, 65535));
    }
}

void VX_Task_calcPixelTMiterblend(TaskFuncParams t)
{
    // The masking curve is already worked into r.work at this point, so the callback hands the
    // mapped colour through unchanged and leaves the layer mode, opacity and shapes to
    // VX_TM_BlendRows.
    VX_TM_BlendRows(t, [](float3, float3 work) { return work; });
}

void VX_TMiterSplineBlend(int width, int height, const uint16_t* source, uint16_t* work, VX_Params* params)
{
    // With all six heights of the curve at 1 the mix would return the work picture as it is, so
    // both dispatches are skipped. VX_temp2_table then keeps its earlier contents.
    bool all = true;
    for (int i = 1; i < 12; i += 2)
        all = all && params->p[5][i] > 0.999f;
    if (all || width <= 0 || height <= 0)
        return;
    startDispatch(params);
    VX_DispatchBands(VX_TaskPre_calcPixelTMiter, TaskParams, 65536, VX_idealThreadCount, VX_BANDS_ALL);
    VX_TM_TaskParamsV& r = TaskParamsV_TM;
    r.sizex = width;
    r.sizey = height;
    r.source = source;
    r.work = work;
    startDispatch(params);
    VX_DispatchBlocked(VX_Task_calcPixelTMiterSplineBlend, TaskParams, height,
                       VX_idealThreadCount * VX_idealThreadMultiplier, 0);
}

// The base of 2 stands for the Fattal and soft steps, which run in every iteration; each optional
// group adds one. The result only divides the progress range: brightness and colour set make 4
// steps, and with 4 iterations each step gets a sixteenth.
int VX_TMiterStepCount()
{
    int S = 2;
    S += TM_ITER_BRIGHTNESS != 0.0f;
    S += TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f;
    S += TM_ITER_AURA != 0.0f;
    S += TM_ITER_COLOR != 0.0f;
    S += TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f;
    return S;
}

int VX_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                       unsigned dstBpp, VX_Params* params, int brilliance, int contrast)
{
    (void)brilliance; // the contrast flag picks the variant; the other one is its complement
    if (!source || !dest || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    // The limit keeps both sides within int and the byte count pixels * 6 within a 64-bit size_t,
    // at about 1.7e18 at most.
    if (width > unsigned(INT32_MAX) / 4 || height > unsigned(INT32_MAX) / 4)
        return VX_OUTOFMEMORY;
    const int w = int(width), h = int(height);
    const size_t pixels = size_t(w) * size_t(h);
    const float u = 0.01f + 0.99f * settled(params->p[1][0]);
    const float mode = params->p[6][0];
    // Converting a float outside the range of int is undefined, so a NaN, a value below 1 or a
    // huge one becomes layer type 0. The opacity is a percentage: 100 becomes 1.0, which still
    // allows the plain copy at the end.
    const int layertype = mode >= 1.0f && mode < 1.0e6f ? int(mode) : 0;
    const float layeropa = settled(params->p[6][1]) * 0.01f;
    VX_SetToneStyleParameters();

    Buffers b;
    b.blur = static_cast<uint16_t*>(std::malloc(pixels * 6));
    b.lum = static_cast<uint16_t*>(std::malloc(pixels * 2));
    b.col = static_cast<uint16_t*>(std::calloc(pixels * 3, 2));
    b.work = static_cast<uint16_t*>(std::malloc(pixels * 6));
    b.step = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    if (!b.blur || !b.lum || !b.col || !b.work || !b.step)
        return VX_OUTOFMEMORY;

    // Fewer than one iteration would leave no mapped picture: one at least.
    const int I = std::max(1, TM_ITER_AM);
    const float fI = float(I);
    // A colour amount below -1 has no root: it counts as -1.
    const float color = std::max(-1.0f, TM_ITER_COLOR);
    // M is the height of the Fattal step's mask in each iteration and shrinks as iterations are
    // added. For contrast it is 1 with one iteration (1.6 capped), 0.8 with two and 0.4 with four;
    // for brillance four iterations give 0.25.
    const float M = std::min(1.0f, (contrast ? 0.4f : 0.25f) / (0.25f * fI));
    const int S = VX_TMiterStepCount();
    progressdelta /= float(S * I);

    VX_Params& q = *b.step;
    auto* lum = reinterpret_cast<short*>(b.lum);
    auto* blur = reinterpret_cast<short*>(b.blur);
    for (int n = 1; n <= I; ++n) {
        const int i = n - 1;
        // The steps below reuse the same rows of q for different meanings, so each iteration
        // starts from a fresh copy. Otherwise the Fattal step would read the sliders left by the
        // soft step. The caller's params stay unchanged for the final blend.
        std::memcpy(&q, params, sizeof(VX_Params));

        // A flat curve replaces the user's masking curve, and a plain layer row the user's layer
        // mode. Both are applied once after the loop; left in place here they would act again in
        // every iteration.
        const float flat[6] = {M, M, M, M, M, M};
        VX_ParamsCurveRow(&q, 5, flat);
        VX_ParamsPlainLayerRow(&q, 6);
        VX_ParamsZeroRow(&q, 7);
        if (TM_ITER_DETAIL == 1) {
            // In this mode the first slider fades out over the run: with four iterations it is
            // 0.5625, 0.25, 0.0625 and finally 0. In other modes the caller's value stands.
            const float d = 1.0f - float(n) / fI;
            q.p[0][0] = d * d;
        }
        // Only the first iteration reads the source. Later ones continue from b.work in place, so
        // the effects build up while the source stays intact for the masking blend.
        VX_ITER_calcPixelTMfattal(width, height, n == 1 ? source : b.work, b.work, srcBpp, dstBpp, &q, b.lum, b.col);
        progressstart += progressdelta;

        if (TM_ITER_COLOR != 0.0f) {
            // Taking the root splits the colour factor so that the iterations multiply back to 1 +
            // color. A colour of 1 over four iterations gives 1.189 each and a slider of about
            // 0.595; 0.5 is neutral and color -1 gives 0.
            q.p[0][0] = (powf(1.0f + color, 1.0f / fI) - 1.0f) * 0.5f + 0.5f;
            const float one[6] = {1, 1, 1, 1, 1, 1};
            VX_ParamsCurveRow(&q, 1, one);
            VX_ParamsPlainLayerRow(&q, 2);
            VX_ParamsZeroRow(&q, 3);
            VX_calcPixelColorVibrance(width, height, b.work, b.work, srcBpp, dstBpp, &q);
            progressstart += progressdelta;
        }
        if (TM_ITER_BRIGHTNESS != 0.0f) {
            const float R = TM_ITER_BRIGHTNESS / fI;
            const float dark[4] = {0.15f, 0.24f, 0.26f, 0.19f}, light[4] = {0.16f, 0.21f, 0.19f, 0.14f};
            const float* k = R < 0.0f ? dark : light;
            const float y[6] = {0.0f, 0.2f + k[0] * R, 0.4f + k[1] * R, 0.6f + k[2] * R, 0.8f + k[3] * R, 1.0f};
            VX_ParamsCurveRow(&q, 0, y);
            VX_ParamsPlainLayerRow(&q, 1);
            VX_ParamsZeroRow(&q, 2);
            VX_calcPixelGradationLagrange(width, height, b.work, b.work, srcBpp, dstBpp, &q);
            progressstart += progressdelta;
        }
        if (TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f) {
            const auto held = [](float v) { return v < -0.5f ? -0.5f : std::min(0.5f, v); };
            q.p[0][0] = 1.0f;
            q.p[1][0] = 0.0f;
            // Brillance pulls the two sliders apart, while lights and shadows move one each.
            // Brillance 1 alone over four iterations gives 0.625 here and 0.375 below. Holding the
            // offset to half a unit keeps both sliders within 0 to 1.
            q.p[2][0] = held((0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_LIGHTS) / fI) + 0.5f;
            q.p[3][0] = held((-0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_SHADOWS) / fI) + 0.5f;
            VX_ParamsPlainLayerRow(&q, 4);
            VX_ParamsZeroRow(&q, 5);
            VX_ITER_calcPixelLightShadow(width, height, b.work, b.work, srcBpp, dstBpp, &q, b.lum, b.col);
            progressstart += progressdelta;
        }
        if (TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f) {
            // The clamp comes before the power because powf of a negative base with this exponent
            // is NaN; negative settings thus count as 0. A setting of 1 over four iterations gives
            // 0.25 and a level of about 0.40.
            const auto level = [&](float v) { return powf(std::clamp(v / fI, 0.0f, 1.0f), 0.66f); };
            q.p[0][0] = level(TM_ITER_NORMSHADOWS);
            q.p[1][0] = level(TM_ITER_NORMLIGHTS);
            VX_ParamsPlainLayerRow(&q, 2);
            VX_ParamsZeroRow(&q, 3);
            VX_calcPixelBalanceShadowLight(width, height, b.work, b.work, srcBpp, dstBpp, &q);
            progressstart += progressdelta;
        }
        if (TM_ITER_AURA > 0.0f) {
            q.p[0][0] = (float(i) / fI) * (contrast ? 0.1f : 0.15f) + 0.1f;
            q.p[1][0] = TM_ITER_AURA / fI;
            q.p[2][0] = TM_ITER_AURA * (contrast ? 0.1f : 0.2f) / fI;
            VX_ParamsPlainLayerRow(&q, 3);
            VX_ParamsZeroRow(&q, 4);
            VX_ITER_calcPixelGaussAura_SoftenIterations(2, width, height, b.work, b.work, srcBpp, dstBpp, &q, b.col,
                                                        b.blur);
            progressstart += progressdelta;
        }

        // Softness grows towards the last iteration, which gets the full amount. With softness 3,
        // power 1 and four iterations the values are 0.75, 1.5, 2.25 and 3.
        q.p[0][0] = powf(float(n) / fI, TM_ITER_SOFTPOW) * TM_ITER_SOFTNESS;
        VX_ParamsPlainLayerRow(&q, 3);
        VX_ParamsZeroRow(&q, 4);
        if (contrast) {
            // The two variants move this slider to opposite sides of 0.5, by less the more
            // iterations there are. With u at 1 and four iterations contrast gets 1.0 and
            // brillance 0.4.
            q.p[1][0] = std::min(0.5f, 0.5f * u / (0.25f * fI)) + 0.5f;
            const float y[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
            VX_ParamsCurveRow(&q, 2, y);
            VX_ITER_calcPixelSoftDetail(width, height, b.work, b.work, srcBpp, dstBpp, &q, lum, b.col, blur);
        } else {
            q.p[1][0] = 0.5f - std::min(0.5f, 0.1f * u / (0.25f * fI));
            const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
            VX_ParamsCurveRow(&q, 2, y);
            VX_ITER_calcPixelSoftContrast(width, height, b.work, b.work, srcBpp, dstBpp, &q, lum, b.col, blur);
        }
        progressstart += progressdelta;
    }

    VX_TMiterSplineBlend(w, h, source, b.work, params);
    VX_calcPrepareGeometry(w, h, VX_TM_GEOMETRY_ROW, params);
    // Plain mode, full opacity and no shapes leave nothing to blend, so the work picture is copied
    // whole, six bytes a pixel. The destination is not written before this point, so a failed
    // allocation leaves it as it was.
    if (layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0) {
        VX_TM_TaskParamsV& r = TaskParamsV_TM;
        r.sizex = w;
        r.sizey = h;
        r.source = source;
        r.dest = dest;
        r.work = b.work;
        r.layertype = layertype;
        r.layeropa = layeropa;
        startDispatch(params);
        VX_DispatchBlocked(VX_Task_calcPixelTMiterblend, TaskParams, h, VX_idealThreadCount * VX_idealThreadMultiplier,
                           0);
    } else {
        std::memcpy(dest, b.work, pixels * 6);
    }
    return VX_SUCCESS;
}

int VX_calcPixelTMiterbrillance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    // Only the last argument, contrast, selects the behaviour; the brilliance flag is ignored by
    // the mapper.
    return VX_calcPixelTMiter(width, height, source, dest, srcBpp, dstBpp, params, 1, 0);
}

int VX_calcPixelTMitercontrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return VX_calcPixelTMiter(width, height, source, dest, srcBpp, dstBpp, params, 0, 1);
}
