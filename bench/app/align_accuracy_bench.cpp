// Accuracy of the series alignment on brackets simulated from the radiance
// maps of tests/data/hdr: every scene scaled to 2048 x 1024, exposed at EV -2,
// 0 and +2 (median at mid-grey for EV 0), through a camera curve, with slight
// noise; exposure i shifted by i times (5, -2.5) px and turned by i times 0.3
// degrees about the centre (small case), or by i times (11, -5.5) px and 0.9
// degrees (large case). The series aligner runs at every quality level; the
// residual shift and turn of each exposure against the middle one are then
// measured on the pictures themselves, by a Gauss-Newton fit of a euclidean
// transform between their linearised log luminances, and printed as a table.
//
//   app_bench --benchmark_filter=AlignAccuracy
//
// Both warps are reported: interpolation 0 (the nearest pixel, the default of
// the load options) and 1 (bilinear).
#include "../../tests/model/registration_fit.h"
#include "exposureseries.h"

#include "VX_init.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"

#include <FreeImage.h>
#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 2048;
constexpr int kH = 1024;
constexpr float kGamma = 2.2f;
using registration::kPi;
const float kEV[3] = {-2.0f, 0.0f, 2.0f};

struct Motion {
    const char* name;
    float dx, dy, degrees; // per exposure index
};
const Motion kMotions[2] = {{"small", 5.0f, -2.5f, 0.3f}, {"large", 11.0f, -5.5f, 0.9f}};

// A radiance map as linear RGB floats, top row first.
struct Radiance {
    std::string name;
    int w = 0, h = 0;
    std::vector<float> rgb;
};

Radiance loadRadiance(const std::string& name)
{
    Radiance r;
    r.name = name;
    const std::string path = std::string(ZO_TESTDATA_DIR) + "/hdr/" + name + ".exr";
    FIBITMAP* dib = FreeImage_Load(FIF_EXR, path.c_str());
    if (!dib)
        return r;
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(dib);
    FreeImage_Unload(dib);
    if (!rgbf)
        return r;
    r.w = int(FreeImage_GetWidth(rgbf));
    r.h = int(FreeImage_GetHeight(rgbf));
    r.rgb.resize(size_t(r.w) * size_t(r.h) * 3);
    for (int y = 0; y < r.h; ++y) {
        const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(rgbf, r.h - 1 - y));
        for (int x = 0; x < r.w; ++x) {
            float* o = &r.rgb[(size_t(y) * size_t(r.w) + size_t(x)) * 3];
            o[0] = std::max(0.0f, line[x].red);
            o[1] = std::max(0.0f, line[x].green);
            o[2] = std::max(0.0f, line[x].blue);
        }
    }
    FreeImage_Unload(rgbf);
    return r;
}

float luminance(const float* c) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; }

// Bilinear sample of the radiance map at a position of the 2048 x 1024 frame.
void sampleRadiance(const Radiance& r, double x, double y, float out[3])
{
    const double sx = (x + 0.5) * r.w / kW - 0.5, sy = (y + 0.5) * r.h / kH - 0.5;
    const double fx = std::floor(sx), fy = std::floor(sy);
    const int x0 = std::clamp(int(fx), 0, r.w - 1), x1 = std::clamp(int(fx) + 1, 0, r.w - 1);
    const int y0 = std::clamp(int(fy), 0, r.h - 1), y1 = std::clamp(int(fy) + 1, 0, r.h - 1);
    const float ax = float(sx - fx), ay = float(sy - fy);
    for (int c = 0; c < 3; ++c) {
        auto at = [&](int xx, int yy) { return r.rgb[(size_t(yy) * size_t(r.w) + size_t(xx)) * 3 + size_t(c)]; };
        out[c] = (at(x0, y0) * (1 - ax) + at(x1, y0) * ax) * (1 - ay) + (at(x0, y1) * (1 - ax) + at(x1, y1) * ax) * ay;
    }
}

// Exposure i of a motion: the scene moved by i times the motion about the centre, exposed at kEV[i].
std::vector<uint16_t> render(const Radiance& r, float scale, const Motion& m, int i, unsigned seed)
{
    std::vector<uint16_t> p(size_t(kW) * kH * 3);
    const double a = double(m.degrees) * i * kPi / 180.0, ca = std::cos(a), sa = std::sin(a);
    const double cx = kW / 2.0, cy = kH / 2.0, tx = double(m.dx) * i, ty = double(m.dy) * i;
    const float gain = scale * std::exp2(kEV[i]);
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 0.003f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Inverse of q -> R(a)(q - c) + c + t.
            const double ux = x - cx - tx, uy = y - cy - ty;
            float c[3];
            sampleRadiance(r, cx + ca * ux + sa * uy, cy - sa * ux + ca * uy, c);
            for (int k = 0; k < 3; ++k) {
                const float v = std::pow(std::clamp(c[k] * gain, 0.0f, 1.0f), 1.0f / kGamma) + noise(rng);
                p[(size_t(y) * kW + size_t(x)) * 3 + size_t(k)] = uint16_t(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f);
            }
        }
    return p;
}

