// Engine-owned buffers of the painting and mask functions, and the stencil
// colour table built at engine start.
#include "VX_calc_mask.h"

#include "VX_settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int VX_stencil_rgb[VX_STENCIL_TABLE_SIZE];
uint32_t* VX_Brush_buffer = nullptr;
unsigned short* VX_createmask_buffer = nullptr;
int VX_createmask_width = 0;
int VX_createmask_height = -1;

namespace
{
unsigned short* s_fxImage = nullptr;
unsigned short* s_fxMask = nullptr;
unsigned short* s_fxWork = nullptr;
int s_fxWidth = 0;
int s_fxHeight = 0;
} // namespace

void VX_StencilSetupTables()
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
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
    std::free(VX_createmask_buffer);
    VX_createmask_buffer = nullptr;
    VX_createmask_width = 0;
    VX_createmask_height = -1;
}

int VX_FXMaskBufferCreate(int width, int height)
{
    if (width < 1 || height < 1)
        return VX_NORESOLUTION;
    if (s_fxImage && s_fxWidth == width && s_fxHeight == height)
        return VX_SUCCESS;
    VX_FXMaskBufferFree();
    const size_t n = size_t(width) * size_t(height);
    s_fxImage = static_cast<unsigned short*>(std::malloc(n * 3 * sizeof(unsigned short)));
    s_fxMask = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
    s_fxWork = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
    if (!s_fxImage || !s_fxMask || !s_fxWork) {
        VX_FXMaskBufferFree();
        return VX_OUTOFMEMORY;
    }
    for (size_t i = 0; i < n; ++i)
        s_fxMask[i] = 65535;
    s_fxWidth = width;
    s_fxHeight = height;
    return VX_SUCCESS;
}

void VX_FXMaskBufferFree()
{
    std::free(s_fxImage);
    std::free(s_fxMask);
    std::free(s_fxWork);
    s_fxImage = s_fxMask = s_fxWork = nullptr;
    s_fxWidth = 0;
    s_fxHeight = 0;
}

unsigned short* VX_FXMaskBufferGetImage() { return s_fxImage; }
unsigned short* VX_FXMaskBufferGetMask() { return s_fxMask; }
unsigned short* VX_FXMaskBufferGetWork() { return s_fxWork; }
int VX_FXMaskBufferGetWidth() { return s_fxWidth; }
int VX_FXMaskBufferGetHeight() { return s_fxHeight; }
