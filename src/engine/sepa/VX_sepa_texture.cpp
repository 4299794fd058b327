// Texture effect of selective painting: a texture from the texture table,
// scaled and displaced over the picture, toned, coloured and lit with the
// picture's gradient and the texture's own relief as surface slopes.
#include "VX_buffers.h"
#include "VX_calc_sepa.h"
#include "VX_interpol.h"
#include "VX_sepa_frame.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_layer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <new>

namespace
{

// Hands the parameters of the running pass to its tasks through paramsv. Each entry function fills
// in the fields its tasks read before dispatching, and the tasks treat the record as read-only but
// for failed, which several of them may set at once.
struct TextureRecord {
    sepa::MaskedArea area;
    const SSePa_Data* data;
    int t;
    const uint8_t* texture;
    // Three bytes per texel: horizontal slope, luminance, vertical slope. The first pre-pass
    // writes the middle byte, the second the outer two.
    uint8_t* offsets;
    int tw, th;
    const uint16_t* scratch; // luminance plane, then the gradient plane
    std::atomic<bool> failed;
};

// One record for the whole process, which is why the functions that fill it assert the engine
// lock.
TextureRecord s_TaskParamsV;

inline TextureRecord& rec(const TaskFuncParams& p) { return *static_cast<TextureRecord*>(p.paramsv); }

// An index into a 65536-entry table from a float: truncated, modulo 65536;
// not-a-number and negative values give 0, values past the int range 65535.
inline int tableIndex(float v)
{
    if (!(v > 0.0f))
        return 0;
    // The largest float below 2^31; converting anything from 2^31 up to int would be undefined. In
    // range the index wraps: 65536 gives 0 and 70000 gives 4464.
    if (v >= 2147483520.0f)
        return 65535;
    return int(v) & 65535;
}

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The slot's texture when it holds 8-bit RGB texels, else null.
const uint8_t* slotTexture(int slot, int& tw, int& th)
{
    tw = VX_UI_GetTextureSizeX(slot);
    th = VX_UI_GetTextureSizeY(slot);
    const void* p = VX_UI_GetTexturePointer(slot);
    if (!p || tw <= 0 || th <= 0 || VX_UI_GetTextureItemsize(slot) != 3)
        return nullptr;
    return static_cast<const uint8_t*>(p);
}

// Sub-sample pattern of a quality: half-width of the rows -R..R.
struct Pattern {
    int R;
    // Each row takes 2 * half + 1 samples; quality 3 has rows of 1, 3, 5, 3 and 1, which is its
    // sample count of 13. samples has to match, since the sums are divided by it.
    int half[5]; // rows -2..2
    int samples;
    float step;
};

Pattern pattern(int quality)
{
    Pattern p{};
    switch (quality) {
    case 1:
        p = {1, {0, 0, 1, 0, 0}, 5, 0};
        break;
    case 2:
        p = {1, {0, 1, 1, 1, 0}, 9, 0};
        break;
    case 3:
        p = {2, {0, 1, 2, 1, 0}, 13, 0};
        break;
    case 4:
        p = {2, {1, 2, 2, 2, 1}, 21, 0};
        break;
    default:
        p = {0, {0, 0, 0, 0, 0}, 1, 0};
        break;
    }
    // Spreads the samples evenly inside the pixel: three across for quality 1 lie 1/3 apart, five
    // across for quality 3 lie 0.2 apart, and the single sample of a quality outside 1..4 sits at
    // the centre.
    p.step = 0.5f * (1.0f - 1.0f / float(2 * p.half[2] + 1)) / float(std::max(1, p.R));
    return p;
}

// The per-mask constants of the effect.
struct Constants {
    Pattern pat;
    float pw, ks, kg, kl, kc, kx, ky, ox, oy, dx, dy, cs, invSamples;
    int cx, cy;
};

// Slider curve that meets 1 at 0 from both sides: 0.5 gives 4, 1 gives 9, -0.5 gives 0.55 and -1
// gives 0.1, so the factor stays positive down to -1.
float stretch(float s) { return s >= 0.0f ? (2.0f * s + 1.0f) * (2.0f * s + 1.0f) : (s + 1.0f) * 0.9f + 0.1f; }

Constants constants(const TextureRecord& r)
{
    const SSePa_Data* d = r.data;
    const int t = r.t;
    Constants c;
    c.pat = pattern(d->iTextureQuality[t]);
    const float specular = d->fTextureSpecularity[t], structure = d->fTextureImageStructure[t];
    // Share of the highlight in the light, the larger of two demands: a specularity of 64.75 asks
    // for 0.5, a structure of 0.5 also for 0.5. Specularity 1 with structure 0 gives 0, and the
    // light is then just the mask weight.
    c.pw = VX_max(std::sqrt((specular - 1.0f) / 255.0f), std::sqrt(0.5f * structure));
    c.ks = specular / 2048.0f;
    c.kg = structure * 0.015259022f;
    c.kl = 2.0f * std::pow(0.5f * d->fTextureLuminance[t], 1.5f);
    const float contrast = d->fTextureContrast[t];
    c.kc = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    const float M = float(std::max(r.area.width, r.area.height));
    const float sc = std::pow(d->fTextureScale[t], 1.1f);
    // Texels per picture pixel. Both axes divide by the longer picture side, so at scale 1 with
    // neutral stretches one repeat of the texture spans that side; a larger scale value packs in
    // more repeats.
    c.kx = float(r.tw) / M * sc * stretch(d->fTextureScaleH[t]);
    c.ky = float(r.th) / M * sc * stretch(d->fTextureScaleV[t]);
    c.ox = -float(r.tw) * d->fTextureOffsetH[t];
    c.oy = -float(r.th) * d->fTextureOffsetV[t];
    const float dS = 0.25f * d->fTextureScale[t] + 1.0f;
    c.dx = float(r.tw) / 65535.0f * d->fTextureDistortH[t] * dS;
    c.dy = float(r.th) / 65535.0f * d->fTextureDistortV[t] * dS;
    c.cx = r.area.width / 2;
    c.cy = r.area.height / 2;
    c.cs = d->fTextureColorSource[t];
    c.invSamples = 1.0f / float(c.pat.samples);
    return c;
}

// Steps 1 to 7 for one pixel: the toned, coloured texture in tex[0..2] and the light.
inline void texturePixel(const TextureRecord& r, const Constants& c, const uint16_t* px, size_t i, int x, int y, int m,
                         float P[3], float tex[3], float& light, float& w)
{
    w = float((m * r.area.k) >> 14) / 65535.0f;
    for (int ch = 0; ch < 3; ++ch)
        P[ch] = float(px[ch]) / 65535.0f;
    const float L = float(r.scratch[i]);
    float col[3] = {0.0f, 0.0f, 0.0f}, uv[3] = {0.0f, 0.0f, 0.0f};
    for (int si = -c.pat.R; si <= c.pat.R; ++si) {
        const float ys = float(y) + float(si) * c.pat.step;
        const float v = (ys - float(c.cy)) * c.ky + c.oy - L * c.dy;
        const int h = c.pat.half[si + 2];
        for (int sj = -h; sj <= h; ++sj) {
            const float xs = float(x) + float(sj) * c.pat.step;
            const float u = (xs - float(c.cx)) * c.kx + c.ox - L * c.dx;
            VX_tex2D8intBilinearSeemlessRGBUVadd(r.tw, r.th, r.texture, r.offsets, col, uv, u, v);
        }
    }
    if (c.pat.samples > 1) {
        for (float& s : col)
            s *= c.invSamples;
        uv[0] *= c.invSamples;
        uv[2] *= c.invSamples;
    }
    const float* gamma[3] = {VX_temp2_table, VX_temp3_table, VX_temp4_table};
    const float F = (L / 65535.0f * 1.5f + c.ks + std::max(P[0], std::max(P[1], P[2]))) * c.kl;
    for (int ch = 0; ch < 3; ++ch) {
        const float toned = clamp01((col[ch] - 0.5f) * c.kc + col[ch]);
        tex[ch] = gamma[ch][tableIndex(65535.0f * toned)] * F;
    }
    float S = P[0] + P[1] + P[2];
    // A black pixel has no colour to borrow; the small divisor avoids a division by zero.
    if (!(S > 0.0f))
        S = 0.001f;
    // Weighs the texture's own colour against the picture's. With colour source 0, a texel of 0.3,
    // 0.3, 0.3 over a pixel of 0.2, 0.1, 0 gets q = 3 and becomes 0.6, 0.3, 0: the pixel's hue
    // with the texel's total.
    const float q = (tex[0] + tex[1] + tex[2]) / S * (1.0f - c.cs);
    for (int ch = 0; ch < 3; ++ch)
        tex[ch] = tex[ch] * c.cs + P[ch] * q;
    // The gradient plane begins after one luminance value per pixel and holds two values per
    // pixel, with 32768 for no slope.
    const uint16_t* g = r.scratch + size_t(r.area.width) * size_t(r.area.height) + 2 * i;
    const float gx = (float(g[0]) - 32768.0f) * c.kg - (2.0f * uv[0] - 1.0f);
    const float gy = (float(g[1]) - 32768.0f) * c.kg - (2.0f * uv[2] - 1.0f);
    // A flat spot gives 65535 / 1 and reads the last entry, 1.5; the steeper the combined slope,
    // the lower the index, down towards 0.5.
    const float Ph = VX_temp_table[tableIndex(65535.0f / (gx * gx + gy * gy + 1.0f))];
    // The mask weight is already multiplied in here, so the callers add light times texture
    // without weighing it again.
    light = (c.pw * Ph + 1.0f - c.pw) * w;
}

// Walks the task's interleaved columns over all rows of the area.
template <class Px> void walkColumns(const TaskFuncParams& p, Px&& px)
{
    // Each task takes every n-th column, so no two write the same pixel: with 4 bands, band 1 and
    // x0 = 10 it visits 11, 15, 19 and so on. Pixels with a mask value of 0 are not even
    // rewritten.
    const TextureRecord& r = rec(p);
    const int n = std::max(1, p.bands);
    const size_t W = size_t(r.area.width);
    for (int y = p.y0; y < p.y1; ++y) {
        const uint16_t* mrow = r.area.mask + size_t(r.area.rows[y]) * size_t(r.area.maskWidth);
        for (int x = p.x0 + p.band; x < p.x1; x += n) {
            const int m = mrow[r.area.columns[x]];
            if (m != 0)
                px(r.area.result + (size_t(y) * W + size_t(x)) * 3, size_t(y) * W + size_t(x), x, y, m);
        }
    }
}

} // namespace

