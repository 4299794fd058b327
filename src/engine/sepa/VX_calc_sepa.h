// Selective painting, engine side: the maps, the fourteen standard effects and
// the composite effect that the effect run applies to a picture.
//
// Every effect works on the rectangle x0..x1 (exclusive) by y0..y1 (exclusive)
// of the result picture (pDestImage), clipped to the picture, in row bands on
// the task pool. A picture pixel (x, y) reads its mask at (columns[x], rows[y]),
// the nearest-lower mask pixel; a mask value of 0 leaves the pixel alone.
// Intensities are taken as 0..1 (outside values are held to that range).
// The stages share this family's task records and the engine's tables: the
// caller holds the engine lock and runs one stage at a time.
#pragma once

#include "VX_sepa_data.h"
#include "kernelthreads.h"

// ---- luminance and gradient maps in the run's scratch buffer
// Luminance plane: the first W x H values; gradient plane: the 2 x W x H values after it.
void VX_CalcSPLuminanceMap(SSePa_Data* data, unsigned short* scratch, int x0, int y0, int x1, int y1, int margin);
void VX_CalcGradientFromLuminanceMap(SSePa_Data* data, unsigned short* scratch, int x0, int y0, int x1, int y1,
                                     float scale, int margin);
// Forgets which rectangle of a scratch buffer holds luminance (the buffer goes away).
void VX_SPForgetLuminanceMap();
void VX_Task_CalcSPLuminanceMap(TaskFuncParams p);
void VX_Task_CalcGradientFromLuminanceMap_3x3(TaskFuncParams p);

// ---- the standard effects; index is the mask number 0..13
void VX_CalcSPEffects_OriginalBlend(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                    const int* rows);
void VX_CalcSPEffects_Expose_Neg(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                 const int* rows);
void VX_CalcSPEffects_Expose(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                             const int* rows);
void VX_CalcSPEffects_ColorIntensity(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                     const int* rows);
void VX_CalcSPEffects_ColorIntensity_Neg(SSePa_Data* data, int index, int x0, int y0, int x1, int y1,
                                         const int* columns, const int* rows);
void VX_CalcSPEffects_OriginalColor(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                    const int* rows);
void VX_CalcSPEffects_Contrast(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                               const int* rows);
void VX_CalcSPEffects_Contrast_Neg(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                   const int* rows);
void VX_CalcSPEffects_Redeyes(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                              const int* rows);
// These read the scratch buffer: the luminance map with margin 1 (sharpen), the
// blurred source picture (blur) or the blurred luminance map (the others).
void VX_CalcSPEffects_Sharpen(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                              const int* rows, unsigned short* scratch);
void VX_CalcSPEffects_Blur(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                           const int* rows, unsigned short* scratch);
void VX_CalcSPEffects_Details(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                              const int* rows, unsigned short* scratch);
void VX_CalcSPEffects_Details_Neg(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                                  const int* rows, unsigned short* scratch);
void VX_CalcSPEffects_Beauty(SSePa_Data* data, int index, int x0, int y0, int x1, int y1, const int* columns,
                             const int* rows, unsigned short* scratch);

void VX_Task_CalcSPEffects_OriginalBlend(TaskFuncParams p);
void VX_Task_CalcSPEffects_Expose_Neg(TaskFuncParams p);
void VX_Task_CalcSPEffects_Expose(TaskFuncParams p);
void VX_Task_CalcSPEffects_ColorIntensity(TaskFuncParams p);
void VX_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams p);
void VX_Task_CalcSPEffects_OriginalColor(TaskFuncParams p);
void VX_Task_CalcSPEffects_Sharpen(TaskFuncParams p);
void VX_Task_CalcSPEffects_Blur(TaskFuncParams p);
void VX_Task_CalcSPEffects_Details(TaskFuncParams p);
void VX_Task_CalcSPEffects_Details_Neg(TaskFuncParams p);
void VX_Task_CalcSPEffects_Contrast(TaskFuncParams p);
void VX_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams p);
void VX_Task_CalcSPEffects_Redeyes(TaskFuncParams p);
void VX_Task_CalcSPEffects_Beauty(TaskFuncParams p);

// ---- composite picture effect, mask c 0..3
// The luminance curve of mask c into the first 65536 entries of VX_itemp_table.
void VX_Pre_CalcSPEffects_Composite(SSePa_Data* data, int c);
// Needs the curve of the same mask built just before.
void VX_CalcSPEffects_Composite(SSePa_Data* data, int c, int x0, int y0, int x1, int y1, const int* columns,
                                const int* rows);
void VX_TaskPre_CalcSPEffects_Composite(TaskFuncParams p);
void VX_Task_CalcSPEffects_Composite(TaskFuncParams p);
void VX_Task_CalcSPEffects_CompositeWithLayer(TaskFuncParams p);

// ---- texture effect, mask t 0..15
// Lighting curve and the three gamma curves of mask t into VX_temp_table .. VX_temp4_table.
void VX_Pre_CalcSPEffects_Texture(SSePa_Data* data, int t);
// The texture's offset map (brightness in byte 1, horizontal and vertical
// slope in bytes 0 and 2) in the engine's shared scratch buffer; null when the
// slot holds no 8-bit RGB texture or the map cannot be built whole.
unsigned char* VXPreUV_CalcSPEffects_Texture(SSePa_Data* data, int t);
// Needs the run's luminance and gradient maps in `scratch`, the curves of
// mask t and its offset map; a null offset map changes nothing.
void VX_CalcSPEffects_Texture(SSePa_Data* data, int t, int x0, int y0, int x1, int y1, int width, int height,
                              const int* columns, const int* rows, unsigned short* scratch, unsigned char* offsets);
void VX_TaskPre_CalcSPEffects_Texture(TaskFuncParams p);
void VX_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p);
void VX_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p);
void VX_Task_CalcSPEffects_Texture(TaskFuncParams p);
void VX_Task_CalcSPEffects_TextureWithLayer(TaskFuncParams p);

// ---- the effect run
// Applies every active mask of the record to pDestImage: 0, VX_ZEROPOINTER for
// a null record or picture, VX_OUTOFMEMORY (result unchanged) without its work buffers.
int VX_UI_CalcSPEffects(SSePa_Data* data);
