// Common constants of the calculation engine: status codes and calculation modes.
#pragma once

#include <cstddef>
#include <cstdint>

// The engine's one list of status codes: every entry point returns one of
// these, each value has one meaning. Operations whose result is a file's
// success (0 written, 1 not written) keep their 0/1 and never mix it with a
// negative code (see VX_CombineFileStatus).
enum VX_Status : int {
    VX_SUCCESS = 0,
    VX_OUTOFMEMORY = -1,         // a work buffer cannot be had
    VX_ZEROPOINTER = -2,         // a null picture or record
    VX_ALIGN_NOINFORMATION = -3, // an alignment pass finds too little structure
    VX_ALIGN_NOTNEEDED = -4,     // an alignment pass has nothing to do
    VX_ALIGN_NOIMPROVEMENT = -5, // an alignment pass finds no improvement
    VX_DEVICEFAILED = -6,        // an OpenCL call of a device run failed
    VX_NOMASKRESOLUTION = -7,    // a mask operation's width or height is not positive
    VX_NOPATH = -8,              // an empty file name
    VX_NOFUNCTION = -20,         // a worker job whose function is not registered
    VX_BADFILE = -21,            // a side file missing data or not uncompressing
    VX_NOKERNEL = -22,           // a kernel name without a CPU driver
    VX_NORESOLUTION = -99,       // a width or height the operation cannot work on
};

// The largest width or height of a picture the program handles. A size read
// from a file is checked against it before any arithmetic, so that no product
// of sizes can wrap.
constexpr int VX_MAX_PICTURE_SIDE = 65535;

// The older name of the alignment passes' "no improvement".
#define VX_NOIMPROVEMENT VX_ALIGN_NOIMPROVEMENT

// Joins the results of several file writes: the first negative code wins,
// otherwise 1 when any write failed, else 0.
constexpr int VX_CombineFileStatus(int a, int b) { return a < 0 ? a : b < 0 ? b : (a | b); }

// Calculation modes and their log names "CPU", "OCL_CPU", "OCL_GPU".
#define VX_CALCMODE_CPU 1
#define VX_CALCMODE_OCL_CPU 2
#define VX_CALCMODE_OCL_GPU 3

// Name of a status code for log lines ("VX_SUCCESS", ...); "VX_UNKNOWN" otherwise.
const char* VX_StatusName(int status);
