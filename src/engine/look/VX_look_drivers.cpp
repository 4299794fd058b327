// The look family's drivers.
#include "kernel/VX_kerneltable.h"
#include "look/VX_calc_look.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(BWcorrection), VX_DRIVER(ToneCalibrate),    VX_DRIVER(ColorSpaceConversion),
    VX_DRIVER(RGBTransform), VX_DRIVER(AutoRGBTransform),
};
} // namespace

extern const VX_DriverTable VX_lookDrivers = VX_MakeDriverTable("look", kRows);
