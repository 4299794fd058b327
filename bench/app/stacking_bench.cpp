// Stacking 24-megapixel frames through the main window's command: 20 dark
// frames (load, convert, add) and 20 light frames (also matched, tested for
// 180 degrees and aligned). Reports the peak resident memory beside what the
// memory plan allows for one block.
#include "bench_memory.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "hdrstacking.h"

#include "VX_settings.h"
#include "VX_system.h"

#include <FreeImage.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kFrames = 20;

// The frames, written once: a smooth scene with noise, each shifted a little.
const QStringList& frames()
{
    static QTemporaryDir dir;
    static const QStringList files = [] {
        QStringList out;
        std::mt19937 random(11);
        for (int i = 0; i < kFrames; ++i) {
            FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kW, kH);
            for (int y = 0; y < kH; ++y) {
                auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
                for (int x = 0; x < kW; ++x) {
                    const int sx = x + i % 5, sy = y + i % 3;
                    const auto v = uint16_t(((sx / 40 + sy / 40) % 2 ? 40000 : 12000) + (random() & 1023));
                    row[x] = {v, uint16_t(v / 2 + 3000), uint16_t(65535 - v)};
                }
            }
            const QString path = dir.filePath(QStringLiteral("frame_%1.tif").arg(i, 2, 10, QLatin1Char('0')));
            FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), TIFF_NONE);
            FreeImage_Unload(bitmap);
            out << path;
        }
        return out;
    }();
    return files;
}

void stack(benchmark::State& state, const QString& kindButton)
{
    const QStringList& files = frames();
    // Gone before the application object is.
    HDRMainWindow window;
    QTemporaryDir out;
    SFileDialogHooks hooks;
    hooks.openFileNames = [&files](QWidget*, const QString&, const QString&, const QString&, QString*) {
        return files;
    };
    hooks.saveFileName = [&out](QWidget*, const QString&, const QString&, const QString&, QString*) {
        return out.filePath(QStringLiteral("stack.tiff"));
    };
    HDRFileDialogs::SetHooks(hooks);
    // Answers the kind dialog and "Nein" to the load question.
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&kindButton] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text() == kindButton || b->text() == QLatin1String("Nein") || b->text() == QLatin1String("Ok")) {
                    b->click();
                    return;
                }
    });
    answers.start(20);
    float totalMB = 0.0f, usableMB = 0.0f;
    VX_UI_GetMemoryInformation(&totalMB, &usableMB);
    const double pictureMB = double(kW) * kH * 6 / 1000000.0;
    const int block = HDRStacking::PlannedBlockSize(HDRStacking::InitialBlockSize(VX_UI_GetIdealThreadCount()),
                                                    usableMB, pictureMB, nullptr);
    double peak = 0.0;
    for (auto _ : state) {
        resetPeak();
        window.CalcLoadAndStackImages();
        peak = std::max(peak, statusMB("VmHWM:"));
    }
    HDRFileDialogs::SetHooks(SFileDialogHooks());
    state.counters["peak_MB"] = peak;
    state.counters["block"] = block;
    // Per picture of a block: its bitmap and its 16-bit buffer; plus the sum (4 bytes a sample).
    state.counters["plan_MB"] = block * 2 * pictureMB + pictureMB * 2;
}

void BM_StackDarkFrames24MP(benchmark::State& state) { stack(state, QStringLiteral("Darkframes")); }
void BM_StackLightFrames24MP(benchmark::State& state) { stack(state, QStringLiteral("Lightframes")); }
BENCHMARK(BM_StackDarkFrames24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StackLightFrames24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
