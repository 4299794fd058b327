// Neighbourhood merge weight operators against a plain per-pixel model, their
// edge cases, bad input and the merge road with each of them.
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_frame.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Reciprocal of 65535: takes a 16-bit sample or level into 0..1, so 65535 becomes 1.
constexpr float kInv = 1.52590219e-05f;

using Driver = int (*)(unsigned int, unsigned int, uint16_t*, uint16_t*, unsigned int, unsigned int, VX_Params*);

// Selects the branch of Model::weight. Detail and RGBDetail share one branch and differ in how a
// single pixel's energy is formed.
enum class Op { Linear, Quadric, LogLinear, LumRGB, SatLig, LumEntropy, Detail, RGBDetail };

// Ties a model branch to the driver it checks. The name serves both in failure messages and as the
// key for VX_UI_executeKernel and VX_UI_mergeSeries, so it has to match the registered spelling.
struct OpInfo {
    Op op;
    const char* name;
    Driver driver;
};

// The order matters to DetailSumGrowsWithTheRadius, which picks the two detail operators as
// kOps[6] and kOps[7].
const OpInfo kOps[] = {
    {Op::Linear, "VX_calcPixelHDRlinear", VX_calcPixelHDRlinear},
    {Op::Quadric, "VX_calcPixelHDRquadriclinear", VX_calcPixelHDRquadriclinear},
    {Op::LogLinear, "VX_calcPixelHDRloglinear", VX_calcPixelHDRloglinear},
    {Op::LumRGB, "VX_calcPixelHDRlumrgb", VX_calcPixelHDRlumrgb},
    {Op::SatLig, "VX_calcPixelHDRsatlig", VX_calcPixelHDRsatlig},
    {Op::LumEntropy, "VX_calcPixelHDRlumentropy", VX_calcPixelHDRlumentropy},
    {Op::Detail, "VX_calcPixelHDRdetail", VX_calcPixelHDRdetail},
    {Op::RGBDetail, "VX_calcPixelHDRrgbdetail", VX_calcPixelHDRrgbdetail},
};

// Parameters of a run with the neighbourhood radius r0 (before rounding to the step).
std::unique_ptr<VX_Params> makeParams(int r0, int loopstep = 1, float smoothing = 0.3f, float weight = 0.6f,
                                      float daynight = 0.4f, float globalev = 0.8f)
{
    auto p = std::make_unique<VX_Params>();
    *p = VX_Params{};
    // These add up to 1, but Model::lum truncates each after scaling: by 16384 they become 3483,
    // 11717 and 1182, a sum of 16382. White therefore has luminance 65527, not 65535.
    p->lumr = 0.2126f;
    p->lumg = 0.7152f;
    p->lumb = 0.0722f;
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    // The half keeps the stored size away from a whole number, where float rounding could lose a
    // unit: r0 = 3 gives 0.07, which is 3.5 fiftieths.
    p->p[0][0] = (float(r0) + 0.5f) / 50.0f;
    p->p[1][0] = smoothing;
    p->p[2][0] = weight;
    p->p[3][0] = daynight;
    p->p[5][0] = globalev;
    // The table is built for radius 1 at least, because r0 = 0 is a tested case that runs the
    // radius-1 tasks.
    VX_setKernelSuperquadricTable(std::max(r0, 1), p.get());
    return p;
}

// Maps a weight of 0..1 to 1..65535, for example 0.5 to 0.5 x 65534 + 1 = 32768. Zero is never a
// result, which lets the tests fill a map with 0 and read any zero left over as a pixel that was
// not written.
uint16_t enc(float w)
{
    // Written as a negated comparison so that NaN lands here together with zero and negative
    // weights.
    if (!(w > 0.0f))
        return 1;
    return w > 1.0f ? 65535 : uint16_t(int(w * 65534.0f + 1.0f));
}

// Like enc, but takes the square root the given number of times first, which lifts small weights:
// 1/16 with two roots becomes 1/4, then 1/2, stored as 32768. SatLig uses one root, LogLinear two
// and Quadric three.
uint16_t encRoot(float a, int roots)
{
    // NaN fails the comparison too and is stored as 1; LogLinear relies on this for black
    // neighbourhoods.
    if (!(a > 0.0f))
        return 1;
    // Limiting before the roots keeps the result within 1, so the conversion below cannot exceed
    // 65535.
    a = std::min(a, 1.0f);
    for (int i = 0; i < roots; ++i)
        a = std::sqrt(a);
    return uint16_t(int(a * 65534.0f + 1.0f));
}

// A plain model of every operator, pixel by pixel, without tables.
struct Model {
    // The picture and the parameters are held by reference, so both must outlive the model.
    const std::vector<uint16_t>& pic;
    int w, h;
    const VX_Params& p;
    // The values after rounding, handed in by the test and not derived from p: r0 = 5 with
    // loopstep 2 has to arrive as radius 4, step 2.
    int radius, step;
    // Copied from p at construction, whereas bp, lum and footprint read p at each call. dn is the
    // level a pixel is compared with, ge the exponent applied to luminance, and wf the overall
    // gain (2 x weight)^3: 0.5 gives 1, 0.6 gives 1.728.
    float dn, wf, ge;

    Model(const std::vector<uint16_t>& pic_, int w_, int h_, const VX_Params& p_, int radius_, int step_)
        : pic(pic_), w(w_), h(h_), p(p_), radius(radius_), step(step_), dn(p_.p[3][0]),
          wf(std::pow(2.0f * p_.p[2][0], 3.0f)), ge(p_.p[5][0])
    {
    }

    // Three interleaved samples per pixel, row after row. Coordinates are not checked, so callers
    // clamp them first, as four and footprint do.
    const uint16_t* px(int x, int y) const { return pic.data() + 3 * (size_t(y) * size_t(w) + size_t(x)); }
    int lum(int x, int y, int K) const
    {
        // Fixed-point luminance. K is 16383 or 16384 depending on the operator, and each product
        // with a coefficient is truncated by itself, so the result can lie a few levels under the
        // exact value. With coefficients that sum to 1 the total stays within 65535 x 16384, about
        // 1.07e9, which fits an int.
        const uint16_t* s = px(x, y);
        return (int(float(K) * p.lumr) * s[0] + int(float(K) * p.lumg) * s[1] + int(float(K) * p.lumb) * s[2]) >> 14;
    }
    // Exponent for differences, falling as smoothing rises: 0.3 with mul 1.99 gives 0.7 x 1.99 +
    // 0.001 = 1.394. At smoothing 1 just 0.001 is left, so nearly any nonzero difference counts
    // almost fully while zero stays zero.
    float bp(float mul) const { return (1.0f - p.p[1][0]) * mul + 0.001f; }
    // Gaussian falloff that reaches exp(-1) at distance radius. For radius 1 that is the value of
    // all four direct neighbours, which is where the exp(-1) constants in the radius-1 branches
    // come from.
    float spatial(int dy, int dx) const { return std::exp(-float(dx * dx + dy * dy) / float(radius * radius)); }

