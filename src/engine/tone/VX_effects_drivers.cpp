// The special-effect filters' drivers.
#include "kernel/VX_kerneltable.h"
#include "tone/VX_calc_effects.h"

namespace
{
// Each driver here needs its row, since VX_effectsDrivers below is built from this array alone.
const VX_DriverRow kRows[] = {
    VX_DRIVER(percentbwpoint), VX_DRIVER(Greyscale),  VX_DRIVER(BlackWhite), VX_DRIVER(SinCity),
    VX_DRIVER(InvSinCity),     VX_DRIVER(Sepia),      VX_DRIVER(Negative),   VX_DRIVER(Posterize),
    VX_DRIVER(BleachBypass),   VX_DRIVER(UnderWater), VX_DRIVER(RedEyes),    VX_DRIVER(Daytime),
    VX_DRIVER(OriginalBlend),
};
} // namespace

// extern matters: a namespace-scope const would otherwise have internal linkage.
extern const VX_DriverTable VX_effectsDrivers = VX_MakeDriverTable("effects", kRows);
