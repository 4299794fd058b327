// Running operators ("kernels") by name: the name dispatcher, the per-kernel
// property tables and the class, run-mode and execution-needed checks.
#pragma once

#include "VX_defs.h"

struct VX_Params;

// Common signature of every operator driver VX_calcPixel<Name>.
typedef int (*VX_KernelDriver)(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params);

// ---- Name dispatcher

// Runs the named operator on the CPU. Stores the progress globals first;
// -2 for a null picture, VX_NOKERNEL (with one log line) when no driver has
// that name, else the driver's result.
int VX_UI_executeKernel(const char* name, unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcBpp, float progressStart, float progressDelta,
                        unsigned dstBpp, VX_Params* params, int category);

// Pixels one device enqueue may cover for this kernel (2..256 packs).
int VX_UI_getMaxPixelPerKernel(const char* name, VX_Params* params);

// Installs the CPU driver of a kernel name (nullptr removes it) and returns
// the driver it replaces. Operator families call this for names whose driver
// is not in the built-in table; any other name is accepted as well.
VX_KernelDriver VX_UI_RegisterKernelDriver(const char* name, VX_KernelDriver driver);
// The driver that currently runs for a name, or nullptr.
VX_KernelDriver VX_UI_GetKernelDriver(const char* name);
// 1 when the name is one of the operators the dispatcher knows, else 0.
int VX_UI_isDispatchKernel(const char* name);
// Number of operator names in the dispatch table.
int VX_UI_getDispatchKernelCount();

// ---- Property tables

int VX_UI_getKernelImportance(const char* name);
float VX_UI_getSpecificKernelMultiplier(const char* name);
int VX_UI_getKernelGeometryIndex(const char* name);
int VX_UI_getKernelSplineIndex(const char* name);
int VX_UI_getKernelSize(const char* name, const VX_Params* params);

// ---- Class and run-mode checks

int VX_UI_checkKernelIsDetailRemove(const char* name);
int VX_UI_checkKernelIsFocusStacking(const char* name);
int VX_UI_checkKernelIsOriginalBlend(const char* name);
int VX_UI_checkKernelIsTonemapping(const char* name);
int VX_UI_checkKernelIsMask(const char* name);
int VX_UI_checkKernelAllowsScaling(const char* name);
int VX_UI_checkKernelForcesCPU(const char* name);
int VX_UI_checkKernelNeedFullSize(const char* name);
int VX_UI_checkKernelForcesSlowGPUExecution(const char* name, const VX_Params* params);

// The per-kernel CPU-force flags, one row each in the kernel settings file's
// order: the kernel (after "VX_calcPixel"), whether the flag decides where
// the kernel runs (otherwise the kernel always runs on the CPU), and whether
// the kernel settings file reads it back. Each row declares
// forceCPU_VX_calcPixel<Name> (0 at start; the kernel speed comparison and
// the kernel settings file change them).
#define VX_CPU_FORCE_FLAGS(X)                                                                                          \
    X(ReExposePicture, true, true)                                                                                     \
    X(SyntheticExposePicture, true, true)                                                                              \
    X(ColorIntensity, false, true)                                                                                     \
    X(DeNoiseMedian, true, true)                                                                                       \
    X(Sharpen, false, true)                                                                                            \
    X(ColorSpaceConversion, true, true)                                                                                \
    X(DeNoiseLumHD, true, true)                                                                                        \
    X(HDLumSharpen, true, true)                                                                                        \
    X(HDRlumentropy, true, false)                                                                                      \
    X(HDRlumrgb, true, false)                                                                                          \
    X(HDRlinear, true, false)                                                                                          \
    X(HDRloglinear, true, false)                                                                                       \
    X(HDRquadriclinear, true, false)                                                                                   \
    X(HDRsatlig, true, false)

#define VX_DECLARE_CPU_FORCE_FLAG(Name, decides, read) extern int forceCPU_VX_calcPixel##Name;
VX_CPU_FORCE_FLAGS(VX_DECLARE_CPU_FORCE_FLAG)
#undef VX_DECLARE_CPU_FORCE_FLAG

// ---- Execution-needed rules

// 0 when the parameters leave the picture unchanged for this kernel, else 1.
int VX_UI_isKernelExecutionNeeded(const char* name, const VX_Params* params);