    // Visits the kernel footprint of (x, y) with the given step.
    void footprint(int x, int y, int st, const std::function<void(int, int)>& f) const
    {
        // The walk starts at the clamped edge, not at the centre, so near a border the sampled
        // positions shift. With half width 4 and step 2 an inner pixel visits dx = -4, -2, 0, 2,
        // 4, but x = 1 visits -1, 1, 3 and misses its own column.
        for (int dy = std::max(-radius, -y); dy <= std::min(radius, h - 1 - y); dy += st) {
            // Half width of this kernel row, read from the table with dy = 0 at index 500. It
            // gives the footprint its shape; radius alone would give a square.
            const int hw = p.lx[500 + dy];
            for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); dx += st)
                f(dy, dx);
        }
    }
    // Up, left, right, down, clamped into the picture.
    void four(int x, int y, const std::function<void(int, int)>& f) const
    {
        // Always four visits. At a border the clamped neighbour is the pixel itself, so a corner
        // pixel sees itself twice and a 1x1 picture four times.
        f(x, std::max(y - 1, 0));
        f(std::max(x - 1, 0), y);
        f(std::min(x + 1, w - 1), y);
        f(x, std::min(y + 1, h - 1));
    }

    uint16_t weight(Op op, int x, int y) const
    {
        // Radius 1 uses the four direct neighbours and not the kernel table, and several operators
        // also normalise differently there, so each branch carries two formulas.
        const bool small = radius == 1;
        switch (op) {
        // Mean of the powered level differences, scaled by how close the pixel's own level is to
        // dn and by wf. Levels and powered differences are both cut to integers, and the model has
        // to cut at the same places to stay within one count.
        case Op::Linear: {
            auto lev = [&](int Y) { return int(65535.0f * std::pow(float(Y) * kInv, ge)); };
            auto dif = [&](int d) { return int(65535.0f * std::pow(float(std::abs(d)) * kInv, bp(1.99f))); };
            const int t = lev(lum(x, y, 16383));
            long long s = 0;
            int n = 0;
            if (small) {
                four(x, y, [&](int nx, int ny) { s += dif(lev(lum(nx, ny, 16383)) - t); });
                // 6.10388815e-05 is 1/16383, so four neighbours with full differences give 4 x
                // 65535 / 16383, about 16. An average difference of 1/16 is therefore enough to
                // reach 1 when the other factors are 1.
                return enc(float(s) * 6.10388815e-05f * ((1.0f - std::fabs(dn - float(t) * kInv)) * wf));
            }
            footprint(x, y, step, [&](int dy, int dx) {
                // When the walk passes the centre it adds a zero difference but still counts in n,
                // which lowers the mean a little.
                s += dif(lev(lum(x + dx, y + dy, 16383)) - t);
                ++n;
            });
            return enc((1.0f - std::fabs(dn - float(t) * kInv)) * (float(s) * kInv) / float(n) * wf);
        }
        // Average of d^(4 x bp) in which similar and near neighbours weigh more. Here a1 is the
        // sum of the weights and a2 the weighted sum, the reverse of the roles they have in the
        // LogLinear, LumRGB and LumEntropy branches.
        case Op::Quadric: {
            auto lev = [&](int xx, int yy) { return int(65535.0f * std::pow(float(lum(xx, yy, 16384)) * kInv, ge)); };
            const int c0 = lev(x, y);
            float a1 = 0, a2 = 0;
            auto add = [&](int cn, float f) {
                const float d = float(std::abs(c0 - cn)) * kInv;
                // The 0.001 avoids a division by zero for equal levels and limits the closeness to
                // 1000.
                const float g = 1.0f / (d + 0.001f);
                a1 += f * g;
                a2 += f * (std::pow(d, 4.0f * bp(1.99f)) * g);
            };
            if (small)
                four(x, y, [&](int nx, int ny) { add(lev(nx, ny), 1.0f); });
            else
                footprint(x, y, step, [&](int dy, int dx) { add(lev(x + dx, y + dy), spatial(dy, dx)); });
            // The high exponent makes the average tiny, so it is raised by a gain of 150 and three
            // square roots: a value of 1/256 ends as 1/2.
            return encRoot((1.0f - std::fabs(dn - float(c0) * kInv)) * wf * 150.0f / a1 * a2, 3);
        }
        case Op::LogLinear: {
            // The factor is 1.999 here, not the 1.99 of the other operators, so bp is not reused.
            // Smoothing 0.5 gives 1.0005, close enough to 1 for the plain square in table.
            const float b = (1.0f - p.p[1][0]) * 1.999f + 0.001f;
            auto level = [&](int xx, int yy) { return std::pow(float(lum(xx, yy, 16383)) * kInv, ge); };
            // 1.44269504 is 1/ln 2, which turns the natural logarithm into stops. A black pixel
            // yields minus infinity, and the code after this has to cope with that.
            auto stop = [&](int xx, int yy) { return std::log(level(xx, yy)) * 1.44269504f; };
            // Works on the difference modulo 524288 steps, with 524287 steps to a stop, so it
            // repeats instead of growing. One stop gives index 524287 and value 1; 1.5 stops wrap
            // to index 262142, q about 0.5, and a square of about 0.25 before the exponent b.
            auto table = [&](float d) {
                const float a = std::fabs(d) * 524287.0f;
                // Infinity and NaN from black pixels fail this test and return 0. Without it they
                // would reach the conversion to int64_t, which is undefined for them.
                if (!(a < 1e18f))
                    return 0.0f;
                const float q = float(int64_t(a) % 524288) * 1.90735227e-06f;
                return std::fabs(1.0f - b) <= 0.001f ? q * q : std::pow(q * q, b);
            };
            const float l0 = level(x, y), s0 = stop(x, y);
            float a1 = 0, a2 = 0;
            if (small) {
                four(x, y, [&](int nx, int ny) {
                    // Between a black and a lit pixel d is infinite, so the closeness is 0 and the
                    // pair adds nothing. Between two black pixels d is NaN, which spreads through
                    // both sums and ends as 1 in encRoot.
                    const float d = std::fabs(stop(nx, ny) - s0);
                    a1 += 1.0f / (d + 0.001f) * table(d);
                    a2 += 1.0f / (d + 0.001f);
                });
                // Only pixels darker than dn are reduced at radius 1: with dn 0.4 a level of 0.1
                // gives 0.7 and a level of 0.9 gives 1. The larger radius below is symmetric and
                // gives 0.5 for that 0.9.
                const float f = dn - l0 < 0.0f ? 1.0f : 1.0f - (dn - l0);
                return encRoot(150.0f * wf * f * a1 / a2, 2);
            }
            footprint(x, y, step, [&](int dy, int dx) {
                const float sn = stop(x + dx, y + dy);
                const float c = spatial(dy, dx) / (std::fabs(s0 - sn) + 0.001f);
                a1 += c * table(sn - s0);
                a2 += c;
            });
            return encRoot((1.0f - std::fabs(dn - l0)) * a1 / a2 * wf * 150.0f, 2);
        }
        case Op::LumRGB: {
            // Distance of the three channels from the pixel's own luminance, divided by four so
            // that it fits 16 bits. With the default coefficients (40000, 20000, 20000) has
            // luminance 24249, deviations 15751, 4249 and 4249, and a spread of 6062.
            auto spread = [&](int xx, int yy) {
                const int Y = lum(xx, yy, 16384);
                const uint16_t* s = px(xx, yy);
                return float((std::abs(s[0] - Y) + std::abs(s[1] - Y) + std::abs(s[2] - Y)) >> 2);
            };
            auto measure = [&](float inv, float sp) {
                // The spread is taken relative to the centre's luminance. For a dark centre inv
                // goes up to 1000, hence the limit at 65535; the factor 4 in the next line undoes
                // the division in spread.
                const float k = std::min(std::floor(inv * sp), 65535.0f);
                return std::pow(4.0f * (k * kInv), bp(1.99f));
            };
            float a1 = 0, a2 = 0;
            if (small) {
                const int y0 = lum(x, y, 16384);
                const float inv = 1.0f / (float(y0) * kInv + 0.001f);
                four(x, y, [&](int nx, int ny) {
                    const float c = 1.0f / (float(std::abs(y0 - lum(nx, ny, 16384))) * kInv + 0.001f);
                    a1 += c * measure(inv, spread(nx, ny));
                    a2 += c;
                });
                return enc((1.0f - std::fabs(dn - float(y0) * kInv)) * wf / a2 * a1);
            }
            // For larger radii the centre's luminance is computed in float, while the neighbours
            // keep the integer form. The two can differ by a few levels even for the same pixel:
            // grey 30000 gives an H of about 30000 but a lum of 29996.
            const uint16_t* s = px(x, y);
            const float F = float(s[0]) * kInv * p.lumr + float(s[1]) * kInv * p.lumg + float(s[2]) * kInv * p.lumb;
            const int H = int(65535.0f * F);
            const float inv = 1.0f / (F + 0.001f);
            footprint(x, y, step, [&](int dy, int dx) {
                const float c = spatial(dy, dx) / (float(std::abs(H - lum(x + dx, y + dy, 16384))) * kInv + 0.001f);
                a1 += c * measure(inv, spread(x + dx, y + dy));
                a2 += c;
            });
            return enc((1.0f - std::fabs(dn - F)) * a1 / a2 * wf);
        }
        // Compares two properties with the centre: the largest channel, and the ratio of smallest
        // to largest channel. Their powered differences are added, weighted by closeness in
        // luminance, and lifted by a gain of 10 and one square root.
        case Op::SatLig: {
            auto mx = [&](int xx, int yy) {
                const uint16_t* s = px(xx, yy);
                return int(std::max({s[0], s[1], s[2]}));
            };
            auto rt = [&](int xx, int yy) {
                const uint16_t* s = px(xx, yy);
                const int m = mx(xx, yy);
                // Scaled to 0..65535: grey gives 65535, (30000, 20000, 20000) gives 43690. Black
                // has no ratio and is set to 0, which avoids dividing by zero.
                return m == 0 ? 0 : int(float(std::min({s[0], s[1], s[2]})) / float(m) * 65535.0f);
            };
            auto dp = [&](int d) { return std::pow(float(std::abs(d)) * kInv, bp(1.99f)); };
            const int y0 = lum(x, y, 16384);
            const float factor = (1.0f - std::fabs(dn - float(y0) * kInv)) * wf * 10.0f;
            float num = 0, den = 0;
            auto add = [&](int nx, int ny, float f) {
                const float c = f / (float(std::abs(y0 - lum(nx, ny, 16384))) * kInv + 0.001f);
                num += c * (dp(mx(nx, ny) - mx(x, y)) + dp(rt(nx, ny) - rt(x, y)));
                den += c;
            };
            if (small) {
                four(x, y, [&](int nx, int ny) { add(nx, ny, 1.0f); });
                // The neighbours get the Gaussian value exp(-1), and the centre joins the divisor
                // with closeness 1 / 0.001 = 1000. It adds nothing to the numerator because its
                // difference from itself is zero.
                const float s1 = std::exp(-1.0f);
                return encRoot(factor / (den * s1 + 1.0f / 0.001f) * (num * s1), 1);
            }
            footprint(x, y, step, [&](int dy, int dx) { add(x + dx, y + dy, spatial(dy, dx)); });
            return encRoot(factor / den * num, 1);
        }
        case Op::LumEntropy: {
            auto lev = [&](int xx, int yy) { return int(65535.0f * std::pow(float(lum(xx, yy, 16384)) * kInv, ge)); };
            // Entropy term of the neighbour plus a power of its difference from the centre. The
            // small exponent 0.1 makes slight differences count strongly: 0.001 already gives 0.5.
            // The sum is limited to 0..2 and cut to a 16-bit index before the smoothing exponent
            // is applied.
            auto M = [&](int c0, int cn) {
                const float xn = float(cn) * kInv;
                // The 0.999 and 0.001 keep the logarithm finite for black and make it zero for
                // full white, so both ends have no entropy of their own.
                const float m = -xn * std::log(0.999f * xn + 0.001f) / std::log(2.0f) +
                                std::pow(float(std::abs(c0 - cn)) * kInv, 0.1f);
                const int i = m > 2.0f ? 65535 : m < 0.0f ? 0 : int(m * 32767.5f);
                return std::pow(2.0f * (float(i) * kInv), bp(1.99f));
            };
            const int c0 = lev(x, y);
            float a1 = 0, a2 = 0;
            if (small) {
                four(x, y, [&](int nx, int ny) {
                    const int cn = lev(nx, ny);
                    const float c = 1.0f / (float(std::abs(c0 - cn)) * kInv + 0.001f);
                    a1 += c * M(c0, cn);
                    a2 += c;
                });
                // Unlike in SatLig, the centre appears in the numerator too: its difference is
                // zero, but its entropy term M(c0, c0) need not be.
                const float s1 = std::exp(-1.0f), k0 = 1.0f / 0.001f;
                return enc((1.0f - std::fabs(dn - float(c0) * kInv)) * wf / (a2 * s1 + k0) *
                           (a1 * s1 + M(c0, c0) * k0));
            }
            footprint(x, y, step, [&](int dy, int dx) {
                const int cn = lev(x + dx, y + dy);
                const float c = spatial(dy, dx) / (float(std::abs(c0 - cn)) * kInv + 0.001f);
                a1 += c * M(c0, cn);
                a2 += c;
            });
            // dn is cut to 16 bits first and compared with the integer level, 0.4 becoming 26214,
            // whereas the radius-1 branch works in float.
            const int dn16 = int(65535.0f * dn);
            return enc((1.0f - float(std::abs(dn16 - c0)) * kInv) * a1 / a2 * wf);
        }
        case Op::Detail:
        case Op::RGBDetail: {
            // The two operators use different exponents: g takes luminance to the power sqrt(ge)
            // and keeps the fraction, l takes a single channel to ge^1.5 and cuts to an integer.
            auto g = [&](int xx, int yy) {
                return std::pow(float(lum(xx, yy, 16383) & 0xFFFF) * kInv, std::sqrt(ge)) * 65535.0f;
            };
            auto l = [&](int v) { return int(65535.0f * std::pow(float(v) * kInv, std::pow(ge, 1.5f))); };
            // Local contrast of one pixel against its four neighbours. Detail adds squared
            // luminance differences; RGBDetail adds the largest channel difference without
            // squaring it, although both pass through the same square root at the end.
            auto energy = [&](int xx, int yy) {
                double e = 0;
                four(xx, yy, [&](int nx, int ny) {
                    if (op == Op::Detail) {
                        const double d = double(g(nx, ny)) - double(g(xx, yy));
                        e += d * d;
                    } else {
                        int m = 0;
                        for (int c = 0; c < 3; ++c)
                            m = std::max(m, std::abs(l(px(nx, ny)[c]) - l(px(xx, yy)[c])));
                        e += m;
                    }
                });
                return e;
            };
            double e = 0;
            // Energies are summed over the centre and its surroundings and not divided by their
            // number, so the weight grows with the radius.
            if (small) {
                e = energy(x, y);
                four(x, y, [&](int nx, int ny) { e += energy(nx, ny); });
            } else {
                // Uses step 1 whatever the model's step is: these operators visit the whole
                // footprint even when loopstep is 2.
                footprint(x, y, 1, [&](int dy, int dx) { e += energy(x + dx, y + dy); });
            }
            const uint16_t* s = px(x, y);
            // Mean of the channels in fixed point, 5461 / 16384 standing for a third. The largest
            // product, 3 x 65535 x 5461, is about 1.07e9 and fits an int.
            const float mean = float(((s[0] + s[1] + s[2]) * 5461) >> 14) * kInv;
            return enc(float(std::sqrt(e) / 65535.0) * ((1.0f - std::fabs(dn - mean)) * 0.2f * wf));
        }
        }
        // Every enumerator returns inside the switch, so this line just completes the function for
        // the compiler.
        return 0;
    }
};

