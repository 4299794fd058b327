// The crop dialog at 1536 x 864 over a 24-megapixel result: one refresh as a
// mouse move over the preview causes it (placement, drawing, pixmap, repaint);
// the preview buffer is grown once before and reused.
#include "HDRCropLabel.h"
#include "HDRCropSelection.h"
#include "HDRCropWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

struct SCropBench {
    std::vector<unsigned short> picture;
    std::unique_ptr<CCropWindow> window;

    SCropBench()
    {
        picture.resize(std::size_t(kW) * kH * 3);
        for (std::size_t k = 0; k < picture.size(); ++k)
            picture[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
        CCropWindow::Host().resultBuffer = [this](int* pW, int* pH) {
            *pW = kW;
            *pH = kH;
            return picture.data();
        };
        CCropWindow::Host().cropSizeInPixel = [](SCropData*, int* pW, int* pH) {
            *pW = kW;
            *pH = kH;
        };
        window = std::make_unique<CCropWindow>(nullptr, 4);
        window->setFixedSize(1536, 864);
        window->show();
        QApplication::processEvents();
        Helper::SRangedRectRel rel;
        rel.Set(0.1f, 0.1f, 0.8f, 0.7f);
        window->ImageLabel()->Selection()->SetRel(rel);
    }
    ~SCropBench()
    {
        window.reset();
        CCropWindow::Host() = CCropWindow::SHost();
    }
};

void BM_CropMouseMoveRefresh1536x864From24MP(benchmark::State& state)
{
    SCropBench bench;
    bench.window->Update(3);
    for (auto _ : state)
        bench.window->Update(0);
    const QSize label = bench.window->ImageLabel()->size();
    state.counters["preview_px"] = double(label.width()) * double(label.height());
}
BENCHMARK(BM_CropMouseMoveRefresh1536x864From24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