void VX_TaskPre_CalcSPEffects_Texture(TaskFuncParams p)
{
    const TextureRecord& r = rec(p);
    const SSePa_Data* d = r.data;
    const int t = r.t;
    // A slider at 0.5 gives 0.5 * 1.99 + 0.005 = 1, the neutral exponent; 1 gives 0.005 and 0
    // gives 1.995.
    const float g[3] = {(1.0f - d->fTextureGammaR[t]) * 1.99f + 0.005f, (1.0f - d->fTextureGammaG[t]) * 1.99f + 0.005f,
                        (1.0f - d->fTextureGammaB[t]) * 1.99f + 0.005f};
    // Moving one channel away from neutral also lowers the exponents of the other two: red at 1
    // gives a distance of 0.995 and brings green and blue from 1 to 0.5025.
    const float dv[3] = {std::fabs(1.0f - g[0]), std::fabs(1.0f - g[1]), std::fabs(1.0f - g[2])};
    const float pR = VX_clamp(g[0] - 0.5f * (dv[1] + dv[2]), 0.0f, 4.0f);
    const float pG = VX_clamp(g[1] - 0.5f * (dv[2] + dv[0]), 0.0f, 4.0f);
    const float pB = VX_clamp(g[2] - 0.5f * (dv[0] + dv[1]), 0.0f, 4.0f);
    const float A =
        float(d->iImageWidth) * float(d->iImageHeight) / (float(d->iMaskWidth) * float(d->iMaskHeight) + 1.0f);
    // The highlight exponent rises with specularity and with A, roughly the picture pixels per
    // mask pixel. Specularity 1 at A = 1 gives 1.2.
    const float E = 1.0f + 0.2f * A * (255.0f * std::pow((d->fTextureSpecularity[t] - 1.0f) / 255.0f, 1.5f) + 1.0f);
    for (int i = p.y0; i < p.y1; ++i) {
        const float x = float(i) / 65535.0f;
        VX_temp_table[i] = std::pow(x, E) + 0.5f;
        VX_temp2_table[i] = std::pow(x, pR);
        VX_temp3_table[i] = std::pow(x, pG);
        VX_temp4_table[i] = std::pow(x, pB);
    }
}