// A picture with texture, dark and bright areas and colour.
std::vector<uint16_t> texturedPicture(int w, int h, uint32_t seed)
{
    // The noise is reshaped in place so that one picture reaches the dark, ordinary and clipped
    // ranges of the operators.
    std::vector<uint16_t> p = noisePicture(w, h, seed, 30000, 26000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = p.data() + 3 * (size_t(y) * size_t(w) + size_t(x));
            if (x < w / 4) // a dark band
                for (int c = 0; c < 3; ++c)
                    px[c] = uint16_t(px[c] / 40);
            // Tested after the dark band, so the last row is white over its full width and meets
            // the dark columns in the corner, a very steep step.
            if (y == h - 1) // a clipped row
                px[0] = px[1] = px[2] = 65535;
        }
    return p;
}

// Summary of one map, so that a failing case reports a single line instead of one per pixel.
struct Mismatch {
    int count = 0;
    int worst = 0;
};

// Expects one weight per pixel in got. The worst difference is recorded even when it lies within
// the tolerance; the count covers the pixels beyond it.
Mismatch compare(const std::vector<uint16_t>& got, const Model& m, Op op, int tolerance)
{
    Mismatch r;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const int want = m.weight(op, x, y);
            const int d = std::abs(int(got[size_t(y) * size_t(m.w) + size_t(x)]) - want);
            r.worst = std::max(r.worst, d);
            r.count += d > tolerance;
        }
    return r;
}

