// User textures at their fixed 1024 x 1024: filling one empty cell from 4 (the
// corners) and 32 anchors, the stencil edge matching at the finest structure
// size (52 best-match searches), and a texture database of all 64 cells
// written and read back (about 192 MiB each way).
#include "seamlesstexture.h"
#include "texturedatabase.h"
#include "usertextures.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace UserTextures;

// Repeatable noise: each byte is bits 24 to 31 of the index times a large odd constant, plus a
// small offset from the seed. With seed 0, byte 0 is 0 and byte 1 is 158.
std::vector<uint8_t> slotPicture(int seed)
{
    std::vector<uint8_t> p(kSlotBytes);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = uint8_t((i * 2654435761u + size_t(seed) * 97u) >> 24);
    return p;
}

void BM_FillCell(benchmark::State& state)
{
    const int anchors = int(state.range(0));
    std::array<bool, kCount> present{};
    // The corners and, beyond them, every other cell until the count is reached.
    for (int i = 1, n = 4; i < kCount && n < anchors; i += 2)
        if (i != 7 && i != 63) {
            present[size_t(i)] = true;
            // The count starts at 4 for the corners. For 4 anchors nothing is marked; for 32 the
            // loop marks 28 odd cells, the last being 57, and passes over the corners 7 and 63.
            ++n;
        }
    std::vector<std::vector<uint8_t>> pictures;
    std::array<const uint8_t*, kCount> sources{};
    const std::array<bool, kCount> anchor = Anchors(present);
    pictures.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        if (anchor[size_t(i)]) {
            pictures.push_back(slotPicture(i));
            // Points into the vectors held by pictures, which must outlive the loop. Cells without
            // an anchor keep a null pointer.
            sources[size_t(i)] = pictures.back().data();
        }
    std::vector<uint16_t> out(kPixels * 3);
    // The cell to fill must be an empty one; the loop above marks odd cells only, so 10 is free.
    const int cell = present[10] ? 12 : 10;
    for (auto _ : state) {
        // The weights are computed anew in each iteration and are part of the time.
        FillCell(sources, FillWeights(present, cell), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the pictures really made, corners included, as a check on the argument.
    state.counters["anchors"] = double(pictures.size());
}
BENCHMARK(BM_FillCell)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StencilEdgeMatchingFinest(benchmark::State& state)
{
    std::vector<uint16_t> p(kPixels * 3), w(kPixels * 3);
    for (auto _ : state) {
        // StencilCopy() gets a writable pointer to the picture, so it is rebuilt off the clock and
        // every iteration starts from the same input.
        state.PauseTiming();
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = uint16_t((i / 3 % kSide) * 40 + (i / 3 / kSide) * 20 + ((i * 2654435761u) >> 28));
        state.ResumeTiming();
        SeamlessTexture::StencilCopy(p.data(), w.data(), 0.03f, nullptr);
    }
}
BENCHMARK(BM_StencilEdgeMatchingFinest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Argument 0 times writing and 1 times reading, as the name "load" in the registration says.
void BM_TextureDatabase64(benchmark::State& state)
{
    QTemporaryDir dir;
    std::vector<std::vector<uint8_t>> cells;
    for (int i = 0; i < kCount; ++i)
        cells.push_back(slotPicture(i));
    const QString path = dir.filePath("set.tdb");
    const bool save = state.range(0) == 0;
    // Reading needs a finished file, so it is written once before the loop. The save case writes
    // the same path again in each iteration.
    if (!save)
        TextureDatabase::Write(
            path, [&](int i) { return cells[size_t(i)].data(); }, nullptr);
    for (auto _ : state) {
        const int result = save ? TextureDatabase::Write(
                                      path, [&](int i) { return cells[size_t(i)].data(); }, nullptr)
                                : TextureDatabase::Read(path, dir.filePath("textures/"), nullptr);
        // Both calls return 0 on success.
        if (result != 0)
            state.SkipWithError("texture database failed");
    }
    // The size of a cell differs by direction: kSlotBytes from memory when saving, kFileBytes when
    // loading.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kCount) * int64_t(save ? kSlotBytes : kFileBytes));
}
BENCHMARK(BM_TextureDatabase64)->ArgName("load")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
