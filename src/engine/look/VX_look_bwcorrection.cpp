// White and black correction: up to four curve steps (highlight cast,
// highlight brightness, shadow cast, shadow brightness) whose control points
// bend around the picture's median luminance, then the blend with the source.
#include "look/VX_calc_look.h"
#include "look/VX_look_frame.h"

#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

constexpr int kLayerRow = 8;
// A slider counts as moved when its amount exceeds this.
constexpr float kMoved = 0.001f;

// Signed amount of a slider position (0.5 gives 0, positive brightens); NaN counts as centred.
float amount(float position) { return VX_LookFinite((position * 2.0f - 1.0f) * 1.1f, 0.0f); }
// Signed amount of a cast slider: positive towards cyan, magenta or yellow.
float castAmount(float position) { return VX_LookFinite(((1.0f - position) * 2.0f - 1.0f) * 1.1f, 0.0f); }

bool moved(float a) { return std::fabs(a) > kMoved; }

// Median luminance -1..1 from a 14-bit histogram of every third pixel of every third row.
float medianLuminance(const uint16_t* source, int width, int height, const VX_Params& p)
{
    const auto weight = [](float w) { return int64_t(16383.0f * std::clamp(VX_LookFinite(w, 0.0f), 0.0f, 1.0f)); };
    const int64_t wr = weight(p.lumr), wg = weight(p.lumg), wb = weight(p.lumb);
    std::vector<uint32_t> bins(16384, 0);
    uint64_t n = 0;
    for (int y = 0; y < height; y += 3) {
        const uint16_t* row = source + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += 3, ++n) {
            const uint16_t* c = row + size_t(x) * 3;
            ++bins[size_t(std::min<int64_t>(16383, (wg * c[1] + wr * c[0] + wb * c[2]) >> 16))];
        }
    }
    const uint64_t half = n / 2;
    uint64_t sum = 0;
    for (int j = 0; j < 16384; ++j) {
        sum += bins[size_t(j)];
        if (sum >= half)
            return (float(j) * 0.00006103515625f - 0.5f) * 2.0f;
    }
    return 0.0f;
}

// A curve row through (0, 0), the four points (x_k, x_k + w_k s) and (1, 1).
void bentCurve(VX_Params& p, int row, const float x[4], const float w[4], float s)
{
    float* r = p.p[row];
    r[0] = 0.0f;
    r[1] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        r[2 + 2 * k] = x[k];
        r[3 + 2 * k] = x[k] + w[k] * s;
    }
    r[10] = 1.0f;
    r[11] = 1.0f;
}

// A cast step: rows 0, 1, 2 get the red, green and blue curves.
void castStep(VX_LookFrame& f, const float x[4], const float w[4], const float s[3])
{
    f.prepareStep();
    for (int c = 0; c < 3; ++c)
        bentCurve(f.work(), c, x, w, s[c]);
    f.setLayer(3);
    f.runStep("VX_calcPixelColorGradation");
}

// A brightness step: row 0 gets the curve.
void brightnessStep(VX_LookFrame& f, const float x[4], const float w[4], float s)
{
    f.prepareStep();
    bentCurve(f.work(), 0, x, w, s);
    f.setLayer(1);
    f.runStep("VX_calcPixelGradationLagrange");
}

} // namespace

void VX_Task_calcPixelBWcorrection(TaskFuncParams tp) { VX_LookBlendRows(tp); }

int VX_calcPixelBWcorrection(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, kLayerRow, 4,
                   VX_LOOK_UNDIVIDED_PROGRESS | VX_LOOK_ZEROED_TABLE);
    const int status = f.begin();
    if (status == VX_OUTOFMEMORY)
        C_AddMessage(category, progressstart + progressdelta);
    if (status != VX_SUCCESS)
        return status > 0 ? VX_SUCCESS : status;

    const float m = medianLuminance(source, f.width(), f.height(), *params);

    const float high[4] = {0.2f + 0.05f * m, 0.5f + 0.12f * m, 0.65f + 0.09f * m, 0.8f + 0.04f * m};
    const float highWeight[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float low[4] = {0.2f - 0.04f * m, 0.35f - 0.09f * m, 0.5f - 0.12f * m, 0.8f - 0.05f * m};
    const float lowWeight[4] = {0.15f, 0.1f, 0.05f, 0.02f};

    const float Cw = castAmount(params->p[1][0]), Mw = castAmount(params->p[2][0]), Yw = castAmount(params->p[3][0]);
    if (moved(Cw) || moved(Mw) || moved(Yw)) {
        const float s[3] = {(Mw + Yw) * 0.5f, (Cw + Yw) * 0.5f, (Cw + Mw) * 0.5f};
        castStep(f, high, highWeight, s);
    }
    f.report(0.3f);
    const float W = amount(params->p[0][0]);
    if (moved(W))
        brightnessStep(f, high, highWeight, W);
    f.report(0.5f);

    const float Cb = castAmount(params->p[5][0]), Mb = castAmount(params->p[6][0]), Yb = castAmount(params->p[7][0]);
    if (moved(Cb) || moved(Mb) || moved(Yb)) {
        const float s[3] = {(Mb + Yb) * 0.5f, (Yb + Cb) * 0.5f, (Cb + Mb) * 0.5f};
        castStep(f, low, lowWeight, s);
    }
    f.report(0.8f);
    const float K = amount(params->p[4][0]);
    if (moved(K))
        brightnessStep(f, low, lowWeight, K);
    f.report(0.9f);

    f.finish(VX_Task_calcPixelBWcorrection, f.stepsRun() > 0 ? nullptr : source);
    f.report(1.0f);
    return VX_SUCCESS;
}
