// The one main window the application benchmarks share: the program never
// holds two, so neither do the benchmarks.
#pragma once

#include "hdrmainwindow.h"

#include <QCoreApplication>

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