// Linearised log luminance of an exposure of the simulated bracket.
registration::LogPicture logLuminance(const std::vector<uint16_t>& p, float ev)
{
    const float unexpose = std::exp2(-ev);
    return registration::logLuminance(p.data(), kW, kH, 40, [&](float v) { return std::pow(v, kGamma) * unexpose; });
}

void startEngine()
{
    static const bool started = [] {
        VX_UI_Init("", QThread::idealThreadCount());
        VX_UI_SetShowExecuteKernelOutput(0);
        return true;
    }();
    (void)started;
}

std::unique_ptr<CExposureSeries> makeSeries(const std::vector<uint16_t> (&pictures)[3])
{
    auto series = std::make_unique<CExposureSeries>();
    float pw = 0, ph = 0;
    VX_UI_calcPreviewResolution(&pw, &ph, nullptr, float(kW), float(kH), VX_UI_GetPreviewSize());
    for (int i = 0; i < 3; ++i) {
        auto* e = new CExposure;
        e->m_iWidth = kW;
        e->m_iHeight = kH;
        e->m_iWidthPrev = int(pw);
        e->m_iHeightPrev = int(ph);
        if (!e->CreateBuffer()) {
            delete e;
            return nullptr;
        }
        std::copy(pictures[i].begin(), pictures[i].end(), e->m_pBuffer);
        VX_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, pw, ph, pw, float(kW), float(kH), 0.0f, 0.0f,
                                 float(kW), float(kH));
        e->m_fAvgLuminance = VX_UI_GetAverageLuminance(e->m_pBuffer, float(kW), float(kH));
        e->m_strFileName = QStringLiteral("exp_%1.tif").arg(i);
        series->AddExposure(e);
    }
    series->UpdateMaster();
    return series;
}

void BM_AlignAccuracy(benchmark::State& state)
{
    startEngine();
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    const bool multiPass = state.range(0) != 0;
    const int interpolation = int(state.range(1));
    const SExposurePrepareOptions saved = CExposure::sm_PrepareOptions;
    int within = 0, pairs = 0;
    for (auto _ : state) {
        std::printf("\nalignment accuracy, %s, interpolation %d (residual of each exposure against the middle one)\n",
                    multiPass ? "multi-pass" : "one pass", interpolation);
        std::printf("%-7s %-6s %-6s %4s %9s %9s %10s %9s\n", "scene", "case", "level", "exp", "px", "deg", "corner px",
                    "s/series");
        for (const char* name : {"park", "studio", "venice"}) {
            const Radiance r = loadRadiance(name);
            if (r.rgb.empty()) {
                state.SkipWithError("radiance maps not found");
                return;
            }
            std::vector<float> lum(size_t(r.w) * size_t(r.h));
            for (size_t i = 0; i < lum.size(); ++i)
                lum[i] = luminance(&r.rgb[i * 3]);
            std::nth_element(lum.begin(), lum.begin() + lum.size() / 2, lum.end());
            const float scale = 0.18f / std::max(lum[lum.size() / 2], 1e-6f);
            for (const Motion& m : kMotions) {
                std::vector<uint16_t> pictures[3];
                for (int i = 0; i < 3; ++i)
                    pictures[i] = render(r, scale, m, i, 17u * unsigned(i) + 1u);
                const registration::LogPicture master = logLuminance(pictures[1], kEV[1]);
                auto row = [&](const char* level, const std::vector<uint16_t>* aligned, double seconds) {
                    for (int i : {0, 2}) {
                        const registration::Residual res =
                            registration::fit(master, logLuminance(aligned[i], kEV[i]), 4);
                        std::printf("%-7s %-6s %-6s %4d %8.3f %8.3f %8.3f %9.4f %10.3f %9.2f\n", name, m.name, level, i,
                                    res.tx, res.ty, res.px(), res.degrees(), res.cornerPx(), seconds);
                        if (seconds > 0 && std::string(level) == "4") {
                            ++pairs;
                            within += res.px() <= 0.5 && std::fabs(res.degrees()) <= 0.1;
                        }
                    }
                };
                row("none", pictures, 0.0);
                for (int level = 0; level <= 4; ++level) {
                    auto series = makeSeries(pictures);
                    if (!series) {
                        state.SkipWithError("no memory for the series");
                        return;
                    }
                    CExposure::sm_PrepareOptions.m_iAlignQuality = level;
                    QElapsedTimer timer;
                    timer.start();
                    series->Align(2, true, true, false, false, false, 0.5f, 0.5f, false, interpolation, multiPass,
                                  nullptr, true);
                    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
                    std::vector<uint16_t> aligned[3];
                    for (int i = 0; i < 3; ++i) {
                        const uint16_t* p = series->m_vecExposures[size_t(i)]->m_pBuffer;
                        aligned[i].assign(p, p + size_t(kW) * kH * 3);
                    }
                    row(std::to_string(level).c_str(), aligned, seconds);
                }
            }
        }
        std::printf("best level: %d of %d exposures within 0.5 px and 0.1 degrees\n", within, pairs);
    }
    CExposure::sm_PrepareOptions = saved;
    state.counters["best_level_within"] = within;
}
BENCHMARK(BM_AlignAccuracy)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
