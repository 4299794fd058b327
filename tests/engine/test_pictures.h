// Small RGB48 pictures shared by the engine tests.
#pragma once

#include <cstdint>
#include <vector>

namespace testpics
{

// Pseudo-random channels: neighbouring pixels and channels all differ.
inline std::vector<uint16_t> pattern(int w, int h, uint32_t seed = 12345)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (auto& v : p) {
        seed = seed * 1103515245u + 12345u;
        v = uint16_t(seed >> 16);
    }
    return p;
}

inline std::vector<uint16_t> uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p;
    p.reserve(size_t(w) * size_t(h) * 3);
    for (int k = 0; k < w * h; ++k)
        p.insert(p.end(), {r, g, b});
    return p;
}

} // namespace testpics
