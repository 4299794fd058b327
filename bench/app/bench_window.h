// The one main window the application benchmarks share: the program never
// holds two, so neither do the benchmarks.
#pragma once

#include "../../tests/app/bracketfiles.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"

#include <QCoreApplication>
#include <QTemporaryDir>

inline HDRMainWindow*& benchWindowSlot()
{
    static HDRMainWindow* w = nullptr;
    return w;
}

inline HDRMainWindow& benchWindow()
{
    HDRMainWindow*& w = benchWindowSlot();
    if (!w) {
        w = new HDRMainWindow;
        // A widget must go while the application still stands; a static
        // destroyed after it would crash the benchmark on its way out.
        qAddPostRoutine([] {
            delete benchWindowSlot();
            benchWindowSlot() = nullptr;
        });
    }
    return *w;
}

// The venice bracket (doubled) loaded once into the shown bench window; false
// when it could not be written or loaded.
inline bool benchVeniceLoaded()
{
    static QTemporaryDir dir;
    static const bool loaded = [] {
        const QStringList files = DoubledVeniceFiles(dir.path());
        if (files.size() != 3)
            return false;
        benchWindow().resize(1200, 900);
        benchWindow().show();
        benchWindow().loadExposureLatitude(files, true);
        return g_pExposureSeries != nullptr;
    }();
    return loaded;
}
