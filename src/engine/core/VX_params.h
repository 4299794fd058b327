// The operator parameter block. Its layout is shared byte for byte with the
// device program: both read it from device/VX_device_params.h.
#pragma once

#include "device/VX_device_params.h"

#include <cstddef>
#include <cstdint>

static_assert(offsetof(VX_Params, loopstep) == 0);
static_assert(offsetof(VX_Params, lumr) == 4);
static_assert(offsetof(VX_Params, lumg) == 8);
static_assert(offsetof(VX_Params, lumb) == 12);
static_assert(offsetof(VX_Params, lummin) == 16);
static_assert(offsetof(VX_Params, lummax) == 20);
static_assert(offsetof(VX_Params, previewscalingfactor) == 24);
static_assert(offsetof(VX_Params, kernel_exponent) == 28);
static_assert(offsetof(VX_Params, anim_count) == 32);
static_assert(offsetof(VX_Params, gpu_loopstep_mulitplier) == 36);
static_assert(offsetof(VX_Params, cpu_loopstep_mulitplier) == 40);
static_assert(offsetof(VX_Params, unit_kernel_multiplier) == 44);
static_assert(offsetof(VX_Params, tmedgeprotectexp) == 48);
static_assert(offsetof(VX_Params, tmedgeprotectmul) == 52);
static_assert(offsetof(VX_Params, panoramamode) == 56);
static_assert(offsetof(VX_Params, geometry_needed) == 60);
static_assert(offsetof(VX_Params, geometry_addidx) == 64);
static_assert(offsetof(VX_Params, geometry_addam) == 192);
static_assert(offsetof(VX_Params, geometry_subidx) == 196);
static_assert(offsetof(VX_Params, geometry_subam) == 324);
static_assert(offsetof(VX_Params, width) == 328);
static_assert(offsetof(VX_Params, height) == 332);
static_assert(offsetof(VX_Params, y_offset) == 336);
static_assert(offsetof(VX_Params, a) == 340);
static_assert(offsetof(VX_Params, b) == 368);
static_assert(offsetof(VX_Params, c) == 396);
static_assert(offsetof(VX_Params, d) == 424);
static_assert(offsetof(VX_Params, xp) == 452);
static_assert(offsetof(VX_Params, p) == 480);
static_assert(offsetof(VX_Params, lx) == 11744);
static_assert(offsetof(VX_Params, lx_max) == 13746);
static_assert(offsetof(VX_Params, depthmapwidth) == 13748);
static_assert(offsetof(VX_Params, depthmapheight) == 13752);
static_assert(offsetof(VX_Params, depthmap) == 13760);
static_assert(sizeof(VX_Params) == 13768);

// Fills lx and lx_max for a superquadric footprint of the given radius with the
// block's kernel_exponent. Radii above VX_MAX_KERNEL_HEIGHT leave lx at 0 and set lx_max to 501.
void VX_setKernelSuperquadricTable(int radius, VX_Params* params);
// loopstep + kernelsize / trunc(cpu_loopstep_mulitplier): larger kernels sample more sparsely.
int VX_calcLoopstep(int loopstep, int kernelsize, const VX_Params* params);

// The neighbourhood size of a kernel operator: radius0 = trunc(p[0][0] x factor x
// previewscalingfactor x unit_kernel_multiplier) (NaN and negative give 0), the loop
// step (at least 1) and the radius rounded down to a multiple of the step, held to
// 1..VX_MAX_KERNEL_HEIGHT, the reach of the kernel tables.
struct VX_KernelRadius {
    int radius0;
    int step;
    int radius;
};
VX_KernelRadius VX_calcKernelRadius(const VX_Params* params, float factor);

// ---- Rows of a block that a filter fills before it runs another filter as a step
// All 256 values of a row set to 0 (no region shapes).
void VX_ParamsZeroRow(VX_Params* params, int row);
// A layer row: no layer mode, opacity 100 %.
void VX_ParamsPlainLayerRow(VX_Params* params, int row);
// A six-point curve row: x = 0, 0.2 .. 1 in the even columns, y[0..5] in the odd ones.
void VX_ParamsCurveRow(VX_Params* params, int row, const float y[6]);
