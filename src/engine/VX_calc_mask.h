// Masks, brushes and the operator masks: engine side.
#pragma once

#include "VX_defs.h"

// ---- Brush, create-mask and effect-mask buffers


// ---- Mask functions used by the operators (luminance map, normalise, blur, detail mask)


// ---- Mask operator pre-passes and runtime samplers

