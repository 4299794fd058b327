// Retouch stencils: circular patches copied with a soft rim, and the search
// for a source position whose surroundings match the ring around a destination.
#include "VX_calc_mask.h"

#include "VX_blur.h"
#include "VX_lines.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_statistics.h"
#include "VX_system.h"
#include "VX_tables.h"
#include "VX_zoom.h"
#include "kernelthreads.h"
#include "tone/VX_calc_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

float stencil_bestx[32];
float stencil_besty[32];
float stencil_bestdist[32];

namespace
{
bool unitRange(float v) { return v >= 0.0f && v <= 1.0f; } // NaN fails

// Float positions outside this cannot be a pixel of any picture.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f; }

struct SearchParamsV {
    int W, H;
    const unsigned short* pic;
    const unsigned char* forbidden;
    int R, K, refX, refY;
    const int* offX; // K x 5 sample offsets
    const int* offY;
    const unsigned char* validDir;
    int pairs; // sample pairs compared per candidate
    int bands;
};

TaskFuncParams TaskParams;
SearchParamsV TaskParamsV;

int dirOf(const unsigned short* p) { return VX_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)]; }
} // namespace

int VX_UI_StencilCopy(int width, int height, unsigned short* dst, const unsigned short* src, float dstX, float dstY,
                      float radius, float srcX, float srcY)
{
    if (!dst || !src)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !usable(dstX) || !usable(dstY) || !usable(srcX) || !usable(srcY) ||
        std::isnan(radius))
        return VX_SUCCESS;
    const long long Dx = (long long)(float(width) * dstX), Dy = (long long)(float(height) * dstY);
    const long long Sx = (long long)(float(width) * srcX), Sy = (long long)(float(height) * srcY);
    const float Rf = float(std::min(width, height)) * radius;
    auto inside = [&](long long x, long long y) { return x >= 0 && y >= 0 && x < width && y < height; };
    auto at = [width](long long x, long long y) { return (size_t(y) * size_t(width) + size_t(x)) * 3; };
    if (!(Rf > 0.0f)) {
        if (inside(Dx, Dy) && inside(Sx, Sy))
            std::memmove(dst + at(Dx, Dy), src + at(Sx, Sy), 3 * sizeof(unsigned short));
        return VX_SUCCESS;
    }
    const long long R = (long long)std::min(Rf, 4.0e9f);
    const float Rf2 = Rf * Rf;
    // Only offsets where both pixels can lie inside the picture are visited.
    const long long dy0 = std::max({-R, -Dy, -Sy}), dy1 = std::min({R, height - 1 - Dy, height - 1 - Sy});
    const long long dx0 = std::max({-R, -Dx, -Sx}), dx1 = std::min({R, width - 1 - Dx, width - 1 - Sx});
    for (long long dy = dy0; dy <= dy1; ++dy)
        for (long long dx = dx0; dx <= dx1; ++dx) {
            const float q = float(dx * dx + dy * dy);
            if (!(q < Rf2))
                continue;
            const float t = q / Rf2;
            const int G = int((1.0f - t * t) * 4096.0f);
            unsigned short* d = dst + at(Dx + dx, Dy + dy);
            const unsigned short* s = src + at(Sx + dx, Sy + dy);
            for (int c = 0; c < 3; ++c)
                d[c] = (unsigned short)(((4096 - G) * int(d[c]) + G * int(s[c])) >> 12);
        }
    return VX_SUCCESS;
}

void VX_UI_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                          const float* srcY, int width, int height, unsigned short* dst, const unsigned short* src)
{
    if (!dstX || !dstY || !radius || !srcX || !srcY || count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        if (unitRange(dstX[i]) && unitRange(dstY[i]) && unitRange(srcX[i]) && unitRange(srcY[i]))
            VX_UI_StencilCopy(width, height, dst, src, dstX[i], dstY[i], radius[i], srcX[i], srcY[i]);
}

int VX_StencilSetForbidden(int width, int height, unsigned char* forbidden, float x, float y, float radius)
{
    if (!forbidden)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0 || !usable(x) || !usable(y) || std::isnan(radius))
        return VX_SUCCESS;
    const long long cx = (long long)(float(width) * x), cy = (long long)(float(height) * y);
    const float R = float(std::min(width, height)) * radius;
    const float R2 = R > 0.0f ? R * R : 0.000001f;
    const long long reach = R > 0.0f ? (long long)std::min(R, 4.0e9f) + 1 : 0;
    const long long y0 = std::max(0LL, cy - reach), y1 = std::min<long long>(height - 1, cy + reach);
    const long long x0 = std::max(0LL, cx - reach), x1 = std::min<long long>(width - 1, cx + reach);
    for (long long py = y0; py <= y1; ++py)
        for (long long px = x0; px <= x1; ++px) {
            const float dx = float(px - cx), dy = float(py - cy);
            if (dx * dx + dy * dy < R2)
                forbidden[size_t(py) * size_t(width) + size_t(px)] = 1;
        }
    return VX_SUCCESS;
}

