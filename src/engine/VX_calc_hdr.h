// Alignment, series merging and de-ghosting: engine side.
#pragma once

#include "VX_defs.h"

// Alignment: bitmaps, congruence, quality levels and the five passes.
#include "VX_align.h"