// Saves the thread count when the fixture is built and puts it back in TearDown, which GoogleTest
// also runs after a fatal assertion. Tests may therefore change the count without affecting later
// ones.
class HDRNeighbourhood : public ::testing::Test
{
protected:
    int threads = VX_UI_GetIdealThreadCount();
    void TearDown() override { VX_UI_SetIdealThreadCount(threads); }
};

TEST_F(HDRNeighbourhood, OperatorsMatchThePlainModel)
{
    // Kept alive for the whole body in the tests that call the drivers directly. The two that go
    // through VX_UI_executeKernel or VX_UI_mergeSeries do not create one.
    const AsEntryPoint entry;
    const int w = 23, h = 17;
    const std::vector<uint16_t> pic = texturedPicture(w, h, 7);
    // r0 and loopstep go into the parameters, while radius and step are what the driver is
    // expected to make of them and feed the model.
    struct Case {
        int r0, loopstep, radius, step;
        float smoothing, daynight, globalev;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0.3f, 0.4f, 0.8f},   // the radius-1 tasks
        {3, 1, 3, 1, 0.3f, 0.4f, 0.8f},   // ordinary walk
        {5, 2, 4, 2, 0.3f, 0.4f, 0.8f},   // sampling step 2, radius rounded down
        {3, 1, 3, 1, 0.7f, 0.8f, 1.3f},   // other parameters
        {3, 1, 3, 1, 0.5f, 0.1f, 0.5f},   // bilateral power near 1
        {1, 1, 1, 1, 0.9f, 0.95f, 0.25f}, //
        {0, 1, 1, 1, 0.3f, 0.4f, 0.8f},   // no size: the radius-1 tasks
        {6, 1, 6, 1, 0.2f, 0.6f, 1.0f},   // a wider footprint
    };
    for (const OpInfo& op : kOps)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << op.name << " radius " << c.radius << " step " << c.step);
            auto params = makeParams(c.r0, c.loopstep, c.smoothing, 0.6f, c.daynight, c.globalev);
            std::vector<uint16_t> map(size_t(w) * size_t(h), 0);
            // The driver takes a non-const pointer, hence the cast. The same picture serves all
            // operators and cases, so a driver that changed it would spoil the later comparisons.
            ASSERT_EQ(op.driver(w, h, const_cast<uint16_t*>(pic.data()), map.data(), 6, 2, params.get()), 0);
            const Model m(pic, w, h, *params, c.radius, c.step);
            // The detail sums add runs of four in another order than the model.
            const int tolerance = (op.op == Op::Detail || op.op == Op::RGBDetail) ? 2 : 1;
            const Mismatch r = compare(map, m, op.op, tolerance);
            EXPECT_EQ(r.count, 0) << "worst difference " << r.worst;
            if (op.op != Op::Linear || c.radius > 1) { // four full differences over 16383 saturate
                // Agreement alone would also hold if the driver and the model both gave one
                // constant, so the map has to vary.
                EXPECT_NE(std::count(map.begin(), map.end(), map[0]), std::ptrdiff_t(map.size())) << "a flat map";
            }
        }
}

