// The frame of the geometry filters: row coverage, progress cadence, the
// scratch copy after a cancel and one filter run by another.
#include "geo_fixture.h"

#include <atomic>
#include <cstring>

namespace
{

using namespace geotest;

std::vector<std::atomic<int>>* g_rows = nullptr;

void countRows(TaskFuncParams tp)
{
    for (int y = tp.y0; y < tp.y1; ++y)
        ++(*g_rows)[size_t(y)];
}

// Integer stripe ends: every row once, also where blocks do not divide the
// height; blocks end where floor(height x (j + 1) / blocks) says.
TEST(GeoFrame, StripesCoverEveryRowOnce)
{
    const AsEntryPoint entry;
    struct Case {
        int height, threads;
        std::vector<int> blockEnds; // empty: not checked
    } cases[] = {
        {1, 4, {1}}, {385, 1, {64, 128, 192, 256, 320, 385}}, {12290, 1, {}}, {12290, 4, {}}, {12290, 32, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " rows, " << c.threads << " threads");
        const ThreadCount threads(c.threads);
        std::vector<std::atomic<int>> rows(size_t(c.height));
        g_rows = &rows;
        std::vector<int> ends;
        auto after = [](void* ctx) {
            auto* e = static_cast<std::pair<std::vector<int>*, TaskFuncParams*>*>(ctx);
            e->first->push_back(e->second->y1);
            return true;
        };
        VX_GeoFrame g;
        std::vector<uint16_t> pic(size_t(c.height) * 3);
        VX_Params p{};
        int status = 0;
        ASSERT_TRUE(
            VX_GeoBegin(g, "VX_calcPixelVignette", 1, unsigned(c.height), pic.data(), pic.data(), &p, 0, status));
        TaskFuncParams tp{};
        std::pair<std::vector<int>*, TaskFuncParams*> ctx{&ends, &tp};
        VX_GeoRunTask(g, tp, nullptr, countRows, c.threads, VX_GEO_EVERY_BLOCK, after, &ctx);
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(rows[size_t(y)].load(), 1) << "row " << y;
        EXPECT_EQ(g.rowsDone, c.height);
        if (!c.blockEnds.empty()) {
            EXPECT_EQ(ends, c.blockEnds);
        }
        g_rows = nullptr;
    }
}

// Three blocks: one message at the cadences 4 and 8, three at 1.
TEST(GeoFrame, ProgressCadenceOfTheDrivers)
{
    const ThreadCount threads(1);
    const int w = 5, h = 192;
    const auto src = testpics::pattern(w, h);
    const struct {
        const char* name;
        size_t messages;
    } cases[] = {{"Vignette", 1},           {"CenterLight", 1},   {"Border", 1},
                 {"LensCorrection", 1},     {"ChromaticMove", 1}, {"ChromaticZoom", 1},
                 {"ChromaticAberration", 3}};
    for (const auto& c : cases) {
        auto p = params(op(c.name));
        const Messages messages;
        runNamed(c.name, w, h, src, p.get());
        EXPECT_EQ(messages.count(), c.messages) << c.name;
        if (messages.count()) {
            EXPECT_FLOAT_EQ(Messages::list().front(), 64.0f / 192.0f) << c.name;
        }
    }
    // RAW geometry reports the blocks of its main pass only, not its fitting passes.
    auto p = params(op("RAWGeometry"));
    const Messages messages;
    runNamed("RAWGeometry", w, h, src, p.get());
    EXPECT_EQ(messages.count(), 3u);
}

// A cancel stops the posting: the rows never computed keep what the
// destination held, the driver still returns 0.
TEST(GeoFrame, CancelCopiesOnlyTheComputedRows)
{
    const ThreadCount threads(1);
    const int w = 3, h = 256; // four blocks
    std::vector<uint16_t> src = testpics::pattern(w, h), dst(src.size(), 7);
    {
        const AsEntryPoint entry;
        VX_Params p{};
        VX_GeoFrame g;
        int status = -5;
        ASSERT_TRUE(VX_GeoBegin(g, "VX_calcPixelLensCorrection", w, h, src.data(), dst.data(), &p, 6, status));
        EXPECT_EQ(status, VX_SUCCESS);
        ASSERT_NE(g.px.output, dst.data());
        static VX_GeoFrame* s_frame;
        s_frame = &g;
        auto copyRows = [](TaskFuncParams tp) {
            const size_t row = size_t(s_frame->px.width) * 3;
            std::memcpy(s_frame->px.output + size_t(tp.y0) * row, s_frame->px.source + size_t(tp.y0) * row,
                        size_t(tp.y1 - tp.y0) * row * 2);
        };
        auto cancelAfterFirst = [](void*) {
            VX_UI_SetIsCalculatingCancelRequest(1);
            return true;
        };
        TaskFuncParams tp{};
        VX_GeoRunTask(g, tp, nullptr, copyRows, 1, VX_GEO_SILENT, cancelAfterFirst, nullptr);
        VX_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(g.rowsDone, 64);
        VX_GeoFinish(g);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(at(dst, w, x, y, 1), y < 64 ? at(src, w, x, y, 1) : 7) << x << "," << y;

    // A cancel pending before the run: the destination is not touched at all.
    VX_UI_SetIsCalculatingCancelRequest(1);
    auto p = params(op("LensCorrection"));
    const auto out = runNamed("LensCorrection", w, h, src, p.get());
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
}

// A scratch buffer that cannot be had: -1 and the destination as it was.
TEST(GeoFrame, MissingScratchLeavesTheDestination)
{
    const AsEntryPoint entry;
    uint16_t px[6] = {1, 2, 3, 4, 5, 6};
    VX_Params p{};
    const unsigned huge = 1u << 28; // 2^56 pixels: no scratch buffer that large
    for (VX_KernelDriver d : {VX_calcPixelLensCorrection, VX_calcPixelChromaticAberration, VX_calcPixelRAWGeometry,
                              VX_calcPixelChromaticMove, VX_calcPixelChromaticZoom}) {
        EXPECT_EQ(d(huge, huge, px, px, 6, 6, &p), VX_OUTOFMEMORY);
        EXPECT_EQ(px[0], 1);
        EXPECT_EQ(px[5], 6);
    }
    EXPECT_EQ(VX_calcPixelVignette(4, 4, nullptr, px, 6, 6, &p), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelBorder(4, 4, px, px, 6, 6, nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelCenterLight(0, 4, px, px, 6, 6, &p), VX_SUCCESS);
}

// Names run through the dispatcher; names that are not ours stay unknown.
TEST(GeoFrame, DriversRunByName)
{
    std::vector<uint16_t> src = testpics::pattern(4, 3), dst(src.size());
    VX_Params p{};
    for (const Operator& o : operators()) {
        const std::string name = std::string("VX_calcPixel") + o.name;
        EXPECT_EQ(VX_UI_executeKernel(name.c_str(), 4, 3, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, &p, 3), VX_SUCCESS)
            << name;
    }
    for (const char* name : {"VX_calcPixelvignette", "VX_calcPixelVignette2", "Vignette", "VX_calcPixelLens"})
        EXPECT_EQ(VX_UI_executeKernel(name, 4, 3, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, &p, 3), VX_NOKERNEL)
            << name;
}

// One filter run by another: the inner filter gets its own controls, the
// layer row set by the outer one and the outer filter's shapes as they were
// before the outer run prepared them.
TEST(GeoFrame, InnerRunGetsTheOuterShapes)
{
    const int w = 40, h = 30;
    const auto src = testpics::pattern(w, h);
    // Outer: the border with a shape; inner: the vignette.
    auto outer = params(op("Border"));
    addShape(*outer, 3);
    auto direct = params(op("Vignette"));
    direct->p[5][0] = 2.0f;
    direct->p[5][1] = 60.0f;
    addShape(*direct, 5);

    std::vector<uint16_t> picture = src, expected = src;
    {
        const AsEntryPoint entry;
        VX_GeoInnerRun inner;
        ASSERT_TRUE(inner.save(*outer, 4));
        op("Vignette").set(*inner.params());
        ASSERT_EQ(VX_calcPixelBorder(w, h, picture.data(), picture.data(), 6, 6, outer.get()), VX_SUCCESS);
        EXPECT_EQ(inner.run(VX_calcPixelVignette, 5, 2, 0.6f, w, h, picture.data()), VX_SUCCESS);

        auto plainOuter = params(op("Border"));
        addShape(*plainOuter, 3);
        ASSERT_EQ(VX_calcPixelBorder(w, h, expected.data(), expected.data(), 6, 6, plainOuter.get()), VX_SUCCESS);
        ASSERT_EQ(VX_calcPixelVignette(w, h, expected.data(), expected.data(), 6, 6, direct.get()), VX_SUCCESS);
    }
    EXPECT_EQ(picture, expected);
}

} // namespace
