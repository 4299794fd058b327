// The detail family's driver table for bilateral de-noise, recover, enhance, average and iterative de-noise.
#include "detail/VX_calc_detail_bilateral.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(DeNoiseVariance), VX_DRIVER(DeNoiseRecover), VX_DRIVER(Enhance),           VX_DRIVER(ColorEnhance),
    VX_DRIVER(ArtworkEnhance),  VX_DRIVER(DeNoiseAverage), VX_DRIVER(SubDeNoiseAverage), VX_DRIVER(DeNoiseIterative),
};
} // namespace

extern const VX_DriverTable VX_detailBilateralDrivers = VX_MakeDriverTable("detail", kRows);
