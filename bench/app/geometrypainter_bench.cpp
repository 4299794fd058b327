// The region-shape painter at 24 megapixels: one mouse move over the canvas,
// which re-renders the engine preview at the view size (1600 x 900) with
// eight shapes shown.
//
//   app_bench --benchmark_filter=GeometryPainter
#include "GUI_PushButton.h"
#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "cgepabottomcontrols.h"
#include "hdrpositionpicker.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

void BM_GeometryPainterMouseMove24MP(benchmark::State& state)
{
    // 6000 x 4000 x 3 = 72,000,000 samples, multiplied as size_t.
    std::vector<unsigned short> picture(std::size_t(kW) * kH * 3);
    // Repeatable scattered values without a random generator: the product is shifted first, then
    // cut to 16 bits, so k = 1 gives 40503.
    for (std::size_t k = 0; k < picture.size(); ++k)
        picture[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
    // The hook hands out a pointer into the local picture, so it is cleared at the end, before the
    // vector is destroyed.
    CGeometryLabel::PictureSourceHook() = [&](int* w, int* h) {
        *w = kW;
        *h = kH;
        return picture.data();
    };
    auto picker = std::make_unique<HDRPositionPicker>(HDRPositionPicker::eGEOMETRY, QStringLiteral("Regionen"), nullptr,
                                                      HDRPositionPicker::eSPLINE_GRADATION);
    for (unsigned i = 0; i < 8; ++i)
        picker->SetGeometry(i % 2 ? 2.0f : 1.0f, 0.1f, 0.15f, 0.5f, 0.5f, 1.0f, 0.1f + 0.1f * float(i), 0.5f, i);
    // Declared after the picker, so it is destroyed first; its label is given the picker's raw
    // pointer.
    CGeometryPainter painter(nullptr);
    CGeometryLabel* label = painter.Label();
    label->setFixedSize(1612, 912);
    label->SetGeometries(picker.get());
    label->SetWorkingSize(QSize(kW, kH));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&painter, &enter);
    painter.BottomControls()->DisplayButton(2)->click();
    // One update before the loop keeps the first rendering out of the measured time.
    painter.Update();
    int x = 0;
    for (auto _ : state) {
        // x runs from 400 to 799 and wraps, so successive moves never repeat a position.
        const QPointF pos(400 + (x++ % 400), 450);
        QMouseEvent move(QEvent::MouseMove, pos, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &move);
    }
    // The label is 12 pixels larger each way than the pixmap expected here; any other size marks
    // the run as failed.
    if (label->pixmap().size() != QSize(1600, 900))
        state.SkipWithError("no preview rendered");
    CGeometryLabel::PictureSourceHook() = nullptr;
}
BENCHMARK(BM_GeometryPainterMouseMove24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
