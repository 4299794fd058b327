// The selective painting editor window at 24 megapixels: a mouse move while
// painting (brush, dab and the repaint of the brush squares), a project save
// and load of its folder, and the memory one opening takes; against a plain
// copy of the picture.
#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_MaskContainer.h"
#include "SePa_PaintControls.h"
#include "SePa_Painter.h"
#include "bench_memory.h"
#include "cselectivepainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;
using D = CSePa_MaskDescription;

// A smooth scene with fine texture, so that the brush's edge detection has something to follow.
std::vector<unsigned short> const& Scene()
{
    static const std::vector<unsigned short> scene = [] {
        std::vector<unsigned short> s(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                unsigned short* p = &s[(size_t(y) * kW + size_t(x)) * 3];
                const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 26;
                p[0] = static_cast<unsigned short>((x * 65535 / kW) ^ noise);
                p[1] = static_cast<unsigned short>((y * 65535 / kH) ^ noise);
                p[2] = static_cast<unsigned short>(((x + y) * 65535 / (kW + kH)) ^ noise);
            }
        return s;
    }();
    return scene;
}

std::unique_ptr<CSelectivePainter> Editor()
{
    auto editor = std::make_unique<CSelectivePainter>(nullptr);
    auto* pixels = const_cast<unsigned short*>(Scene().data());
    const auto metric = [pixels] { return Helper::SImageMetric(pixels, Helper::CSize(kW, kH)); };
    editor->SetImageSources(metric, metric);
    return editor;
}

void Move(QWidget* w, QPoint const& p, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BM_SePaEditorCopyPicture24MP(benchmark::State& state)
{
    std::vector<unsigned short> copy(Scene().size());
    for (auto _ : state) {
        std::memcpy(copy.data(), Scene().data(), copy.size() * sizeof(unsigned short));
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(copy.size() * sizeof(unsigned short)));
}

// One mouse move of a stroke in paint mode, zoomed so that the brush covers a realistic part of the view.
void BM_SePaEditorDrawMove24MP(benchmark::State& state)
{
    auto editor = Editor();
    if (!editor->Init()) {
        state.SkipWithError("editor did not open");
        return;
    }
    editor->show();
    QApplication::processEvents();
    editor->GetMaskContainer()->OnSelectMask(D(D::eTYPE_STANDARD, 2u));
    editor->Update(0x03);
    editor->GetPaintControls()->OnEdit(0);
    CSePa_Image* canvas = editor->GetCentralControls()->GetImage();
    const QPoint centre = canvas->GetPaintingRect().center();
    Move(canvas, centre, Qt::NoButton);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), QPointF(canvas->mapToGlobal(centre)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    int i = 0;
    for (auto _ : state) {
        const int dx = (i++ % 200) - 100;
        Move(canvas, centre + QPoint(dx, dx / 3), Qt::LeftButton);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(centre), QPointF(canvas->mapToGlobal(centre)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
    state.counters["dabs"] = editor->GetPainter()->CommittedBrushes();
    editor->hide();
    editor->Exit();
}

// A project with two painted masks and one composite picture, saved and loaded with the default compression.
void SaveOrLoad(benchmark::State& state, bool bLoad)
{
    auto editor = Editor();
    if (!editor->Init()) {
        state.SkipWithError("editor did not open");
        return;
    }
    for (unsigned i : {2u, 3u}) {
        CSePa_MaskBuffer& mask = editor->GetMaskContainer()->AccessMaskBuffer(D(D::eTYPE_STANDARD, i));
        for (size_t k = 0; k < size_t(kW) * kH; ++k)
            mask.GetData()[k] = static_cast<unsigned short>((k % kW) * 10 + i);
        mask.m_pParam->bOccupied = true;
    }
    editor->Exit();
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    editor->SaveProject(project, dir.path());
    auto loaded = Editor();
    for (auto _ : state) {
        if (bLoad)
            loaded->LoadProject(project, dir.path());
        else
            editor->SaveProject(project, dir.path());
    }
    state.counters["buffers_MB"] = double(int64_t(kW) * kH * 2 * 2) / 1048576.0;
}

void BM_SePaEditorSaveProject24MP(benchmark::State& state) { SaveOrLoad(state, false); }
void BM_SePaEditorLoadProject24MP(benchmark::State& state) { SaveOrLoad(state, true); }

// What an opening holds beyond the masks that outlive it: resident memory while open and after closing.
void BM_SePaEditorOpenClose24MP(benchmark::State& state)
{
    auto editor = Editor();
    Scene();
    double before = statusMB("VmRSS:"), open = 0.0, after = 0.0, peak = 0.0;
    for (auto _ : state) {
        resetPeak();
        editor->Init();
        open = statusMB("VmRSS:");
        editor->Exit();
        after = statusMB("VmRSS:");
        peak = std::max(peak, statusMB("VmHWM:"));
    }
    state.counters["open_MB"] = open - before;
    state.counters["peak_MB"] = peak - before;
    state.counters["kept_MB"] = after - before;
    state.counters["picture_MB"] = double(int64_t(kW) * kH * 6) / 1048576.0;
}

BENCHMARK(BM_SePaEditorCopyPicture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SePaEditorDrawMove24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SePaEditorSaveProject24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SePaEditorLoadProject24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SePaEditorOpenClose24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
