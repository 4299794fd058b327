// The detail family's driver table for gradient map tasks, directional and gradient sharpening, gradient soften, colour
// noise and banding.
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"

namespace
{
// clang-format off
const VX_DriverRow kRows[] = {
    VX_DRIVER(GradientSoften),
    VX_DRIVER(GradientHDSharpen),
    VX_DRIVER(DirSharpen),
    VX_DRIVER(GradientSharpen),
    VX_DRIVER(DeNoiseColor),
    VX_DRIVER(DeNoiseBanding),
};
// clang-format on
} // namespace

extern const VX_DriverTable VX_detailGradientDrivers = VX_MakeDriverTable("detail", kRows);
