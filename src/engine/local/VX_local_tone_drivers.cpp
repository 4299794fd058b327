// The local tone filters on the bilateral skeleton, image bloom and light tuner.
#include "kernel/VX_kerneltable.h"
#include "local/VX_calc_local_tone.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(ColorContrast), VX_DRIVER(ColorClouds), VX_DRIVER(LocalContour), VX_DRIVER(LocalWhitebalance),
    VX_DRIVER(VeilingGlare),  VX_DRIVER(ImageBloom),  VX_DRIVER(LightTuner),
};
} // namespace

extern const VX_DriverTable VX_localToneDrivers = VX_MakeDriverTable("local tone", kRows);
