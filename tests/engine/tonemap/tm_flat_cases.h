// Flat grey pictures through a tone mapper in each of its three tasks against
// the mapped grey the operator's closed form gives.
#pragma once

#include "tm_operator_run.h"

#include <functional>

namespace tmop
{

// mapped(grey, strength slider) -> the mapped grey before damping.
inline void expectFlatPicturesMap(const std::string& name, const std::function<double(double, double)>& mapped)
{
    constexpr int W = 24, H = 20;
    struct Variant {
        const char* name;
        float radius, opacity;
    };
    const Variant variants[] = {{"size-1 task", 0.0f, 100.0f},
                                {"reduced task, radius 10", 0.02f, 100.0f},
                                {"full task, opacity 99 %", 0.02f, 99.0f}};
    for (const Variant& v : variants)
        for (float strength : {0.0f, 0.5f, 1.0f})
            for (uint16_t g16 : {uint16_t(6554), uint16_t(19661), uint16_t(45875)}) {
                SCOPED_TRACE(testing::Message()
                             << name << ", " << v.name << ", strength " << strength << ", grey " << g16);
                VX_Params p = params(v.radius, strength);
                p.p[6][1] = v.opacity;
                const std::vector<uint16_t> out = run(name, solidPicture(W, H, g16, g16, g16), p, W, H);
                const double g = g16 / 65535.0, m = dampedRaw(g, mapped(g, strength));
                const double o = v.opacity / 100.0;
                const double want = std::clamp(o * m + (1 - o) * g, 0.0, 1.0) * 65535.0;
                const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
                EXPECT_NEAR(*lo, want, 3.0 + want * 1e-4);
                EXPECT_NEAR(*hi, want, 3.0 + want * 1e-4);
            }
}

} // namespace tmop