void VX_task_StencilFindBestMatch(TaskFuncParams t)
{
    const SearchParamsV& v = *static_cast<const SearchParamsV*>(t.paramsv);
    const int b = t.band;
    const double init = double(v.K) * 5.0 * 3.0 * 65535.0;
    double best = init;
    int bx = -1, by = -1;
    auto px = [&v](int x, int y) { return v.pic + (size_t(y) * size_t(v.W) + size_t(x)) * 3; };
    for (int cy = v.R; cy < v.H - v.R; ++cy)
        for (int cx = b; cx < v.W; cx += v.bands) {
            if (cx - v.R < 0 || cx + v.R >= v.W || v.forbidden[size_t(cy) * size_t(v.W) + size_t(cx)])
                continue;
            double sum = 0.0;
            bool abandoned = false;
            for (int l = 0; l < v.K && !abandoned; ++l) {
                if (!v.validDir[l])
                    continue;
                for (int j = 0; j < 5; ++j) {
                    const int ox = v.offX[l * 5 + j], oy = v.offY[l * 5 + j];
                    const unsigned short* r = px(v.refX + ox, v.refY + oy);
                    const unsigned short* c = px(cx + ox, cy + oy);
                    const int rd = dirOf(r), cd = dirOf(c);
                    sum += std::abs(int(r[0]) - int(c[0])) + std::abs(int(r[1]) - int(c[1])) +
                           std::abs(int(r[2]) - int(c[2]));
                    sum +=
                        256.0 * (std::abs(((rd >> 16) & 255) - ((cd >> 16) & 255)) +
                                 std::abs(((rd >> 8) & 255) - ((cd >> 8) & 255)) + std::abs((rd & 255) - (cd & 255)));
                }
                abandoned = !(sum < best);
            }
            if (!abandoned && sum < best) {
                best = sum;
                bx = cx, by = cy;
            }
        }
    stencil_bestx[b] = bx < 0 ? -1.0f : float(bx) / float(v.W);
    stencil_besty[b] = by < 0 ? -1.0f : float(by) / float(v.H);
    // Without any compared pair the error is 0 for a found candidate, never 0 / 0.
    stencil_bestdist[b] = v.pairs > 0 ? float(best / 65535.0 / 3.0 / double(v.pairs)) : (bx < 0 ? 1.0f : 0.0f);
}

int VX_MT_StencilFindBestMatch(int count, int index, const float* dstX, const float* dstY, const float* radius,
                               int width, float scale, int height, const unsigned short* rgb48, float* srcX,
                               float* srcY)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dstX || !dstY || !radius || !srcX || !srcY || !rgb48)
        return VX_ZEROPOINTER;
    const double t0 = VX_UI_GetActualTime();
    *srcX = -1.0f, *srcY = -1.0f;
    count = std::min(count, 200);
    if (index < 0 || index >= count || width <= 0 || height <= 0 || !unitRange(dstX[index]) || !unitRange(dstY[index]))
        return -3;
    int W = width, H = height;
    if (scale < 1.0f) {
        double w = width, h = height;
        const double limit = double(width) * double(height) * (0.75 * std::max(0.0f, scale) + 0.25);
        while (w * h > limit)
            w *= 0.99, h *= 0.99;
        W = std::max(1, int(w)), H = std::max(1, int(h));
    }
    const size_t n = size_t(W) * size_t(H);
    std::vector<unsigned short> copy;
    std::vector<unsigned char> forbidden;
    try {
        copy.resize(n * 3);
        forbidden.assign(n, 0);
    } catch (...) {
        return VX_OUTOFMEMORY;
    }
    if (W == width && H == height)
        std::memcpy(copy.data(), rgb48, n * 3 * sizeof(unsigned short));
    else
        VX_UI_zoomPreviewPicture(rgb48, copy.data(), float(W), float(H), float(W), float(width), float(height), 0.0f,
                                 0.0f, float(width), float(height));
    const float minSide = float(std::min(width, height));
    for (int i = 0; i < count; ++i)
        VX_StencilSetForbidden(W, H, forbidden.data(), dstX[i], dstY[i], 1.0f / minSide + radius[i] + radius[index]);

    const float Rf = std::isfinite(radius[index]) ? float(std::min(W, H)) * radius[index] : 0.0f;
    const float Kf = std::max(1.0f, Rf * std::numbers::pi_v<float> / 2.0f);
    const int K = int(std::min(Kf, 1.0e6f));
    std::vector<int> offX(size_t(K) * 5), offY(size_t(K) * 5);
    std::vector<unsigned char> valid(static_cast<size_t>(K));
    const int refX = int(dstX[index] * float(W)), refY = int(dstY[index] * float(H));
    int pairs = 0;
    for (int l = 0; l < K; ++l) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(l) / Kf;
        for (int j = 0; j < 5; ++j) {
            const float dist = Rf * float(4 - j) / 4.0f + 0.75f * Rf * float(j) / 4.0f;
            offX[size_t(l) * 5 + size_t(j)] = int(std::sin(a) * dist);
            offY[size_t(l) * 5 + size_t(j)] = int(std::cos(a) * dist);
        }
        const int ox = refX + offX[size_t(l) * 5], oy = refY + offY[size_t(l) * 5];
        valid[size_t(l)] = ox >= 0 && oy >= 0 && ox < W && oy < H;
        pairs += valid[size_t(l)] ? 5 : 0;
    }
    SearchParamsV& v = TaskParamsV;
    v = SearchParamsV{W,
                      H,
                      copy.data(),
                      forbidden.data(),
                      int(std::min(Rf, 1.0e9f)),
                      K,
                      refX,
                      refY,
                      offX.data(),
                      offY.data(),
                      valid.data(),
                      pairs,
                      0};
    const int bands = std::clamp(VX_idealThreadCount * VX_idealThreadMultiplier, 1, 32);
    v.bands = bands;
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &v;
    VX_DispatchByNumber(VX_task_StencilFindBestMatch, TaskParams, bands);
    int winner = 0;
    for (int b = 1; b < bands; ++b)
        if (stencil_bestdist[b] < stencil_bestdist[winner])
            winner = b;
    std::printf("%6.2f ms - VX_StencilFindBestMatch - r=%4.2f - ME: %8.6f\n", VX_UI_CalcTimeDifference(t0),
                double(radius[index]), double(stencil_bestdist[winner]));
    if (stencil_bestx[winner] < 0.0f || stencil_besty[winner] < 0.0f)
        return -3;
    *srcX = stencil_bestx[winner];
    *srcY = stencil_besty[winner];
    return VX_SUCCESS;
}