// In a flat picture every compared difference is zero, so the numerators vanish and enc or encRoot
// stores its minimum of 1. This holds at borders too, since clamped neighbours have the same
// value.
TEST_F(HDRNeighbourhood, FlatExposureStoresOne)
{
    const AsEntryPoint entry;
    const int w = 9, h = 7;
    const std::vector<uint16_t> pic = solidPicture(w, h, 20000, 30000, 25000);
    for (const OpInfo& op : kOps) {
        if (op.op == Op::LumRGB || op.op == Op::LumEntropy)
            continue; // colour spread and entropy are not differences
        for (int r0 : {1, 3}) {
            auto params = makeParams(r0);
            std::vector<uint16_t> map(size_t(w) * size_t(h), 0);
            ASSERT_EQ(op.driver(w, h, const_cast<uint16_t*>(pic.data()), map.data(), 6, 2, params.get()), 0);
            EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), std::ptrdiff_t(map.size()))
                << op.name << " radius " << r0;
        }
    }
}

TEST_F(HDRNeighbourhood, LinearEdgeCases)
{
    const AsEntryPoint entry;
    // Smoothing 1: every neighbour that differs counts fully, equal ones not at all.
    {
        const int w = 5, h = 5;
        std::vector<uint16_t> pic = solidPicture(w, h, 30000, 30000, 30000);
        uint16_t* centre = pic.data() + 3 * (2 * 5 + 2);
        // With exponent 0.001 a step of 100 levels counts about 0.994, nearly as much as a
        // full-range step. Weight 0.5 makes the gain 1, and dn 0 favours dark pixels.
        centre[0] = centre[1] = centre[2] = 30100;
        auto params = makeParams(3, 1, 1.0f, 0.5f, 0.0f, 1.0f);
        std::vector<uint16_t> map(25, 0);
        ASSERT_EQ(VX_calcPixelHDRlinear(w, h, pic.data(), map.data(), 6, 2, params.get()), 0);
        EXPECT_GT(map[2 * 5 + 2], 1);
        EXPECT_GT(map[2 * 5 + 1], 1) << "a neighbour of the odd pixel";
        EXPECT_EQ(map[0], 1) << "the odd pixel lies outside the corner's footprint";
    }
    // Radius 1, all four neighbours a full range away: 4 x 65535 / 16383 x level factor, above 1.
    {
        const int w = 3, h = 3;
        std::vector<uint16_t> pic(27, 0);
        // Indices 1, 3, 5 and 7 are the direct neighbours of the centre, index 4, in a 3x3
        // picture.
        for (int i : {1, 3, 5, 7})
            pic[size_t(3 * i)] = pic[size_t(3 * i + 1)] = pic[size_t(3 * i + 2)] = 65535;
        // The centre is black and dn is 0, so the level factor is 1, and weight 0.5 gives a gain
        // of 1. The sum of about 16 is therefore cut to the full 65535.
        auto params = makeParams(1, 1, 0.0f, 0.5f, 0.0f, 1.0f);
        params->lumr = params->lumg = params->lumb = 1.0f / 3.0f;
        std::vector<uint16_t> map(9, 0);
        ASSERT_EQ(VX_calcPixelHDRlinear(w, h, pic.data(), map.data(), 6, 2, params.get()), 0);
        // Y of white is 65532 here, so the differences fall just short of the full range.
        EXPECT_EQ(map[4], 65535);
    }
}

TEST_F(HDRNeighbourhood, LogLinearStopsAndBlackPixels)
{
    const AsEntryPoint entry;
    // Levels one stop apart with globalev 1 and grey pixels: the index is 524287, the table value 1.
    const int w = 4, h = 1;
    // With equal coefficients the luminances are 16383 and 32766, a ratio of exactly 2.
    std::vector<uint16_t> pic = {16384, 16384, 16384, 32768, 32768, 32768, 16384, 16384, 16384, 0, 0, 0};
    auto params = makeParams(1, 1, 0.5f, 0.5f, 1.0f, 1.0f); // bp = 1.0005: plain squares
    params->lumr = params->lumg = params->lumb = 1.0f / 3.0f;
    std::vector<uint16_t> map(4, 0);
    ASSERT_EQ(VX_calcPixelHDRloglinear(w, h, pic.data(), map.data(), 6, 2, params.get()), 0);
    const Model m(pic, w, h, *params, 1, 1);
    // Compared without tolerance: the index sits at its wrap point, where one step past 524287
    // starts again at 0 and the weight would collapse.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(map[size_t(x)], m.weight(Op::LogLinear, x, 0)) << x;
    // The last pixel's upper, lower and right neighbours are clamped onto itself, so black is
    // compared with black and the result is NaN, stored as 1.
    EXPECT_EQ(map[3], 1) << "a black pixel";
    EXPECT_GT(map[1], 1) << "neighbours a stop apart";
    // A black neighbourhood everywhere, ordinary task too.
    std::vector<uint16_t> black(5 * 5 * 3, 0), map2(25, 7);
    auto p3 = makeParams(3);
    // The map starts at 7, so 25 ones prove that each pixel was written.
    ASSERT_EQ(VX_calcPixelHDRloglinear(5, 5, black.data(), map2.data(), 6, 2, p3.get()), 0);
    EXPECT_EQ(std::count(map2.begin(), map2.end(), uint16_t(1)), 25);
}

