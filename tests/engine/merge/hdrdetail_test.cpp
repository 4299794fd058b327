// The detail-removal merges: compression table, sorts, the selection rules of
// each merge on exposures of known brightness, a plain model of the Median
// merge, the row schedule's progress, bad input and a real series with a
// moving block.
#include "VX_calc_hdr.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_detail.h"
#include "picture_files.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace
{

// Full weight of a kept exposure. The maps are 16 bits wide, so this is also the largest value one
// can hold.
constexpr uint16_t F = 65535;

// n exposures of w x h with their weight maps (and zero hand-painted maps for the road).
struct Stack {
    // Width and height in pixels, then the number of exposures. Pictures hold w * h * 3 samples,
    // maps w * h.
    int w, h, n;
    std::vector<std::vector<uint16_t>> pics, maps;
    std::vector<std::vector<int16_t>> manual;
    // Holds raw pointers into the vectors above. Moving a Stack hands the same buffers on, so
    // returning one by value keeps the pointers good; a copied Stack would have a record that
    // still points at the source's buffers.
    VX_HDR_DATA data{};

    Stack(int w_, int h_, int n_) : w(w_), h(h_), n(n_)
    {
        // Slots from n up stay null. The bad-input test relies on that when it asks for three
        // exposures of a two-exposure stack.
        std::memset(&data, 0, sizeof(data));
        data.width = w;
        data.height = h;
        for (int i = 0; i < n; ++i) {
            pics.emplace_back(size_t(w) * size_t(h) * 3, 0);
            // 7 is neither 0 nor F, the two weights of a plain yes or no, so a map that still
            // reads 7 throughout was not written by the merge.
            maps.emplace_back(size_t(w) * size_t(h), 7);
            manual.emplace_back(size_t(w) * size_t(h), 0);
        }
        for (int i = 0; i < n; ++i) {
            data.image[i] = pics[size_t(i)].data();
            data.weightmap[i] = maps[size_t(i)].data();
            data.manualweightmap[i] = manual[size_t(i)].data();
            data.globalweight[i] = 0.5f;
        }
        data.previewscalingfactor = 1.0f;
        data.sigmoid = 0.5f;
    }
    // Pictures are written in place: the record points at their buffers.
    void colour(int i, uint16_t r, uint16_t g, uint16_t b) { set(i, solidPicture(w, h, r, g, b)); }
    // The picture must have no more than w * h * 3 samples, as the copy does not check the length
    // of its target.
    void set(int i, const std::vector<uint16_t>& pic) { std::copy(pic.begin(), pic.end(), pics[size_t(i)].begin()); }
    // The one value every pixel of map i holds, or -1 when they differ.
    int uniform(int i) const
    {
        // Needs at least one pixel: with an empty map all_of is true and m[0] would be read out of
        // bounds.
        const auto& m = maps[size_t(i)];
        return std::all_of(m.begin(), m.end(), [&](uint16_t v) { return v == m[0]; }) ? int(m[0]) : -1;
    }
};

// One row per merge with exactly one of the two pointers set. Form A takes a class count, form B
// takes a spread instead, and run() picks the call by whether a is null.
struct Merge {
    const char* name;
    VX_HDR_DetailMergeA a;
    VX_HDR_DetailMergeB b;
};

const Merge kMerges[] = {
    {"Median Multi", VX_calcPixelHDRDetailMultiMedian, nullptr},
    {"Median", VX_calcPixelHDRDetailMedian, nullptr},
    {"Median RGB", VX_calcPixelHDRDetailRGBMedian, nullptr},
    {"Bubble Lum", VX_calcPixelHDRDetailLumBubble, nullptr},
    {"Create LUM", VX_calcPixelHDRDetailRevealLum, nullptr},
    {"Sigma", nullptr, VX_calcPixelHDRDetailSigma},
    {"Simple Median", nullptr, VX_calcPixelHDRDetailSimpleMedian},
    {"Create Dark", nullptr, VX_calcPixelHDRDetailCreateDark},
    {"Create Bright", nullptr, VX_calcPixelHDRDetailCreateBright},
    {"Create Saturation Maximum", nullptr, VX_calcPixelHDRDetailCreateSaturationMaximum},
};

// Looks a merge up by its display name. A name that matches no row yields the first one, Median
// Multi, so callers must spell names exactly as in the table.
const Merge& merge(const std::string& name)
{
    for (const Merge& m : kMerges)
        if (name == m.name)
            return m;
    return kMerges[0];
}

// Runs a merge as the merge step would, with a negative category (no progress window).
int run(const Merge& m, Stack& s, int classes, int radius, float spreadOrCompression = 0.0f, float compression = 0.0f,
        int count = -1)
{
    AsEntryPoint entry;
    // A count below zero means all exposures of the stack. The bad-input test passes its own
    // counts, 0, 31 and one more than the stack holds.
    const int n = count < 0 ? s.n : count;
    // Form A drops spreadOrCompression, and form B below drops classes. The last two arguments are
    // the start and width of the progress range, which matter only with a real category.
    if (m.a)
        return m.a(&s.data, classes, radius, n, -1, compression, 0.0f, 0.5f);
    return m.b(&s.data, radius, n, -1, spreadOrCompression, compression, 0.0f, 0.5f);
}

// Fills the global table for one compression and returns a copy, so that a later call cannot
// change a result already taken.
std::vector<int> table(float compression)
{
    AsEntryPoint entry;
    VX_calcDetailCompressionTable(compression);
    return std::vector<int>(VX_itemp_table, VX_itemp_table + 65536);
}

} // namespace

