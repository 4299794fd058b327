/*
 * Sets the engine's global state to its starting values and releases its buffers at the end.
 * Start-up stores the texture path and thread count, applies the default settings, registers the
 * worker jobs, then fills the lookup tables and draws two small pictures; an outer start routine
 * adds the calculation mode and memory limits. The entry points hold the engine lock throughout
 * and call one another, or VX_ClearBuffer, while holding it, so the same thread must be able to
 * take that lock again. Tables and pictures sit in fixed global arrays and keep their contents
 * after release.
 */
#include "VX_init.h"

#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_calc_mask.h"
#include "VX_geometry.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "kernelthreads.h"
#include "painting/VX_calc_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

float VX_exp_table[VX_TABLE_SIZE];
float VX_sqrt_table[VX_TABLE_SIZE];
float VX_qurt_table[VX_TABLE_SIZE];
float VX_log2_table[VX_TABLE_SIZE];
int16_t VX_brtemp_table[VX_BRTEMP_TABLE_SIZE];
unsigned short VX_pic_colorcicle[VX_COLORCIRCLE_SIZE * VX_COLORCIRCLE_SIZE * 3];
unsigned short VX_pic_mandelbrot[VX_MANDELBROT_SIZE * VX_MANDELBROT_SIZE * 3];
char VX_texturePath[VX_TEXTUREPATH_SIZE];

namespace
{

void setStartupSettings()
{
    VX_UI_SetPreviewSize(1.0f);
    VX_UI_SetPreviewScaleMode(0);
    VX_UI_SetLuminanzConv(1);
    VX_UI_SetBlurMode(1);
    VX_UI_SetLatitudeOptimizeExponent(1.7f);
    VX_UI_SetKernelExponent(4.0f);
    VX_UI_SetCalculationQuality(0.5f);
    VX_UI_SetKernelSampleRate(0.65f);
    VX_align_mtb_size = 4;
    VX_UI_SetLoopstep(1);
    VX_UI_SetShowExecuteKernelOutput(1);
    VX_UI_SetAlignMeshSmooth(1);
    VX_UI_SetDisplayQualityMode(0);
    VX_UI_SetLimitPixelMode(0);
    VX_UI_SetHeatmapMode(0);
    VX_UI_SetPanoramaMode(0);
    VX_UI_SetRadiusDisplayMode(0);
    VX_UI_SetDeGhostLocalMode(1);
    VX_UI_SetTM3dIterations(0);
    VX_UI_SetHDRNormalizeMode(0);
    VX_UI_SetFocusNormalizeMode(1);
    VX_UI_SetHDRGammaValue(2.2f);
    VX_UI_SetCompressionLevel(1);
    VX_UI_SetRawDevOnLoadMode(1);
    VX_UI_SetAskForSaveProjectMode(1);
    VX_UI_SetBufferCompressionMode(1);
    VX_UI_SetUseMultithreadingMode(1);
    VX_UI_SetSuppressAutoSyntheticsMode(0);
    VX_UI_SetFilmTypeAfterPPMode(1);
    VX_UI_SetAnimMode(0);
    VX_UI_SetBlockUserMode(0);
    VX_UI_SetDisplayGammaHDRMode(0);
    VX_UI_SetBackgroundColor(0x2e2e2e);
    VX_UI_SetHighlightColor(0xffffff);
    VX_UI_SetHighlightOpacity(0.0f);
    VX_UI_SetTonemappingMultipleMode(0);
    VX_UI_SetIsCalculatingMode(0);
    VX_UI_SetIsCalculatingCancelRequest(0);
    VX_UI_SetIsBatchMode(0);
    VX_UI_SetPPStencilCopyMode(1);
    VX_UI_SetPPSelectiveCalcMode(0);
    VX_UI_SetSaveTimeLineMode(1);
    VX_UI_SetCreateHistoryMode(1);
    VX_UI_SetBrushTypeMode(0);
    VX_UI_SetPainterPanoramaMode(0);
    VX_UI_SetShowNoiseAreaMode(0);
    VX_UI_SetShowSmartNoiseTextMode(0);
    VX_UI_SetShowPreviewGenerationMode(0);
    VX_UI_SetAdaptiveLumPerPixelMode(0);
    VX_UI_SetToneMappingStyleMode(0);
    VX_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    VX_UI_SetImageSizeMode(1);
    VX_UI_SetLoadedIsHDRMode(0);
    VX_UI_SetDeBlurSize(50);
    VX_UI_SetDeBlurKernelDivStep(53);
}

void buildLookupTables()
{
    for (int i = 0; i < VX_TABLE_SIZE; ++i) {
        // Dividing by 65535 rather than 65536 makes the last entry stand for exactly 1.0, so a
        // 16-bit value indexes the table directly.
        const float x = float(i) / 65535.0f;
        VX_exp_table[i] = std::exp(-x);
        VX_sqrt_table[i] = std::sqrt(x);
        VX_qurt_table[i] = std::sqrt(std::sqrt(x));
        const float l = std::log(1.0f + x) / std::log(2.0f);
        // Only entry 0 is replaced, because log2(1) is 0. Entry 1 is about 0.000022 and so smaller
        // than entry 0: do not rely on the table rising from its very start.
        VX_log2_table[i] = l > 0.0f ? l : 0.001f;
    }
    // The index is the value plus 65536, so negative values can be looked up: k = 65536 holds 0.
    // The limit must come before the cast, since 40000 would wrap to -25536 in 16 bits.
    for (int k = 0; k < VX_BRTEMP_TABLE_SIZE; ++k)
        VX_brtemp_table[k] = int16_t(std::clamp(k - 65536, -32767, 32767));
}

void drawColorCircle()
{
    const int n = VX_COLORCIRCLE_SIZE;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Starting at black means a channel that the call leaves unwritten is stored as 0.
            float red = 0.0f, green = 0.0f, blue = 0.0f;
            // Positions run from 0 to 79/80 = 0.9875 and do not reach 1.
            VX_UI_PostoRGB(&red, &green, &blue, float(c) / float(n), float(r) / float(n));
            unsigned short* px = VX_pic_colorcicle + (size_t(r) * n + c) * 3;
            // The cast cuts the fraction off (0.5 gives 32767) and needs channels within 0..1, as
            // other values do not fit 16 bits.
            px[0] = (unsigned short)(65535.0f * red);
            px[1] = (unsigned short)(65535.0f * green);
            px[2] = (unsigned short)(65535.0f * blue);
        }
}