TEST_F(HDRNeighbourhood, ColourAndEntropyEdgeCases)
{
    const AsEntryPoint entry;
    const int w = 6, h = 5;
    // A grey picture has no colour spread: every lumrgb weight is 1.
    std::vector<uint16_t> grey = noisePicture(w, h, 3, 30000, 20000);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    for (int r0 : {1, 3}) {
        auto params = makeParams(r0);
        // With the default coefficients grey 30000 would get luminance 29996 and a spread of (3 x
        // 4) >> 2 = 3 instead of 0.
        params->lumr = 0.25f; // coefficients that sum to 16384: the luminance of grey is its value
        params->lumg = 0.5f;
        params->lumb = 0.25f;
        std::vector<uint16_t> map(size_t(w * h), 0);
        ASSERT_EQ(VX_calcPixelHDRlumrgb(w, h, grey.data(), map.data(), 6, 2, params.get()), 0);
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), w * h) << "radius " << r0;
    }
    // A black neighbourhood has no entropy.
    std::vector<uint16_t> black(size_t(w * h * 3), 0);
    // Luminance 0 makes the entropy term 0, and with no differences either, M is 0 for the centre
    // and the neighbours alike.
    for (int r0 : {1, 3}) {
        auto params = makeParams(r0);
        std::vector<uint16_t> map(size_t(w * h), 0);
        ASSERT_EQ(VX_calcPixelHDRlumentropy(w, h, black.data(), map.data(), 6, 2, params.get()), 0);
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), w * h) << "radius " << r0;
    }
    // Satlig radius 1, four neighbours of the centre's luminance: the centre's closeness 1000 joins the divisor.
    {
        std::vector<uint16_t> pic = solidPicture(3, 3, 20000, 20000, 20000);
        // Element 12 is the first channel of the centre, 3 x 4. Changing red alone leaves the
        // luminance at 20000 because only green has a coefficient.
        uint16_t* c = pic.data() + 12;
        c[0] = 30000; // a brighter, more saturated centre of the same luminance (green only)
        auto params = makeParams(1, 1, 0.3f, 0.5f, 0.2f, 1.0f);
        params->lumr = 0.0f;
        params->lumg = 1.0f;
        params->lumb = 0.0f;
        std::vector<uint16_t> map(9, 0);
        ASSERT_EQ(VX_calcPixelHDRsatlig(3, 3, pic.data(), map.data(), 6, 2, params.get()), 0);
        const float bp = 0.7f * 1.99f + 0.001f;
        // Sum for four identical neighbours: the largest channel differs by 10000 and the ratio by
        // 43690 - 65535 = -21845. The negative factor makes the second base positive, as pow needs
        // for a fractional exponent.
        const float S = 4.0f * (std::pow(10000.0f * kInv, bp) +
                                std::pow(float(int(20000.0f / 30000.0f * 65535.0f) - 65535) * -kInv, bp));
        const float y0 = float(int(16384.0f * 1.0f) * 20000 >> 14) * kInv;
        const float factor = (1.0f - std::fabs(0.2f - y0)) * 1.0f * 10.0f;
        const float e1 = std::exp(-1.0f);
        // Each neighbour has closeness 1000, so the four give 4000 x exp(-1) in the divisor and
        // the centre adds 1000. S is about 1.16 and A about 1.54, which encRoot limits to 1.
        const float A = factor * 1000.0f * S * e1 / (4000.0f * e1 + 1000.0f);
        EXPECT_NEAR(map[4], encRoot(A, 1), 2);
    }
}

TEST_F(HDRNeighbourhood, DetailSumGrowsWithTheRadius)
{
    const AsEntryPoint entry;
    const int w = 40, h = 30;
    const std::vector<uint16_t> pic = noisePicture(w, h, 11, 30000, 3000);
    for (const OpInfo& op : {kOps[6], kOps[7]}) {
        long long last = 0;
        for (int r0 : {1, 3, 6}) {
            // Weight 0.3 gives a gain of 0.6^3 = 0.216, which scales down sums that are not
            // divided by the number of pixels.
            auto params = makeParams(r0, 1, 0.3f, 0.3f, 0.5f, 1.0f);
            std::vector<uint16_t> map(size_t(w * h), 0);
            ASSERT_EQ(op.driver(w, h, const_cast<uint16_t*>(pic.data()), map.data(), 6, 2, params.get()), 0);
            long long sum = 0;
            // The window stays 8 pixels from each edge. Radius 6 plus the one-pixel reach of the
            // energy needs 7, so no clamped neighbour or shortened footprint enters the sums.
            for (int y = 8; y < 22; ++y)
                for (int x = 8; x < 32; ++x)
                    sum += map[size_t(y * w + x)];
            EXPECT_GT(sum, last) << op.name << " radius " << r0;
            last = sum;
        }
    }
}

// Demands identical maps, not just close ones, so a weight must not depend on how the picture is
// divided among threads.
TEST_F(HDRNeighbourhood, OneAndFourThreadsGiveTheSameMap)
{
    const AsEntryPoint entry;
    const int w = 61, h = 300;
    const std::vector<uint16_t> pic = texturedPicture(w, h, 5);
    for (const OpInfo& op : kOps)
        for (int r0 : {1, 4}) {
            std::vector<uint16_t> maps[2];
            int i = 0;
            for (int t : {1, 4}) {
                VX_UI_SetIdealThreadCount(t);
                // Built anew for each run, so nothing a driver may leave in the parameters carries
                // over to the next thread count.
                auto params = makeParams(r0);
                maps[i].assign(size_t(w) * size_t(h), 0);
                ASSERT_EQ(op.driver(w, h, const_cast<uint16_t*>(pic.data()), maps[i].data(), 6, 2, params.get()), 0);
                ++i;
            }
            EXPECT_TRUE(maps[0] == maps[1]) << op.name << " radius " << r0;
        }
}

