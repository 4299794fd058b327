// The detail family's driver table for non-local-means de-noise and sharpening (luminance, RGB, mask-limited).
#include "detail/VX_calc_detail_nlm.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(DeNoiseLumHD), VX_DRIVER(DeNoiseLumIterHD), VX_DRIVER(DeNoiseLumUHD),    VX_DRIVER(DeNoiseLumU2HD),
    VX_DRIVER(HDLumSharpen), VX_DRIVER(UHDLumSharpen),    VX_DRIVER(U2HDLumSharpen),   VX_DRIVER(DeNoiseHD),
    VX_DRIVER(HDSharpen),    VX_DRIVER(MaskDeNoiseLumHD), VX_DRIVER(MaskHDLumSharpen),
};
} // namespace

extern const VX_DriverTable VX_detailNlmDrivers = VX_MakeDriverTable("detail", kRows);
