// Controls of the painting filters held to their travel where they set a
// count, a size or a table index.
#pragma once

#include <algorithm>

// A control held to 0..1; NaN as 0.
inline float VX_paintUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }
