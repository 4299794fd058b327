// The stencil painter at 24 megapixels: rebuilding the preview pixmap with 200
// stencils applied (after every finished edit), and searching the sources of
// 20 automatic stencils (the body of recalculating all, without its pause),
// beside a plain copy of the picture for scale.
#include "cstencillabel.h"
#include "cstencilpainter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

std::vector<unsigned short> const& Picture()
{
    static const std::vector<unsigned short> pic = [] {
        std::vector<unsigned short> p(std::size_t(kW) * kH * 3);
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
        return p;
    }();
    return pic;
}

SStencilData Stencil(unsigned int i, unsigned int n, bool bAuto)
{
    SStencilData d;
    d.ptDstPosRel = QPointF(0.05 + 0.9 * double(i % 20) / 19.0, 0.05 + 0.9 * double(i / 20) / double((n + 19) / 20));
    d.ptSrcPosRel = QPointF(1.0 - d.ptDstPosRel.x(), d.ptDstPosRel.y());
    d.fRadiusRel = 0.009f + 0.041f * float(i % 7) / 6.0f;
    d.bFindBestMatch = bAuto;
    return d;
}

void BM_CopyPicture24MP(benchmark::State& state)
{
    std::vector<unsigned short> out(Picture().size());
    for (auto _ : state) {
        std::memcpy(out.data(), Picture().data(), out.size() * sizeof(unsigned short));
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_StencilPixmapRebuild200Stencils24MP(benchmark::State& state)
{
    CStencilPainter painter(nullptr);
    for (unsigned int i = 0; i < 200; ++i)
        painter.SetStencilData(i, Stencil(i, 200, false));
    painter.CreateResources(Picture().data(), kW, kH);
    painter.GetPixmap(1); // the radar's picture is made once per picture
    for (auto _ : state) {
        painter.OnCreatePixmap();
        benchmark::DoNotOptimize(painter.GetPixmap(0));
    }
}

// Without a laid-out view every disc maps to the same point, so each update
// also re-searches the 19 other stencils (400 searches); `inView` gives the
// view a size, and only the stencils that really touch are searched again.
void SearchAutomatic(benchmark::State& state, bool inView)
{
    CStencilPainter painter(nullptr);
    for (unsigned int i = 0; i < 20; ++i)
        painter.SetStencilData(i, Stencil(i, 20, true));
    painter.CreateResources(Picture().data(), kW, kH);
    if (inView) {
        painter.View()->resize(1200, 800);
        painter.View()->Update();
    }
    for (auto _ : state)
        for (unsigned int i = 0; i < 20; ++i) {
            SStencilData d = painter.GetStencilData(i);
            d.bFindBestMatch = true;
            painter.SetStencilData(i, d);
            painter.View()->UpdateStencilData(i, false);
        }
}

void BM_StencilSearch20Automatic24MP(benchmark::State& state) { SearchAutomatic(state, false); }
void BM_StencilSearch20AutomaticInView24MP(benchmark::State& state) { SearchAutomatic(state, true); }

BENCHMARK(BM_CopyPicture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StencilPixmapRebuild200Stencils24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StencilSearch20Automatic24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StencilSearch20AutomaticInView24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
