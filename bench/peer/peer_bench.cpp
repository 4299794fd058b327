// The common operators side by side with OpenCV doing the same job on the
// same 16-bit picture, in one process, all threads on both sides. Each pair
// runs alternately (ours, peer, ours, ...) so that load from elsewhere on the
// machine falls on both, each side timed warm (an untimed run just before);
// the table gives the median of the runs, the ratio ours / peer and ours / a
// plain copy of the picture.
//
//   peer_bench [filter] [runs]   filter: part of an operator name; runs: 5 by default
//   peer_bench --sums [filter]   no timing: a hash of each of our outputs on the
//                                whole picture (plain, layer mode, opacity,
//                                panorama, colour map), to compare before and
//                                after a speed change on the big picture
//   peer_bench --cpu filter [runs] no peer: our median wall time and the CPU
//                                time of all threads per run, which load from
//                                elsewhere on a shared machine moves less
#include "bench_common.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;
// Non-local means and the gradient-domain tone mappers take seconds per run
// on both sides: a third of each side.
constexpr int kNlmW = 2000;
constexpr int kNlmH = 1334;

using Clock = std::chrono::steady_clock;

double millis(const std::function<void()>& run)
{
    const auto t0 = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

uint64_t fnv(const std::vector<uint16_t>& pic)
{
    const auto* b = reinterpret_cast<const unsigned char*>(pic.data());
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < pic.size() * 2; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The scene cropped to its top-left w x h.
std::vector<uint16_t> crop(const std::vector<uint16_t>& pic, int w, int h)
{
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + size_t(y) * w * 3, pic.data() + size_t(y) * kW * 3, size_t(w) * 6);
    return out;
}

struct Pair {
    const char* ours;
    const char* peer;
    int w, h;
    int comboRow; // layer mode and opacity
    std::function<void(VX_Params&)> set;
    // Prepares the peer's input from the 16-bit picture once; returns the job.
    std::function<std::function<void()>(cv::Mat& src16)> peerJob;
};

void curve(VX_Params& p, int r)
{
    const float pts[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

// 1.5 x the picture - 0.5 x its Gaussian blur.
std::function<void()> unsharpMask(cv::Mat& src, cv::Size kernel, double sigma)
{
    auto blur = std::make_shared<cv::Mat>();
    auto dst = std::make_shared<cv::Mat>();
    return [&src, blur, dst, kernel, sigma] {
        cv::GaussianBlur(src, *blur, kernel, sigma);
        cv::addWeighted(src, 1.5, *blur, -0.5, 0.0, *dst);
    };
}

std::vector<Pair> pairs()
{
    std::vector<Pair> v;
    v.push_back({"DeNoiseMedian", "cv::medianBlur 16UC3, 3", kW, kH, 2,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.5f;
                     benchFlatSpline(p, 1);
                     p.p[2][1] = 100.0f;
                 },
                 [](cv::Mat& src) {
                     auto dst = std::make_shared<cv::Mat>();
                     return [&src, dst] { cv::medianBlur(src, *dst, 3); };
                 }});
    v.push_back({"GradationLagrange", "16-bit table per channel", kW, kH, 1,
                 [](VX_Params& p) {
                     curve(p, 0);
                     p.p[1][1] = 100.0f;
                 },
                 [](cv::Mat& src) {
                     auto lut = std::make_shared<std::vector<uint16_t>>(65536);
                     for (size_t i = 0; i < lut->size(); ++i)
                         (*lut)[i] = uint16_t(65535.0 * std::pow(double(i) / 65535.0, 0.8));
                     auto dst = std::make_shared<cv::Mat>(src.size(), src.type());
                     return [&src, dst, lut] {
                         const uint16_t* t = lut->data();
                         cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& r) {
                             for (int y = r.start; y < r.end; ++y) {
                                 const uint16_t* in = src.ptr<uint16_t>(y);
                                 uint16_t* out = dst->ptr<uint16_t>(y);
                                 for (int i = 0; i < src.cols * 3; ++i)
                                     out[i] = t[in[i]];
                             }
                         });
                     };
                 }});
    v.push_back({"Sharpen", "GaussianBlur 3 x 3 + addWeighted", kW, kH, 2,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.5f;
                     benchFlatSpline(p, 1);
                     p.p[2][1] = 100.0f;
                 },
                 [](cv::Mat& src) { return unsharpMask(src, cv::Size(3, 3), 0.0); }});
    v.push_back({"DeNoiseVariance", "bilateralFilter d 11, float", kW, kH, 3,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.1f;
                     p.p[1][0] = 0.5f;
                     benchFlatSpline(p, 2);
                     p.p[3][1] = 100.0f;
                     VX_setKernelSuperquadricTable(5, &p);
                 },
                 [](cv::Mat& src) {
                     auto f = std::make_shared<cv::Mat>();
                     src.convertTo(*f, CV_32FC3, 1.0 / 65535.0);
                     auto dst = std::make_shared<cv::Mat>();
                     return [f, dst] { cv::bilateralFilter(*f, *dst, 11, 0.1, 5.0); };
                 }});
    v.push_back({"HSL", "cvtColor HLS round trip + adjust, float", kW, kH, 4,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.45f;
                     benchFlatSpline(p, 3);
                     p.p[4][1] = 100.0f;
                 },
                 [](cv::Mat& src) {
                     auto f = std::make_shared<cv::Mat>();
                     auto hls = std::make_shared<cv::Mat>();
                     auto dst = std::make_shared<cv::Mat>();
                     return [&src, f, hls, dst] {
                         src.convertTo(*f, CV_32FC3, 1.0 / 65535.0);
                         cv::cvtColor(*f, *hls, cv::COLOR_BGR2HLS);
                         cv::parallel_for_(cv::Range(0, hls->rows), [&](const cv::Range& r) {
                             for (int y = r.start; y < r.end; ++y) {
                                 auto* px = hls->ptr<cv::Vec3f>(y);
                                 for (int x = 0; x < hls->cols; ++x) {
                                     px[x][0] = std::fmod(px[x][0] + 20.0f, 360.0f);
                                     px[x][1] = std::min(1.0f, px[x][1] * 1.1f);
                                     px[x][2] = std::min(1.0f, px[x][2] * 1.2f);
                                 }
                             }
                         });
                         cv::cvtColor(*hls, *f, cv::COLOR_HLS2BGR);
                         f->convertTo(*dst, CV_16UC3, 65535.0);
                     };
                 }});
    v.push_back({"DeNoiseHD", "fastNlMeansDenoisingColored 8-bit, 5, 21", kNlmW, kNlmH, 3,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.5f;
                     p.p[1][0] = 1.0f;
                     benchFlatSpline(p, 2);
                     p.p[3][1] = 100.0f;
                 },
                 [](cv::Mat& src) {
                     auto b = std::make_shared<cv::Mat>();
                     src.convertTo(*b, CV_8UC3, 1.0 / 257.0);
                     auto dst = std::make_shared<cv::Mat>();
                     return [b, dst] { cv::fastNlMeansDenoisingColored(*b, *dst, 10.0f, 10.0f, 5, 21); };
                 }});
    // Four box passes of radius 10 (0.0176^1.3 x 4000 x 0.48) spread like a
    // Gaussian of sigma sqrt(4 x ((2 x 10 + 1)^2 - 1) / 12) = 12.1.
    v.push_back({"GaussSmooth", "GaussianBlur 16UC3, sigma 12.1", kW, kH, 1,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.0176f;
                     p.p[1][1] = 100.0f;
                 },
                 [](cv::Mat& src) {
                     auto dst = std::make_shared<cv::Mat>();
                     return [&src, dst] { cv::GaussianBlur(src, *dst, cv::Size(0, 0), 12.1); };
                 }});
    // Radius 50: an unsharp mask whose Gaussian reaches 50 pixels at 3 sigma.
    v.push_back({"LocalContrast", "unsharp mask 16UC3, sigma 16.7", kW, kH, 3,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.1f;
                     p.p[1][0] = 0.5f;
                     benchFlatSpline(p, 2);
                     p.p[3][1] = 100.0f;
                     VX_setKernelSuperquadricTable(50, &p);
                 },
                 [](cv::Mat& src) { return unsharpMask(src, cv::Size(0, 0), 16.7); }});
    // OpenCV has no Fattal mapper; Mantiuk's is its gradient-domain one. It
    // takes minutes on the whole picture: both sides get the smaller crop.
    v.push_back({"TMfattal", "TonemapMantiuk, float", kNlmW, kNlmH, 6,
                 [](VX_Params& p) {
                     p.p[0][0] = 0.02f;
                     p.p[1][0] = 0.501f;
                     p.p[2][0] = 0.25f;
                     benchFlatSpline(p, 5);
                     p.p[6][1] = 100.0f;
                     VX_setKernelSuperquadricTable(10, &p);
                 },
                 [](cv::Mat& src) {
                     auto f = std::make_shared<cv::Mat>();
                     src.convertTo(*f, CV_32FC3, 1.0 / 65535.0);
                     auto dst = std::make_shared<cv::Mat>();
                     auto map = cv::createTonemapMantiuk();
                     return [f, dst, map] { map->process(*f, *dst); };
                 }});
    return v;
}

} // namespace

