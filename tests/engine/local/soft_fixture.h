// Blocks for the soft-map filters, highlight recovery, aura and flatten
// luminance, and a guarded buffer that notices writes outside its range.
#pragma once

#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace softtest
{

using localtest::Picture;

// One of the nine drivers, its kernel name and a block with working settings
// (plain layer at `opacity` percent).
struct Filter {
    const char* name;
    localtest::Driver driver;
    bool inPlace; // rewrites the destination and never reads the source
    std::function<void(VX_Params&, float opacity)> fill;
};

inline std::vector<Filter> filters()
{
    using localtest::combo;
    using localtest::flatSpline;
    return {
        {"VX_calcPixelSoftContrast", VX_calcPixelSoftContrast, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.75f;
             p.p[1][0] = 0.8f;
             flatSpline(p, 2);
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelSoftDetail", VX_calcPixelSoftDetail, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.4f;
             p.p[1][0] = 0.8f;
             flatSpline(p, 2);
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelLuminanceContrast", VX_calcPixelLuminanceContrast, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.3f;
             flatSpline(p, 3);
             combo(p, 4, 0.0f, o);
         }},
        {"VX_calcPixelSoftContour", VX_calcPixelSoftContour, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.8f;
             flatSpline(p, 2);
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelSoftRGBContrast", VX_calcPixelSoftRGBContrast, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 0.5f;
             flatSpline(p, 2);
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelSoftBorderlight", VX_calcPixelSoftBorderlight, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.75f;
             p.p[1][0] = 0.05f;
             p.p[2][0] = 0.25f;
             p.p[3][0] = 1.0f;
             p.p[4][0] = 0.25f;
             p.p[5][0] = 0.5f;
             flatSpline(p, 6);
             combo(p, 7, 0.0f, o);
         }},
        {"VX_calcPixelHighlightRecover", VX_calcPixelHighlightRecover, true,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.8f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 1.0f;
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelGaussAura", VX_calcPixelGaussAura, false,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.2f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.2f;
             combo(p, 3, 0.0f, o);
         }},
        {"VX_calcPixelFlattenLuminance", VX_calcPixelFlattenLuminance, false,
         [](VX_Params& p, float o) {
             p.p[0][0] = 0.8f;
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.5f;
             p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
             combo(p, 4, 0.0f, o);
         }},
    };
}

inline std::unique_ptr<VX_Params> blockFor(const Filter& f, float opacity)
{
    auto p = localtest::hostBlock();
    f.fill(*p, opacity);
    return p;
}

// A buffer of n values with guard values on either side.
template <class T> struct Guarded {
    static constexpr size_t kGuard = 64;
    std::vector<T> all;
    explicit Guarded(size_t n, T fill = T(0)) : all(n + 2 * kGuard, T(0x5A5A))
    {
        std::fill(all.begin() + kGuard, all.end() - kGuard, fill);
    }
    T* data() { return all.data() + kGuard; }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < kGuard; ++i)
            if (all[i] != T(0x5A5A) || all[all.size() - 1 - i] != T(0x5A5A))
                return false;
        return true;
    }
};

// A source argument the in-place filters must never read.
inline unsigned short* garbage() { return reinterpret_cast<unsigned short*>(uintptr_t(16)); }

// The float form of a picture: each value through v / 65535 x 65535, truncated.
inline Picture floatForm(Picture p)
{
    for (auto& v : p)
        v = uint16_t(float(v) * 1.52590219e-05f * 65535.0f);
    return p;
}

} // namespace softtest
