// The detail family's driver table for gradient map tasks, directional and gradient sharpening, gradient soften, colour
// noise and banding.
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(GradientSoften),
    VX_DRIVER(GradientHDSharpen),
    VX_DRIVER(DirSharpen),
    VX_DRIVER(GradientSharpen),
};
} // namespace

extern const VX_DriverTable VX_detailGradientDrivers = VX_MakeDriverTable("detail", kRows);
