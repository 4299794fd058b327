// The detail-removal merges: instead of one weight map per exposure from a
// weight operator, each pixel is taken from the exposure that a per-pixel rule
// picks across the whole series (median luminance, median of each channel,
// darkest, brightest or most saturated). The picks become the entries' weight
// maps, which the rest of the merge road smooths and fuses.
#include "VX_calc_hdr.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

enum class EPick { MedianLuminance, MedianChannels, Darkest, Brightest, MostSaturated };

struct SPickTask {
    VX_HDR_DATA* data;
    int n;
    EPick rule;
    float lum[3];
};

constexpr uint16_t kChosen = 65535;
constexpr uint16_t kOther = 1; // a stored weight is never 0

float saturationOf(const uint16_t* c)
{
    const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
    return hi > 0 ? float(hi - lo) / float(hi) : 0.0f;
}

void pickRows(TaskFuncParams t)
{
    const auto& task = *static_cast<const SPickTask*>(t.paramsv);
    VX_HDR_DATA* d = task.data;
    const int n = task.n;
    const size_t w = size_t(d->width);
    float key[VX_MAX_EXPOSURES];
    int order[VX_MAX_EXPOSURES];
    for (int y = t.y0; y < t.y1; ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            for (int k = 0; k < n; ++k) {
                const uint16_t* c = d->image[k] + i * 3;
                key[k] = task.rule == EPick::MostSaturated
                             ? saturationOf(c)
                             : task.lum[0] * float(c[0]) + task.lum[1] * float(c[1]) + task.lum[2] * float(c[2]);
                order[k] = k;
            }
            int chosen = 0;
            if (task.rule == EPick::Darkest || task.rule == EPick::Brightest || task.rule == EPick::MostSaturated) {
                for (int k = 1; k < n; ++k)
                    if (task.rule == EPick::Darkest ? key[k] < key[chosen] : key[k] > key[chosen])
                        chosen = k;
            } else {
                std::nth_element(order, order + n / 2, order + n, [&](int a, int b) { return key[a] < key[b]; });
                chosen = order[n / 2];
            }
            for (int k = 0; k < n; ++k)
                d->weightmap[k][i] = k == chosen ? kChosen : kOther;
            if (!d->result)
                continue;
            uint16_t* out = d->result + i * 3;
            if (task.rule == EPick::MedianChannels) {
                for (int ch = 0; ch < 3; ++ch) {
                    uint16_t v[VX_MAX_EXPOSURES];
                    for (int k = 0; k < n; ++k)
                        v[k] = d->image[k][i * 3 + size_t(ch)];
                    std::nth_element(v, v + n / 2, v + n);
                    out[ch] = v[n / 2];
                }
            } else {
                std::memcpy(out, d->image[chosen] + i * 3, 6);
            }
        }
    }
}

int pick(VX_HDR_DATA* data, int n, EPick rule, int category, float start, float span)
{
    if (!data)
        return VX_ZEROPOINTER;
    if (data->width <= 0 || data->height <= 0)
        return VX_NORESOLUTION;
    n = std::min(n, VX_MAX_EXPOSURES);
    for (int k = 0; k < n; ++k)
        if (!data->image[k] || !data->weightmap[k])
            return VX_ZEROPOINTER;
    if (n <= 0)
        return VX_ZEROPOINTER;
    SPickTask task{data, n, rule, {}};
    VX_UI_GetLuminanzConvRGB(&task.lum[0], &task.lum[1], &task.lum[2]);
    TaskFuncParams tp{};
    tp.x1 = data->width;
    tp.paramsv = &task;
    VX_DispatchBands(pickRows, tp, data->height, 64, VX_BANDS_SKIP_EMPTY);
    C_AddMessage(category, start + 0.7f * span);
    C_AddMessage(category, start + span);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelHDRDetailMultiMedian(VX_HDR_DATA* d, int, int, int n, int c, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailMedian(VX_HDR_DATA* d, int, int, int n, int c, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailRGBMedian(VX_HDR_DATA* d, int, int, int n, int c, float, float s, float span)
{
    return pick(d, n, EPick::MedianChannels, c, s, span);
}
int VX_calcPixelHDRDetailLumBubble(VX_HDR_DATA* d, int, int, int n, int c, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailRevealLum(VX_HDR_DATA* d, int, int, int n, int c, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailSigma(VX_HDR_DATA* d, int, int n, int c, float, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailSimpleMedian(VX_HDR_DATA* d, int, int n, int c, float, float, float s, float span)
{
    return pick(d, n, EPick::MedianLuminance, c, s, span);
}
int VX_calcPixelHDRDetailCreateDark(VX_HDR_DATA* d, int, int n, int c, float, float, float s, float span)
{
    return pick(d, n, EPick::Darkest, c, s, span);
}
int VX_calcPixelHDRDetailCreateBright(VX_HDR_DATA* d, int, int n, int c, float, float, float s, float span)
{
    return pick(d, n, EPick::Brightest, c, s, span);
}
int VX_calcPixelHDRDetailCreateSaturationMaximum(VX_HDR_DATA* d, int, int n, int c, float, float, float s, float span)
{
    return pick(d, n, EPick::MostSaturated, c, s, span);
}

const VX_HDR_DetailRemoveEntry VX_HDR_DetailRemoveTable[10] = {
    {"VX_calcPixelDetailMultiMedian", VX_calcPixelHDRDetailMultiMedian, nullptr},
    {"VX_calcPixelDetailMedian", VX_calcPixelHDRDetailMedian, nullptr},
    {"VX_calcPixelDetailRGBMedian", VX_calcPixelHDRDetailRGBMedian, nullptr},
    {"VX_calcPixelDetailLumBubble", VX_calcPixelHDRDetailLumBubble, nullptr},
    {"VX_calcPixelDetailSigma", nullptr, VX_calcPixelHDRDetailSigma},
    {"VX_calcPixelDetailSimpleMedian", nullptr, VX_calcPixelHDRDetailSimpleMedian},
    {"VX_calcPixelDetailCreateLUM", VX_calcPixelHDRDetailRevealLum, nullptr},
    {"VX_calcPixelDetailCreateDark", nullptr, VX_calcPixelHDRDetailCreateDark},
    {"VX_calcPixelDetailCreateBright", nullptr, VX_calcPixelHDRDetailCreateBright},
    {"VX_calcPixelDetailCreateSaturationMaximum", nullptr, VX_calcPixelHDRDetailCreateSaturationMaximum},
};
