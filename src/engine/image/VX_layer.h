// Layer blend modes: a filter's result is combined with the source pixel as
// if it were a layer over the picture, then faded back by the layer opacity.
#pragma once

#include "VX_defs.h"
#include "VX_math.h"

#define VX_LAYERMETHOD_COUNT 48

// The blend of the filtered colour ce over the source colour c0 (colours 0..1,
// not clamped). Mode 0, negative modes and modes above 47 give ce.
float3 VX_calcLayerMethod(int mode, float3 c0, float3 ce);
// The blend (for mode > 0), mixed with the source by the opacity 0..1 and clamped to 0..1.
float3 VX_calcLayerMethodOpacity(int mode, float3 c0, float3 ce, float opacity);

// Label of each mode number (the translation key the mode combo box shows).
extern const char* const VX_LayerMethodLabels[VX_LAYERMETHOD_COUNT];
// Mode numbers in the order the combo box lists them.
extern const int VX_LayerMethodComboOrder[VX_LAYERMETHOD_COUNT];
