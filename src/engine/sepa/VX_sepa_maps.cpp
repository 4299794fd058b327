// Luminance and gradient maps of the selective-painting run, computed over the
// effect area plus a margin into the run's scratch buffer.
#include "VX_calc_sepa.h"
#include "VX_sepa_frame.h"

#include <algorithm>
#include <cmath>

namespace
{

struct MapRecord {
    const uint16_t* picture; // luminance source, RGB48
    uint16_t* scratch;
    int width;
    int height;
    float scale;
    // The rectangle whose luminance the gradient may read.
    int lx0, ly0, lx1, ly1;
};

MapRecord s_TaskParamsV;

// Which rectangle of which scratch buffer the last luminance map filled. The
// gradient reads one pixel around its own rectangle and wraps at the picture's
// border; reads that would land on luminance not computed in this run are held
// to this rectangle instead.
struct LuminanceRect {
    const uint16_t* scratch = nullptr;
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
LuminanceRect s_Computed;

inline const MapRecord& rec(const TaskFuncParams& p) { return *static_cast<const MapRecord*>(p.paramsv); }

// Rows margin beyond y0..y1 and columns beyond x0..x1, held to the picture.
bool widen(const SSePa_Data* d, int& x0, int& y0, int& x1, int& y1, int margin)
{
    const int m = std::max(0, margin);
    // 64-bit so that a huge margin cannot overflow
    const auto lo = [m](int v) { return int(std::max<long long>(0, (long long)v - m)); };
    const auto hi = [m](int v, int n) { return int(std::min<long long>(n, (long long)v + m)); };
    if (!d || d->iImageWidth <= 0 || d->iImageHeight <= 0 || x1 <= x0 || y1 <= y0)
        return false;
    x0 = lo(x0);
    y0 = lo(y0);
    x1 = hi(x1, d->iImageWidth);
    y1 = hi(y1, d->iImageHeight);
    return sepa::clipToPicture(d, x0, y0, x1, y1);
}

// The neighbour n (unwrapped, -1..size) of a centre c, wrapped around the
// picture when the wrapped pixel was computed, else held to the computed range.
inline int neighbour(int n, int size, int lo, int hi)
{
    const int wrapped = n < 0 ? size - 1 : (n >= size ? 0 : n);
    if (wrapped >= lo && wrapped < hi)
        return wrapped;
    return n < lo ? lo : (n >= hi ? hi - 1 : n);
}

} // namespace

void VX_Task_CalcSPLuminanceMap(TaskFuncParams p)
{
    const MapRecord& r = rec(p);
    const size_t w = size_t(r.width);
    for (int y = p.y0; y < p.y1; ++y) {
        const uint16_t* src = r.picture + (size_t(y) * w + size_t(p.x0)) * 3;
        uint16_t* lum = r.scratch + size_t(y) * w;
        for (int x = p.x0; x < p.x1; ++x, src += 3)
            lum[x] = uint16_t(((int(src[0]) + int(src[1]) + int(src[2])) * 5461) >> 14);
    }
}

void VX_CalcSPLuminanceMap(SSePa_Data* data, unsigned short* scratch, int x0, int y0, int x1, int y1, int margin)
{
    if (!data || !scratch || !data->pDestImage || !widen(data, x0, y0, x1, y1, margin))
        return;
    VX_AssertEngineLocked("VX_CalcSPLuminanceMap");
    s_TaskParamsV = {data->pDestImage, scratch, data->iImageWidth, data->iImageHeight, 0.0f, x0, y0, x1, y1};
    sepa::dispatchArea(VX_Task_CalcSPLuminanceMap, &s_TaskParamsV, x0, y0, x1, y1);
    s_Computed = {scratch, data->iImageWidth, data->iImageHeight, x0, y0, x1, y1};
}

void VX_SPForgetLuminanceMap()
{
    VX_AssertEngineLocked("VX_SPForgetLuminanceMap");
    s_Computed = {};
}

void VX_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams p)
{
    const MapRecord& r = rec(p);
    const size_t w = size_t(r.width);
    const uint16_t* L = r.scratch;
    uint16_t* grad = r.scratch + w * size_t(r.height);
    for (int y = p.y0; y < p.y1; ++y) {
        const size_t ru = size_t(neighbour(y - 1, r.height, r.ly0, r.ly1)) * w;
        const size_t rc = size_t(neighbour(y, r.height, r.ly0, r.ly1)) * w;
        const size_t rd = size_t(neighbour(y + 1, r.height, r.ly0, r.ly1)) * w;
        for (int x = p.x0; x < p.x1; ++x) {
            const int l = neighbour(x - 1, r.width, r.lx0, r.lx1);
            const int c = neighbour(x, r.width, r.lx0, r.lx1);
            const int rt = neighbour(x + 1, r.width, r.lx0, r.lx1);
            const int gx = (L[ru + rt] + L[rc + rt] + L[rd + rt]) - (L[ru + l] + L[rc + l] + L[rd + l]);
            const int gy = (L[rd + l] + L[rd + c] + L[rd + rt]) - (L[ru + l] + L[ru + c] + L[ru + rt]);
            uint16_t* out = grad + 2 * (size_t(y) * w + size_t(x));
            out[0] = uint16_t((int(float(gx) * r.scale) >> 4) + 32768);
            out[1] = uint16_t((int(float(gy) * r.scale) >> 4) + 32768);
        }
    }
}

void VX_CalcGradientFromLuminanceMap(SSePa_Data* data, unsigned short* scratch, int x0, int y0, int x1, int y1,
                                     float scale, int margin)
{
    if (!data || !scratch || !widen(data, x0, y0, x1, y1, margin))
        return;
    VX_AssertEngineLocked("VX_CalcGradientFromLuminanceMap");
    // |gradient| <= 3 x 65535: a scale within +-10000 keeps the product inside an int.
    if (!std::isfinite(scale))
        scale = 0.0f;
    scale = std::clamp(scale, -10000.0f, 10000.0f);
    const int W = data->iImageWidth, H = data->iImageHeight;
    // A plane this family did not fill (the caller's own) counts as complete.
    const bool known = s_Computed.scratch == scratch && s_Computed.width == W && s_Computed.height == H;
    s_TaskParamsV = {data->pDestImage,
                     scratch,
                     W,
                     H,
                     scale,
                     known ? s_Computed.x0 : 0,
                     known ? s_Computed.y0 : 0,
                     known ? s_Computed.x1 : W,
                     known ? s_Computed.y1 : H};
    sepa::dispatchArea(VX_Task_CalcGradientFromLuminanceMap_3x3, &s_TaskParamsV, x0, y0, x1, y1);
}
