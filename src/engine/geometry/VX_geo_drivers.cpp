// The geometry family's drivers.
#include "geometry/VX_calc_geometry.h"
#include "kernel/VX_kerneltable.h"

namespace
{
// Gathers the geometry family's driver rows in one constant array and publishes it as a named
// table. The array is private to this translation unit, so other code reaches the rows through
// VX_geometryDrivers.
const VX_DriverRow kRows[] = {
    VX_DRIVER(Vignette),      VX_DRIVER(CenterLight),    VX_DRIVER(Border),
    VX_DRIVER(RAWGeometry),   VX_DRIVER(LensCorrection), VX_DRIVER(ChromaticAberration),
    VX_DRIVER(ChromaticMove), VX_DRIVER(ChromaticZoom),  VX_DRIVER(Rotate),
    VX_DRIVER(Horizon),       VX_DRIVER(Perspective),    VX_DRIVER(Trapez),
    VX_DRIVER(Offset),        VX_DRIVER(Focus),          VX_DRIVER(TiltShift),
    VX_DRIVER(TiltFog),       VX_DRIVER(BokehBlur),      VX_DRIVER(BokehLight),
    VX_DRIVER(DirBlur),       VX_DRIVER(HorBlur),        VX_DRIVER(VerBlur),
    VX_DRIVER(RadialBlur),    VX_DRIVER(Twirl),          VX_DRIVER(Magnet),
    VX_DRIVER(WaveDistort),   VX_DRIVER(Airbag),         VX_DRIVER(Warp),
    VX_DRIVER(Bubble),        VX_DRIVER(HorMirror),      VX_DRIVER(VerMirror),
    VX_DRIVER(Kaleidoskop),   VX_DRIVER(Reflection),     VX_DRIVER(AddFrame),
};
} // namespace

// A const object at namespace scope has internal linkage by default; extern makes the table
// linkable from elsewhere even without an earlier extern declaration.
extern const VX_DriverTable VX_geometryDrivers = VX_MakeDriverTable("geometry", kRows);
