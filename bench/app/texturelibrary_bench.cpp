// One pass of the built-in texture library: grain only (no add-on) against
// every family on with every library slot needed, from ".dat" files in the
// user's texture folder.
#include "hdrmainwindow.h"

#include "VX_buffers.h"
#include "bundleinfo.h"
#include "texturelibrary.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Writes an add-on that switches on the six texture families, a list that names it, and one file
// per library texture.
void installAllFamilies()
{
    const QString a = BundleInfo::UserFolder() + QStringLiteral("Addons/");
    QDir().mkpath(a);
    {
        // QSettings writes its file at the latest when it is destroyed, so this block makes sure
        // the add-on is on disk before the list below refers to it.
        QSettings ini(a + QStringLiteral("bench.oraddon"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("bench"));
        ini.setValue(QStringLiteral("Addon/family"), 10);
        for (const char* f : {"2d", "cd0", "cd2", "an", "nat", "li"})
            ini.setValue(QStringLiteral("Addon/textures_") + QLatin1String(f), true);
    }
    QSettings list(a + QStringLiteral("bench.ini"), QSettings::IniFormat);
    list.setValue(QStringLiteral("Amount"), 1);
    list.setValue(QStringLiteral("name0"), a + QStringLiteral("bench.oraddon"));
    list.setValue(QStringLiteral("checksize0"), false);

    // Every library texture as a file, one row written at a time.
    const QString t = BundleInfo::UserFolder() + QStringLiteral("textures/");
    QDir().mkpath(t);
    for (const TextureLibrary::SRow& row : TextureLibrary::Rows()) {
        QFile f(t + row.name);
        // An existing file is kept, so only the first run pays for writing the library.
        if (f.exists() || !f.open(QIODevice::WriteOnly))
            continue;
        // One row at 6 bytes a pixel, filled with the low seven bits of the slot number: slot 200
        // gives bytes of 72.
        const QByteArray line(row.width * 6, char(row.slot & 0x7f));
        for (int y = 0; y < row.height; ++y)
            f.write(line);
    }
}

// Removes the whole folder, not only the two files written above; the texture files stay for the
// next run.
void removeAddons() { QDir(BundleInfo::UserFolder() + QStringLiteral("Addons")).removeRecursively(); }

void pass(benchmark::State& state, bool allFamilies)
{
    // These flags belong to the engine, not to the window, so those of an earlier run must be
    // cleared first.
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        VX_UI_SetTextureNeeded(i, 0);
    if (allFamilies) {
        installAllFamilies();
        for (const TextureLibrary::SRow& row : TextureLibrary::Rows())
            VX_UI_SetTextureNeeded(row.slot, 1);
    } else {
        removeAddons();
    }
    // Created after the add-on files are written or removed, so the window starts with the state
    // this run wants.
    auto w = std::make_unique<HDRMainWindow>();
    for (auto _ : state) {
        // Without this the textures of the previous iteration would still be loaded. The time to
        // free them is therefore part of the result.
        w->FreeAllTextures();
        w->LoadAllTexturesIfNeeded();
    }
    // Must be read before the textures are freed below.
    state.counters["MiB"] = VX_UI_GetTextureMemory() / 1048576.0;
    w->FreeAllTextures();
    removeAddons();
}

void BM_TextureLibraryGrainOnly(benchmark::State& state) { pass(state, false); }
void BM_TextureLibraryAllFamilies(benchmark::State& state) { pass(state, true); }
BENCHMARK(BM_TextureLibraryGrainOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextureLibraryAllFamilies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
