// Engine-owned buffers of the painting and mask functions, and the stencil
// colour table built at engine start.
#include "VX_calc_mask.h"

#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Holds zeros until VX_StencilSetupTables has run, so that call must come before the first lookup.
int VX_stencil_rgb[VX_STENCIL_TABLE_SIZE];
uint32_t* VX_Brush_buffer = nullptr;
unsigned short* VX_createmask_buffer = nullptr;
int VX_createmask_width = 0;
int VX_createmask_height = -1;

unsigned short* VX_fxmask_imagebuffer = nullptr;
unsigned short* VX_fxmask_maskbuffer = nullptr;
unsigned short* VX_fxmask_calcbuffer = nullptr;
int VX_fxmask_width = 0;
int VX_fxmask_height = 0;

void VX_StencilSetupTables()
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
                // The 0.001 keeps the division finite for black and every channel below 255, so no
                // field carries into its neighbour. Entry (31, 0, 0) gives 0.96875 / 0.96975 x
                // 255, cut to 254, stored as 0xFE0000.
                const float r = float(i) / 32.0f, g = float(j) / 32.0f, b = float(k) / 32.0f;
                // Brightness-free direction of the colour; black stays 0.
                const float n = 1.0f / (std::sqrt(r * r + g * g + b * b) + 0.001f);
                VX_stencil_rgb[i * 1024 + j * 32 + k] =
                    (int(n * r * 255.0f) << 16) + (int(n * g * 255.0f) << 8) + int(n * b * 255.0f);
            }
}

void VX_UI_ReleaseCreateMaskBuffer()
{
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf("VX ---> VX_UI_ReleaseCreateMaskBuffer \r\n");
    // Freeing null does nothing, so releasing twice is harmless. Size and mode are reset along
    // with the pointer so that they never describe a freed buffer.
    std::free(VX_createmask_buffer);
    VX_createmask_buffer = nullptr;
    VX_createmask_width = 0;
    VX_createmask_height = -1;
    VX_SP_CreateMaskBufferMode = -1;
}

int VX_FXMaskBufferCreate(int width, int height)
{
    // A run keeps its buffers until it frees them, whatever size is asked for
    // later: the pipeline compares the recorded size before it uses them.
    if (VX_fxmask_imagebuffer && VX_fxmask_maskbuffer && VX_fxmask_calcbuffer)
        return VX_SUCCESS;
    // Clears a partial set first; otherwise the allocations below would overwrite live pointers
    // and leak them.
    VX_FXMaskBufferFree();
    if (width < 1 || height < 1)
        return VX_NORESOLUTION;
    // Widened before multiplying, so large sizes do not overflow int.
    const size_t n = size_t(width) * size_t(height);
    // Testing the three-channel picture covers the two smaller masks as well.
    if (n > SIZE_MAX / (3 * sizeof(unsigned short)))
        return VX_OUTOFMEMORY;
    VX_fxmask_imagebuffer = static_cast<unsigned short*>(std::malloc(n * 3 * sizeof(unsigned short)));
    VX_fxmask_maskbuffer = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
    VX_fxmask_calcbuffer = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
    // One test serves all three allocations, since the cleanup accepts any mix of null and valid
    // pointers.
    if (!VX_fxmask_imagebuffer || !VX_fxmask_maskbuffer || !VX_fxmask_calcbuffer) {
        VX_FXMaskBufferFree();
        return VX_OUTOFMEMORY;
    }
    // 65535 is neutral for the minimum that narrows this mask. The picture and working mask stay
    // uninitialised, so they must be written before they are read.
    std::fill(VX_fxmask_maskbuffer, VX_fxmask_maskbuffer + n, uint16_t(65535));
    VX_fxmask_width = width;
    VX_fxmask_height = height;
    return VX_SUCCESS;
}

// Pointers handed out earlier by the getters dangle after this call.
void VX_FXMaskBufferFree()
{
    std::free(VX_fxmask_imagebuffer);
    std::free(VX_fxmask_maskbuffer);
    std::free(VX_fxmask_calcbuffer);
    VX_fxmask_imagebuffer = VX_fxmask_maskbuffer = VX_fxmask_calcbuffer = nullptr;
    VX_fxmask_width = 0;
    VX_fxmask_height = 0;
}

unsigned short* VX_FXMaskBufferGetImage() { return VX_fxmask_imagebuffer; }
unsigned short* VX_FXMaskBufferGetMask() { return VX_fxmask_maskbuffer; }
unsigned short* VX_FXMaskBufferGetCalcBuffer() { return VX_fxmask_calcbuffer; }
unsigned short* VX_FXMaskBufferGetWork() { return VX_FXMaskBufferGetCalcBuffer(); }
int VX_FXMaskBufferGetWidth() { return VX_fxmask_width; }
int VX_FXMaskBufferGetHeight() { return VX_fxmask_height; }