void VX_Pre_CalcSPEffects_Texture(SSePa_Data* data, int t)
{
    if (!data || t < 0 || t >= SEPA_TEXTURE_MASKS)
        return;
    VX_AssertEngineLocked("VX_Pre_CalcSPEffects_Texture");
    s_TaskParamsV.data = data;
    s_TaskParamsV.t = t;
    TaskFuncParams tp{};
    tp.paramsv = &s_TaskParamsV;
    VX_RunTablePass(VX_TaskPre_CalcSPEffects_Texture, tp, 65536);
}

void VX_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p)
{
    // Must be complete for the whole texture before the slope pass starts, because that pass reads
    // luminance from rows above and below its own band.
    const TextureRecord& r = rec(p);
    for (int y = p.y0; y < p.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.tw) * 3;
        for (size_t i = row; i < row + size_t(r.tw) * 3; i += 3)
            r.offsets[i + 1] = uint8_t((int(r.texture[i]) + int(r.texture[i + 1]) + int(r.texture[i + 2])) / 3);
    }
}

void VX_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p)
{
    TextureRecord& r = rec(p);
    const int tw = r.tw, th = r.th;
    const int rad = tw >= 500 ? 4 : 3;
    const int shift = tw >= 500 ? 5 : 4;
    // Byte offsets of the columns -rad .. tw + rad - 1, wrapped (taken once per task).
    std::unique_ptr<int[]> cols(new (std::nothrow) int[size_t(tw) + 2 * size_t(rad)]);
    if (!cols) {
        r.failed.store(true);
        return;
    }
    // The offset points at the luminance byte. For a width of 100 and rad 3, column -3 wraps to 97
    // and gives 292. Taking the modulo twice also covers textures narrower than the window.
    for (int j = -rad; j < tw + rad; ++j)
        cols[size_t(j + rad)] = (((j % tw) + tw) % tw) * 3 + 1;
    const uint8_t* lum = r.offsets;
    const auto L = [&](const uint8_t* row, int col) { return int(row[cols[size_t(col + rad)]]); };
    for (int Y = p.y0; Y < p.y1; ++Y) {
        const uint8_t* rowp[9];
        for (int k = -rad; k <= rad; ++k)
            rowp[k + rad] = lum + size_t((((Y + k) % th) + th) % th) * size_t(tw) * 3;
        // Written into the same map other bands are reading: only bytes 0 and 2 are stored and
        // only byte 1 is read, so the bands do not disturb each other.
        uint8_t* out = r.offsets + size_t(Y) * size_t(tw) * 3;
        for (int X = 0; X < tw; ++X) {
            int cx = 0, cy = 0;
            for (int k = -rad; k <= rad; ++k) {
                const uint8_t* row = rowp[k + rad];
                // cx sums right minus left over all rows of the window, cy the rows below minus
                // those above; the centre row has no part in cy.
                for (int j = 1; j <= rad; ++j)
                    cx += L(row, X + j) - L(row, X - j);
                if (k != 0) {
                    int sum = 0;
                    for (int j = -rad; j <= rad; ++j)
                        sum += L(row, X + j);
                    cy += k > 0 ? sum : -sum;
                }
            }
            // Stored around 128 for a flat spot and held to 1..255: a sum of 640 with shift 4 is
            // 40 and gives 168.
            out[size_t(X) * 3] = uint8_t(128 + std::clamp(cx >> shift, -127, 127));
            out[size_t(X) * 3 + 2] = uint8_t(128 + std::clamp(cy >> shift, -127, 127));
        }
    }
}

