// The operator parameter block. Its layout is shared byte for byte with the
// struct Params of the kernel source, so fields are never reordered.
#pragma once

#include <cstddef>
#include <cstdint>

// First dimension of p, the group index; with 256 floats per group p takes 11 * 256 * 4 = 11264
// bytes. Changing either number moves lx and everything behind it, in the kernel source as well.
#define VX_MAX_PARAMETER 11
#define VX_MAX_PARAMETERSETS 256
// Same count as VX_GEO_SHAPES. It sizes both geometry index lists, 32 * 4 = 128 bytes each.
#define VX_MAX_GEOMETRYSETS 32
#define VX_MAX_KERNEL_HEIGHT 500
#define VX_KERNELSTRIPE_HEIGHT 500
#define VX_GEOMETRY_SHARPNESS_EXP 0.08f
// Equals the smallest non-zero opacity that VX_calcGeometryMethodOpacity returns.
#define VX_GEOMETRY_LOW_CLIPPING 0.0025f
#define VX_EPSILON 0.001f

#define VX_MAX_HDR_KERNELSIZE 50
#define VX_MAX_TM_KERNELSIZE 500
#define VX_MAX_EH_KERNELSIZE 500
#define VX_MAX_BL_KERNELSIZE 500
#define VX_MAX_WH_KERNELSIZE 500
#define VX_MAX_LT_KERNELSIZE 50
#define VX_MAX_PA_KERNELSIZE 50
#define VX_MAX_CA_KERNELSIZE 30
#define VX_MAX_DN_KERNELSIZE 50
#define VX_MAX_RB_KERNELSIZE 200
#define VX_MAX_WARP_KERNELSIZE 500
// Multiplying by 65534 and adding 1 takes 0..1 to 1..65535, the 16-bit range without zero.
#define VX_HDR_MUL 65534.0f
#define VX_HDR_ADD 1.0f
#define VX_TM_MAKRO_MUL 1.3f
#define VX_TM_MIKRO_MUL 5.0f
#define VX_TM_DAMPBRIGHTNESS 0.7f
#define VX_WB_EXPONENT 2.0f
// No f suffix, unlike the constants above: an expression using it is calculated in double.
#define VX_PI 3.14159265358979

struct VX_Params {
    int32_t loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    // Shapes the footprint in lx, so VX_setKernelSuperquadricTable has to run again after a change
    // here.
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    // VX_calcLoopstep drops the fraction before dividing: with 20.7 here, a loopstep of 1 and a
    // kernel size of 100 give 1 + 100 / 20 = 6.
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[VX_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[VX_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];
    // 2 * 500 + 1 = 1001 entries of 16 bits. Together with lx_max they fill 2004 bytes, so the
    // 32-bit fields that follow need no padding.
    int16_t lx[2 * VX_MAX_KERNEL_HEIGHT + 1];
    int16_t lx_max;
    int32_t depthmapwidth;
    int32_t depthmapheight;
    // The fields before it end at 13756; the forced alignment leaves 4 unused bytes and puts it at
    // 13760, even where a 64-bit integer would otherwise align to 4.
    alignas(8) uint64_t depthmap; // reserved; never read
};

// These checks stop the build when a field moves, where the kernel source would otherwise read
// wrong values without any error. A deliberate change needs the same edit in both structs and new
// numbers here.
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
