// The tone-mapping family's drivers.
#include "VX_calc_tm.h"
#include "kernel/VX_kerneltable.h"

namespace
{
// Gathers the family's driver rows into a local array, from which VX_MakeDriverTable builds the
// table named "tonemap".
const VX_DriverRow kRows[] = {
    VX_DRIVER(TMfattal),  VX_DRIVER(TMlummeangrad), VX_DRIVER(TMconstgradlum),  VX_DRIVER(TMgradlum),
    VX_DRIVER(TMintense), VX_DRIVER(TMsigmoid),     VX_DRIVER(TMmeanexp),       VX_DRIVER(TMmeanlin),
    VX_DRIVER(TMmeanlog), VX_DRIVER(TMmeandiff),    VX_DRIVER(TMiterbrillance), VX_DRIVER(TMitercontrast),
    VX_DRIVER(Retinex),   VX_DRIVER(LumRetinex),
};
} // namespace

// Without extern, a namespace-scope const would stay private to this file.
extern const VX_DriverTable VX_tonemapDrivers = VX_MakeDriverTable("tonemap", kRows);
