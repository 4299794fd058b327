// The look family's drivers.
#include "kernel/VX_kerneltable.h"
#include "look/VX_calc_look.h"

namespace
{
// clang-format off
const VX_DriverRow kRows[] = {
    VX_DRIVER(BWcorrection),
    VX_DRIVER(ToneCalibrate),
    VX_DRIVER(ColorSpaceConversion),
    VX_DRIVER(RGBTransform),
    VX_DRIVER(AutoRGBTransform),
    VX_DRIVER(StyleLomo),
    VX_DRIVER(StyleHolga),
    VX_DRIVER(StyleOrton),
    VX_DRIVER(StyleLowKey),
    VX_DRIVER(StyleHighKey),
    VX_DRIVER(StyleLithPrint),
    VX_DRIVER(StyleDragan),
    VX_DRIVER(StyleCross),
    VX_DRIVER(StyleInfrared),
    VX_DRIVER(StyleButtercream),
    VX_DRIVER(StyleIndianSummer),
    VX_DRIVER(Polfilter),
    VX_DRIVER(Yeartime),
};
// clang-format on
} // namespace

// A const object at namespace scope has internal linkage by default, so without extern here no
// other translation unit could link to this table. The rows it is built from stay private to this
// file.
extern const VX_DriverTable VX_lookDrivers = VX_MakeDriverTable("look", kRows);
