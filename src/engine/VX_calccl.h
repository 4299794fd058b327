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

// Per-kernel CPU-force flags (0 at start; the kernel speed comparison and the
// kernel settings file change them).
extern int forceCPU_VX_calcPixelDeNoiseMedian;
extern int forceCPU_VX_calcPixelDeNoiseLumHD;
extern int forceCPU_VX_calcPixelSyntheticExposePicture;
extern int forceCPU_VX_calcPixelReExposePicture;
extern int forceCPU_VX_calcPixelHDLumSharpen;
extern int forceCPU_VX_calcPixelColorSpaceConversion;
extern int forceCPU_VX_calcPixelHDRlumentropy;
extern int forceCPU_VX_calcPixelHDRlumrgb;
extern int forceCPU_VX_calcPixelHDRlinear;
extern int forceCPU_VX_calcPixelHDRloglinear;
extern int forceCPU_VX_calcPixelHDRquadriclinear;
extern int forceCPU_VX_calcPixelHDRsatlig;
extern int forceCPU_VX_calcPixelColorIntensity;
extern int forceCPU_VX_calcPixelSharpen;

// ---- Execution-needed rules

// 0 when the parameters leave the picture unchanged for this kernel, else 1.
int VX_UI_isKernelExecutionNeeded(const char* name, const VX_Params* params);