TEST(DetailRemoval, CompressionTable)
{
    // With no compression an entry is its own index or one less. The selection cases further down
    // depend on this and check that their samples are among the exact ones.
    const auto identity = table(0.0f);
    int lower = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_TRUE(identity[size_t(i)] == i || identity[size_t(i)] == i - 1) << i;
        lower += identity[size_t(i)] == i - 1;
    }
    EXPECT_EQ(lower, 512) << "the rounding of 1/65535 costs 512 entries one step";
    // Whatever the strength, black, the middle and white keep their places within one step and the
    // curve never falls, so compression cannot reverse the brightness order of two samples.
    for (float c : {0.1f, std::pow(0.5f, 0.62f), 1.0f}) {
        const auto t = table(c);
        EXPECT_EQ(t[0], 0) << c;
        EXPECT_GE(t[65535], 65534) << c;
        EXPECT_EQ(t[32768], 32767) << c;
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << c;
        // Middle tones pressed together, shadows spread apart.
        EXPECT_LT(t[34000] - t[31000], 3000) << c;
        // An input distance of 3000 must come out wider here, while the same distance between
        // 31000 and 34000 must come out narrower.
        EXPECT_GT(t[3000] - t[0], 3000) << c;
    }
}

// Sorts keys together with an index array that starts as 0..n-1. Afterwards the index at a place
// must lead back to the key that was there originally, which shows that both arrays made the same
// moves.
TEST(DetailRemoval, SortsMoveTheirParallelArrays)
{
    uint32_t seed = 99;
    // 16 and 17 lie on both sides of the length up to which the insertion forms keep equal keys in
    // order.
    for (int n : {1, 2, 5, 16, 17, 30, 200}) {
        std::vector<int> keys(static_cast<size_t>(n)), idx(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // A fixed seed and unsigned arithmetic, which wraps by definition, give the same keys
            // on each platform. The upper bits modulo 7 leave seven possible keys, 0 to 600, so
            // from eight elements on there must be duplicates.
            seed = seed * 1664525u + 1013904223u;
            keys[size_t(i)] = int((seed >> 16) % 7u) * 100; // many equal keys
            idx[size_t(i)] = i;
        }
        const auto original = keys;
        using V = std::vector<int>;
        using Sorter = void (*)(V&, V&, V&);
        // Wraps the sorts in one signature. Mind the range ends: insertionSort and quickSortSingle
        // take a length, the others the index of the last element.
        const struct {
            const char* name;
            Sorter sort;
        } sorters[] = {
            {"quickSortInsertion",
             [](V& k, V& p, V&) { VX_quickSortInsertion(k.data(), p.data(), 0, int(k.size()) - 1); }},
            {"insertionSort", [](V& k, V& p, V&) { VX_insertionSort(k.data(), p.data(), 0, int(k.size())); }},
            {"quickSort", [](V& k, V& p, V&) { VX_quickSort(k.data(), p.data(), 0, int(k.size()) - 1); }},
            {"quickSortSingle", [](V& k, V& p, V&) { VX_quickSortSingle(k.data(), p.data(), int(k.size())); }},
            {"quickSortSingle2", [](V& k, V& p, V&) { VX_quickSortSingle2(k.data(), p.data(), 0, int(k.size()) - 1); }},
            {"quickSortInsertionRGB",
             [](V& k, V& p, V& c) {
                 // The third vector is one buffer of three planes, each k.size() long, passed as
                 // three separate pointers.
                 VX_quickSortInsertionRGB(k.data(), c.data(), c.data() + k.size(), c.data() + 2 * k.size(), p.data(), 0,
                                          int(k.size()) - 1);
             }},
            {"quickSortRGB",
             [](V& k, V& p, V& c) {
                 VX_quickSortRGB(k.data(), c.data(), c.data() + k.size(), c.data() + 2 * k.size(), p.data(), 0,
                                 int(k.size()) - 1);
             }},
        };
        for (const auto& s : sorters) {
            auto k = original, p = idx;
            // Plane c starts at c * n and holds key + c, so key 300 carries 300, 301 and 302. A
            // plane that was moved differently from the keys, or swapped with another, no longer
            // fits its key.
            std::vector<int> carried(size_t(n) * 3);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c)
                    carried[size_t(c * n + i)] = original[size_t(i)] + c;
            s.sort(k, p, carried);
            SCOPED_TRACE(testing::Message() << s.name << " n " << n);
            EXPECT_TRUE(std::is_sorted(k.begin(), k.end()));
            for (int i = 0; i < n; ++i) {
                // Catches a sort that orders the keys but leaves the indices behind or moves them
                // elsewhere.
                ASSERT_EQ(k[size_t(i)], original[size_t(p[size_t(i)])]);
                // The other sorts never touch the carried planes, so checking those would fail as
                // soon as a key had moved.
                if (std::string(s.name).find("RGB") != std::string::npos) {
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(carried[size_t(c * n + i)], k[size_t(i)] + c);
                }
            }
            // Up to 16 elements the insertion forms keep equal keys in caller order.
            const bool stable =
                std::string(s.name).find("Insertion") != std::string::npos || std::string(s.name) == "insertionSort";
            // The indices started in rising order, so within a run of equal keys they must still
            // rise.
            if (stable && n <= 16) {
                for (int i = 1; i < n; ++i)
                    if (k[size_t(i)] == k[size_t(i - 1)]) {
                        EXPECT_LT(p[size_t(i - 1)], p[size_t(i)]);
                    }
            }
        }
        // Ranks count from 1. The step of n / 4, at least 1, gives ranks 1, 8, 15, 22 and 29 for
        // 30 elements.
        for (int rank = 1; rank <= n; rank += std::max(1, n / 4)) {
            auto k = original, p = idx;
            // Works in place and returns a position in the reordered array, not the value. The
            // index array has to follow here too, although the rest need not be sorted.
            const int at = VX_selection_algorithm(k.data(), p.data(), 0, n - 1, rank);
            auto sorted = original;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_GE(at, 0);
            EXPECT_EQ(k[size_t(at)], sorted[size_t(rank - 1)]) << "rank " << rank << " of " << n;
            EXPECT_EQ(original[size_t(p[size_t(at)])], k[size_t(at)]);
        }
    }
    // The two keys are out of order on purpose: a sort that reached below its range of 1..1 would
    // swap them.
    int k[2] = {5, 1}, p[2] = {0, 1};
    VX_quickSortInsertion(k, p, 1, 1);
    EXPECT_EQ(k[0], 5) << "a one-element range is left alone";
    EXPECT_EQ(VX_selection_algorithm(k, p, 0, 1, 3), -1) << "a rank outside the range";
}

