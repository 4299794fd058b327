// The engine's one table of kernel names: every name the dispatcher or a
// property table knows, with all its properties, found through one hash map
// built on first use.
#pragma once

#include "VX_calccl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define VX_KERNEL_PREFIX "VX_calcPixel"

// How a kernel's neighbourhood radius is computed.
enum VX_SizeRule : uint8_t {
    VX_SIZE_CONST,         // value
    VX_SIZE_P00,           // trunc(p[0][0])
    VX_SIZE_P00_PSF,       // trunc(value * p[0][0] * previewscalingfactor)
    VX_SIZE_P00_THIRD_PSF, // trunc(value * p[0][0] / 3 * previewscalingfactor)
    VX_SIZE_PSF,           // trunc(value * previewscalingfactor)
};

// Whether a kernel must run on the CPU.
enum VX_CpuRule : uint8_t {
    VX_CPU_NEVER,       // names outside the dispatch table, and the listed exceptions
    VX_CPU_ALWAYS,      // every other operator of the dispatch table
    VX_CPU_FLAG,        // its own CPU-force flag
    VX_CPU_ADAPTIVELUM, // while the adaptive luminance mode is above 0
};

// The pixel-count override of the slow high-definition device kernels.
enum VX_SlowGpuRule : uint8_t { VX_SLOW_NONE, VX_SLOW_HD, VX_SLOW_UHD, VX_SLOW_U2HD };

enum VX_KernelClass : uint8_t {
    VX_CLASS_DETAILREMOVE = 1 << 0,
    VX_CLASS_FOCUSSTACK = 1 << 1,
    VX_CLASS_ORIGINALBLEND = 1 << 2,
    VX_CLASS_TONEMAP = 1 << 3,
    VX_CLASS_MASK = 1 << 4,
    VX_CLASS_NOSCALING = 1 << 5,
    VX_CLASS_FULLSIZE = 1 << 6,
};

struct VX_KernelInfo {
    std::string name; // full name, with the prefix
    bool dispatch = false;
    VX_KernelDriver driver = nullptr; // guarded by the engine lock
    int importance = 3;
    float multiplier = 1.0f;
    int geometry = -1;
    int spline = -1;
    VX_SizeRule sizeRule = VX_SIZE_CONST;
    float sizeValue = 500.0f;
    uint8_t classes = 0;
    VX_CpuRule cpu = VX_CPU_NEVER;
    int* cpuFlag = nullptr;
    VX_SlowGpuRule slow = VX_SLOW_NONE;
    int needRule = -1; // index into the execution-needed rules, -1 none
};

// The entry of a whole, case-sensitive name; nullptr for any other (or null) name.
VX_KernelInfo* VX_findKernel(const char* name);

// The operator names of the dispatch table (without the prefix), one
// ", "-separated list per operator family; defined next to the dispatcher.
const char* const* VX_dispatchNameLists(int* count);

// One row of a family's driver table: the operator's name (without the
// prefix) and its CPU driver. Written with VX_DRIVER, which states the name once.
struct VX_DriverRow {
    const char* name;
    VX_KernelDriver driver;
};
#define VX_DRIVER(Name)                                                                                                \
    VX_DriverRow { #Name, VX_calcPixel##Name }

// The driver table of one operator family, defined in the family's folder.
struct VX_DriverTable {
    const char* family;
    const VX_DriverRow* rows;
    size_t count;
};
template <size_t N> constexpr VX_DriverTable VX_MakeDriverTable(const char* family, const VX_DriverRow (&rows)[N])
{
    return {family, rows, N};
}

// The family tables; the dispatcher joins them (VX_dispatch.cpp).
extern const VX_DriverTable VX_maskDrivers;
extern const VX_DriverTable VX_mergeDrivers;
extern const VX_DriverTable VX_paintingDrivers;
extern const VX_DriverTable VX_localDrivers;
extern const VX_DriverTable VX_tonemapDrivers;
extern const VX_DriverTable VX_toneDrivers;
extern const VX_DriverTable VX_colourDrivers;
extern const VX_DriverTable VX_geometryDrivers;
extern const VX_DriverTable VX_lookDrivers;
extern const VX_DriverTable VX_effectsDrivers;
extern const VX_DriverTable VX_localToneDrivers;
extern const VX_DriverTable VX_overlayDrivers;
extern const VX_DriverTable VX_detailNlmDrivers;
extern const VX_DriverTable VX_detailBilateralDrivers;
extern const VX_DriverTable VX_detailMedianDrivers;
extern const VX_DriverTable VX_detailGradientDrivers;
extern const VX_DriverTable VX_detailKernelDrivers;

// Every family table, in the dispatcher's order.
const VX_DriverTable* const* VX_familyDriverTables(int* count);
// The rows of all family tables joined, in the same order.
const VX_DriverRow* VX_builtinDrivers(int* count);

// The define lines put ahead of the device program: its feature switches and a
// "CL_DISABLE_Pixel<Name>" for every kernel left out of it, in table order.
const std::vector<std::string>& VX_deviceProgramDefines();

// One per-kernel CPU-force flag of VX_CPU_FORCE_FLAGS, with its settings key.
struct VX_CpuForceFlag {
    const char* kernel; // without the prefix
    const char* key;    // "forceCPU_VX_calcPixel<Name>"
    int* flag;
    bool decides; // the flag decides where its kernel runs
    bool read;    // the kernel settings file reads it back
};
const VX_CpuForceFlag* VX_cpuForceFlags(int* count);

// Float to int by truncation toward zero, limited to the int range (NaN gives 0).
int VX_truncToInt(float v);
