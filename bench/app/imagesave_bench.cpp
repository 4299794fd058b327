// Saving a finished 24-megapixel picture as 16-bit TIFF and as JPEG, the way
// the save command does: conversion, metadata, compression and the safe write.
#include "../bench_common.h"
#include "bench_window.h"
#include "hdrmainwindow.h"

#include "VX_settings.h"
#include "hdrapplication.h"
#include "hdrpresetsdockwidget.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

// A smooth picture with sensor-like noise, so compression works as on a photograph.
const std::vector<unsigned short>& picture()
{
    static const std::vector<unsigned short> pic = [] {
        std::vector<unsigned short> p = benchNoisePicture(kW, kH, 7);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    unsigned short& v = p[(size_t(y) * kW + x) * 3 + c];
                    v = static_cast<unsigned short>((x * 9 + y * 5 + c * 4000) % 60000 + (v >> 10));
                }
        return p;
    }();
    return pic;
}

HDRMainWindow& window() { return benchWindow(); }

void saveAs(benchmark::State& state, const char* name)
{
    useAllThreads();
    const auto& pic = picture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    for (auto _ : state) {
        if (!window().SaveImageFile(path, const_cast<unsigned short*>(pic.data()), 100, false, nullptr, kW, kH,
                                    QString(), nullptr))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * sizeof(unsigned short)));
}

void BM_SaveTiff16(benchmark::State& state) { saveAs(state, "result.tiff"); }
void BM_SaveJpeg(benchmark::State& state) { saveAs(state, "result.jpg"); }
BENCHMARK(BM_SaveTiff16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    // The program's own start: the open-merge-save figures are whole processes.
    HDRApplication::RestartWithLargePages(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keeps the saves' own home folder out of the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The benchmarks take the program's own road: the engine started as the
    // program starts it, and no modal box that would wait for a user.
    HDRApplication::StartEngine();
    VX_UI_SetAskForSaveProjectMode(0);
    // The bundle's presets lie beside the benchmarks in the build folder.
    SPresetsDockHooks presetHooks;
    presetHooks.systemFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/bundle/settings/");
    HDRPresetsDockWidget::SetHooks(presetHooks);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
