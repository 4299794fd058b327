// Common constants of the calculation engine: status codes and calculation modes.
#pragma once

#include <cstddef>
#include <cstdint>

// Engine results. Drivers return 0, -1 when a work buffer cannot be had,
// -2 for a null picture and -99 for a size they cannot work on.
#define VX_SUCCESS 0
#define VX_OUTOFMEMORY (-1)
#define VX_ZEROPOINTER (-2)
#define VX_NOPATH (-3)
#define VX_NORESOLUTION (-99)

// Calculation modes and their log names "CPU", "OCL_CPU", "OCL_GPU".
#define VX_CALCMODE_CPU 1
#define VX_CALCMODE_OCL_CPU 2
#define VX_CALCMODE_OCL_GPU 3

// Name of a status code for log lines ("VX_SUCCESS", ...); "VX_UNKNOWN" otherwise.
const char* VX_StatusName(int status);
