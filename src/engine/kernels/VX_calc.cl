// Device kernels of the engine's operators. Each kernel bears the name of the
// CPU driver whose work it does and takes five arguments: the width in pixels,
// the rows of its input window, the source and destination pictures (16-bit
// channels) and the parameter block. Work item (x, y) computes output pixel x
// of row y of the window; y_offset is the window's first picture row.
// An operator without a kernel here runs on the CPU.

#define VX_MAX_PARAMETER 11
#define VX_MAX_PARAMETERSETS 256
#define VX_MAX_GEOMETRYSETS 32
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
#define VX_PI 3.14159265358979f

// Fused multiply-adds would shift the escape iteration of border pixels
// away from the CPU drivers.
#pragma OPENCL FP_CONTRACT OFF

// Double precision where the device has it, so that iterating operators
// follow the CPU drivers' arithmetic.
#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
typedef double vx_real;
#else
typedef float vx_real;
#endif

// The parameter block, byte for byte the host's record up to depthmapwidth.
struct Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[VX_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[VX_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];
    short lx[2 * VX_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    char depthmap[8];
};

// A channel value 0..1 as a 16-bit channel, truncated like the CPU drivers.
inline ushort VX_to16(float v) { return (ushort)(clamp(v, 0.0f, 1.0f) * 65535.0f); }

// ---------------------------------------------------------------- painting and graphic effects

// Mandelbrot picture in one colour over black; rows are picture rows
// y_offset + y, so stripes and whole pictures draw the same.
__kernel void VX_calcPixelMandelbrot(const uint width, const uint rows, __global const ushort* src,
                                     __global ushort* dst, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;

    const int iterations = (int)clamp(9984.0f * params->p[0][0] + 16.0f, 1.0f, 10000.0f);
    const vx_real zoom = ((vx_real)9900.0 * (vx_real)params->p[1][0] + (vx_real)100.0) / (vx_real)100.0;
    const float cycle = params->p[2][0];
    const vx_real cx = (vx_real)3.3 * (vx_real)params->p[3][0] - (vx_real)2.3;
    const vx_real cy = (vx_real)2.6 * (vx_real)params->p[3][1] - (vx_real)1.3;
    const float red = params->p[4][2] + 0.001f;
    const float green = params->p[4][3] + 0.001f;
    const float blue = params->p[4][4] + 0.001f;

    const vx_real rowStep = ((vx_real)2.6 / zoom) / (vx_real)params->height;
    vx_real ci = cy - (vx_real)1.3 / zoom + (vx_real)(y + params->y_offset) * rowStep;
    if (fabs(ci) < (vx_real)0.5 * rowStep)
        ci = 0;
    const vx_real cr = cx - (vx_real)1.65 / zoom + (vx_real)x * ((vx_real)3.3 / zoom) / (vx_real)params->width;

    vx_real zr = 0, zi = 0;
    vx_real sr = 1, si = 1; // saved point of the cycle check
    int interval = 1, nextSave = 1;
    float3 colour = (float3)(0.0f, 0.0f, 0.0f);
    for (int k = 1;; ++k) {
        const vx_real t = zr * zr - zi * zi + cr;
        zi = (vx_real)2.0 * zr * zi + ci;
        zr = t;
        if (fabs(zr - sr) < (vx_real)1e-8 && fabs(zi - si) < (vx_real)1e-8)
            break; // periodic orbit: inside
        if (k == nextSave) {
            sr = zr;
            si = zi;
            ++interval;
            nextSave = k + interval;
        }
        if (k >= iterations)
            break;
        if (zr * zr + zi * zi >= (vx_real)4.0) {
            const float u = fmod((float)k / 256.0f + 2.0f * cycle, 2.0f);
            const float w = u <= 1.0f ? u : 2.0f - u;
            const float m = fmax(red, fmax(green, blue));
            const float f = (1.0f - w) / m;
            colour = (float3)(red * f, green * f, blue * f);
            break;
        }
    }
    __global ushort* out = dst + ((size_t)y * width + x) * 3;
    out[0] = VX_to16(colour.x);
    out[1] = VX_to16(colour.y);
    out[2] = VX_to16(colour.z);
}
