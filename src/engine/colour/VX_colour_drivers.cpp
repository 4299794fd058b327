// The colour family's drivers.
#include "colour/VX_calc_colour.h"
#include "kernel/VX_kerneltable.h"

namespace
{
// Gathers the colour family's drivers as rows of one table named "colour"; a further driver needs
// its own row here.
const VX_DriverRow kRows[] = {
    VX_DRIVER(ColorTemperature), VX_DRIVER(ColorTint),     VX_DRIVER(Whitebalance), VX_DRIVER(ColorBalance),
    VX_DRIVER(ColorExchange),    VX_DRIVER(ColorMix),      VX_DRIVER(ColorFilter),  VX_DRIVER(ColorIntensity),
    VX_DRIVER(ColorVibrance),    VX_DRIVER(ColorSolarize), VX_DRIVER(HSL),          VX_DRIVER(AdjustHSL),
    VX_DRIVER(GammaColor),       VX_DRIVER(SigmoidColor),  VX_DRIVER(TiltGamma),    VX_DRIVER(TiltColor),
    VX_DRIVER(HueExpose),        VX_DRIVER(HueShift),
};
} // namespace

// extern gives the table external linkage, which a const object at namespace scope lacks by
// default.
extern const VX_DriverTable VX_colourDrivers = VX_MakeDriverTable("colour", kRows);