TEST(DetailRemoval, SelectionRulesOnKnownSamples)
{
    // Grey exposures: with radius 0 and no compression each sample is the grey value itself.
    const struct Case {
        // Tolerance is classes * 208 times the number of the search, as the plain model below
        // spells out. With 8 classes the first search allows less than 1664: 1000 and 1100 group,
        // 9000 stays out. For 0, 2000 and 4000 it finds no pair; the second allows less than 3328,
        // so 0 and 2000 group while 4000 is too far from 0.
        const char* merge;
        std::vector<uint16_t> grey;
        int classes;
        // Reaches only the Sigma merge; the form A merges ignore it and the other form B cases
        // pass 0.
        float spread;
        // Expected weight per exposure, in the order of grey and not of brightness. In the Simple
        // Median case the sorted samples are 1000, 3000, 5000, 9000 and the upper of the two
        // middle ones wins, which is exposure 2.
        std::vector<int> weights;
    } cases[] = {
        {"Median", {1000, 1100, 9000}, 8, 0, {F, F, 0}},
        {"Median", {0, 2000, 4000}, 8, 0, {F, F, 0}},             // found by the second, wider search
        {"Median", {1000, 1100, 5000, 5050}, 8, 0, {0, 0, F, F}}, // equal size: smaller spread
        {"Median", {5000, 5100, 1000, 1100}, 8, 0, {0, 0, F, F}}, // equal size and spread: darker
        {"Median", {20000, 1000, 40000}, 2, 0, {0, F, 0}},        // nobody agrees: the darkest alone
        {"Median RGB", {1000, 1100, 9000}, 8, 0, {F, F, 0}},
        {"Median Multi", {1000, 1100, 9000}, 8, 0, {F, F, 0}},
        {"Bubble Lum", {1000, 1100, 9000}, 8, 0, {F, F, 0}},
        {"Bubble Lum", {1000, 20000, 40000}, 8, 0, {F, F, F}}, // no pair agrees: everybody
        {"Simple Median", {9000, 1000, 5000, 3000}, 8, 0, {0, 0, F, 0}},
        {"Create Bright", {5000, 5000}, 8, 0, {F, 0}},
        {"Create Bright", {1000, 9000, 5000}, 8, 0, {0, F, 0}},
        {"Create Dark", {9000, 5000, 5000}, 8, 0, {0, F, 0}},
        {"Create LUM", {8300, 9900, 10000, 10050, 10100, 14196}, 8, 0, {44, 0, 0, 0, 0, 256}},
        {"Sigma", {5000, 5000, 5000}, 8, 0.5f, {0, 0, 0}},
        {"Sigma", {20000, 21250, 24750}, 8, 0.495f, {0, -2, 0}}, // -2: a graded weight
        {"Sigma", {20000, 21250, 24750}, 8, 0.5f, {-2, -2, 0}},
    };
    for (const Case& c : cases) {
        Stack s(3, 2, int(c.grey.size()));
        for (int i = 0; i < s.n; ++i)
            s.colour(i, c.grey[size_t(i)], c.grey[size_t(i)], c.grey[size_t(i)]);
        ASSERT_EQ(run(merge(c.merge), s, c.classes, 0, c.spread), VX_SUCCESS);
        // Checked after the run, when the global table is the one the merge worked with. A sample
        // among the 512 entries that lose a step would shift the distances the case is built on.
        for (uint16_t g : c.grey)
            ASSERT_EQ(VX_itemp_table[g], g) << "the case needs samples the table keeps";
        for (int i = 0; i < s.n; ++i) {
            SCOPED_TRACE(testing::Message() << c.merge << " case " << c.grey[0] << ".. exposure " << i);
            // 43690 is two thirds of full weight. An uneven map makes uniform() return -1, which
            // fails this branch as well as the exact one.
            if (c.weights[size_t(i)] == -2)
                EXPECT_GE(s.uniform(i), 43690);
            else
                EXPECT_EQ(s.uniform(i), c.weights[size_t(i)]);
        }
    }
}

TEST(DetailRemoval, ChannelsAndSaturation)
{
    // The third exposure matches the others in R + G + B but not in red, green or blue.
    Stack s(4, 3, 3);
    s.colour(0, 1000, 1000, 1000);
    s.colour(1, 1000, 1000, 1000);
    s.colour(2, 3000, 0, 0);
    // Red decides for Median Multi: 3000 is 2000 away from 1000, beyond the first tolerance of 8 *
    // 208 = 1664. Green and blue are only 1000 away and would still group, but an exposure has to
    // be in all three winning groups. The R + G + B mean is 1000 for all, so Median keeps the
    // third.
    for (const auto& [name, third] : {std::pair{"Median", F}, {"Median RGB", 0}, {"Median Multi", 0}}) {
        ASSERT_EQ(run(merge(name), s, 8, 1), VX_SUCCESS);
        EXPECT_EQ(s.uniform(0), F) << name;
        EXPECT_EQ(s.uniform(2), third) << name;
    }
    // Saturation: grey 0, black 0, a red tint wins.
    s.colour(0, 5000, 5000, 5000);
    s.colour(1, 0, 0, 0);
    s.colour(2, 8000, 4000, 4000);
    // This merge has no class count; run() drops the 0.
    ASSERT_EQ(run(merge("Create Saturation Maximum"), s, 0, 0), VX_SUCCESS);
    EXPECT_EQ(s.uniform(0), 0);
    EXPECT_EQ(s.uniform(1), 0);
    EXPECT_EQ(s.uniform(2), F);
}

TEST(DetailRemoval, LoneExposureAndBadInput)
{
    const auto noise = noisePicture(9, 7, 5);
    for (const Merge& m : kMerges) {
        Stack s(9, 7, 1);
        s.set(0, noise);
        ASSERT_EQ(run(m, s, 8, 2, 0.495f, 0.65f), VX_SUCCESS) << m.name;
        // These two weigh what differs from the rest, and a lone exposure has nothing to differ
        // from. The others must give it full weight at each pixel, borders included.
        const bool nothing = std::string(m.name) == "Create LUM" || std::string(m.name) == "Sigma";
        EXPECT_EQ(s.uniform(0), nothing ? 0 : F) << m.name;
    }
    // Tiny pictures, the largest radius, identical, black and white exposures.
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 2}})
        for (const uint16_t v : {uint16_t(0), uint16_t(65535), uint16_t(20000)})
            for (const Merge& m : kMerges) {
                // Radius 9 makes a window 19 pixels wide, far larger than these pictures, so
                // nearly all of its samples are repeated edge pixels. Blue at half value gives the
                // non-black exposures a saturation above zero, so Create Saturation Maximum has a
                // real tie to settle.
                Stack s(w, h, 3);
                for (int i = 0; i < 3; ++i)
                    s.colour(i, v, v, uint16_t(v / 2));
                ASSERT_EQ(run(m, s, 8, 9, 0.5f, 0.65f), VX_SUCCESS) << m.name;
                const std::string n = m.name;
                // All agree: the consensus merges keep every exposure, the outlier merges
                // none, the pickers one (the lowest index, or the middle rank).
                std::vector<int> expect(3, 0);
                // Equal samples leave Simple Median at the middle of three, index 1, which holds
                // only if its sort keeps ties in exposure order.
                if (n == "Median" || n == "Median RGB" || n == "Median Multi" || n == "Bubble Lum")
                    expect = {F, F, F};
                else if (n == "Simple Median")
                    expect[1] = F;
                else if (n != "Create LUM" && n != "Sigma")
                    expect[0] = F;
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(s.uniform(i), expect[size_t(i)]) << n << " " << w << "x" << h << " value " << v;
            }
    // A pending cancel posts no task: the maps keep what they held, scratch contents never reach them.
    {
        Stack c(5, 4, 3);
        // A cancelled merge still reports success, so the return value does not tell a caller
        // whether the maps were written.
        VX_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(run(merge("Median"), c, 8, 1), VX_SUCCESS);
        // The request is global state. It is cleared before the checks so that the merges after
        // this block run normally.
        VX_UI_SetIsCalculatingCancelRequest(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.uniform(i), 7);
    }
    // Arguments: nothing is written.
    Stack s(4, 4, 2);
    const Merge& median = merge("Median");
    {
        // Called directly because run() always passes the address of a real record.
        AsEntryPoint entry;
        EXPECT_EQ(VX_calcPixelHDRDetailMedian(nullptr, 8, 1, 2, -1, 0, 0, 0), VX_ZEROPOINTER);
        EXPECT_EQ(VX_calcPixelHDRDetailSigma(nullptr, 1, 2, -1, 0, 0, 0, 0), VX_ZEROPOINTER);
    }
    // Counts of 0 and 31 and radii of -1 and 10 are refused as out of range, whereas a count
    // within range whose slots are not filled gives VX_ZEROPOINTER.
    EXPECT_EQ(run(median, s, 8, 1, 0, 0, 0), VX_NORESOLUTION);
    EXPECT_EQ(run(median, s, 8, 1, 0, 0, 31), VX_NORESOLUTION);
    EXPECT_EQ(run(median, s, 8, -1), VX_NORESOLUTION);
    EXPECT_EQ(run(merge("Create Bright"), s, 8, 10), VX_NORESOLUTION);
    EXPECT_EQ(run(median, s, 8, 1, 0, 0, 3), VX_ZEROPOINTER) << "a third exposure without picture";
    // Only the record's pointer is cleared; the stack still owns the map. Exposure 0 is complete,
    // so its map still holding 7 shows that all exposures are checked before the first write.
    s.data.weightmap[1] = nullptr;
    EXPECT_EQ(run(merge("Create Dark"), s, 8, 1), VX_ZEROPOINTER);
    EXPECT_EQ(s.uniform(0), 7);
}

