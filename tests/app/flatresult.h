// The result the post-processing stage shows in a window test that saves
// projects: a flat picture the test fills, of the series' size.
#pragma once

#include "hdrpostprocessinghook.h"

#include <QSize>

#include <vector>

// Hooks that show the test's `Pixels` (RGB48, none while empty) of `Size`.
template <std::vector<unsigned short>* Pixels, const QSize* Size> SPostProcessingHooks FlatResultHooks()
{
    SPostProcessingHooks h;
    h.getBuffer = [] { return Pixels->empty() ? static_cast<unsigned short*>(nullptr) : Pixels->data(); };
    h.getBufferSize = [] { return Pixels->empty() ? QSize(0, 0) : *Size; };
    return h;
}