void VX_paintCircle(int dash, int width, int height, unsigned short* rgb48, int red, int green, float x, float y,
                    float radius, int blue)
{
    if (!rgb48 || width <= 0 || height <= 0 || !usable(x) || !usable(y) || !usable(radius))
        return;
    const float minSide = float(std::min(width, height));
    // A circle never needs more points than a picture's perimeter allows.
    const float points = std::min(2.0f * std::numbers::pi_v<float> * radius * minSide * 0.5f + 1.0f, 4.0e6f);
    const int n = std::max(0, int(points));
    const int run = std::max(1, dash), shown = (run >> 1) + 1;
    const float cx = float(width) * x, cy = float(height) * y, r = minSide * 0.5f * radius;
    for (int i = 0; i < n; ++i) {
        if (i % run >= shown)
            continue;
        const float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(n);
        const float px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        if (!(px >= 0.0f && py >= 0.0f && px < float(width) && py < float(height)))
            continue;
        unsigned short* p = rgb48 + (size_t(py) * size_t(width) + size_t(px)) * 3;
        p[0] = (unsigned short)(red << 8), p[1] = (unsigned short)(green << 8), p[2] = (unsigned short)(blue << 8);
    }
}

void VX_UI_StencilPaint2BufferAll(int count, const float* dstX, const float* dstY, const float* radius,
                                  const float* srcX, const float* srcY, int width, int height, unsigned short* rgb48)
{
    if (!dstX || !dstY || !radius || !srcX || !srcY || !rgb48 || width <= 0 || height <= 0)
        return;
    // Line geometry in units of the smaller side, so that distances keep the picture's aspect.
    const float m = float(std::min(width, height));
    const float ax = float(width) / m, ay = float(height) / m;
    const float sx1 = 1.0f / float(width), sy1 = 1.0f / float(height);
    for (int i = 0; i < std::min(count, 200); ++i) {
        if (!unitRange(dstX[i]) || !unitRange(dstY[i]) || !unitRange(srcX[i]) || !unitRange(srcY[i]) ||
            !usable(radius[i]))
            continue;
        const float x0 = srcX[i] * ax, y0 = srcY[i] * ay, x1 = dstX[i] * ax, y1 = dstY[i] * ay;
        const float len = std::hypot(x1 - x0, y1 - y0);
        if (len > 0.0f) {
            const float ux = (x1 - x0) / len, uy = (y1 - y0) / len, cut = radius[i] * 0.5f;
            const float bx = x0 + ux * cut, by = y0 + uy * cut, ex = x1 - ux * cut, ey = y1 - uy * cut;
            VX_lineToBuffer(rgb48, width, height, 65535, 0, 0, bx * m, by * m, ex * m, ey * m);
            if (len - 2.0f * cut > 0.01f) {
                for (float deg : {35.0f, -35.0f}) {
                    const float t = deg * std::numbers::pi_v<float> / 180.0f;
                    // Back along the line, towards the source.
                    const float hx = -(ux * std::cos(t) - uy * std::sin(t)),
                                hy = -(ux * std::sin(t) + uy * std::cos(t));
                    VX_lineToBuffer(rgb48, width, height, 65535, 0, 0, ex * m, ey * m, (ex + hx * 0.01f) * m,
                                    (ey + hy * 0.01f) * m);
                }
            }
        }
        const float r = radius[i] * 2.0f; // VX_paintCircle takes the diameter in units of the smaller side
        VX_paintCircle(9, width, height, rgb48, 0, 0, srcX[i] + sx1, srcY[i] + sy1, r, 0);
        VX_paintCircle(9, width, height, rgb48, 0, 255, srcX[i], srcY[i], r, 0);
        VX_paintCircle(1, width, height, rgb48, 0, 0, dstX[i] + sx1, dstY[i] + sy1, r, 0);
        VX_paintCircle(1, width, height, rgb48, 255, 255, dstX[i], dstY[i], r, 255);
    }
}

