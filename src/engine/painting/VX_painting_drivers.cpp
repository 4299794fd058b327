// The painting family's drivers.
#include "kernel/VX_kerneltable.h"
#include "painting/VX_calc_paint.h"

namespace
{
// Lists the painting filters as a constant array of driver rows, one VX_DRIVER entry per filter,
// which is then handed with the family name "painting" to VX_MakeDriverTable to form the family's
// table.
const VX_DriverRow kRows[] = {
    VX_DRIVER(Mandelbrot), VX_DRIVER(ColorPalette), VX_DRIVER(ColorSpectrum), VX_DRIVER(WaxPaint),
    VX_DRIVER(Plastics),   VX_DRIVER(AddReflector), VX_DRIVER(SoftRelief),    VX_DRIVER(Pointilize),
    VX_DRIVER(Dissolve),   VX_DRIVER(C64),          VX_DRIVER(DitherFS),      VX_DRIVER(Psycho),
    VX_DRIVER(Popart),     VX_DRIVER(ComicPaint),   VX_DRIVER(PencilPaint),   VX_DRIVER(ColorPencilPaint),
    VX_DRIVER(Cubify),     VX_DRIVER(GlasStruct),   VX_DRIVER(Halftone),      VX_DRIVER(Hatching),
    VX_DRIVER(Doppler),    VX_DRIVER(ThemeMosaik),  VX_DRIVER(FotoMosaik),    VX_DRIVER(Painting),
    VX_DRIVER(Oelbild),    VX_DRIVER(Oilpaint),     VX_DRIVER(Paintbrush),    VX_DRIVER(AquaPaintbrush),
    VX_DRIVER(ChalkPaint), VX_DRIVER(Polygonize),
};
} // namespace

// A namespace-scope const has internal linkage by default in C++; extern gives this definition
// external linkage, so other translation units can link to it.
extern const VX_DriverTable VX_paintingDrivers = VX_MakeDriverTable("painting", kRows);
