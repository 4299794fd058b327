// The detail family's driver table for gradient map tasks, directional and gradient sharpening, gradient soften, colour noise and banding.
#include "kernel/VX_kerneltable.h"

// Rows are added as the drivers of this group arrive; an empty table adds no names.
extern const VX_DriverTable VX_detailGradientDrivers = {"detail", nullptr, 0};