// Our outputs' hashes in each variant.
int sums(const std::string& filter)
{
    useAllThreads();
    const std::vector<uint16_t>& scene = benchScene24MP();
    const char* const variants[] = {"plain", "layer", "opacity", "panorama", "colour map"};
    for (const Pair& pair : pairs()) {
        if (!filter.empty() && std::string(pair.ours).find(filter) == std::string::npos)
            continue;
        const std::vector<uint16_t> src = pair.w == kW && pair.h == kH ? scene : crop(scene, pair.w, pair.h);
        const std::string name = std::string("VX_calcPixel") + pair.ours;
        for (int v = 0; v < 5; ++v) {
            VX_UI_SetPanoramaMode(v == 3 ? 1 : 0);
            VX_UI_SetAdaptiveLumPerPixelMode(v == 4 ? 1 : 0);
            auto p = benchHostBlock();
            pair.set(*p);
            p->p[pair.comboRow][0] = v == 1 ? 2.0f : 0.0f;
            p->p[pair.comboRow][1] = v == 2 ? 60.0f : 100.0f;
            std::vector<uint16_t> in = src, dst(src.size());
            VX_UI_executeKernel(name.c_str(), unsigned(pair.w), unsigned(pair.h), in.data(), dst.data(), 6, 0.0f, 1.0f,
                                6, p.get(), -1);
            std::printf("%-18s %-10s %016llx\n", pair.ours, variants[v], static_cast<unsigned long long>(fnv(dst)));
            std::fflush(stdout);
        }
    }
    VX_UI_SetPanoramaMode(0);
    VX_UI_SetAdaptiveLumPerPixelMode(0);
    return 0;
}

