// The in-place drawing of the weather and particle overlays: the picture is
// drawn on directly (the destination, after a copy of the source when the two
// differ); a layer method, opacity below 1 or region shapes blend an untouched
// copy in the scratch buffer (lower) with the drawn picture (upper) afterwards.
#pragma once

#include "overlay/VX_overlay_frame.h"

struct VX_OverlayLayerStep {
    VX_OverlayFrame frame;
    uint16_t* picture = nullptr;      // where the overlay draws
    const uint16_t* source = nullptr; // the caller's source
    uint16_t* lower = nullptr;        // untouched copy; null when no layer step runs
};

// A control held to 0..1; NaN gives 0.
float VX_overlayUnit(float v);

// Checks the arguments and reads the layer row; false when the driver must return `status`.
bool VX_OverlayLayerBegin(VX_OverlayLayerStep& s, const char* kernel, int layerRow, unsigned width, unsigned height,
                          unsigned short* source, unsigned short* destination, VX_Params* params, int& status);
// Copies the source into the picture, prepares the shapes and, when the layer
// step is wanted and the scratch buffer is granted, takes the untouched copy.
void VX_OverlayLayerDraw(VX_OverlayLayerStep& s);
// Rows y0..y1-1 of the layer step (nothing without the copy).
void VX_OverlayLayerRows(const VX_OverlayLayerStep& s, int y0, int y1);
