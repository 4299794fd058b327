// Recording one history entry when the history already holds 5,000 series
// entries: the duplicate test and the clean-up read every entry file.
#include "bench_window.h"
#include "hdrhistory.h"
#include "hdrmainwindow.h"

#include "VX_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
constexpr int kEntries = 5000;

void BM_HistoryNewEntryIn5000(benchmark::State& state)
{
    HDRMainWindow& w = benchWindow();
    QTemporaryDir dir;
    // The window's user folder points into the temporary folder while this runs,
    // so the user's own history is never touched.
    const QString userFolder = w.GetUserFolder();
    w.SetUserFolder(dir.path() + QLatin1Char('/'));
    const QString history = w.GetHistoryPath();
    QDir().mkpath(history);
    const QString picture = dir.filePath(QStringLiteral("picture.tif"));
    QFile file(picture);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no picture file");
        w.SetUserFolder(userFolder);
        return;
    }
    file.close();
    for (int n = 1; n <= kEntries; ++n)
        HDRHistory::WriteIni(history + HDRHistory::EntryFileName(n),
                             {{QStringLiteral("IsProject"), false},
                              {QStringLiteral("ProductFamily"), 10},
                              {QStringLiteral("Images"), 1},
                              {QStringLiteral("ImagePath_00000"), picture + QString::number(n % 200)}});
    w.SetHistoryIndex(kEntries);
    const int mode = VX_UI_GetCreateHistoryMode();
    VX_UI_SetCreateHistoryMode(1);
    for (auto _ : state)
        w.HistoryCreateEntry(false);
    VX_UI_SetCreateHistoryMode(mode);
    w.SetUserFolder(userFolder);
}

BENCHMARK(BM_HistoryNewEntryIn5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
