// The detail family's driver table for min-max and point-spread kernel sharpening.
#include "detail/VX_calc_detail_kernel.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(Sharpen),
    VX_DRIVER(SubSharpen),
    VX_DRIVER(KernelSharpen),
    VX_DRIVER(KernelRGBSharpen),
};
} // namespace

extern const VX_DriverTable VX_detailKernelDrivers = VX_MakeDriverTable("detail", kRows);
