// Masks, brushes and the operator masks: engine side.
#pragma once

#include "VX_defs.h"

// ---- Brush, create-mask and effect-mask buffers

// ---- Mask functions used by the operators (luminance map, normalise, blur, detail mask)

struct VX_Params;

// 16-bit luminance of an RGB48 picture. With a colour map and the adaptive
// luminance mode above 0 the per-pixel weights (units of 1/32767) are used,
// otherwise the weights lumr, lumg, lumb of the block.
void VX_Mask_LuminanceMap(const uint16_t* source, const uint16_t* colmap, uint16_t* lum, int width, int height,
                          const VX_Params* params);

// Local-contrast mask of a luminance picture: bright where the 3 x 3
// neighbourhood varies, dark where it is flat. `offset` adds bright (> 0) or
// dark (< 0) areas; a negative `scale` inverts the result.
void VX_Mask_CalcDetailMask(int rebuildTable, int bands, int width, int height, const uint16_t* lum, uint16_t* detail,
                            float strength, float offset, float scale, const VX_Params* params);

// Stretches the mask onto 0..65532; a flat mask stays as it is.
void VX_Mask_Normalize(uint16_t* mask, int width, int height, const VX_Params* params);

// Box blur in place with the caller's work buffer (width x height values).
void VX_Mask_BlurNoAlloc(uint16_t* mask, int width, int height, uint16_t* tmp, float radius);

// Draws the mask as grey over the picture with weight show / 16384; show <= 2 leaves it alone.
void VX_Mask_Show(uint16_t* picture, const uint16_t* mask, int width, int height, int show, const VX_Params* params);

// ---- Mask operator pre-passes and runtime samplers
