// The overlay frame: texture slot choice and empty slots, row coverage and
// progress, the choice between the full and the reduced task, runs by name.
#include "overlay_fixture.h"

#include <atomic>
#include <cmath>

namespace
{

using namespace overlaytest;

// The selector picks base + trunc(n x p + 0.05): 1 the last slot, (n - 1) / n
// the one before (left empty here); 0.99 is the one before only from n = 6 on. An empty slot, or one outside the table,
// returns -1 with the destination untouched and no progress message.
TEST(OverlayFrame, SelectorPicksTheSlotAndEmptySlotsFail)
{
    const AllTextures textures;
    const int w = 9, h = 7;
    const auto src = testpics::pattern(w, h);
    for (const Overlay& o : textured()) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(VX_overlaySlot(o.base, o.n, 1.0f), o.lastSlot());
        EXPECT_EQ(VX_overlaySlot(o.base, o.n, 0.99f), o.n >= 6 ? o.lastSlot() - 1 : o.lastSlot());
        const float before = float(o.n - 1) / float(o.n);
        EXPECT_EQ(VX_overlaySlot(o.base, o.n, before), o.lastSlot() - 1);
        auto p = params(o);
        {
            const Messages messages;
            const auto out = runNamed(o.name, w, h, src, p.get());
            EXPECT_NE(out, std::vector<uint16_t>(src.size(), 7));
            EXPECT_GE(messages.count(), 1u);
        }
        for (float selector : {before, 1e9f, -1e9f, -200.0f}) {
            SCOPED_TRACE(selector);
            auto q = params(o);
            q->p[0][0] = selector;
            const Messages messages;
            EXPECT_EQ(runNamed(o.name, w, h, src, q.get(), VX_OUTOFMEMORY), std::vector<uint16_t>(src.size(), 7));
            EXPECT_EQ(messages.count(), 0u);
        }
    }
    EXPECT_EQ(VX_overlaySlot(0, 6, std::nanf("")), 0);
    EXPECT_EQ(VX_overlaySlot(1020, 6, 1.0f), -1);
}

// A slot holding pixels but no size is as good as empty: nothing reads it.
TEST(OverlayFrame, SlotWithoutSizeIsEmpty)
{
    uint8_t texel[3] = {1, 2, 3};
    VX_UI_SetTextureData(10, 0, 5, texel, 3);
    std::vector<uint16_t> src = testpics::pattern(4, 4);
    auto p = params(textured().front());
    EXPECT_EQ(runNamed("StructureCloth", 4, 4, src, p.get(), VX_OUTOFMEMORY), std::vector<uint16_t>(src.size(), 7));
    VX_UI_SetTextureData(10, -1, -1, nullptr, 0);
}

std::vector<std::atomic<int>>* g_rows = nullptr;

void countRows(TaskFuncParams tp)
{
    for (int y = tp.y0; y < tp.y1; ++y)
        ++(*g_rows)[size_t(y)];
}

// Every row once for heights that do and do not divide; one message under
// 64 x T rows, then one after blocks 0, 4, 8 ...
TEST(OverlayFrame, BandsCoverEveryRowWithProgressEveryFourthBlock)
{
    const struct {
        int height, threads;
        size_t messages;
    } cases[] = {{3000, 32, 1}, {1, 32, 1}, {12290, 32, 2}, {5000, 32, 1}, {640, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " rows, " << c.threads << " threads");
        const ThreadCount threads(c.threads);
        std::vector<std::atomic<int>> rows(size_t(c.height));
        g_rows = &rows;
        std::vector<uint16_t> pic(size_t(c.height) * 3);
        auto p = block(4);
        const Messages messages;
        {
            const AsEntryPoint entry;
            category = 3, progressstart = 0.25f, progressdelta = 0.5f;
            VX_OverlayFrame o;
            int status = -5;
            ASSERT_TRUE(VX_OverlayBegin(o, "VX_calcPixelStructureCloth", 4, VX_OVERLAY_UNTEXTURED, 1,
                                        unsigned(c.height), pic.data(), pic.data(), p.get(), true, status));
            VX_OverlayPrepareShapes(o);
            EXPECT_FALSE(o.geo.px.full);
            TaskFuncParams tp{};
            VX_OverlayRun(o, tp, nullptr, countRows, countRows);
        }
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(rows[size_t(y)].load(), 1) << "row " << y;
        EXPECT_EQ(messages.count(), c.messages);
        if (c.height < 64 * c.threads) {
            EXPECT_FLOAT_EQ(Messages::list().front(), 0.75f);
        }
        g_rows = nullptr;
    }
}

// Film frame at strength 2 on white: the reduced task holds the strength to
// 1 (the frame picture itself), the full task does not (2t - 1). Method 0.9
// with opacity 100 is reduced; opacity 99.9, method 1 or one shape is full.
TEST(OverlayFrame, LayerRowAndShapesChooseTheTask)
{
    const TextureSlot frame(329, 8, 8, false, [](int, int, int) { return 255; });
    const int w = 16, h = 16;
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    const float t = 65280.0f / 65535.0f;
    const int reduced = int(t * 65535.0f);
    const int full = int((2.0f * t - 1.0f) * 65535.0f);
    const struct {
        float method, opacity;
        bool shape;
        int expect;
    } cases[] = {{0.9f, 100.0f, false, reduced},
                 {0.0f, 99.9f, false, int(((2.0f * t - 1.0f) * 0.999f + 0.001f) * 65535.0f)},
                 {0.0f, 100.0f, true, full},
                 {0.0f, 250.0f, false, reduced}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << ", " << c.opacity << (c.shape ? ", shape" : ""));
        auto p = block(2);
        p->p[0][0] = 1.0f;
        p->p[1][0] = 2.0f;
        p->p[2][0] = c.method;
        p->p[2][1] = c.opacity;
        if (c.shape)
            addShape(*p, 2);
        const auto out = runNamed("StructureFilmframe", w, h, white, p.get());
        EXPECT_NEAR(at(out, w, w / 2, h / 2, 1), c.expect, 2);
    }
}

} // namespace