namespace
{

// The Median merge written out plainly: window means with edge replication,
// a full sort, the group walk with its retries, then the majority passes.
// `channels`: the Median Multi merge, which walks red, green and blue apart and
// keeps an exposure only where it is in all three winning groups.
std::vector<std::vector<uint16_t>> medianModel(const Stack& s, int classes, int radius, bool channels = false)
{
    const int w = s.w, h = s.h, n = s.n, side = 2 * radius + 1;
    // The maps first serve as vote counters, one vote per key, and therefore start at zero.
    std::vector<std::vector<uint16_t>> maps(size_t(n), std::vector<uint16_t>(size_t(w) * h, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int key = 0; key < (channels ? 3 : 1); ++key) {
                std::vector<std::pair<int, int>> samples;
                for (int i = 0; i < n; ++i) {
                    int sum = 0;
                    for (int dy = -radius; dy <= radius; ++dy)
                        for (int dx = -radius; dx <= radius; ++dx) {
                            // Clamping the coordinates repeats the edge pixels, so the divisor is
                            // the same for each window, also at the borders.
                            const int yy = std::clamp(y + dy, 0, h - 1), xx = std::clamp(x + dx, 0, w - 1);
                            const uint16_t* c = &s.pics[size_t(i)][(size_t(yy) * w + xx) * 3];
                            sum += channels ? c[key] : c[0] + c[1] + c[2];
                        }
                    // Divides the whole window sum once and truncates; rounding per pixel or per
                    // channel would give other samples. The lookup uses whatever table is current,
                    // so the merge under test must have run just before with its compression.
                    samples.push_back({VX_itemp_table[sum / (side * (channels ? 1 : 3) * side)], i});
                }
                std::stable_sort(samples.begin(), samples.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                int bestFirst = 0, bestSize = 0, bestSpread = 0;
                // Each search widens the tolerance by classes * 208 until two samples agree. With
                // 4 classes the limits are 832, 1664, 2496 and 3328; with 1 class there is a
                // single try at 208.
                for (int search = 1; search <= classes; ++search) {
                    const int tolerance = classes * 208 * search;
                    bestSize = 0;
                    // Groups do not overlap, and their members are measured from the darkest one,
                    // not from their neighbour. Samples 0, 600 and 1200 with a limit of 832 give
                    // the groups {0, 600} and {1200}, though neighbours are only 600 apart.
                    for (int first = 0; first < n;) {
                        int end = first + 1;
                        while (end < n && samples[size_t(end)].first - samples[size_t(first)].first < tolerance)
                            ++end;
                        const int size = end - first,
                                  spread = samples[size_t(end - 1)].first - samples[size_t(first)].first;
                        // Both comparisons are strict and the walk goes from dark to bright, so a
                        // full tie stays with the darker group. If no search finds a pair, all
                        // groups have size 1 and spread 0, and the darkest sample is left alone.
                        if (size > bestSize || (size == bestSize && spread < bestSpread)) {
                            bestFirst = first;
                            bestSize = size;
                            bestSpread = spread;
                        }
                        first = end;
                    }
                    if (bestSize > 1)
                        break;
                }
                // Votes count up in the map; all keys' votes make a kept exposure.
                for (int k = bestFirst; k < bestFirst + bestSize; ++k)
                    ++maps[size_t(samples[size_t(k)].second)][size_t(y) * w + x];
            }
    // Turns votes into weights. With three channels, two votes out of three count for nothing.
    for (auto& m : maps)
        for (uint16_t& v : m)
            v = v == (channels ? 3 : 1) ? F : 0;
    // One pass per step of radius, so radius 0 leaves the selection as it is.
    for (auto& m : maps)
        for (int pass = 0; pass < radius; ++pass) {
            // Results go to a copy, because reading pixels already changed in this pass would make
            // the outcome depend on the scan order.
            auto out = m;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int sum = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            sum += m[size_t(std::clamp(y + dy, 0, h - 1)) * w + size_t(std::clamp(x + dx, 0, w - 1))];
                    // The weights are 0 or 65535, so the sum counts kept pixels: five of nine, the
                    // pixel itself included, keep it. Clamping counts a corner pixel four times,
                    // so a kept corner needs just one kept neighbour.
                    out[size_t(y) * w + x] = sum >= 5 * 65535 ? F : 0;
                }
            m = out;
        }
    return maps;
}

// n exposures of one scene with small differences and a bright block in the third.
Stack exposures(int w, int h, int n)
{
    // Needs n of at least 3, since the block goes into exposure 2. Each exposure is 500 brighter
    // than the one before, plus jitter, so neighbours mostly lie close enough to group while the
    // ends drift apart.
    Stack s(w, h, n);
    const auto base = noisePicture(w, h, 17, 30000, 20000);
    for (int i = 0; i < n; ++i) {
        const auto jitter = noisePicture(w, h, uint32_t(100 + i), 0, 900);
        for (size_t k = 0; k < base.size(); ++k)
            s.pics[size_t(i)][k] = uint16_t(std::clamp(int(base[k]) + int(jitter[k]) - 450 + 500 * i, 0, 65535));
    }
    // For 37 x 300 the block covers rows 75 to 149 and columns 12 to 17. The thread count test has
    // these bounds written out and must change along with this.
    for (int y = h / 4; y < h / 2; ++y)
        for (int x = w / 3; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                s.pics[2][(size_t(y) * w + x) * 3 + size_t(c)] = 62000;
    return s;
}

Stack fiveExposures(int w, int h) { return exposures(w, h, 5); }

} // namespace

TEST(DetailRemoval, MedianMatchesItsPlainModelOnAnyThreadCount)
{
    // Three exposures (the common bracket) and five; one to sixteen classes of tolerance.
    struct Case {
        const char* merge;
        int exposures, classes;
    };
    const Case cases[] = {{"Median", 5, 4},       {"Median", 3, 4},       {"Median", 3, 16},
                          {"Median Multi", 3, 4}, {"Median Multi", 3, 1}, {"Median Multi", 5, 9}};
    for (const Case& c : cases)
        for (int radius : {0, 1, 2}) {
            const bool multi = std::string(c.merge) == "Median Multi";
            const std::string what = std::string(c.merge) + ", " + std::to_string(c.exposures) + " exposures, " +
                                     std::to_string(c.classes) + " classes, radius " + std::to_string(radius);
            std::vector<std::vector<std::vector<uint16_t>>> byThreads;
            for (int threads : {1, 4}) {
                ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> t(threads);
                // A fresh stack per thread count starts from identical pictures and untouched
                // maps. At 300 rows the work falls into several row blocks, whose borders the
                // windows have to cross correctly.
                Stack s = exposures(37, 300, c.exposures);
                ASSERT_EQ(run(merge(c.merge), s, c.classes, radius, 0, 0.65f), VX_SUCCESS);
                // Must come after the run, as the model reads the compression table the merge has
                // filled.
                const auto model = medianModel(s, c.classes, radius, multi);
                for (int i = 0; i < s.n; ++i)
                    ASSERT_EQ(s.maps[size_t(i)], model[size_t(i)]) << what << ", exposure " << i;
                byThreads.push_back(s.maps);
            }
            EXPECT_EQ(byThreads[0], byThreads[1]) << what;
            // The block is voted out where it sits.
            size_t out = 0, px = 0;
            // The area has 75 * 6 = 450 pixels, of which more than 405 must have weight 0. The
            // rest allows for the rim, where window means and majority passes mix in the
            // surroundings.
            for (int y = 75; y < 150; ++y)
                for (int x = 12; x < 18; ++x, ++px)
                    out += byThreads[0][2][size_t(y) * 37 + size_t(x)] == 0;
            EXPECT_GT(out, px * 9 / 10) << what;
        }
}

namespace
{
// The hook gets no pointer of the caller's, so the fractions are gathered at file level.
std::vector<float> s_fractions;
void recordFraction(int category, float fraction)
{
    // 7 is the category the test hands to the merges; messages of other categories are left out.
    if (category == 7)
        s_fractions.push_back(fraction);
}
} // namespace

TEST(DetailRemoval, ProgressAfterEveryBlockAndMap)
{
    // One thread makes the number of blocks and the order of the messages predictable, so they can
    // be compared one by one.
    ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> threads(1);
    const VX_MessageHook saved = VX_GetMessageHook();
    VX_SetMessageHook(recordFraction);
    struct Case {
        VX_HDR_DetailMergeA driver;
        int height, radius;
        // The merge pass takes 0.35 of the width of 0.5. Two blocks give 0.1 + 0.175 = 0.275 and
        // then 0.45; three blocks step by 0.35 / 3. Without majority passes the last message stays
        // at 0.45.
        std::vector<float> expected;
    };
    // Start 0.1, width 0.5, three exposures: the merge pass to 0.45, the majority passes on to 0.6.
    const Case cases[] = {
        {VX_calcPixelHDRDetailMedian, 40, 1, {0.275f, 0.45f, 0.5f, 0.6f}},                 // lower than 128: 2 blocks
        {VX_calcPixelHDRDetailMedian, 200, 0, {0.1f + 0.35f / 3, 0.1f + 0.7f / 3, 0.45f}}, // 3 blocks, no passes
        {VX_calcPixelHDRDetailMultiMedian, 100, 0, {0.1f + 0.35f / 3, 0.1f + 0.7f / 3, 0.45f}}, // doubled
        {VX_calcPixelHDRDetailRevealLum, 40, 2, {0.275f, 0.45f}},                               // no majority passes
    };
    for (const Case& c : cases) {
        Stack s = fiveExposures(8, c.height);
        s_fractions.clear();
        {
            AsEntryPoint entry;
            // Called directly because run() fixes the category at -1 and the progress range at 0
            // and 0.5. The count of 3 is lower than the five exposures in the stack.
            ASSERT_EQ(c.driver(&s.data, 8, c.radius, 3, 7, 0.5f, 0.1f, 0.5f), VX_SUCCESS);
        }
        ASSERT_EQ(s_fractions.size(), c.expected.size()) << "height " << c.height;
        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_NEAR(s_fractions[k], c.expected[k], 1e-5f) << "height " << c.height << " message " << k;
        EXPECT_EQ(s.uniform(3), 7) << "exposures past the count are not touched";
    }
    VX_SetMessageHook(saved);
}

// Runs the task itself without a driver. Exposures inside the winning group keep what their map
// held, so whoever wants zero there has to clear the maps first.
TEST(DetailRemoval, RevealRGBWeighsOnlyTheOutsiders)
{
    Stack s(3, 2, 3);
    s.colour(0, 1000, 1000, 1000);
    s.colour(1, 1100, 1100, 1100);
    s.colour(2, 9000, 9000, 9000);
    VX_DetailTaskParams p;
    p.data = &s.data;
    p.radius = 1;
    p.count = 3;
    p.classes = 8;
    TaskFuncParams t{};
    t.y0 = 0;
    // y1 and x1 are exclusive ends, here the full 3 x 2 picture; the other fields of t stay zero.
    t.y1 = 2;
    t.x1 = 3;
    t.paramsv = &p;
    VX_Task_calcPixelHDRDetailRevealRGB(t);
    EXPECT_EQ(s.uniform(0), 7);
    EXPECT_EQ(s.uniform(1), 7);
    // The distance counts from the nearest member of the group, 1100, not from its mean: 7900 >> 4
    // is 493, squared 243049, and >> 8 gives 949.
    EXPECT_EQ(s.uniform(2), (((9000 - 1100) >> 4) * ((9000 - 1100) >> 4)) >> 8);
}

TEST(DetailRemoval, MedianMergeOfAParkSeriesShowsNoBlock)
{
    int w = 0, h = 0;
    const auto park = testpics::loadRadianceRgb48(testDataPath("hdr/park.exr"), w, h);
    ASSERT_FALSE(park.empty());
    // One block per exposure, each at another place.
    const int bw = w / 12, bh = h / 6, by = h / 2;
    auto blocks = [&](bool withBlocks) {
        Stack s(w, h, 5);
        for (int i = 0; i < 5; ++i) {
            s.set(i, park);
            for (int y = by; y < by + bh && withBlocks; ++y)
                for (int x = (2 * i + 1) * bw; x < (2 * i + 2) * bw; ++x)
                    for (int c = 0; c < 3; ++c)
                        s.pics[size_t(i)][(size_t(y) * w + x) * 3 + size_t(c)] = 64000;
        }
        s.data.p[0][0] = 0.261f; // radius 2
        s.data.p[1][0] = 0.495f; // 8 classes
        s.data.p[3][0] = 0.5f;
        s.data.p[4][0] = 0.1f;
        return s;
    };
    Stack ghost = blocks(true), clean = blocks(false);
    std::vector<uint16_t> ghostResult(park.size()), cleanResult(park.size());
    // Stack leaves the result pointer null, so each record needs its own output buffer before the
    // merge.
    ghost.data.result = ghostResult.data();
    clean.data.result = cleanResult.data();
    ASSERT_EQ(VX_UI_mergeSeries(&ghost.data, "VX_calcPixelDetailMedian", 1.0f, 0, nullptr), VX_SUCCESS);
    ASSERT_EQ(VX_UI_mergeSeries(&clean.data, "VX_calcPixelDetailMedian", 1.0f, 0, nullptr), VX_SUCCESS);
    for (int i = 0; i < 5; ++i) {
        double diff = 0, lift = 0;
        size_t px = 0;
        for (int y = by; y < by + bh; ++y)
            for (int x = (2 * i + 1) * bw; x < (2 * i + 2) * bw; ++x, ++px)
                for (int c = 0; c < 3; ++c) {
                    const size_t k = (size_t(y) * w + x) * 3 + size_t(c);
                    // Compared with the merge of the clean series and not with the park picture,
                    // so that changes the merge itself makes to the scene do not count as ghost.
                    diff += std::abs(int(ghostResult[k]) - int(cleanResult[k]));
                    lift += 64000 - int(park[k]);
                }
        // Lift is the full brightness a block would add. A plain average of five exposures would
        // let about a fifth of it through; the limit is a fiftieth.
        EXPECT_LT(diff, lift * 0.02) << "block of exposure " << i << " shows through";
    }
}

// Three exposures and more than one class go through rows of vector lanes:
// the hashes of the weight maps were recorded from the pixel-by-pixel form
// and must not move, for widths short of one stretch and past it, several
// class counts (gaps on both sides of the tolerances), window radii and a
// compression table.
TEST(DetailRemoval, MultiMedianOfThreeKeepsEveryBit)
{
    const struct {
        int w, h, classes, radius;
        float compression;
        // Valid only for this exact recipe: changing the seed, the order of the random draws, the
        // spreads or the base pattern changes the hash even if the merge is unchanged.
        uint64_t hash;
    } cases[] = {
        {7, 3, 2, 0, 0.0f, 0x5cc0c6f1fa2ba8fdull},    {301, 5, 3, 1, 0.0f, 0x0d136ee0107bff23ull},
        {301, 5, 7, 0, 0.5f, 0x1a018b90aafe5277ull},  {1100, 3, 40, 1, 0.0f, 0x1b314bf6c8368d17ull},
        {1100, 3, 2, 2, 0.3f, 0x179653fae38d4f5full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " classes " << c.classes << " radius " << c.radius);
        Stack s(c.w, c.h, 3);
        const std::vector<uint16_t> base = testpics::pattern(c.w, c.h, 3);
        // Restarted for each case, so that adding or reordering cases does not disturb the other
        // hashes.
        uint32_t seed = 17;
        for (int i = 0; i < 3; ++i) {
            std::vector<uint16_t> pic = base;
            for (size_t k = 0; k < pic.size(); ++k) {
                seed = seed * 1664525u + 1013904223u;
                // mostly close to the base, sometimes far off
                const int spread = (seed >> 28) < 3 ? 30000 : 3000;
                // The offset runs from -spread to spread - 1, for instance -3000 to 2999. The top
                // four bits pick the wide spread for 3 of 16 values, about one sample in five.
                const int v = int(base[k]) + int((seed >> 8) % uint32_t(2 * spread)) - spread;
                pic[k] = uint16_t(std::clamp(v, 0, 65535));
            }
            s.set(i, pic);
        }
        ASSERT_EQ(run(merge("Median Multi"), s, c.classes, c.radius, 0.0f, c.compression), VX_SUCCESS);
        uint64_t hash = 0;
        // Multiplying before adding makes the order count, so weights that land in the wrong
        // exposure's map change the hash. The length is in bytes, two per weight.
        for (const auto& m : s.maps)
            hash = hash * 31 + testpics::checksum(m.data(), m.size() * 2);
        EXPECT_EQ(hash, c.hash);
    }
}
