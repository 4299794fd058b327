// The overlay family's drivers.
#include "kernel/VX_kerneltable.h"
#include "overlay/VX_calc_overlay.h"

namespace
{
// Gathers the overlay drivers into one constant array, from which the table of the "overlay"
// family is built. Rows take the driver's bare name, without the VX_calcPixel prefix that the
// header's macro adds. Each driver declared in the header has a row here, so a new one needs both
// entries.
const VX_DriverRow kRows[] = {
    VX_DRIVER(AddGrain),
    VX_DRIVER(FractalGrain),
    VX_DRIVER(AnalogGrain),
    VX_DRIVER(StructureCloth),
    VX_DRIVER(StructureCrack),
    VX_DRIVER(StructureLinen),
    VX_DRIVER(StructurePaper),
    VX_DRIVER(StructureMetal),
    VX_DRIVER(StructureStone),
    VX_DRIVER(StructureWave),
    VX_DRIVER(StructurePuzzle),
    VX_DRIVER(StructureVignette),
    VX_DRIVER(StructureProjection),
    VX_DRIVER(StructureFilmframe),
    VX_DRIVER(Flags),
    VX_DRIVER(Motiv),
    VX_DRIVER(HWMotiv),
    VX_DRIVER(FaultExposure),
    VX_DRIVER(LightBorder),
    VX_DRIVER(StructureGlow),
    VX_DRIVER(StructureFirework),
    VX_DRIVER(StructureSpot),
    VX_DRIVER(StructureTone),
    VX_DRIVER(StructureLight),
    VX_DRIVER(StructureDouble),
    VX_DRIVER(LensGlow),
    VX_DRIVER(LensFlare),
    VX_DRIVER(Regenbogen),
    VX_DRIVER(Stars),
    VX_DRIVER(Moon),
    VX_DRIVER(NeonLight),
    VX_DRIVER(LightPaint),
    VX_DRIVER(Rain),
    VX_DRIVER(Snow),
    VX_DRIVER(SoapBubbles),
    VX_DRIVER(AirBubbles),
    VX_DRIVER(StructureDust),
    VX_DRIVER(PolarLight),
    VX_DRIVER(Ornament),
    VX_DRIVER(Flash),
    VX_DRIVER(Kirlian),
    VX_DRIVER(Fire),
    VX_DRIVER(Smoke),
    VX_DRIVER(SoftKirlian),
    VX_DRIVER(FluidKirlian),
};
} // namespace

// In C++ a const object at namespace scope is private to its source file; extern gives the table
// external linkage.
extern const VX_DriverTable VX_overlayDrivers = VX_MakeDriverTable("overlay", kRows);
