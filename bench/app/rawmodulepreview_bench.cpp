// The RAW adjustment preview.
// - One refresh of the view as a mouse move causes it (repaint with the
//   picture scaled into the off-screen canvas, display brightness 1.5 through
//   the table, colour read-out) on a 2400 x 1350 view showing a 2048 x 1152
//   picture.
// - A full-size preview of a 24-megapixel exposure (preview mode off): the
//   worker develops the exposure with the default record and EV moved up, the
//   result becomes the view's pixmap and histogram.
//
//   app_bench --benchmark_filter=RawModule
#include "crawmodule.h"
#include "exposure.h"
#include "exposureseries.h"
#include "rawmodulecontrols.h"
#include "rawmoduleimage.h"
#include "rawmoduleoptions.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>

namespace
{
// The views log every buffer they grow; a benchmark prints only its table.
struct SQuiet {
    SQuiet() : old(std::cout.rdbuf(text.rdbuf())) {}
    ~SQuiet() { std::cout.rdbuf(old); }
    std::ostringstream text;
    std::streambuf* old;
};

QPixmap Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb(x * 255 / w, y * 255 / h, (x + y) & 255);
    }
    return QPixmap::fromImage(image);
}

void BM_RawModuleViewMouseMoveRefresh2400x1350Brightness1_5(benchmark::State& state)
{
    SQuiet quiet;
    CRawModuleImage view(nullptr);
    view.setFixedSize(2400, 1350);
    view.show();
    view.setPixmap(Gradient(2048, 1152));
    view.SetBrightness(1.5f);
    QApplication::processEvents();
    SRawModuleData data;
    view.Update(false, 0, data);
    if (view.GetCanvas().size() != QSize(2400, 1350)) {
        state.SkipWithError("the view was not painted");
        return;
    }
    for (auto _ : state)
        view.Update(false, 0, data);
    state.counters["view_px"] = 2400.0 * 1350.0;
}
BENCHMARK(BM_RawModuleViewMouseMoveRefresh2400x1350Brightness1_5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawModuleFullSizePreview24MP(benchmark::State& state)
{
    SQuiet quiet;
    constexpr int kW = 6000;
    constexpr int kH = 4000;
    auto series = std::make_unique<CExposureSeries>();
    auto* exposure = new CExposure;
    exposure->m_iWidth = kW;
    exposure->m_iHeight = kH;
    exposure->m_iWidthPrev = kW / 4;
    exposure->m_iHeightPrev = kH / 4;
    if (!exposure->CreateBuffer()) {
        delete exposure;
        state.SkipWithError("no memory for the exposure");
        return;
    }
    for (std::size_t k = 0; k < std::size_t(kW) * kH * 3; ++k)
        exposure->m_pBuffer[k] = static_cast<unsigned short>((k * 2654435761u) >> 16);
    series->AddExposure(exposure);
    CRawModuleLabel::sm_fnSeries = [&series] { return series.get(); };

    auto dialog = std::make_unique<CRawModule>(nullptr);
    dialog->resize(1600, 1000);
    dialog->show();
    dialog->GetOptions()->OnPreviewModeEnable(false);
    SRawModuleData data;
    data.CopySettings(dialog->GetControls()->GetDefaultData());
    data.block.Set(SRawModuleData::eEXPOSE_EV, 0.7f);
    CRawModuleImage* view = dialog->GetImage();
    for (auto _ : state) {
        view->Update(true, 0, data);
        while (CRawModuleLabel::g_pCalcThread)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    if (view->pixmap().size() != QSize(kW, kH))
        state.SkipWithError("the preview did not arrive at full size");
    state.counters["picture_px"] = double(kW) * double(kH);
    dialog.reset();
    CRawModuleLabel::sm_fnSeries = nullptr;
}
BENCHMARK(BM_RawModuleFullSizePreview24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
