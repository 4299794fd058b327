// The detail family's driver table for min-max and point-spread kernel sharpening.
#include "kernel/VX_kerneltable.h"

// Rows are added as the drivers of this group arrive; an empty table adds no names.
extern const VX_DriverTable VX_detailKernelDrivers = {"detail", nullptr, 0};
