// Small pictures and setting guards shared by the engine tests.
#pragma once

#include "VX_settings.h"
#include "kernelthreads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The folder tests/data, or the copy of it that ZO_TESTDATA_COPY names: the
// tests run as another user than the tree's owner read that where the tree
// is not theirs to read (scripts/test).
inline std::string testDataDir()
{
    const char* copy = std::getenv("ZO_TESTDATA_COPY");
    return copy && *copy ? std::string(copy) : std::string(ZO_TESTDATA_DIR);
}

// Path of a picture under tests/data. A missing picture fails the calling
// test by name: a skipped test would look green while proving nothing.
// Built in place, not from a std::string(literal) temporary: GCC 12 with the
// precompiled headers takes the move of such a temporary, grown past its
// inline buffer, for an overflow of that buffer.
inline std::string testDataPath(const std::string& rel)
{
    std::string path = testDataDir();
    path += '/';
    path += rel;
    if (!std::filesystem::is_regular_file(path))
        ADD_FAILURE() << "test picture missing: " << path;
    return path;
}

// An RGB48 picture of one colour.
inline std::vector<uint16_t> solidPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Repeatable RGB48 noise: base +- amplitude (the full 16-bit range by default).
inline std::vector<uint16_t> noisePicture(int w, int h, uint32_t seed, int base = 32768, int amplitude = 32768)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (auto& v : p) {
        seed = seed * 1664525u + 1013904223u;
        const int n = base + int((seed >> 16) % uint32_t(2 * amplitude + 1)) - amplitude;
        v = uint16_t(n < 0 ? 0 : n > 65535 ? 65535 : n);
    }
    return p;
}

// A test that calls a driver or an engine-internal function directly stands in
// for the entry point, which would hold the engine lock for the whole run.
class AsEntryPoint
{
    VX_EngineLock m_lock{VX_EngineMutex()};
};

// Sets an int engine setting for one scope.
template <int (*Get)(), void (*Set)(int)> class ScopedSetting
{
public:
    explicit ScopedSetting(int value) : saved_(Get()) { Set(value); }
    ~ScopedSetting() { Set(saved_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    int saved_;
};

using AdaptiveMode = ScopedSetting<VX_UI_GetAdaptiveLumPerPixelMode, VX_UI_SetAdaptiveLumPerPixelMode>;

// Controls outside their travel must still give a picture. `run(fill)` runs
// the operation into a destination filled with `fill` and returns it; runs
// into differently filled destinations, at one and at four threads, must all
// agree: every sample is written and none depends on the threads.
template <class Run> std::vector<uint16_t> definedPicture(Run run)
{
    std::vector<std::vector<uint16_t>> runs;
    for (int threads : {1, 4})
        for (uint16_t fill : {uint16_t(0), uint16_t(0xA5A5)}) {
            const ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> count(threads);
            runs.push_back(run(fill));
        }
    for (size_t i = 1; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], runs[0]) << (i == 1 ? "samples left unwritten" : "the thread count changes the picture");
    return runs.front();
}
using PanoramaMode = ScopedSetting<VX_UI_GetPanoramaMode, VX_UI_SetPanoramaMode>;

namespace testpics
{

// FNV-1a over a buffer: pictures compared with ones stored before a change.
inline uint64_t checksum(const void* data, size_t bytes)
{
    const auto* b = static_cast<const unsigned char*>(data);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < bytes; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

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

} // namespace testpics
