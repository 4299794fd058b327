// The detail family's driver table for bilateral de-noise, recover, enhance, average and iterative de-noise.
#include "kernel/VX_kerneltable.h"

// Rows are added as the drivers of this group arrive; an empty table adds no names.
extern const VX_DriverTable VX_detailBilateralDrivers = {"detail", nullptr, 0};
