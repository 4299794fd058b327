// The texture effect: tone tables, offset map and the lit texture.
#include "sepa/sepa_fixture.h"

#include "VX_buffers.h"
#include "VX_interpol.h"
#include "VX_tables.h"
#include "image/VX_layer.h"

namespace
{

using namespace sepatest;

// A texture in a slot of the table for one scope; the slot is emptied again.
class SlotTexture
{
public:
    // The object owns the texels for as long as the slot refers to them. The destructor body
    // empties the slot before the members are destroyed, so the slot is never left pointing at
    // freed memory.
    SlotTexture(int slot, int w, int h, std::vector<uint8_t> texels) : slot_(slot), texels_(std::move(texels))
    {
        VX_UI_SetTextureData(slot_, w, h, texels_.data(), 3);
    }
    ~SlotTexture() { VX_UI_SetTextureData(slot_, -1, -1, nullptr, 0); }
    const std::vector<uint8_t>& texels() const { return texels_; }

private:
    int slot_;
    std::vector<uint8_t> texels_;
};

// Soft waves with some noise: a relief with slopes in both directions.
std::vector<uint8_t> waveTexture(int w, int h, uint32_t seed)
{
    std::vector<uint8_t> t(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The top four bits of the seed give 0 to 15, so the noise added below lies
                // between -8 and 7.
                seed = seed * 1664525u + 1013904223u;
                // Adding c to the phase makes the three channels differ. The sum stays between 40
                // and 215, so the clamp only guards against later changes of the amplitudes.
                const float v = 128.0f + 80.0f * std::sin(0.4f * float(x) + float(c)) * std::cos(0.3f * float(y)) +
                                float(int(seed >> 28) - 8);
                t[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint8_t(std::clamp(v, 0.0f, 255.0f));
            }
    return t;
}

// The defaults are neutral where the model allows it: gamma 0.5 gives exponent 1, contrast 0
// leaves the samples alone, and specular 1 with structure 0 gives the light no weight. A
// colorSource of 1 takes the texture's own colour, 0 the picture's.
struct TextureParams {
    int quality = 0, layer = 0;
    float scale = 2.0f, scaleH = 0.0f, scaleV = 0.0f, offsetH = 0.0f, offsetV = 0.0f, distortH = 0.0f, distortV = 0.0f,
          contrast = 0.0f, gamma[3] = {0.5f, 0.5f, 0.5f}, lum = 1.0f, colorSource = 1.0f, specular = 1.0f,
          structure = 0.0f, intensity = 1.0f;
};

// The slot just below this one must stay empty, because a test uses kSlot - 1 as its missing
// texture.
constexpr int kSlot = 1017;
constexpr int kMask = 5;

// Only the pointer to the mask is stored, so the mask must outlive every effect call made with d.
// The perspective fields are not touched here; the test that needs them sets them itself.
void setTexture(SSePa_Data& d, const TextureParams& p, unsigned short* mask)
{
    const int t = kMask;
    d.pTextureMask[t] = mask;
    d.iTextureActive[t] = 1;
    d.fTextureIntensity[t] = p.intensity;
    d.iTextureIndex[t] = kSlot;
    d.iTextureQuality[t] = p.quality;
    d.fTextureScale[t] = p.scale;
    d.fTextureScaleH[t] = p.scaleH;
    d.fTextureScaleV[t] = p.scaleV;
    d.fTextureOffsetH[t] = p.offsetH;
    d.fTextureOffsetV[t] = p.offsetV;
    d.fTextureLuminance[t] = p.lum;
    d.fTextureContrast[t] = p.contrast;
    d.fTextureGammaR[t] = p.gamma[0];
    d.fTextureGammaG[t] = p.gamma[1];
    d.fTextureGammaB[t] = p.gamma[2];
    d.fTextureColorSource[t] = p.colorSource;
    d.fTextureSpecularity[t] = p.specular;
    d.fTextureImageStructure[t] = p.structure;
    d.fTextureDistortH[t] = p.distortH;
    d.fTextureDistortV[t] = p.distortV;
    d.iTextureLayerFX[t] = p.layer;
}

// The slope bytes of texel (X, Y) as the window sums define them.
void offsetModel(const std::vector<uint8_t>& tex, int tw, int th, int X, int Y, int& b0, int& b1, int& b2)
{
    // The remainder of a negative number is negative in C++, so th is added and the remainder
    // taken again: row -1 of 5 gives -1, then 4. This also wraps windows larger than the texture.
    // The channel average is cut to an integer before it is summed.
    const auto mean = [&](int x, int y) {
        const size_t i = (size_t((y % th + th) % th) * size_t(tw) + size_t((x % tw + tw) % tw)) * 3;
        return (tex[i] + tex[i + 1] + tex[i + 2]) / 3;
    };
    // The width alone picks the window; the height plays no part. The larger shift balances the
    // larger window: on a ramp rising by 1 per texel the sums are 84 >> 4 and 180 >> 5, which both
    // give 5.
    const int r = tw >= 500 ? 4 : 3, s = tw >= 500 ? 5 : 4;
    int cx = 0, cy = 0;
    // Right half minus left half over all 2r + 1 rows; the centre column cancels out and is left
    // out.
    for (int k = -r; k <= r; ++k)
        for (int j = 1; j <= r; ++j)
            cx += mean(X + j, Y + k) - mean(X - j, Y + k);
    for (int k = 1; k <= r; ++k)
        for (int j = -r; j <= r; ++j)
            cy += mean(X + j, Y + k) - mean(X + j, Y - k);
    b1 = mean(X, Y);
    // The shift rounds down, so a sum of -1 gives -1 and not 0. At a black to white edge with r =
    // 3 the sum is 21 * 255 = 5355, shifted to 334 and clamped to 127, which stores 255. The clamp
    // keeps the bytes between 1 and 255, with 128 meaning no slope.
    b0 = 128 + std::clamp(cx >> s, -127, 127);
    b2 = 128 + std::clamp(cy >> s, -127, 127);
}

TEST(SePaTexture, OffsetMapWindowsAt499And500Texels)
{
    // 499 and 500 lie on either side of the width at which offsetModel changes its window and
    // shift.
    for (int tw : {499, 500, 5, 2}) {
        const int th = tw > 100 ? 6 : 3;
        // a black and a white band so that the sums reach the clamp as well
        auto tex = waveTexture(tw, th, uint32_t(tw));
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < std::min(tw, 40); ++x)
                for (int c = 0; c < 3; ++c)
                    tex[(size_t(y) * size_t(tw) + size_t(x)) * 3 + size_t(c)] = uint8_t(x < 20 ? 0 : 255);
        const SlotTexture slot(kSlot, tw, th, tex);
        Scene s(4, 4, 4, 4);
        setTexture(s.d, TextureParams{}, s.mask.data());
        unsigned char* map = nullptr;
        {
            const ThreadCount threads(3);
            const AsEntryPoint lock;
            map = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
        }
        ASSERT_NE(map, nullptr);
        int clamped = 0;
        for (int Y = 0; Y < th; ++Y)
            for (int X = 0; X < tw; ++X) {
                int b0, b1, b2;
                offsetModel(slot.texels(), tw, th, X, Y, b0, b1, b2);
                const size_t i = (size_t(Y) * size_t(tw) + size_t(X)) * 3;
                ASSERT_EQ(map[i + 1], b1) << tw << " at " << X << "," << Y;
                ASSERT_EQ(map[i], b0) << tw << " at " << X << "," << Y;
                ASSERT_EQ(map[i + 2], b2) << tw << " at " << X << "," << Y;
                // The clamp is symmetric around 128, so a 0 in a slope byte would mean that a
                // value of -128 got through.
                ASSERT_GE(map[i], 1);
                ASSERT_GE(map[i + 2], 1);
                clamped += map[i] == 1 || map[i] == 255;
            }
        // Without at least one clamped slope in the wide textures the comparison would say nothing
        // about the limits.
        if (tw > 100) {
            EXPECT_GT(clamped, 0) << tw;
        }
    }
}

TEST(SePaTexture, ToneTables)
{
    struct Case {
        float gamma[3];
        float specular;
        int W, H, MW, MH;
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, 1.0f, 100, 80, 100, 80},
        {{0.2f, 0.5f, 0.9f}, 64.0f, 200, 160, 100, 80},
        {{0.0f, 1.0f, 0.5f}, 256.0f, 50, 50, 100, 100},
    };
    for (const Case& c : cases) {
        Scene s(4, 4, 4, 4);
        // The scene's buffers stay at 4 x 4; only the sizes in the struct change. That works
        // because this test runs just the table preparation and never the pixel pass.
        s.d.iImageWidth = c.W, s.d.iImageHeight = c.H, s.d.iMaskWidth = c.MW, s.d.iMaskHeight = c.MH;
        TextureParams p;
        std::copy(c.gamma, c.gamma + 3, p.gamma);
        p.specular = c.specular;
        setTexture(s.d, p, s.mask.data());
        {
            const ThreadCount threads(3);
            const AsEntryPoint lock;
            VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
        }
        float g[3], dv[3], e[3];
        for (int i = 0; i < 3; ++i) {
            // Maps gamma 0 to 1.995, 0.5 to 1 and 1 to 0.005, so a higher setting gives a smaller
            // exponent and a brighter channel.
            g[i] = (1.0f - c.gamma[i]) * 1.99f + 0.005f;
            dv[i] = std::fabs(1.0f - g[i]);
        }
        // Each exponent is lowered by half the deviations of the other two channels, so all of dv
        // must be ready first. For gammas 0.2, 0.5 and 0.9, g is 1.597, 1 and 0.204, which gives
        // about 1.199, 0.304 and -0.095. The last is clamped to 0, which makes that table 1
        // throughout.
        for (int i = 0; i < 3; ++i)
            e[i] = std::clamp(g[i] - 0.5f * (dv[(i + 1) % 3] + dv[(i + 2) % 3]), 0.0f, 4.0f);
        if (c.gamma[0] == 0.5f && c.gamma[1] == 0.5f && c.gamma[2] == 0.5f) {
            for (float x : e)
                EXPECT_NEAR(x, 1.0f, 1e-6f);
        }
        // The 1 in the divisor keeps an empty mask from dividing by zero and barely shifts the
        // ratio: 100 x 80 over the same mask size gives 0.9999.
        const float A = float(c.W) * float(c.H) / (float(c.MW) * float(c.MH) + 1.0f);
        // Specular 1 cancels the power term and leaves E at about 1.2 for equal sizes. Specular
        // 256 with a quarter of the mask's area gives about 1 + 0.2 * 0.25 * 256 = 13.8, a much
        // narrower highlight.
        const float E = 1.0f + 0.2f * A * (255.0f * std::pow((c.specular - 1.0f) / 255.0f, 1.5f) + 1.0f);
        const float* tables[3] = {VX_temp2_table, VX_temp3_table, VX_temp4_table};
        for (int i = 0; i < 65536; i += 97) {
            const float x = float(i) / 65535.0f;
            ASSERT_NEAR(VX_temp_table[i], std::pow(x, E) + 0.5f, 1e-5f) << i;
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(tables[k][i], std::pow(x, e[k]), 1e-5f) << i << " channel " << k;
        }
        // Steps of 97 end at 65475, so the last entry needs its own check: 1 to any power plus
        // 0.5.
        EXPECT_NEAR(VX_temp_table[65535], 1.5f, 1e-6f);
    }
}

