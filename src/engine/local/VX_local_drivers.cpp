// The local tone, smoothing and neighbourhood de-noise family's drivers.
#include "kernel/VX_kerneltable.h"
#include "local/VX_calc_local.h"

// By name these drivers work on a copy of the block: the operator stack keeps its settings.
#define VX_DRIVER_ON_COPY(Name)                                                                                        \
    VX_DriverRow { #Name, VX_calcPixel##Name##OnCopy }

namespace
{
const VX_DriverRow kRows[] = {
    VX_DRIVER(ImageSmooth),      VX_DRIVER(ChannelSmooth),     VX_DRIVER(ColorSmooth),
    VX_DRIVER(SkySmooth),        VX_DRIVER(GaussSmooth),       VX_DRIVER(DeNoiseMinMax),
    VX_DRIVER(CombinedPrePass),  VX_DRIVER(LocalContrast),     VX_DRIVER(MaskLocalContrast),
    VX_DRIVER(HighlightProtect), VX_DRIVER(BalanceChroma),     VX_DRIVER(LightShadow),
    VX_DRIVER(ColorLightShadow), VX_DRIVER(DynamicLuminance),  VX_DRIVER(DoubleDynamicLuminance),
    VX_DRIVER(ReduceFog),        VX_DRIVER(HistogramEqualize), VX_DRIVER(SoftContrast),
    VX_DRIVER(SoftDetail),       VX_DRIVER(LuminanceContrast), VX_DRIVER(SoftContour),
    VX_DRIVER(SoftRGBContrast),  VX_DRIVER(SoftBorderlight),   VX_DRIVER(HighlightRecover),
    VX_DRIVER(FlattenLuminance), VX_DRIVER_ON_COPY(GaussAura),
};
} // namespace

extern const VX_DriverTable VX_localDrivers = VX_MakeDriverTable("local", kRows);
