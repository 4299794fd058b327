// Chalk painting on a board.
#include "painting/painters_fixture.h"

namespace
{

using namespace painterstest;
using geotest::at;

// A flat picture has no detail and so no chalk: the output is the
// background, the picture mixed with the board colour.
TEST(ChalkPainting, FlatPictureShowsTheBackground)
{
    const Slots slots;
    const int w = 33, h = 21;
    const auto flat = solidPicture(w, h, 40000, 30000, 20000);
    auto p = params("ChalkPaint");
    p->p[4][0] = 1.0f;
    EXPECT_EQ(run("ChalkPaint", w, h, flat, p.get()), flat);
    p->p[4][0] = 0.0f;
    p->p[5][2] = 0.5f, p->p[5][3] = 0.25f, p->p[5][4] = 0.0f;
    EXPECT_EQ(run("ChalkPaint", w, h, flat, p.get()),
              solidPicture(w, h, uint16_t(0.5f * 65535.0f), uint16_t(0.25f * 65535.0f), 0));
}

// Cones are clipped at the right and bottom edges exactly as at the left
// and top: with an even paper a mirrored picture gives the mirrored chalk.
TEST(ChalkPainting, ConesClipAlikeAtEveryEdge)
{
    const Slots slots;
    VX_UI_AllocTextureData(kPaperSlot, 4, 4, 3, 0);
    std::fill_n(static_cast<uint8_t*>(VX_UI_GetTexturePointer(kPaperSlot)), 4 * 4 * 3, uint8_t(255));
    const int w = 40, h = 28;
    std::vector<uint16_t> pic(size_t(w) * h * 3, 12000);
    // Sharp spots near every edge, one of them on the border.
    for (auto [x, y] : {std::pair{0, 5}, std::pair{2, 20}, std::pair{37, 3}, std::pair{20, 26}, std::pair{30, 13}})
        for (int c = 0; c < 3; ++c)
            pic[(size_t(y) * w + x) * 3 + c] = uint16_t(60000 - 9000 * c);
    auto mirrored = [&](const std::vector<uint16_t>& a, bool across) {
        std::vector<uint16_t> m(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    m[(size_t(y) * w + x) * 3 + c] = across ? at(a, w, w - 1 - x, y, c) : at(a, w, x, h - 1 - y, c);
        return m;
    };
    auto p = params("ChalkPaint");
    p->p[2][0] = 0.0f; // the longest strokes
    const auto out = run("ChalkPaint", w, h, pic, p.get());
    EXPECT_NE(out, run("ChalkPaint", w, h, solidPicture(w, h, 12000, 12000, 12000), p.get()));
    for (bool across : {true, false})
        EXPECT_EQ(run("ChalkPaint", w, h, mirrored(pic, across), p.get()), mirrored(out, across)) << across;
}

// Slots 511 and 512 draw the paper's grain 2.5 times larger than 510 and 513.
TEST(ChalkPainting, PaperScaleOfTheSlots)
{
    const Slots slots;
    const auto pic = edgyPicture(48, 32);
    std::vector<std::vector<uint16_t>> out;
    for (int t = 0; t < 4; ++t) {
        installPaper(kPaperSlot + t, kTextureSize);
        auto p = params("ChalkPaint");
        p->p[0][0] = float(t) / 3.0f;
        p->p[4][0] = 0.0f; // the chalk over the board alone
        out.push_back(run("ChalkPaint", pic.w, pic.h, pic.rgb, p.get()));
    }
    for (int t = 1; t < 4; ++t)
        VX_UI_FreeTextureData(kPaperSlot + t);
    EXPECT_EQ(out[3], out[0]);
    EXPECT_EQ(out[2], out[1]);
    EXPECT_NE(out[1], out[0]);
}

// On a photograph the chalk follows the detail: on a black board, the
// pixels with chalk lie where the picture changes most.
TEST(ChalkPainting, ChalkFollowsTheDetailOfAPhotograph)
{
    const Slots slots;
    const auto venice = tonetest::mergedPicture("hdr/venice.exr");
    const int w = venice.w, h = venice.h;
    auto p = params("ChalkPaint");
    p->p[1][0] = 0.8f; // a low detail threshold
    p->p[4][0] = 0.0f;
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
    const auto out = run("ChalkPaint", w, h, venice.rgb, p.get());
    auto change = [&](int x, int y) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d += std::abs(int(at(venice.rgb, w, x + 1, y, c)) - at(venice.rgb, w, x, y, c)) +
                 std::abs(int(at(venice.rgb, w, x, y + 1, c)) - at(venice.rgb, w, x, y, c));
        return double(d);
    };
    double withChalk = 0.0, without = 0.0;
    int chalk = 0, board = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const bool lit = at(out, w, x, y, 0) > 2000 || at(out, w, x, y, 1) > 2000 || at(out, w, x, y, 2) > 2000;
            (lit ? withChalk : without) += change(x, y);
            (lit ? chalk : board) += 1;
        }
    ASSERT_GT(chalk, w * h / 50);
    ASSERT_GT(board, w * h / 50);
    EXPECT_GT(withChalk / chalk, 1.5 * (without / board));
}

} // namespace
