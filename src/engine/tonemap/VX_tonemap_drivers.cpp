// The tone-mapping family's drivers.
#include "VX_calc_tm.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(TMfattal),
};
} // namespace

extern const VX_DriverTable VX_tonemapDrivers = VX_MakeDriverTable("tonemap", kRows);
