// Engine start-up and release, and the lookup tables and small pictures
// built at start-up.
#pragma once

#include "VX_defs.h"

#define VX_TABLE_SIZE 65536
#define VX_BRTEMP_TABLE_SIZE 131072
#define VX_COLORCIRCLE_SIZE 80
#define VX_MANDELBROT_SIZE 250
#define VX_TEXTUREPATH_SIZE 2048

// entry i = e^(-i / 65535)
extern float VX_exp_table[VX_TABLE_SIZE];
// entry i = sqrt(i / 65535)
extern float VX_sqrt_table[VX_TABLE_SIZE];
// entry i = sqrt(sqrt(i / 65535))
extern float VX_qurt_table[VX_TABLE_SIZE];
// entry i = log2(1 + i / 65535); entries not above 0 hold 0.001
extern float VX_log2_table[VX_TABLE_SIZE];
// entry k = k - 65536 limited to -32767..32767
extern int16_t VX_brtemp_table[VX_BRTEMP_TABLE_SIZE];
// 80 x 80 colour circle and 250 x 250 Mandelbrot picture, 16-bit RGB.
extern unsigned short VX_pic_colorcicle[VX_COLORCIRCLE_SIZE * VX_COLORCIRCLE_SIZE * 3];
extern unsigned short VX_pic_mandelbrot[VX_MANDELBROT_SIZE * VX_MANDELBROT_SIZE * 3];
extern char VX_texturePath[VX_TEXTUREPATH_SIZE];

void VX_UI_Init(const char* texturePath, int threads);
// The program's start of the engine: VX_UI_Init, then every calculation on
// the CPU (memory limit 1 GiB) with no OpenCL device. The program and the
// engine tests start the engine through this one function.
void VX_UI_StartEngine(const char* texturePath, int threads);
void VX_UI_Release();
