// The device program's common part. The program is this text after the
// shared parameter header (VX_device_params.h), followed by the layer file
// and one file per operator family. Each kernel bears the name of the CPU
// driver whose work it does and takes five arguments: the width in pixels,
// the rows of its input window, the source and destination pictures (16-bit
// channels) and the parameter block. Work item (x, y) computes output pixel x
// of row y of the window; y_offset is the window's first picture row.
// An operator without a kernel here runs on the CPU.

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

// A channel value 0..1 as a 16-bit channel, truncated like the CPU drivers.
inline ushort VX_to16(float v) { return (ushort)(clamp(v, 0.0f, 1.0f) * 65535.0f); }