// Process CPU time in milliseconds, all threads.
double cpuMillis()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

int cpuTimes(const std::string& filter, int runs)
{
    useAllThreads();
    const std::vector<uint16_t>& scene = benchScene24MP();
    std::printf("%-18s %10s %10s\n", "ours", "wall ms", "cpu ms");
    for (const Pair& pair : pairs()) {
        if (!filter.empty() && std::string(pair.ours).find(filter) == std::string::npos)
            continue;
        std::vector<uint16_t> src = pair.w == kW && pair.h == kH ? scene : crop(scene, pair.w, pair.h);
        std::vector<uint16_t> dst(src.size());
        auto p = benchHostBlock();
        pair.set(*p);
        const std::string name = std::string("VX_calcPixel") + pair.ours;
        const auto ours = [&] {
            VX_UI_executeKernel(name.c_str(), unsigned(pair.w), unsigned(pair.h), src.data(), dst.data(), 6, 0.0f, 1.0f,
                                6, p.get(), -1);
        };
        ours();
        std::vector<double> wall, cpu;
        for (int i = 0; i < runs; ++i) {
            const double c0 = cpuMillis();
            wall.push_back(millis(ours));
            cpu.push_back(cpuMillis() - c0);
        }
        std::printf("%-18s %10.1f %10.1f\n", pair.ours, median(wall), median(cpu));
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--cpu")
        return cpuTimes(argc > 2 ? argv[2] : "", std::max(1, argc > 3 ? std::atoi(argv[3]) : 5));
    if (argc > 1 && std::string(argv[1]) == "--sums")
        return sums(argc > 2 ? argv[2] : "");
    const std::string filter = argc > 1 ? argv[1] : "";
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    useAllThreads();
    cv::setNumThreads(QThread::idealThreadCount());

    const std::vector<uint16_t>& scene = benchScene24MP();
    std::printf("%d x %d 16-bit, %d threads on both sides, median of %d alternating runs\n", kW, kH,
                QThread::idealThreadCount(), runs);
    std::printf("%-18s %-42s %10s %10s %8s %8s\n", "ours", "peer", "ours ms", "peer ms", "o/peer", "o/copy");

    for (const Pair& pair : pairs()) {
        if (!filter.empty() && std::string(pair.ours).find(filter) == std::string::npos)
            continue;
        std::vector<uint16_t> src = pair.w == kW && pair.h == kH ? scene : crop(scene, pair.w, pair.h);
        std::vector<uint16_t> dst(src.size());
        std::vector<uint16_t> copy(src.size());
        cv::Mat src16(pair.h, pair.w, CV_16UC3, src.data());
        auto p = benchHostBlock();
        pair.set(*p);
        const std::string name = std::string("VX_calcPixel") + pair.ours;
        const auto ours = [&] {
            VX_UI_executeKernel(name.c_str(), unsigned(pair.w), unsigned(pair.h), src.data(), dst.data(), 6, 0.0f, 1.0f,
                                6, p.get(), -1);
        };
        const std::function<void()> peer = pair.peerJob(src16);
        const auto memcopy = [&] { std::memcpy(copy.data(), src.data(), src.size() * 2); };
        ours();
        peer();
        memcopy();
        std::vector<double> to, tp, tc;
        // Each side runs once untimed right before its timed run, so that both
        // are timed warm: otherwise the side that follows the single-threaded
        // copy finds the other processors asleep, and waking them (milliseconds
        // on a virtual machine) would be counted against it alone.
        for (int i = 0; i < runs; ++i) {
            ours();
            to.push_back(millis(ours));
            peer();
            tp.push_back(millis(peer));
            tc.push_back(millis(memcopy));
        }
        const double o = median(to), q = median(tp), c = median(tc);
        std::printf("%-18s %-42s %10.1f %10.1f %8.2f %8.1f%s\n", pair.ours, pair.peer, o, q, o / q, o / c,
                    pair.w == kW ? "" : "  (2000 x 1334)");
        std::fflush(stdout);
    }
    return 0;
}
