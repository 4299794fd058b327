// The mask family's drivers.
#include "kernel/VX_kerneltable.h"
#include "mask/VX_calc_mask.h"

namespace
{
// Gathers the mask operators' driver rows in one array, from which VX_MakeDriverTable builds the
// table named "mask".
const VX_DriverRow kRows[] = {
    VX_DRIVER(MaskRemove),     VX_DRIVER(MaskDetail),    VX_DRIVER(MaskNonDetail),  VX_DRIVER(MaskLuminance),
    VX_DRIVER(MaskSaturation), VX_DRIVER(MaskColor),     VX_DRIVER(MaskHighlights), VX_DRIVER(MaskMidtones),
    VX_DRIVER(MaskShadows),    VX_DRIVER(MaskChannelR),  VX_DRIVER(MaskChannelG),   VX_DRIVER(MaskChannelB),
    VX_DRIVER(MaskMinMax),     VX_DRIVER(MaskGradation),
};
} // namespace

// Without extern, a const at namespace scope would be private to this source.
extern const VX_DriverTable VX_maskDrivers = VX_MakeDriverTable("mask", kRows);