namespace
{
struct VariationParamsV {
    int width, height;
    const unsigned short* src;
    unsigned short* dst;
    int16_t* lum;
    float e;
    int D;
};
VariationParamsV VariationV;
const VariationParamsV& vrec(const TaskFuncParams& t) { return *static_cast<const VariationParamsV*>(t.paramsv); }
} // namespace

void VX_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const VariationParamsV& v = vrec(t);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * size_t(v.width);
        for (int x = 0; x < v.width; ++x) {
            const unsigned short* p = v.src + (row + size_t(x)) * 3;
            v.lum[row + size_t(x)] = int16_t((int(p[0]) + int(p[2]) + 2 * int(p[1])) >> 3);
        }
    }
}

void VX_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const float e = vrec(t).e;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) / 65535.0f, 2.0f * e) * 65535.0f;
}

void VX_MT_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const VariationParamsV& v = vrec(t);
    const int w = v.width, h = v.height;
    const double norm = 8.0 * 32767.0 * 32767.0;
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = v.lum[size_t(y) * size_t(w) + size_t(x)];
            double sum = 0.0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                    const double d = double(l - v.lum[size_t(ny) * size_t(w) + size_t(nx)]);
                    sum += d * d;
                }
            const int var = std::clamp(int(std::sqrt(sum / norm) * 65535.0), 0, 65535);
            const int G = int(VX_temp_table[var]) * v.D;
            const size_t p = (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                v.dst[p + size_t(c)] = (unsigned short)((G + int(v.src[p + size_t(c)]) * (256 - v.D)) >> 8);
        }
}

void VX_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* src, unsigned short* dst,
                                        float strength)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    std::vector<int16_t> lum;
    try {
        lum.resize(size_t(width) * size_t(height));
    } catch (...) {
        return;
    }
    strength = std::isnan(strength) ? 0.0f : std::clamp(strength, 0.0f, 1.0f);
    VariationV = VariationParamsV{
        width, height, src, dst, lum.data(), 0.8f - 0.5f * strength, int(256.0f * (0.96f + 0.04f * strength))};
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    const int bands = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    VX_DispatchBands(VX_TaskPre2_StencilCalcVariationToBuffer, TaskParams, height, bands, VX_BANDS_SKIP_EMPTY);
    VX_Params blur{};
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    VX_BlurSignedShortBuffer(width, height, lum.data(), lum.data(), 2, 2, &blur);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    VX_RunTablePass(VX_TaskPre1_StencilCalcVariationToBuffer, TaskParams, 65536);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &VariationV;
    VX_DispatchBands(VX_MT_StencilCalcVariationToBuffer, TaskParams, height, bands, VX_BANDS_SKIP_EMPTY);
    lum.clear();
    lum.shrink_to_fit();

    VX_Params bw{};
    VX_UI_GetLuminanzConvRGB(&bw.lumr, &bw.lumg, &bw.lumb);
    bw.lummin = 0.1f, bw.lummax = 0.9f;
    VX_UI_GetMinMaxLuminance(dst, &bw.lummin, &bw.lummax, float(width), float(height));
    bw.previewscalingfactor = 1.0f;
    bw.kernel_exponent = VX_UI_GetKernelExponent();
    bw.loopstep = VX_loopstep;
    bw.p[0][1] = 100.0f;
    VX_calcPixelautomaticbwpoint(unsigned(width), unsigned(height), dst, dst, 6, 6, &bw);
}
