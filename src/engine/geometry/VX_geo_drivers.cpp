// The geometry family's drivers.
#include "geometry/VX_calc_geometry.h"
#include "kernel/VX_kerneltable.h"

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(Vignette),       VX_DRIVER(CenterLight),         VX_DRIVER(Border),        VX_DRIVER(RAWGeometry),
    VX_DRIVER(LensCorrection), VX_DRIVER(ChromaticAberration), VX_DRIVER(ChromaticMove), VX_DRIVER(ChromaticZoom),
};
} // namespace

extern const VX_DriverTable VX_geometryDrivers = VX_MakeDriverTable("geometry", kRows);