// The pixel model: samples, contrast, gamma, luminance, colour source, light, blend.
struct TextureScene : Scene {
    std::vector<uint16_t> lumGrad; // luminance and gradient planes as the run leaves them
    TextureScene(int w, int h, int mw, int mh, const TextureParams& p) : Scene(w, h, mw, mh, 31)
    {
        // d now points into this object's own mask, so the mask may be refilled but not resized.
        setTexture(d, p, mask.data());
        // a plane of smooth luminance and a gradient plane around 32768
        const auto noise = noisePicture(w, h, 5, 32768, 3000);
        // The scratch buffer holds w * h luminance samples followed by w * h interleaved gradient
        // pairs, three samples per pixel in all. The luminance runs from 20000 to 49999.
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
            scratch[i] = uint16_t(20000 + (i * 37) % 30000);
            scratch[size_t(w) * size_t(h) + 2 * i] = noise[3 * i];
            scratch[size_t(w) * size_t(h) + 2 * i + 1] = noise[3 * i + 1];
        }
    }
};

// c enters as the pixel's old value and leaves as the expected one. The model reads the engine's
// tone tables and offset map, so those must still be the ones built for p; they have tests of
// their own above.
void textureModel(const TextureScene& s, const TextureParams& p, const uint8_t* tex, const uint8_t* offs, int tw,
                  int th, int x, int y, int c[3])
{
    const int m = s.maskAt(x, y);
    if (m == 0)
        return;
    // The intensity becomes fixed point with 14 fraction bits, and the product is cut off as well:
    // 0.6 gives 9830, and a full mask then gives 39319, so w is just under 0.6. At intensity 1 the
    // product still fits an int.
    const int k = int(16384.0f * p.intensity);
    const float w = float((m * k) >> 14) / 65535.0f;
    const float P[3] = {c[0] / 65535.0f, c[1] / 65535.0f, c[2] / 65535.0f};
    const size_t i = size_t(y) * size_t(s.W) + size_t(x);
    const float L = s.scratch[i];
    // quality patterns: half-widths of the sub-sample rows
    static const int halves[5][5] = {{0}, {0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    // Rows run from -Rs to Rs, and halves is read at row + 2, so the zeros outside that range in
    // the first rows of the table are padding.
    static const int Rs[5] = {0, 1, 1, 2, 2};
    // The sums of 2 * half + 1 over the rows in use: quality 3 has 1 + 3 + 5 + 3 + 1 = 13 samples.
    static const int counts[5] = {1, 5, 9, 13, 21};
    // Qualities outside 1 to 4 fall back to a single sample; the cases with 7 and -1 rely on this.
    const int q = p.quality >= 1 && p.quality <= 4 ? p.quality : 0;
    // The outermost samples lie 1/3 or 2 * 0.2 = 0.4 from the centre, so they stay within the
    // pixel's own half-width of 0.5.
    const float step = q == 0 ? 0.0f : (q <= 2 ? 1.0f / 3.0f : 0.2f);
    // Both branches give 1 at 0, so the factor has no jump there. 0.5 gives 4, -0.5 gives 0.55,
    // and -1 still leaves 0.1, so the texture never collapses to a single column or row.
    const auto stretch = [](float v) { return v >= 0 ? (2 * v + 1) * (2 * v + 1) : (v + 1) * 0.9f + 0.1f; };
    // Both axes are divided by the longer side: at scale 1 without stretch, the texture spans that
    // side exactly once in each direction.
    const float M = float(std::max(s.W, s.H)), sc = std::pow(p.scale, 1.1f);
    const float kx = float(tw) / M * sc * stretch(p.scaleH), ky = float(th) / M * sc * stretch(p.scaleV);
    const float dS = 0.25f * p.scale + 1.0f;
    // The shift grows with the pixel's luminance: at scale 2 and distortion 1, a luminance of
    // 65535 moves the lookup by 1.5 texture widths.
    const float dx = float(tw) / 65535.0f * p.distortH * dS, dy = float(th) / 65535.0f * p.distortV * dS;
    float col[3] = {0, 0, 0}, uv[3] = {0, 0, 0};
    for (int si = -Rs[q]; si <= Rs[q]; ++si)
        for (int sj = -halves[q][si + 2]; sj <= halves[q][si + 2]; ++sj) {
            // Coordinates are measured from the integer picture centre, so scaling leaves that
            // point in place. Offsets count in whole texture sizes, and u and v may be negative or
            // beyond the texture.
            const float u = (float(x) + float(sj) * step - float(s.W / 2)) * kx - float(tw) * p.offsetH - L * dx;
            const float v = (float(y) + float(si) * step - float(s.H / 2)) * ky - float(th) * p.offsetV - L * dy;
            // The sampler adds to col and uv, which is why both start at 0 and are divided by the
            // sample count afterwards.
            VX_tex2D8intBilinearSeemlessRGBUVadd(tw, th, tex, offs, col, uv, u, v);
        }
    if (counts[q] > 1) {
        for (float& v : col)
            v *= 1.0f / float(counts[q]);
        // uv[1] is left undivided because the light uses just the two slopes.
        uv[0] *= 1.0f / float(counts[q]);
        uv[2] *= 1.0f / float(counts[q]);
    }
    // Contrast works around 0.5. A setting of -0.8 gives -0.6, which keeps 0.4 of a sample's
    // distance from the middle; 0.6 gives 1.2 and so 2.2 times the distance.
    const float kc = p.contrast >= 0 ? 2 * p.contrast : 0.75f * p.contrast;
    const float kl = 2.0f * std::pow(0.5f * p.lum, 1.5f);
    // The texture's brightness follows the picture through the luminance plane and the pixel's
    // brightest channel, so dark areas stay dark under it.
    const float F = (L / 65535.0f * 1.5f + p.specular / 2048.0f + std::max({P[0], P[1], P[2]})) * kl;
    const float* gamma[3] = {VX_temp2_table, VX_temp3_table, VX_temp4_table};
    float t[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float toned = std::clamp((col[ch] - 0.5f) * kc + col[ch], 0.0f, 1.0f);
        t[ch] = gamma[ch][int(65535.0f * toned) % 65536] * F;
    }
    float S = P[0] + P[1] + P[2];
    // Avoids dividing by zero on a black pixel. The exact value doesn't matter, since qq is then
    // multiplied by channels that are all 0.
    if (S <= 0)
        S = 0.001f;
    // Must be computed before t is overwritten. With colorSource 0 the channels take the picture's
    // proportions while their sum remains that of the toned texture.
    const float qq = (t[0] + t[1] + t[2]) / S * (1 - p.colorSource);
    for (int ch = 0; ch < 3; ++ch)
        t[ch] = t[ch] * p.colorSource + P[ch] * qq;
    const uint16_t* g = &s.scratch[size_t(s.W) * size_t(s.H) + 2 * i];
    const float kg = p.structure * 0.015259022f;
    // The texture's slope is subtracted from the picture's gradient, so the highlight is strongest
    // where the two cancel out, not just where both are flat.
    const float gx = (float(g[0]) - 32768.0f) * kg - (2 * uv[0] - 1),
                gy = (float(g[1]) - 32768.0f) * kg - (2 * uv[2] - 1);
    // Without any remaining slope the index is 65535 and the table gives 1.5; steep differences
    // move towards index 0 and 0.5.
    const float Ph = VX_temp_table[int(65535.0f / (gx * gx + gy * gy + 1.0f)) % 65536];
    // The stronger of the two settings counts, they don't add up. With specular 1 and structure 0,
    // pw is 0 and the light is just w.
    const float pw = std::max(std::sqrt((p.specular - 1.0f) / 255.0f), std::sqrt(0.5f * p.structure));
    const float light = (pw * Ph + 1 - pw) * w;
    float l[3] = {t[0], t[1], t[2]};
    if (p.layer > 0) {
        // The toned texture can exceed 1 after the factor F, so it is clamped for the layer
        // method; without a layer it goes into the blend unclamped.
        const float3 r = VX_calcLayerMethod(
            p.layer, float3{P[0], P[1], P[2]},
            float3{std::clamp(t[0], 0.0f, 1.0f), std::clamp(t[1], 0.0f, 1.0f), std::clamp(t[2], 0.0f, 1.0f)});
        l[0] = r.x, l[1] = r.y, l[2] = r.z;
    }
    for (int ch = 0; ch < 3; ++ch) {
        // The picture fades by w alone, while the light can be up to 1.5 times w at pw = 1. The
        // sum can therefore pass 1 and is clipped on the way to 16 bits.
        const float v = P[ch] * (1 - w) + light * l[ch];
        c[ch] = v < 0 ? 0 : (v > 1 ? 65535 : int(v * 65535.0f));
    }
}

// Builds the tables and the offset map, applies the effect and compares with the model.
void checkTexture(const TextureParams& p, int W, int H, int MW, int MH, int x0, int y0, int x1, int y1)
{
    const int tw = 41, th = 27;
    const SlotTexture slot(kSlot, tw, th, waveTexture(tw, th, 9));
    TextureScene s(W, H, MW, MH, p);
    const auto before = s.dst;
    unsigned char* offsets = nullptr;
    {
        const AsEntryPoint lock;
        // The tone tables must be built before the effect runs, and nothing may rebuild them
        // before the comparison below, because the model reads them too.
        VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
        offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
        ASSERT_NE(offsets, nullptr);
        VX_CalcSPEffects_Texture(&s.d, kMask, x0, y0, x1, y1, W, H, s.cols.data(), s.rows.data(), s.scratch.data(),
                                 offsets);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = s.px(x, y);
            int c[3] = {before[i], before[i + 1], before[i + 2]};
            // The area is half open. Pixels outside it keep their old value in c and so are
            // checked for being left alone.
            if (x >= x0 && x < x1 && y >= y0 && y < y1)
                textureModel(s, p, slot.texels().data(), offsets, tw, th, x, y, c);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(int(s.dst[i + size_t(k)]), c[k], 1)
                    << x << "," << y << " quality " << p.quality << " layer " << p.layer;
        }
}

TEST(SePaTexture, EffectFollowsItsModel)
{
    std::vector<TextureParams> cases(9);
    cases[1].quality = 1, cases[1].contrast = 0.6f, cases[1].gamma[0] = 0.2f;
    cases[2].quality = 2, cases[2].contrast = -0.8f, cases[2].colorSource = 0.0f, cases[2].specular = 40.0f;
    cases[3].quality = 3, cases[3].scaleH = 0.5f, cases[3].scaleV = -0.5f, cases[3].offsetH = 0.3f;
    cases[4].quality = 4, cases[4].distortH = 0.7f, cases[4].distortV = -1.0f, cases[4].structure = 1.5f;
    cases[5].quality = 7, cases[5].lum = 1.8f, cases[5].colorSource = 0.4f, cases[5].intensity = 0.6f;
    cases[6].layer = 3, cases[6].specular = 200.0f, cases[6].scale = 15.0f;
    cases[7].layer = 12, cases[7].quality = 2, cases[7].structure = 2.0f;
    cases[8].quality = -1, cases[8].offsetV = -0.9f, cases[8].lum = 0.2f;
    // A failed ASSERT inside checkTexture leaves only that call, so the remaining cases still run.
    for (const TextureParams& p : cases) {
        // First a mask smaller than the picture with an area inside it, then a mask twice as large
        // as the picture with the full area.
        checkTexture(p, 35, 24, 13, 9, 2, 1, 33, 22);
        checkTexture(p, 20, 30, 40, 60, 0, 0, 20, 30);
    }
}

TEST(SePaTexture, FlatAreaIsLitByAboutOnePlusHalfTheSpecularWeight)
{
    // A flat texture (slope bytes 128) over a flat gradient plane (32768).
    const int tw = 16, th = 16, W = 24, H = 16;
    std::vector<uint8_t> flat(size_t(tw) * th * 3, 100);
    const SlotTexture slot(kSlot, tw, th, flat);
    TextureParams p;
    p.specular = 129.0f; // pw = sqrt(0.5)
    p.colorSource = 1.0f;
    TextureScene s(W, H, W, H, p);
    // A full mask at intensity 1 makes w exactly 1, so nothing of the old pixel is blended in.
    std::fill(s.mask.begin(), s.mask.end(), uint16_t(65535));
    std::fill(s.scratch.begin() + W * H, s.scratch.end(), uint16_t(32768));
    const auto before = s.dst;
    {
        const AsEntryPoint lock;
        VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
        unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
        ASSERT_NE(offsets, nullptr);
        for (size_t i = 0; i < flat.size(); i += 3) {
            ASSERT_EQ(offsets[i], 128);
            ASSERT_EQ(offsets[i + 2], 128);
            ASSERT_EQ(offsets[i + 1], 100);
        }
        VX_CalcSPEffects_Texture(&s.d, kMask, 0, 0, W, H, W, H, s.cols.data(), s.rows.data(), s.scratch.data(),
                                 offsets);
    }
    const float pw = std::sqrt(0.5f);
    // w = 1: the picture is replaced by light x texture, with light about (1 + 0.5 pw)
    for (int y = 0; y < H; y += 5)
        for (int x = 0; x < W; x += 5) {
            const size_t i = s.px(x, y);
            const float L = s.scratch[size_t(y) * W + size_t(x)];
            const float P = std::max({before[i], before[i + 1], before[i + 2]}) / 65535.0f;
            const float kl = 2.0f * std::pow(0.5f, 1.5f); // luminance 1
            // 100 * 256 / 65535 is the texel in the sampler's scale, about 0.39. Neutral gamma and
            // contrast leave it unchanged, so the factor F can be applied directly.
            const float t = 100.0f * 256.0f / 65535.0f * (L / 65535.0f * 1.5f + 129.0f / 2048.0f + P) * kl;
            // The light is 1.5 pw + 1 - pw, about 1.35 here. Checking one channel is enough,
            // because the grey texture gives all three the same result.
            EXPECT_NEAR(s.dst[i] / 65535.0f, std::min(1.0f, (1.0f + 0.5f * pw) * t), 0.01f) << x << "," << y;
        }
}

TEST(SePaTexture, PerspectiveChangesNothingAndMissingTexturesChangeNothing)
{
    const int tw = 30, th = 20;
    const SlotTexture slot(kSlot, tw, th, waveTexture(tw, th, 4));
    std::vector<uint16_t> out[2];
    for (int k = 0; k < 2; ++k) {
        TextureScene s(26, 18, 13, 9, TextureParams{});
        s.d.fTexturePerspectiveH[kMask] = k ? 0.9f : 0.0f;
        s.d.fTexturePerspectiveV[kMask] = k ? -0.4f : 0.0f;
        const AsEntryPoint lock;
        VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
        unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
        VX_CalcSPEffects_Texture(&s.d, kMask, 0, 0, 26, 18, 26, 18, s.cols.data(), s.rows.data(), s.scratch.data(),
                                 offsets);
        out[k] = s.dst;
    }
    EXPECT_EQ(out[0], out[1]);

    // An empty slot, a null offset map or a wrong picture size: nothing changes.
    TextureScene s(26, 18, 13, 9, TextureParams{});
    const auto before = s.dst;
    const AsEntryPoint lock;
    // A valid map is fetched first, so that each call below has one thing wrong at a time.
    unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
    ASSERT_NE(offsets, nullptr);
    VX_CalcSPEffects_Texture(&s.d, kMask, 0, 0, 26, 18, 26, 18, s.cols.data(), s.rows.data(), s.scratch.data(),
                             nullptr);
    VX_CalcSPEffects_Texture(&s.d, kMask, 0, 0, 26, 18, 27, 18, s.cols.data(), s.rows.data(), s.scratch.data(),
                             offsets);
    s.d.iTextureIndex[kMask] = kSlot - 1; // empty
    EXPECT_EQ(VXPreUV_CalcSPEffects_Texture(&s.d, kMask), nullptr);
    // The map from the filled slot is still passed here, so the effect has to notice the empty
    // slot by itself.
    VX_CalcSPEffects_Texture(&s.d, kMask, 0, 0, 26, 18, 26, 18, s.cols.data(), s.rows.data(), s.scratch.data(),
                             offsets);
    for (int slotIndex : {-1, 1024, 5000}) {
        s.d.iTextureIndex[kMask] = slotIndex;
        EXPECT_EQ(VXPreUV_CalcSPEffects_Texture(&s.d, kMask), nullptr);
    }
    // One comparison covers all the calls above, since none of them may have written anything.
    EXPECT_EQ(s.dst, before);
}

TEST(SePaTexture, CancelledOffsetMapCountsAsMissing)
{
    const SlotTexture slot(kSlot, 12, 12, waveTexture(12, 12, 2));
    Scene s(4, 4, 4, 4);
    setTexture(s.d, TextureParams{}, s.mask.data());
    const AsEntryPoint lock;
    VX_UI_SetIsCalculatingCancelRequest(1);
    unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
    // The request is global state, so it is cleared before the check; otherwise it would still be
    // set for the tests that follow.
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(offsets, nullptr);
}

TEST(SePaTexture, NaNParametersGiveDefinedPictures)
{
    const float nan = std::nanf("");
    const SlotTexture slot(kSlot, 20, 20, waveTexture(20, 20, 8));
    for (int field = 0; field < 8; ++field) {
        TextureParams p;
        p.quality = 2;
        // The pointers refer to this round's p, which starts from the defaults, so just one
        // parameter is NaN at a time.
        float* f[8] = {&p.scale, &p.scaleH, &p.offsetH, &p.distortV, &p.contrast, &p.gamma[1], &p.lum, &p.specular};
        *f[field] = nan;
        for (int layer : {0, 4}) {
            SCOPED_TRACE(testing::Message() << "field " << field << " layer " << layer);
            p.layer = layer;
            // Within the area (a clip past the picture's corners, and one inside it),
            // only pixels under the mask change; the same at one and four threads.
            static constexpr int clips[2][4] = {{-3, -3, 40, 40}, {3, 2, 12, 10}};
            for (const auto& clip : clips) {
                std::vector<uint16_t> out[2];
                for (int t = 0; t < 2; ++t) {
                    const ThreadCount threads(t == 0 ? 1 : 4);
                    TextureScene s(17, 13, 9, 7, p);
                    const AsEntryPoint lock;
                    VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
                    unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
                    ASSERT_NE(offsets, nullptr);
                    VX_CalcSPEffects_Texture(&s.d, kMask, clip[0], clip[1], clip[2], clip[3], 17, 13, s.cols.data(),
                                             s.rows.data(), s.scratch.data(), offsets);
                    for (int y = 0; y < s.H; ++y)
                        for (int x = 0; x < s.W; ++x) {
                            const bool inside = x >= clip[0] && x < clip[2] && y >= clip[1] && y < clip[3];
                            // Pixels under the mask may take any value here; they are covered by
                            // the comparison between one and four threads.
                            if (inside && s.maskAt(x, y) != 0)
                                continue;
                            const size_t i = s.px(x, y);
                            ASSERT_TRUE(std::equal(&s.dst[i], &s.dst[i] + 3, &s.src[i])) << x << "," << y;
                        }
                    out[t] = s.dst;
                }
                EXPECT_EQ(out[0], out[1]);
            }
        }
    }
}

TEST(SePaTexture, OneAndFourThreadsAgree)
{
    const SlotTexture slot(kSlot, 33, 21, waveTexture(33, 21, 6));
    for (int layer : {0, 7}) {
        std::vector<uint16_t> out[2];
        for (int t = 0; t < 2; ++t) {
            const ThreadCount threads(t == 0 ? 1 : 4);
            TextureParams p;
            p.quality = 4, p.layer = layer, p.structure = 1.0f, p.specular = 30.0f;
            TextureScene s(53, 37, 20, 15, p);
            const AsEntryPoint lock;
            VX_Pre_CalcSPEffects_Texture(&s.d, kMask);
            unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&s.d, kMask);
            // The area leaves an uneven border on the 53 x 37 picture, so the split among threads
            // doesn't start at row 0.
            VX_CalcSPEffects_Texture(&s.d, kMask, 3, 2, 50, 36, 53, 37, s.cols.data(), s.rows.data(), s.scratch.data(),
                                     offsets);
            out[t] = s.dst;
        }
        // Exact equality, unlike the tolerance of 1 against the model: the same arithmetic must
        // run whichever thread takes a row.
        EXPECT_EQ(out[0], out[1]);
    }
}

} // namespace
