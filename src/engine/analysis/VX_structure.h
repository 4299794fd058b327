// Structure detection: sorts the pixels of an RGB48 picture into up to four
// class masks, either by one measured quantity (sharpness, luminance,
// saturation) or by the typical colours of a scene type, and the display and
// blends that use those masks.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

enum VX_StructureType {
    VX_STRUCTURE_LANDSCAPE = 1,
    VX_STRUCTURE_ALTSTADT = 2,
    VX_STRUCTURE_BEACH = 3,
    VX_STRUCTURE_BLUMEN = 4,
    VX_STRUCTURE_WALD = 5,
    VX_STRUCTURE_WUSTE = 6,
    VX_STRUCTURE_SCHNEEBERG = 7,
    VX_STRUCTURE_SHARPNESS = 8,
    VX_STRUCTURE_LUMINANCE = 9,
    VX_STRUCTURE_SATURATION = 10,
};

// Fills the masks M1..M4 (w x h values each) for `type` and smooths them;
// `smoothing` runs from 0 to 1. The destination picture is not written.
void VX_calcStructureDetection(int type, const uint16_t* src, uint16_t* dst, int w, int h, uint16_t* m1,
                               float smoothing, uint16_t* m2, uint16_t* m3, uint16_t* m4);
// Five values per pixel: luminance, local detail and the colour direction.
void VX_calcStructureBuffer(const uint16_t* src, int w, int h, uint16_t* structure);
// Draws the masks as colours (0xRRGGBB) over black, each with its intensity.
void VX_showStructureDetection(const uint16_t* src, uint16_t* dst, int w, int h, const uint16_t* m1, const uint16_t* m2,
                               float i1, float i2, float i3, float i4, const uint16_t* m3, const uint16_t* m4, int col1,
                               int col2, int col3, int col4);
// Blends the processed picture back towards the source through the masks.
void VX_blendStructureDetection(const uint16_t* src, uint16_t* processed, int w, int h, const uint16_t* m1,
                                const uint16_t* m2, float i1, float i2, float i3, float i4, const uint16_t* m3,
                                const uint16_t* m4);
// processed = source + (processed - source) x intensity.
void VX_blendBufferIntensity(const uint16_t* src, uint16_t* processed, int w, int h, float intensity);
void VX_showStructureChrominance(const uint16_t* src, uint16_t* dst, int w, int h, const uint16_t* structure);
void VX_showStructureDetail(const uint16_t* src, uint16_t* dst, int w, int h, const uint16_t* structure);
void VX_showStructureLuminance(const uint16_t* src, uint16_t* dst, int w, int h, const uint16_t* structure);

void VX_task_calcStructureBuffer(TaskFuncParams t);
void VX_task_calcStructureDetection_Landscape(TaskFuncParams t);
void VX_task_calcStructureDetection_Altstadt(TaskFuncParams t);
void VX_task_calcStructureDetection_Beach(TaskFuncParams t);
void VX_task_calcStructureDetection_Blumen(TaskFuncParams t);
void VX_task_calcStructureDetection_Wald(TaskFuncParams t);
void VX_task_calcStructureDetection_Wuste(TaskFuncParams t);
void VX_task_calcStructureDetection_Schneeberg(TaskFuncParams t);
void VX_task_calcStructureDetection_Sharpness(TaskFuncParams t);
void VX_task_calcStructureDetection_Luminance(TaskFuncParams t);
void VX_task_calcStructureDetection_Saturation(TaskFuncParams t);
void VX_task_blurStructureDetection(TaskFuncParams t);
void VX_task_showStructureDetection(TaskFuncParams t);
void VX_task_blendStructureDetection(TaskFuncParams t);
void VX_task_blendBufferIntensity(TaskFuncParams t);