TEST_F(HDRNeighbourhood, BadInputGivesDefinedWeights)
{
    const AsEntryPoint entry;
    struct Shape {
        int w, h;
    };
    // Pictures smaller than the footprint, down to a single pixel whose four neighbours are all
    // itself.
    const Shape shapes[] = {{1, 9}, {9, 1}, {1, 1}, {2, 2}, {3, 7}};
    for (const OpInfo& op : kOps)
        for (const Shape& s : shapes)
            for (int kind = 0; kind < 5; ++kind) {
                SCOPED_TRACE(testing::Message() << op.name << " " << s.w << "x" << s.h << " kind " << kind);
                std::vector<uint16_t> pic = kind == 1   ? solidPicture(s.w, s.h, 0, 0, 0)
                                            : kind == 2 ? solidPicture(s.w, s.h, 65535, 65535, 65535)
                                                        : noisePicture(s.w, s.h, 9);
                auto params = makeParams(kind == 3 ? 60 : 3);
                if (kind == 3) {
                    // On the scale of makeParams this is radius 1250, while the table is read at
                    // 500 + dy.
                    params->p[0][0] = 25.0f; // far beyond the kernel table
                    params->p[3][0] = NAN;
                    params->p[1][0] = NAN;
                }
                if (kind == 4) { // levels and weights without meaning
                    params->p[5][0] = NAN;
                    params->p[2][0] = NAN;
                    params->p[3][0] = -3.0f;
                }
                // One element more than the picture needs: it holds the guard value and shows a
                // write past the end.
                std::vector<uint16_t> map(size_t(s.w) * size_t(s.h) + 1, 0);
                map.back() = 4242; // guard element
                ASSERT_EQ(op.driver(s.w, s.h, pic.data(), map.data(), 6, 2, params.get()), 0);
                // Stops before the guard. A zero would mean a pixel that was skipped, since stored
                // weights start at 1.
                for (size_t i = 0; i + 1 < map.size(); ++i)
                    ASSERT_GE(map[i], 1);
                EXPECT_EQ(map.back(), 4242);
            }
    for (Driver d : {VX_calcPixelHDRdistance, VX_calcPixelHDRrgrbgb, VX_calcPixelHDRgradient, VX_calcPixelHDRentropy})
        for (const Shape& s : shapes)
            for (int kind = 0; kind < 3; ++kind) {
                std::vector<uint16_t> pic = kind == 1 ? solidPicture(s.w, s.h, 0, 0, 0) : noisePicture(s.w, s.h, 9);
                auto params = makeParams(3);
                if (kind == 2) {
                    params->p[0][0] = 25.0f;
                    params->p[3][0] = NAN;
                    params->p[5][0] = NAN;
                }
                std::vector<uint16_t> map(size_t(s.w) * size_t(s.h), 0);
                ASSERT_EQ(d(s.w, s.h, pic.data(), map.data(), 6, 2, params.get()), 0);
                EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << s.w << "x" << s.h << " kind " << kind;
            }
    // Absurd sizes cannot have their work buffers: -1 and the map untouched.
    std::vector<uint16_t> pic(12, 100), map(4, 9);
    auto params = makeParams(3);
    // The buffers hold 4 pixels while the size claims 2^60, so the driver has to refuse before it
    // touches either of them.
    for (const OpInfo& op : kOps)
        EXPECT_EQ(op.driver(1u << 30, 1u << 30, pic.data(), map.data(), 6, 2, params.get()), VX_OUTOFMEMORY) << op.name;
    for (Driver d : {VX_calcPixelHDRdistance, VX_calcPixelHDRentropy})
        EXPECT_EQ(d(1u << 30, 1u << 30, pic.data(), map.data(), 6, 2, params.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(map, std::vector<uint16_t>(4, 9));
    for (const OpInfo& op : kOps)
        EXPECT_EQ(op.driver(4, 4, nullptr, map.data(), 6, 2, params.get()), VX_ZEROPOINTER) << op.name;
}

TEST_F(HDRNeighbourhood, PendingCancelLeavesTheMapAlone)
{
    const AsEntryPoint entry;
    const int w = 7, h = 5;
    std::vector<uint16_t> pic = noisePicture(w, h, 6);
    for (const OpInfo& op : kOps)
        for (int r0 : {1, 3}) {
            auto params = makeParams(r0);
            std::vector<uint16_t> map(size_t(w * h), 9);
            VX_UI_SetIsCalculatingCancelRequest(1);
            // A cancelled run still returns 0, so only the untouched map shows that nothing was
            // calculated. The check is an EXPECT on purpose of order: it does not leave the test,
            // and the next line always clears the request, which would otherwise cancel later
            // runs.
            EXPECT_EQ(op.driver(w, h, pic.data(), map.data(), 6, 2, params.get()), 0) << op.name;
            VX_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(9)), w * h) << op.name;
        }
}

TEST_F(HDRNeighbourhood, RunByNameExceptTheSingleThreadedOnes)
{
    const int w = 8, h = 6;
    std::vector<uint16_t> pic = noisePicture(w, h, 4);
    for (const OpInfo& op : kOps) {
        EXPECT_EQ(VX_UI_GetKernelDriver(op.name), op.driver) << op.name;
        auto params = makeParams(2);
        std::vector<uint16_t> map(size_t(w * h), 0);
        EXPECT_EQ(VX_UI_executeKernel(op.name, w, h, pic.data(), map.data(), 6, 0.0f, 1.0f, 2, params.get(), 3), 0)
            << op.name;
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << op.name;
    }
    // These are refused by name: the call must return an error and leave the 77s in place,
    // although the drivers themselves work when called directly.
    for (const char* name :
         {"VX_calcPixelHDRdistance", "VX_calcPixelHDRrgrbgb", "VX_calcPixelHDRgradient", "VX_calcPixelHDRentropy"}) {
        auto params = makeParams(2);
        std::vector<uint16_t> map(size_t(w * h), 77);
        EXPECT_NE(VX_UI_executeKernel(name, w, h, pic.data(), map.data(), 6, 0.0f, 1.0f, 2, params.get(), 3), 0)
            << name;
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(77)), w * h) << name;
    }
}

// ---- single-threaded operators

std::vector<std::pair<int, float>> s_messages;
// Appends to the file-wide list without a lock. It is installed only around single-threaded
// operators, and the list is cleared before each run whose messages are counted.
void recordMessage(int category, float fraction) { s_messages.emplace_back(category, fraction); }

