// Every overlay by name: in place equals a separate destination, the thread
// count plays no part, odd controls stay defined, a real picture.
#include "overlay_fixture.h"

#include <cmath>

namespace
{

using namespace overlaytest;

std::vector<Overlay> all()
{
    std::vector<Overlay> list = textured();
    list.insert(list.end(), untextured().begin(), untextured().end());
    return list;
}

std::vector<uint16_t> runOverlay(const Overlay& o, const Picture& pic, int threads, bool full, bool inPlace)
{
    const ThreadCount count(threads);
    auto p = params(o);
    if (full) {
        p->p[o.layerRow][0] = 3.0f; // multiply
        p->p[o.layerRow][1] = 80.0f;
        addShape(*p, o.layerRow);
    }
    VX_UI_SetRandomSeed(2024);
    return runNamed(o.name, pic.w, pic.h, pic.rgb, p.get(), VX_SUCCESS, inPlace);
}

TEST(OverlayOperators, InPlaceAndThreadCountsGiveOnePicture)
{
    const AllTextures textures;
    Picture pic{37, 23, testpics::pattern(37, 23)};
    for (const Overlay& o : all()) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << o.name << (full ? " full" : " reduced"));
            const auto one = runOverlay(o, pic, 1, full, false);
            EXPECT_NE(one, pic.rgb);
            EXPECT_EQ(runOverlay(o, pic, 4, full, false), one);
            EXPECT_EQ(runOverlay(o, pic, 3, full, true), one);
        }
    }
}

// The grain and the cloth on a real picture: grain leaves the mean level and
// adds variation; both run alike in place and on 1 or 4 threads.
TEST(OverlayOperators, GrainAndClothOnARealPicture)
{
    const AllTextures textures;
    const Picture pic = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const std::vector<Overlay> list = all();
    for (const char* name : {"AddGrain", "AnalogGrain", "FractalGrain", "StructureCloth"}) {
        SCOPED_TRACE(name);
        const Overlay* o = nullptr;
        for (const Overlay& c : list)
            if (std::string(c.name) == name)
                o = &c;
        ASSERT_NE(o, nullptr);
        const auto out = runOverlay(*o, pic, 4, false, false);
        EXPECT_EQ(runOverlay(*o, pic, 1, false, true), out);
        EXPECT_NE(out, pic.rgb);
        EXPECT_NEAR(meanOf(out), meanOf(pic.rgb), 0.15 * meanOf(pic.rgb));
    }
}

// Controls outside 0..1, NaN and infinities: every overlay returns with its
// status and reads nothing outside its pictures (the sanitiser build checks).
TEST(OverlayOperators, OddControlsStayDefined)
{
    const AllTextures textures;
    const auto src = testpics::pattern(11, 5);
    for (const Overlay& o : all()) {
        for (float v : {std::nanf(""), -7.0f, 3.0f, 1e9f, -INFINITY}) {
            SCOPED_TRACE(testing::Message() << o.name << " " << v);
            auto p = params(o);
            for (int r = 1; r < o.layerRow; ++r)
                for (int c = 0; c < 5; ++c)
                    p->p[r][c] = v;
            p->p[o.layerRow][0] = v;
            p->previewscalingfactor = v;
            runNamed(o.name, 11, 5, src, p.get());
        }
    }
}

// A one-pixel picture and a one-row picture.
TEST(OverlayOperators, TinyPictures)
{
    const AllTextures textures;
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{1, 6}}) {
        const auto src = testpics::pattern(w, h);
        for (const Overlay& o : all()) {
            SCOPED_TRACE(testing::Message() << o.name << " " << w << "x" << h);
            auto p = params(o);
            runNamed(o.name, w, h, src, p.get());
        }
    }
}

} // namespace
