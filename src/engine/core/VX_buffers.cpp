#include "VX_buffers.h"

#include "VX_bufferpool.h"
#include "kernelthreads.h"

#include <cstdlib>

void* VX_texturePointer[VX_MAX_TEXTURES] = {};
int VX_textureSizeX[VX_MAX_TEXTURES] = {};
int VX_textureSizeY[VX_MAX_TEXTURES] = {};
int VX_textureTyp[VX_MAX_TEXTURES] = {};
int VX_textureItemsize[VX_MAX_TEXTURES] = {};
int VX_textureNeeded[VX_MAX_TEXTURES] = {};
int VX_TextureOverrideIndexMode = -1;

static bool VX_validSlot(int i) { return i >= 0 && i < VX_MAX_TEXTURES; }

void VX_UI_InitTexturesData()
{
    for (int i = 0; i < VX_MAX_TEXTURES; ++i) {
        VX_texturePointer[i] = nullptr;
        VX_textureNeeded[i] = 0;
        VX_textureSizeX[i] = -1;
        VX_textureSizeY[i] = -1;
    }
}

void VX_UI_SetTextureNeeded(int i, int flag)
{
    if (VX_validSlot(i))
        VX_textureNeeded[i] = flag;
}
int VX_UI_GetTextureNeeded(int i) { return VX_validSlot(i) ? VX_textureNeeded[i] : 0; }

void VX_UI_AllocTextureData(int i, int w, int h, int itemsize, int type)
{
    if (!VX_validSlot(i))
        return;
    VX_UI_FreeTextureData(i);
    if (w <= 0 || h <= 0 || itemsize <= 0)
        return;
    void* block = malloc(size_t(w) * size_t(h) * size_t(itemsize));
    VX_texturePointer[i] = block;
    if (block) {
        VX_textureSizeX[i] = w;
        VX_textureSizeY[i] = h;
        VX_textureTyp[i] = type;
        VX_textureItemsize[i] = itemsize;
    }
}

void VX_UI_SetTextureData(int i, int w, int h, void* data, int itemsize)
{
    if (!VX_validSlot(i))
        return;
    VX_texturePointer[i] = data;
    VX_textureSizeX[i] = w;
    VX_textureSizeY[i] = h;
    VX_textureItemsize[i] = itemsize;
}

void VX_UI_FreeTextureData(int i)
{
    // Callers pass valid slots; an invalid one is ignored rather than touching memory.
    if (!VX_validSlot(i) || !VX_texturePointer[i])
        return;
    free(VX_texturePointer[i]);
    VX_texturePointer[i] = nullptr;
    VX_textureSizeX[i] = -1;
    VX_textureSizeY[i] = -1;
    VX_textureTyp[i] = -1;
    VX_textureItemsize[i] = 0;
}

void VX_UI_FreeTexturesData()
{
    for (int i = 0; i < VX_MAX_TEXTURES; ++i) {
        if (VX_texturePointer[i]) {
            free(VX_texturePointer[i]);
            VX_texturePointer[i] = nullptr;
            VX_textureSizeX[i] = -1;
            VX_textureSizeY[i] = -1;
        }
    }
}

void* VX_UI_GetTexturePointer(int i) { return VX_validSlot(i) ? VX_texturePointer[i] : nullptr; }
int VX_UI_GetTextureSizeX(int i) { return VX_validSlot(i) ? VX_textureSizeX[i] : -1; }
int VX_UI_GetTextureSizeY(int i) { return VX_validSlot(i) ? VX_textureSizeY[i] : -1; }
int VX_UI_GetTextureTyp(int i) { return VX_validSlot(i) ? VX_textureTyp[i] : -1; }
int VX_UI_GetTextureItemsize(int i) { return VX_validSlot(i) ? VX_textureItemsize[i] : -1; }

double VX_UI_GetTextureMemory()
{
    double sum = 0;
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        if (VX_texturePointer[i])
            sum += double(VX_textureSizeY[i]) * double(VX_textureSizeX[i]) * double(VX_textureItemsize[i]);
    return sum;
}

void VX_UI_SetTextureOverrideIndexMode(int mode) { VX_TextureOverrideIndexMode = mode; }
int VX_UI_GetTextureOverrideIndexMode() { return VX_TextureOverrideIndexMode; }

void* VX_buffer = nullptr;
uint64_t VX_buffer_size = 0;

// The scratch comes from the work-buffer pool: a picture-sized block that an
// operator gave back serves it without fresh pages.
void* VX_UpdateBuffer(uint64_t size)
{
    if (VX_buffer_size >= size)
        return VX_buffer;
    VX_PoolGive(VX_buffer);
    VX_buffer = nullptr;
    VX_buffer_size = 0;
    if (size == 0 || size > uint64_t(SIZE_MAX))
        return nullptr;
    VX_buffer = VX_PoolTake(size_t(size));
    if (VX_buffer)
        VX_buffer_size = size;
    return VX_buffer;
}

// Callers clear the scratch to hand its memory back before work of their own,
// so the pool's idle blocks go with it. A public entry: the model calls it
// from any thread, while an operator of another may be using the scratch.
void VX_ClearBuffer()
{
    VX_EngineLock lock(VX_EngineMutex());
    VX_PoolGive(VX_buffer);
    VX_buffer = nullptr;
    VX_buffer_size = 0;
    VX_PoolTrim();
}
