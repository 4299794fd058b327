// The merge family's drivers: the weight operators of an exposure series and
// the weight-map blur.
#include "VX_calc_hdr.h"
#include "kernel/VX_kerneltable.h"

namespace
{
// clang-format off
const VX_DriverRow kRows[] = {
    VX_DRIVER(HDRaverage),        VX_DRIVER(FastHDRentropy),  VX_DRIVER(FastHDRmaxentropy), VX_DRIVER(FastHDRabsdist),
    VX_DRIVER(FastHDRrgbabsdist), VX_DRIVER(FastHDRdistance), VX_DRIVER(FastHDRrgrbgb),     VX_DRIVER(HDRlinBlurHorVer),
    VX_DRIVER(HDRlinear), VX_DRIVER(HDRquadriclinear), VX_DRIVER(HDRloglinear), VX_DRIVER(HDRlumrgb),
    VX_DRIVER(HDRsatlig), VX_DRIVER(HDRlumentropy), VX_DRIVER(HDRdetail), VX_DRIVER(HDRrgbdetail),
    VX_DRIVER(HDRfocusstacklin), VX_DRIVER(HDRfocusstacklum), VX_DRIVER(HDRfocusstackmce), VX_DRIVER(HDRfocusstackmse),
    VX_DRIVER(HDRfocusstackvar), VX_DRIVER(HDRfocusstackrgb), VX_DRIVER(HDRfocusstackpyramidmce),
    VX_DRIVER(HDRfocusstackpyramidmse), VX_DRIVER(HDRfocusstackpyramidvar), VX_DRIVER(HDRfocusstackpyramidrgb),
};
// clang-format on
} // namespace

extern const VX_DriverTable VX_mergeDrivers = VX_MakeDriverTable("merge", kRows);
