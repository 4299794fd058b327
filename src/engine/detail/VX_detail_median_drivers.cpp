// The detail family's driver table for median and gap-fill de-noise, flatten de-noise, erode and dilate, artefact removal.
#include "kernel/VX_kerneltable.h"

// Rows are added as the drivers of this group arrive; an empty table adds no names.
extern const VX_DriverTable VX_detailMedianDrivers = {"detail", nullptr, 0};
