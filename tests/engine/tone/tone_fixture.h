// Shared pieces of the tone filter tests: parameter blocks, driver runs and a
// real merged picture.
#pragma once

#include "VX_calc.h"
#include "VX_calccl.h"
#include "kernel/VX_pixelframe.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tonetest
{

// A zeroed block with the engine's luminance weights and full layer opacity.
inline std::unique_ptr<VX_Params> block(int layerRow)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    if (layerRow >= 0)
        p->p[layerRow][1] = 100.0f;
    return p;
}

// A straight curve row (the identity) at row r.
inline void identityCurve(VX_Params& p, int r)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k)
        p.p[r][2 * k] = p.p[r][2 * k + 1] = xs[k];
}

// A value through the float conversion of the filters and back.
inline uint16_t through(uint16_t v) { return uint16_t(float(v) * VX_UNIT16 * 65535.0f); }

// Runs a driver as its entry point would; the destination starts as `fill`.
inline std::vector<uint16_t> run(VX_KernelDriver d, int w, int h, const std::vector<uint16_t>& src, VX_Params* p,
                                 int expect = VX_SUCCESS)
{
    const AsEntryPoint entry;
    std::vector<uint16_t> s = src, dst(src.size(), 7);
    EXPECT_EQ(d(unsigned(w), unsigned(h), s.data(), dst.data(), 6, 6, p), expect);
    return dst;
}

// An RGB48 picture of pairs (value, value, value) for every 16-bit value v in
// `values`, one pixel each, in one row.
inline std::vector<uint16_t> greyRow(const std::vector<uint16_t>& values)
{
    std::vector<uint16_t> p;
    for (uint16_t v : values)
        p.insert(p.end(), {v, v, v});
    return p;
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> rgb;
};

// A radiance map (the park by default) as a merged 16-bit picture (x / (1 + x) per channel).
inline Picture mergedPicture(const char* name = "hdr/park.exr")
{
    Picture pic;
    const std::string path = testDataPath(name);
    FIBITMAP* b = FreeImage_Load(FIF_EXR, path.c_str());
    if (!b) {
        ADD_FAILURE() << "cannot load " << path;
        return pic;
    }
    pic.w = int(FreeImage_GetWidth(b));
    pic.h = int(FreeImage_GetHeight(b));
    const int channels = FreeImage_GetImageType(b) == FIT_RGBAF ? 4 : 3;
    pic.rgb.resize(size_t(pic.w) * size_t(pic.h) * 3);
    for (int y = 0; y < pic.h; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, pic.h - 1 - y));
        for (int x = 0; x < pic.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = std::max(0.0f, line[size_t(x) * channels + c]);
                pic.rgb[(size_t(y) * pic.w + x) * 3 + c] = uint16_t(v / (1.0f + v) * 65535.0f);
            }
    }
    FreeImage_Unload(b);
    return pic;
}

// An operator of a by-name test: its kernel name without "VX_calcPixel", its
// layer row and how it sets its controls.
struct Operator {
    const char* name;
    int layerRow; // -1: no layer row
    std::function<void(VX_Params&)> set;
};

class ThreadCount
{
public:
    explicit ThreadCount(int n) : saved_(VX_UI_GetIdealThreadCount()) { VX_UI_SetIdealThreadCount(n); }
    ~ThreadCount() { VX_UI_SetIdealThreadCount(saved_); }

private:
    int saved_;
};

// One run by name; `full` adds a blend mode, an opacity and a region shape.
inline std::vector<uint16_t> runByName(const Operator& op, const Picture& pic, int threads, bool full, bool inPlace)
{
    const ThreadCount count(threads);
    auto p = block(op.layerRow);
    op.set(*p);
    if (full) {
        p->p[op.layerRow][0] = 3.0f; // multiply
        p->p[op.layerRow][1] = 80.0f;
        float* s = p->p[op.layerRow + 1];
        s[0] = 1, s[1] = 0.4f, s[2] = 0.4f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
    }
    std::vector<uint16_t> src = pic.rgb, dst(src.size(), 0);
    uint16_t* out = inPlace ? src.data() : dst.data();
    const std::string name = std::string("VX_calcPixel") + op.name;
    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(pic.w), unsigned(pic.h), src.data(), out, 6, 0.0f, 1.0f, 6,
                                  p.get(), 3),
              VX_SUCCESS);
    return inPlace ? src : dst;
}

// Each operator on `pic` by name, reduced and (when it has a layer row) full:
// it changes the picture, and gives the same result on 1 and `threads`
// threads and in place.
template <class Ops> void expectSameOnThreadsAndInPlace(const Ops& ops, const Picture& pic, int threads)
{
    for (const Operator& op : ops)
        for (bool full : {false, true}) {
            if (full && op.layerRow < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.name << (full ? " full" : " reduced"));
            const auto one = runByName(op, pic, 1, full, false);
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(op, pic, threads, full, false), one);
            EXPECT_EQ(runByName(op, pic, threads, full, true), one);
        }
}

} // namespace tonetest
