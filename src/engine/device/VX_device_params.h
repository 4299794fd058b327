// The operator parameter block and its constants, read by the C++ engine and,
// as the head of the device program, by OpenCL C. The record is copied byte
// for byte into a device buffer, so fields are never reordered.
#ifndef VX_DEVICE_PARAMS_H
#define VX_DEVICE_PARAMS_H

#ifdef __OPENCL_VERSION__
// OpenCL C fixes int at 32 bits, short at 16 and ulong at 64, so these aliases match the host's
// fixed-width types in size.
typedef int vx_int32;
typedef short vx_int16;
typedef ulong vx_uint64;
#define VX_ALIGN8
#define VX_PARAMS_STRUCT Params
// The f suffix keeps device arithmetic in single precision; the host constant is a double.
#define VX_PI 3.14159265358979f
#else
#include <cstdint>
typedef int32_t vx_int32;
typedef int16_t vx_int16;
typedef uint64_t vx_uint64;
#define VX_ALIGN8 alignas(8)
#define VX_PARAMS_STRUCT VX_Params
#define VX_PI 3.14159265358979
#endif

#define VX_MAX_PARAMETER 11
#define VX_MAX_PARAMETERSETS 256
#define VX_MAX_GEOMETRYSETS 32
// Also sizes lx in the record, so changing it moves the fields behind that table.
#define VX_MAX_KERNEL_HEIGHT 500
#define VX_KERNELSTRIPE_HEIGHT 500
#define VX_GEOMETRY_SHARPNESS_EXP 0.08f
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
#define VX_HDR_MUL 65534.0f
#define VX_HDR_ADD 1.0f
#define VX_TM_MAKRO_MUL 1.3f
#define VX_TM_MIKRO_MUL 5.0f
#define VX_TM_DAMPBRIGHTNESS 0.7f
#define VX_WB_EXPONENT 2.0f

struct VX_PARAMS_STRUCT {
    vx_int32 loopstep;
    // Weights of the red, green and blue channels in the luminance sum.
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    // Multiplied into filter radii along with unit_kernel_multiplier, so a radius in pixels
    // follows the preview's scale.
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    vx_int32 panoramamode;
    vx_int32 geometry_needed;
    vx_int32 geometry_addidx[VX_MAX_GEOMETRYSETS];
    vx_int32 geometry_addam;
    vx_int32 geometry_subidx[VX_MAX_GEOMETRYSETS];
    vx_int32 geometry_subam;
    vx_int32 width;
    vx_int32 height;
    vx_int32 y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    // Parameter number first, set second: p[1][0] is parameter 1 of set 0.
    float p[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];
    // 1001 entries; with lx_max they fill 2004 bytes, so the next 32-bit field needs no padding.
    vx_int16 lx[2 * VX_MAX_KERNEL_HEIGHT + 1];
    vx_int16 lx_max;
    vx_int32 depthmapwidth;
    vx_int32 depthmapheight;
    // The fields before it end at byte 13756, so 8-byte alignment puts it at 13760 on both sides,
    // even where a host ABI aligns 64-bit members to 4.
    VX_ALIGN8 vx_uint64 depthmap; // reserved; never read
};

#endif