void drawMandelbrot()
{
    // A block of this size does not belong on the stack.
    auto* params = static_cast<VX_Params*>(std::calloc(1, sizeof(VX_Params)));
    // Without memory the picture keeps the zeros of static storage, and start-up goes on.
    if (!params)
        return;
    // calloc has set all other parameters to 0, so just the ones that differ are written here.
    params->p[0][0] = 0.0241f;
    params->p[2][0] = 0.25f;
    params->p[3][0] = 0.5f;
    params->p[3][1] = 0.5f;
    params->p[4][2] = 0.5f;
    params->p[4][3] = 0.7f;
    params->p[4][4] = 0.7f;
    params->p[5][1] = 100.0f;
    VX_calcPixelMandelbrot(VX_MANDELBROT_SIZE, VX_MANDELBROT_SIZE, VX_pic_mandelbrot, VX_pic_mandelbrot, 6, 6, params);
    std::free(params);
}

} // namespace

void VX_UI_Init(const char* texturePath, int threads)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!texturePath)
        texturePath = "";
    std::strncpy(VX_texturePath, texturePath, VX_TEXTUREPATH_SIZE - 1);
    // strncpy adds no terminator when the path fills the space it was given; a longer path is cut
    // to 2047 characters.
    VX_texturePath[VX_TEXTUREPATH_SIZE - 1] = '\0';

    VX_UI_SetIdealThreadCount(threads);
    VX_UI_SetTime();
    setStartupSettings();
    VX_UI_SetAlignQualityValues(1);
    // The worker jobs reach the alignment passes through their hook table.
    VX_RegisterAlignmentJobs();
    VX_HDR_RegisterMergeJobs();
    VX_geometryFreeBuffers();
    // This sets the slots to null without freeing them, so a repeated start needs VX_UI_Release
    // first or the old blocks are lost.
    VX_UI_InitTexturesData();
    buildLookupTables();
    VX_StencilSetupTables();
    VX_UI_CalcZoomTable(1);
    drawColorCircle();
    drawMandelbrot();
}

void VX_UI_StartEngine(const char* texturePath, int threads)
{
    VX_EngineLock lock(VX_EngineMutex());
    VX_UI_Init(texturePath, threads);
    VX_UI_SetCalcMode(VX_CALCMODE_CPU);
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_CPU, 1073741824.0);
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_CPU, 0);
    VX_UI_SetMaxMemAllocSize(VX_CALCMODE_OCL_GPU, 0);
    VX_UI_SetCalcForceMode(VX_CALCMODE_CPU);
}

void VX_UI_Release()
{
    VX_EngineLock lock(VX_EngineMutex());
    // Hands the scratch back to the pool and then trims the pool, so the block does not stay
    // behind as an idle one.
    VX_ClearBuffer();
    VX_UI_FreeTexturesData();
    VX_geometryFreeBuffers();
    std::free(VX_Brush_buffer);
    // With the pointer cleared, a second release frees nothing here.
    VX_Brush_buffer = nullptr;
    VX_UI_ReleaseCreateMaskBuffer();
    VX_FXMaskBufferFree();
}
