// The preview size of a picture without storing its scaling factor: for
// jobs on worker threads, which leave the engine's preview scaling factor
// (VX_UI_SetPreviewScalingFactor) to the thread that started them.
#pragma once

// Same results as VX_UI_calcPreviewResolution; `factor` may be null.
void VX_PreviewResolution(float* pw, float* ph, float* factor, float w, float h, float megapixels);