unsigned char* VXPreUV_CalcSPEffects_Texture(SSePa_Data* data, int t)
{
    if (!data || t < 0 || t >= SEPA_TEXTURE_MASKS)
        return nullptr;
    VX_AssertEngineLocked("VXPreUV_CalcSPEffects_Texture");
    int tw = 0, th = 0;
    const uint8_t* texture = slotTexture(data->iTextureIndex[t], tw, th);
    if (!texture)
        return nullptr;
    auto* offsets = static_cast<uint8_t*>(VX_UpdateBuffer(uint64_t(tw) * uint64_t(th) * 3));
    if (!offsets)
        return nullptr;
    s_TaskParamsV.data = data;
    s_TaskParamsV.t = t;
    s_TaskParamsV.texture = texture;
    s_TaskParamsV.offsets = offsets;
    s_TaskParamsV.tw = tw;
    s_TaskParamsV.th = th;
    s_TaskParamsV.failed.store(false);
    TaskFuncParams tp{};
    tp.paramsv = &s_TaskParamsV;
    tp.y0 = 0;
    VX_DispatchBands(VX_TaskPreUVLum_CalcSPEffects_Texture, tp, th, VX_idealThreadCount, VX_BANDS_ALL);
    tp.y0 = 0;
    VX_DispatchBands(VX_TaskPreUV_CalcSPEffects_Texture, tp, th, VX_idealThreadCount, VX_BANDS_ALL);
    // A band without its slope bytes would light the picture with stale bytes:
    // then the map counts as missing and the effect changes nothing.
    if (s_TaskParamsV.failed.load() || VX_UI_GetIsCalculatingCancelRequest())
        return nullptr;
    return offsets;
}