TEST_F(HDRNeighbourhood, SingleThreadedOperators)
{
    const AsEntryPoint entry;
    const int w = 11, h = 9;
    std::vector<uint16_t> flat = solidPicture(w, h, 40000, 40000, 40000);
    // Weight 0.5 makes the gain 1, so the expected values below leave wf out.
    auto params = makeParams(3, 1, 0.4f, 0.5f, 0.3f, 1.0f);
    params->lumr = params->lumg = params->lumb = 1.0f / 3.0f;
    std::vector<uint16_t> map(size_t(w * h), 0);

    // Flat exposure: the distance operator gives x (1 - x)^e_d x (1 - |dn - x|) x wf.
    ASSERT_EQ(VX_calcPixelHDRdistance(w, h, flat.data(), map.data(), 6, 2, params.get()), 0);
    const float x = (40000.0f / 3.0f + 40000.0f / 3.0f + 40000.0f / 3.0f) * kInv;
    const float xi = float(int(x * 65535.0f)) * kInv;
    // The exponent uses smoothing itself, not 1 - smoothing as bp does: 1.99 x 0.4 + 0.001 =
    // 0.797. With x about 0.610 the weight comes to about 0.199.
    const float expect = xi * std::pow(1.0f - xi, 1.99f * 0.4f + 0.001f) * (1.0f - std::fabs(0.3f - x));
    EXPECT_NEAR(map[5 * w + 5], enc(expect), 2);
    EXPECT_EQ(std::count(map.begin(), map.end(), map[0]), w * h);

    // A grey picture has no colour difference and a flat one no gradient: stored 1.
    std::vector<uint16_t> grey = noisePicture(w, h, 2, 30000, 20000);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    ASSERT_EQ(VX_calcPixelHDRrgrbgb(w, h, grey.data(), map.data(), 6, 2, params.get()), 0);
    EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), w * h);
    ASSERT_EQ(VX_calcPixelHDRgradient(w, h, flat.data(), map.data(), 6, 2, params.get()), 0);
    EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), w * h);

    // Textured pictures give graded weights from every operator, defined for black and white too.
    const std::vector<uint16_t> pic = texturedPicture(w, h, 8);
    for (Driver d : {VX_calcPixelHDRdistance, VX_calcPixelHDRrgrbgb, VX_calcPixelHDRgradient, VX_calcPixelHDRentropy}) {
        // Resetting to 0 keeps the previous operator's weights from hiding a pixel that this one
        // does not write.
        std::fill(map.begin(), map.end(), 0);
        ASSERT_EQ(d(w, h, const_cast<uint16_t*>(pic.data()), map.data(), 6, 2, params.get()), 0);
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0);
        EXPECT_GT(*std::max_element(map.begin(), map.end()), 1);
    }
    // The entropy of a mid-grey flat neighbourhood: -x log2(0.999 x + 0.001) x (1 - |dn - x|) x wf.
    ASSERT_EQ(VX_calcPixelHDRentropy(w, h, flat.data(), map.data(), 6, 2, params.get()), 0);
    const float lx = (40000.0f * (1.0f / 3.0f) * 3.0f) * kInv;
    // With lx about 0.610 the entropy is about 0.434 and the level factor 0.690, which gives about
    // 0.299. Pixel 0 is a corner, so the border is covered as well.
    EXPECT_NEAR(map[0], enc(-lx * std::log2(0.999f * lx + 0.001f) * (1.0f - std::fabs(0.3f - lx))), 2);

    // Progress: one message for a one-row picture, messages within the stored range.
    const VX_MessageHook saved = VX_GetMessageHook();
    VX_SetMessageHook(recordMessage);
    // Globals that end up in the messages: the first one must carry this category and exactly the
    // start fraction 0.2.
    category = 3;
    progressstart = 0.2f;
    progressdelta = 0.1f;
    s_messages.clear();
    std::vector<uint16_t> row = noisePicture(7, 1, 1), rowMap(7, 0);
    ASSERT_EQ(VX_calcPixelHDRgradient(7, 1, row.data(), rowMap.data(), 6, 2, params.get()), 0);
    // Fatal on purpose, because the next lines read the first element.
    ASSERT_EQ(s_messages.size(), 1u);
    EXPECT_EQ(s_messages[0].first, 3);
    EXPECT_FLOAT_EQ(s_messages[0].second, 0.2f);
    // A picture taller than 100000 rows reports every row instead of dividing by zero.
    s_messages.clear();
    std::vector<uint16_t> tall = solidPicture(1, 100001, 300, 300, 300), tallMap(100001, 0);
    auto p1 = makeParams(1);
    ASSERT_EQ(VX_calcPixelHDRrgrbgb(1, 100001, tall.data(), tallMap.data(), 6, 2, p1.get()), 0);
    EXPECT_EQ(s_messages.size(), 100001u);
    // The picture is grey, so its weights are 1; checking the last entry shows that the final row
    // was reached.
    EXPECT_EQ(tallMap.back(), 1);
    VX_SetMessageHook(saved);
}

// ---- the merge road

std::pair<int, int> clippedPixels(const std::vector<uint16_t>& rgb)
{
    // A pixel is bright if any channel is at least 65000 and dark if any is at most 300. The two
    // are independent, so (65535, 0, 0) counts in both.
    int bright = 0, dark = 0;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        const int mx = std::max({rgb[i], rgb[i + 1], rgb[i + 2]});
        const int mn = std::min({rgb[i], rgb[i + 1], rgb[i + 2]});
        bright += mx >= 65000;
        dark += mn <= 300;
    }
    return {bright, dark};
}

TEST_F(HDRNeighbourhood, MergeRoadClipsLessThanTheMiddleExposure)
{
    // The setting is global and is restored after the loop.
    const int output = VX_UI_GetShowExecuteKernelOutput();
    VX_UI_SetShowExecuteKernelOutput(0);
    for (const OpInfo& op : kOps) {
        SCOPED_TRACE(op.name);
        // Loaded afresh for each operator, so no merge starts from the result of the one before.
        hdrbracket::Bracket b;
        ASSERT_TRUE(b.load());
        b.data.p[0][0] = 0.08f; // radius 4
        ASSERT_EQ(VX_UI_mergeSeries(&b.data, op.name, b.data.avgluminance[1], 0, nullptr), 0);
        const auto middle = clippedPixels(b.pics[1].rgb);
        const auto merged = clippedPixels(b.result.rgb);
        // If the middle exposure had no clipped pixels, the strict comparison below could not
        // hold; this tells an unsuitable picture from a poor merge.
        ASSERT_GT(middle.first + middle.second, 0);
        EXPECT_LT(merged.first + merged.second, middle.first + middle.second);
    }
    VX_UI_SetShowExecuteKernelOutput(output);
}

} // namespace
