// Tone-mapping runtime: the adaptive luminance colour map and the weight
// tables that operators build before their main pass.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

// Engine-wide 65536-entry tables, written only by the builders below.
extern int16_t VX_mwtemp_table[65536];
extern float VX_litemp_table[65536];
extern float VX_eptemp_table[65536];

// Per-pixel luminance weights (units of 1/32767) of `source` into `colmap`,
// as the adaptive luminance mode selects; srcBpp and dstBpp are not used.
// `scale` multiplies the smoothing radius.
void VX_calcTMcalcColmap(const uint16_t* source, uint16_t* colmap, int width, int height, int srcBpp, int dstBpp,
                         float scale);
void VX_alloc_TMcalcColmap(int width, int height);
void VX_free_TMcalcColmap();

// Box blur of an RGB48 picture: `passes` passes of radius radius / passes,
// horizontally into tmp, then vertically into dst. src may equal dst.
void VX_MT_BlurColmap(int radius, int passes, int width, int height, const uint16_t* src, uint16_t* dst, uint16_t* tmp);

void VX_task_calcTMcalcColmap(TaskFuncParams t);
void VX_task_calcTMblendDetailBlurColmap(TaskFuncParams t);
void VX_hor_BlurColmap(TaskFuncParams t);
void VX_vert_BlurColmap(TaskFuncParams t);

// Merge weight table: signed power curve of strength 2v (always rebuilt).
void VX_Pre_calcPixelMWtable(float v);
// Power table x^(0.999 v + 1.001), rebuilt when v changed.
void VX_Pre_calcPixelLItable(float v);
// Edge-protection table 1 - x^e * m, rebuilt when a value changed and m >= 0.001.
void VX_Pre_calcPixelEPtable(float exponent, float multiplier);

void VX_TaskPre_calcPixelMWtable(TaskFuncParams t);
void VX_TaskPre_calcPixelLItable(TaskFuncParams t);
void VX_TaskPre_calcPixelEPtable(TaskFuncParams t);
