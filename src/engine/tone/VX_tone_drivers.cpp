// The tone family's drivers.
#include "kernel/VX_kerneltable.h"
#include "tone/VX_calc_tone.h"

namespace
{
// Lists the tone filters as driver rows and bundles them into one table named "tone". A filter
// left out of the rows is missing from that table.
const VX_DriverRow kRows[] = {
    VX_DRIVER(bwpoint),
    VX_DRIVER(manualbwpoint),
    VX_DRIVER(automaticbwpoint),
    VX_DRIVER(ManualRGBpoint),
    VX_DRIVER(GradationLagrange),
    VX_DRIVER(LogGradationLagrange),
    VX_DRIVER(AdjustLuminance),
    VX_DRIVER(ColorGradation),
    VX_DRIVER(LogColorGradation),
    VX_DRIVER(ExposureValue),
    VX_DRIVER(ReExposePicture),
    VX_DRIVER(SyntheticExposePicture),
    VX_DRIVER(BalanceShadowLight),
    VX_DRIVER(BalanceRGBShadowLight),
    VX_DRIVER(BasicTools),
    VX_DRIVER(WeighedBW),
    VX_DRIVER(HalfWeighedBW),
    VX_DRIVER(WeighedRGB),
};
} // namespace

// A namespace-level const is private to its source file by default; extern makes the table
// linkable from elsewhere.
extern const VX_DriverTable VX_toneDrivers = VX_MakeDriverTable("tone", kRows);
