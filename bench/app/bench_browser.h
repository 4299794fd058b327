// For the variant-browser benchmarks: the shared window with venice.exr loaded,
// and a closer that ends each browser run without a choice.
#pragma once

#include "bench_window.h"
#include "hdralgorithmbrowser.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <benchmark/benchmark.h>

// Closes the variant browser as soon as it shows, and answers the note on a single picture.
class CBrowserCloser
{
public:
    CBrowserCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(modal))
                browser->reject();
            else if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->reject();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// The shared window with tests/data/hdr/venice.exr loaded once; null, with the
// benchmark marked as failed, when it did not load.
inline HDRMainWindow* benchWindowWithVenice(benchmark::State& state)
{
    static const bool loaded = [] {
        HDRMainWindow& w = benchWindow();
        w.loadExposureLatitude({QStringLiteral(ZO_TESTDATA_DIR "/hdr/venice.exr")}, true);
        return w.ExposureSeries() != nullptr;
    }();
    if (!loaded)
        state.SkipWithError("venice.exr did not load");
    return loaded ? &benchWindow() : nullptr;
}
