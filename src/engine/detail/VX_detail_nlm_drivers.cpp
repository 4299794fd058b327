// The detail family's driver table for non-local-means de-noise and sharpening (luminance, RGB, mask-limited).
#include "kernel/VX_kerneltable.h"

// Rows are added as the drivers of this group arrive; an empty table adds no names.
extern const VX_DriverTable VX_detailNlmDrivers = {"detail", nullptr, 0};