void VX_Task_CalcSPEffects_Texture(TaskFuncParams p)
{
    const TextureRecord& r = rec(p);
    const Constants c = constants(r);
    walkColumns(p, [&](uint16_t* px, size_t i, int x, int y, int m) {
        float P[3], tex[3], light, w;
        texturePixel(r, c, px, i, x, y, m, P, tex, light, w);
        for (int ch = 0; ch < 3; ++ch) {
            const float v = P[ch] * (1.0f - w) + light * tex[ch];
            // never negative for parameters in their ranges; held to 0 otherwise
            px[ch] = sepa::unitTo16(v);
        }
    });
}

void VX_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams p)
{
    const TextureRecord& r = rec(p);
    const Constants c = constants(r);
    const int mode = r.data->iTextureLayerFX[r.t];
    walkColumns(p, [&](uint16_t* px, size_t i, int x, int y, int m) {
        float P[3], tex[3], light, w;
        texturePixel(r, c, px, i, x, y, m, P, tex, light, w);
        const float3 l = VX_calcLayerMethod(mode, float3{P[0], P[1], P[2]},
                                            float3{clamp01(tex[0]), clamp01(tex[1]), clamp01(tex[2])});
        const float lc[3] = {l.x, l.y, l.z};
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = sepa::unitTo16(P[ch] * (1.0f - w) + light * lc[ch]);
    });
}

void VX_CalcSPEffects_Texture(SSePa_Data* data, int t, int x0, int y0, int x1, int y1, int width, int height,
                              const int* columns, const int* rows, unsigned short* scratch, unsigned char* offsets)
{
    // A null offset map is how a failed or cancelled preparation arrives here; the picture then
    // stays as it is.
    if (!data || t < 0 || t >= SEPA_TEXTURE_MASKS || !scratch || !offsets)
        return;
    // The maps in the scratch buffer are laid out for the picture size.
    if (width != data->iImageWidth || height != data->iImageHeight)
        return;
    int tw = 0, th = 0;
    const uint8_t* texture = slotTexture(data->iTextureIndex[t], tw, th);
    if (!texture)
        return;
    sepa::MaskedArea area;
    if (!sepa::prepareArea(area, data, data->pTextureMask[t], data->fTextureIntensity[t], x0, y0, x1, y1, columns,
                           rows))
        return;
    VX_AssertEngineLocked("VX_CalcSPEffects_Texture");
    s_TaskParamsV.area = area;
    s_TaskParamsV.data = data;
    s_TaskParamsV.t = t;
    s_TaskParamsV.texture = texture;
    s_TaskParamsV.offsets = offsets;
    s_TaskParamsV.tw = tw;
    s_TaskParamsV.th = th;
    s_TaskParamsV.scratch = scratch;
    TaskFuncParams tp{};
    tp.x0 = x0;
    tp.x1 = x1;
    tp.y0 = y0;
    tp.y1 = y1;
    tp.paramsv = &s_TaskParamsV;
    VX_DispatchByNumber(data->iTextureLayerFX[t] > 0 ? VX_Task_CalcSPEffects_TextureWithLayer
                                                     : VX_Task_CalcSPEffects_Texture,
                        tp, VX_idealThreadCount);
}
