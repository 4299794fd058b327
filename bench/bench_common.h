// Pictures and set-up shared by the benchmarks.
#pragma once

#include "VX_settings.h"

#include <QThread>
#include <cstdint>
#include <vector>

// A repeatable RGB48 noise picture.
inline std::vector<uint16_t> benchNoisePicture(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (auto& v : p) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return p;
}

inline void useAllThreads() { VX_UI_SetIdealThreadCount(QThread::idealThreadCount()); }
