// Helpers of the streak overlay tests: blocks as the kernel runner
// hands them over, the five drivers with their controls and timing lines,
// pictures with edges.
#pragma once

#include "overlay/VX_overlay_streak.h"
#include "overlay_fixture.h"
#include "test_pictures.h"

#include "VX_params.h"
#include "VX_settings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace streaktest
{

using overlaytest::runNamed;
using tonetest::ThreadCount;
using tonetest::through;

// A block as the kernel runner prepares it: preview scale 1, the calculation
// quality as kernel multiplier and the width table for its radius.
inline std::unique_ptr<VX_Params> runnerBlock(int layerRow, float quality = 0.5f, float scale = 1.0f)
{
    auto p = tonetest::block(layerRow);
    p->previewscalingfactor = scale;
    p->unit_kernel_multiplier = quality;
    p->kernel_exponent = 2.0f;
    VX_setKernelSuperquadricTable(std::max(1, int(float(int(25.0f * scale)) * quality)), p.get());
    return p;
}

struct Streak {
    const char* name;
    int layerRow;
    std::function<void(VX_Params&)> set;
    std::vector<std::string> lines; // timing lines in printing order
};

inline const std::vector<Streak>& streaks()
{
    static const std::vector<Streak> list = {
        {"Kirlian",
         8,
         [](VX_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.8f, p.p[4][0] = 0.2f;
             p.p[5][0] = 0.7f, p.p[6][0] = 0.4f, p.p[7][2] = 0.2f, p.p[7][3] = 0.5f, p.p[7][4] = 1.0f;
         },
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "calc streaks", "normalize glow - [0-9.]+", "merge"}},
        {"SoftKirlian",
         3,
         [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.1f, p.p[2][0] = 0.9f; },
         {"create tables", "create gradient data", "smooth gradient data", "mul gradients", "clear particles",
          "calc streaks", "merge"}},
        {"FluidKirlian", 3, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.1f, p.p[2][0] = 0.2f; }, {}},
        {"Smoke",
         8,
         [](VX_Params& p) {
             p.p[0][0] = 0.1f, p.p[2][0] = 0.6f, p.p[3][0] = 0.6f, p.p[4][0] = 0.5f, p.p[5][0] = 0.4f;
             p.p[6][0] = 0.3f, p.p[7][2] = 0.3f, p.p[7][3] = 0.3f, p.p[7][4] = 0.35f;
         },
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create alldata vector field", "Rotate Buffer", "calc streaks", "rotate Back", "soften", "merge"}},
        {"Fire",
         8,
         [](VX_Params& p) {
             p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f;
             p.p[5][0] = 0.5f, p.p[7][2] = 1.0f, p.p[7][3] = 0.5f, p.p[7][4] = 0.1f;
         },
         {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
          "create random vector field", "Rotate Buffer", "calc streaks", "rotate Back", "normalize glow - [0-9.]+",
          "merge base", "soften", "merge"}},
    };
    return list;
}

inline const Streak& streak(const std::string& name)
{
    for (const Streak& s : streaks())
        if (name == s.name)
            return s;
    ADD_FAILURE() << name;
    return streaks().front();
}

inline std::unique_ptr<VX_Params> paramsFor(const Streak& s, float quality = 0.5f)
{
    auto p = runnerBlock(s.layerRow, quality);
    s.set(*p);
    return p;
}

// The expected standard output: one "%8.2f ms <words>\r\n" line a step.
inline std::regex timingLines(const std::vector<std::string>& words)
{
    std::string re;
    for (const std::string& w : words)
        re += " *[0-9]+\\.[0-9]{2} ms " + w + "\r\n";
    return std::regex(re);
}

// Dark ground with a bright rectangle and a coloured disc: edges in both directions.
inline std::vector<uint16_t> edges(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const bool box = x > w / 5 && x < w / 2 && y > h / 4 && y < 3 * h / 4;
            const int dx = x - 3 * w / 4, dy = y - h / 2;
            const bool disc = dx * dx + dy * dy < (h / 5) * (h / 5);
            px[0] = uint16_t(box ? 52000 : disc ? 60000 : 6000 + 40 * x);
            px[1] = uint16_t(box ? 50000 : disc ? 20000 : 7000 + 30 * y);
            px[2] = uint16_t(box ? 47000 : disc ? 9000 : 9000);
        }
    return p;
}

// Runs one streak driver by name with stdout captured; `printed` gets it.
inline std::vector<uint16_t> runQuiet(const std::string& name, int w, int h, const std::vector<uint16_t>& src,
                                      VX_Params* p, bool inPlace = false, std::string* printed = nullptr)
{
    testing::internal::CaptureStdout();
    auto out = runNamed(name, w, h, src, p, VX_SUCCESS, inPlace);
    const std::string s = testing::internal::GetCapturedStdout();
    if (printed)
        *printed = s;
    return out;
}

// The generator's seed after `draws` draws from `seed`.
inline int seedAfter(int seed, long long draws)
{
    VX_UI_SetRandomSeed(seed);
    for (long long i = 0; i < draws; ++i)
        VX_rand();
    return VX_UI_GetRandomSeed();
}

} // namespace streaktest
