// The one main window the application benchmarks share: the program never
// holds two, so neither do the benchmarks.
#pragma once

#include "hdrmainwindow.h"

#include <memory>

inline HDRMainWindow& benchWindow()
{
    static std::unique_ptr<HDRMainWindow> w = std::make_unique<HDRMainWindow>();
    return *w;
}
