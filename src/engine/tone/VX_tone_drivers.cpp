// The tone family's drivers.
#include "kernel/VX_kerneltable.h"
#include "tone/VX_calc_tone.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(bwpoint),
    VX_DRIVER(manualbwpoint),
    VX_DRIVER(automaticbwpoint),
    VX_DRIVER(ManualRGBpoint),
};
} // namespace

extern const VX_DriverTable VX_toneDrivers = VX_MakeDriverTable("tone", kRows);
