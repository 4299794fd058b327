// The detail family's driver table for median and gap-fill de-noise, flatten de-noise, erode and dilate, artefact
// removal.
#include "detail/VX_calc_detail_median.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(DeNoiseMedian), VX_DRIVER(DeNoiseGapfill), VX_DRIVER(DeNoiseFlatten),
    VX_DRIVER(Erode),         VX_DRIVER(Dilate),         VX_DRIVER(RemoveArtifacts),
};
} // namespace

extern const VX_DriverTable VX_detailMedianDrivers = VX_MakeDriverTable("detail", kRows);
