// Region shapes: up to 32 soft superquadric blobs per operator that switch
// the operator on (additive) or off (subtractive) in parts of the picture.
#pragma once

#include "VX_defs.h"
#include "VX_math.h"
#include "kernelthreads.h"

struct VX_Params;

#define VX_GEO_SHAPES 32
#define VX_GEO_PROFILE 16384
// A distance term of a pixel outside a shape.
#define VX_GEO_OUTSIDE 0x20000000
// The largest sum of x and y terms that lies inside a shape.
#define VX_GEO_INSIDE_MAX 0x0FFFFFFF

extern int32_t* VX_geo_table[VX_GEO_SHAPES];
extern int32_t VX_geo_size[VX_GEO_SHAPES];
extern float VX_geo_exponent2[VX_GEO_SHAPES][VX_GEO_PROFILE];
extern float VX_geo_exponent2_par[VX_GEO_SHAPES][3];
extern uint8_t* VX_geo_lineaddidx;
extern uint8_t* VX_geo_linesubidx;
extern int32_t* VX_geo_lineaddam;
extern int32_t* VX_geo_linesubam;
extern int32_t VX_geo_lineaddsize;

// Rewrites the shapes of params->p[group] for a width x height picture and
// builds the distance terms, row lists and profiles the opacity reads.
void VX_calcPrepareGeometry(int width, int height, int group, VX_Params* params);
// Opacity 0 or 0.0025..1 at pixel (x, y) after a preparation for this picture size.
float VX_calcGeometryMethodOpacity(int x, int y, int width, int height, int group, const VX_Params* params);
float3 VX_calcGeometryMethodBlend(float3 source, float3 filtered, float opacity);
float3 VX_calcGeometryMethod(float3 source, float3 filtered, int x, int y, int width, int height, int group,
                             const VX_Params* params);

// Grow-only buffers of the terms and row lists; 0 on success, -1 when they
// cannot be had (everything is then freed).
int VX_geometryAllocBuffers(int width, int height);
void VX_geometryFreeBuffers();

void VX_TaskPre_calcPrepareGeometry(TaskFuncParams tp);
void VX_TaskPre_calcPrepareGeometryXTable(TaskFuncParams tp);
void VX_TaskPre_calcPrepareGeometryYTable(TaskFuncParams tp);
void VX_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams tp);
