/*
 * Runs a named picture operator on the CPU or on an OpenCL device, and falls back to the CPU when
 * a device run fails. executeKernel completes the parameter block, then chooseMode sets the
 * engine-wide calculation mode, from which the run takes the whole-picture, the striped or the CPU
 * path. The whole-picture path chooses once more, because it needs room for both pictures and not
 * just for a stripe. Runs are serialised by the engine lock, while a separate mutex guards the
 * creation and destruction of the one shared manager.
 */
#include "openclmanager.h"

#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"

#include <cstdio>
#include <cstring>
#include <mutex>

OpenCLManager* OpenCLManager::m_pInstance = nullptr;

namespace
{

std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}

// Pictures above this many pixels are not offered to a device automatically.
constexpr double kMaxDevicePixels = 715827881.0;

const char* modeName(int mode)
{
    switch (mode) {
    case VX_CALCMODE_CPU:
        return "CPU";
    case VX_CALCMODE_OCL_CPU:
        return "OCL_CPU";
    case VX_CALCMODE_OCL_GPU:
        return "OCL_GPU";
    default:
        return "none";
    }
}

// A kernel radius: truncated, at least 1.
int radiusOf(int kernelSize, float multiplier)
{
    // Size 7 at multiplier 0.5 gives 3.5 and so 3; size 1 gives 0, which is raised to 1.
    const int r = VX_truncToInt(float(kernelSize) * multiplier);
    return r < 1 ? 1 : r;
}

} // namespace

OpenCLManager* OpenCLManager::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

OpenCLManager* OpenCLManager::getInstancePtr()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    return m_pInstance;
}

// Pointers handed out earlier dangle afterwards. The next getInstance makes a new manager without
// device objects, which needs init again.
void OpenCLManager::destroy()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete m_pInstance;
    m_pInstance = nullptr;
}

float OpenCLManager::getKernelMultiplier(const char* /*name*/) { return VX_UI_GetCalculationQuality(); }

void OpenCLManager::setKernelSuperquadricTable(int radius, VX_Params* params)
{
    VX_setKernelSuperquadricTable(radius, params);
}

void OpenCLManager::SetGeometryToParams(VX_Params* params, int group, int shape, float kind, float v1, float v2,
                                        float v3, float v4, float v5, float v6, float v7)
{
    if (!params || group < 0 || group >= VX_MAX_PARAMETER || shape < 0 || shape >= VX_MAX_GEOMETRYSETS)
        return;
    // Shape 2 starts at p[group][16]. Its first value, kind, is what executeKernel tests: 0 marks
    // the shape as unused.
    float* s = &params->p[group][shape * 8];
    const float v[8] = {kind, v1, v2, v3, v4, v5, v6, v7};
    std::memcpy(s, v, sizeof(v));
}

// The mode starts as CPU and the GPU is tested last, so it wins when both devices have room. A
// memory limit of 0 never exceeds the need, which keeps an unusable device out. The force mode
// overrides size and memory, but not an operator flagged for the CPU.
void OpenCLManager::chooseMode(const char* name, unsigned width, unsigned height, double need)
{
    VX_UI_SetCalcMode(VX_CALCMODE_CPU);
    const bool cpuOnly = VX_UI_checkKernelForcesCPU(name) != 0;
    if (double(width) * double(height) <= kMaxDevicePixels && !cpuOnly) {
        if (VX_UI_GetMaxMemAllocSize(VX_CALCMODE_OCL_CPU) > need)
            VX_UI_SetCalcMode(VX_CALCMODE_OCL_CPU);
        if (VX_UI_GetMaxMemAllocSize(VX_CALCMODE_OCL_GPU) > need)
            VX_UI_SetCalcMode(VX_CALCMODE_OCL_GPU);
    }
    if (VX_UI_GetCalcForceMode() != 0 && !cpuOnly)
        VX_UI_SetCalcMode(VX_UI_GetCalcForceMode());
}

int OpenCLManager::runOnCPU(const char* name, unsigned width, unsigned height, float* source, float* destination,
                            unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category, float progressStart,
                            float progressDelta)
{
    // Set here so that the log line of executeKernel names the CPU after a failed device run too.
    VX_UI_SetCalcMode(VX_CALCMODE_CPU);
    params->unit_kernel_multiplier = getKernelMultiplier(name);
    int k = VX_UI_getKernelSize(name, params);
    if (k < 1)
        k = 1;
    setKernelSuperquadricTable(radiusOf(k, params->unit_kernel_multiplier), params);
    return VX_UI_executeKernel(name, width, height, reinterpret_cast<unsigned short*>(source),
                               reinterpret_cast<unsigned short*>(destination), srcBpp, progressStart, progressDelta,
                               dstBpp, params, category);
}

int OpenCLManager::executeKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category, float progressStart,
                                 float progressDelta, bool upload, bool download)
{
    // Tested before the lock, so a cancelled caller does not wait for the run in progress.
    if (VX_UI_GetIsCalculatingCancelRequest() == 1)
        return 0;
    // One run at a time: the run's state, the drivers' task records and the
    // shared tables are engine-wide.
    VX_EngineLock lock(VX_EngineMutex());
    if (!name)
        name = "";

    VX_UI_SetTime();
    std::strncpy(m_szKernelName, name, VX_KERNELNAME_SIZE - 1);
    m_szKernelName[VX_KERNELNAME_SIZE - 1] = '\0';
    if (!params) {
        std::printf("VX ---> executeKernel: %s without a parameter block\n", name);
        std::fflush(stdout);
        return VX_ZEROPOINTER;
    }
    if (VX_UI_isKernelExecutionNeeded(name, params) == 0)
        return 0;

    // Region shapes: the number of the last shape in use.
    params->geometry_needed = 0;
    const int g = VX_UI_getKernelGeometryIndex(name);
    if (g >= 0)
        for (int i = 1; i <= VX_MAX_GEOMETRYSETS; ++i)
            if (params->p[g][8 * (i - 1)] != 0.0f) // NaN counts as in use
                params->geometry_needed = i;

    const int s = VX_UI_getKernelSplineIndex(name);
    if (s >= 0) {
        // The block holds x, y pairs, while the call takes the six x values first and then the six
        // y values.
        const float* c = params->p[s];
        VX_cubicSplineCoefficients(params, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    }

    params->panoramamode = VX_UI_GetPanoramaMode();
    params->tmedgeprotectexp = VX_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = VX_UI_GetTMEdgeProtectExponentSlider();
    params->width = int(width);
    params->height = int(height);
    // A striped run stores its window start here, so a block that is used again has to begin at 0.
    params->y_offset = 0;

    int k = VX_UI_getKernelSize(name, params);
    if (k < 1)
        k = 1;

    // Memory figures in 64-bit arithmetic: they never wrap.
    const double bpp = double(srcBpp) + double(dstBpp);
    // The need is one stripe window, not the picture: width 4000, k 10, stripes of 500 rows and 12
    // bytes for a source and a destination pixel give 4000 * 520 * 12 = 24960000 bytes.
    chooseMode(name, width, height, double(width) * (2.0 * k + VX_KERNELSTRIPE_HEIGHT) * bpp);

    params->unit_kernel_multiplier = getKernelMultiplier(name);
    params->anim_count = VX_UI_GetAnimCount();
    const float loopstep = VX_UI_getSpecificKernelMultiplier(name) * VX_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;

    const int r = radiusOf(k, params->unit_kernel_multiplier);
    setKernelSuperquadricTable(r, params);

    int result = 0;
    const char* label = "komplett";
    const int mode = VX_UI_GetCalcMode();
    // The picture stays whole when it is too low to cut, when the operator needs its full size, or
    // when the memory limit exceeds the size of both pictures. With r 10 and 500-row stripes, 509
    // rows stay whole and 510 may be cut.
    if (double(height) < double(r) + VX_KERNELSTRIPE_HEIGHT || VX_UI_checkKernelNeedFullSize(name) != 0 ||
        VX_UI_GetMaxMemAllocSize(mode) > double(height) * double(width) * bpp) {
        result = executeKernelFull(name, width, height, source, destination, srcBpp, dstBpp, params, category,
                                   progressStart, progressDelta, upload, download);
    } else if (mode == VX_CALCMODE_OCL_CPU || mode == VX_CALCMODE_OCL_GPU) {
        // The destination is written at the very end of a successful striped run, so after a
        // failure the CPU can start over from the source.
        result = runStripedOnDevice(name, width, height, source, destination, srcBpp, dstBpp, params, r, progressStart,
                                    progressDelta);
        if (result == 0)
            label = "zerlegt";
        else
            result = runOnCPU(name, width, height, source, destination, srcBpp, dstBpp, params, category, progressStart,
                              progressDelta);
    } else {
        result = runOnCPU(name, width, height, source, destination, srcBpp, dstBpp, params, category, progressStart,
                          progressDelta);
    }

    if (VX_UI_GetShowExecuteKernelOutput() != 0) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", VX_UI_GetTimeDifference(), m_szKernelName,
                    modeName(VX_UI_GetCalcMode()), label, r, VX_KERNELSTRIPE_HEIGHT, result);
        std::fflush(stdout);
    }
    return result;
}

// Chooses the mode anew for the size of both whole pictures, since a device with room for a stripe
// may not hold them. A cancelled device run returns 0 as well and is not repeated on the CPU.
int OpenCLManager::executeKernelFull(const char* name, unsigned width, unsigned height, float* source,
                                     float* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params,
                                     int category, float progressStart, float progressDelta, bool upload, bool download)
{
    // executeKernel already holds this lock when it calls here, so the mutex has to let the same
    // thread lock it twice.
    VX_EngineLock lock(VX_EngineMutex());
    if (!name)
        name = "";
    if (!params)
        return VX_ZEROPOINTER;
    std::strncpy(m_szFullKernelName, name, VX_KERNELNAME_SIZE - 1);
    m_szFullKernelName[VX_KERNELNAME_SIZE - 1] = '\0';

    chooseMode(name, width, height, double(height) * double(width) * (double(srcBpp) + double(dstBpp)));
    params->unit_kernel_multiplier = getKernelMultiplier(name);

    const int mode = VX_UI_GetCalcMode();
    if (mode == VX_CALCMODE_OCL_CPU || mode == VX_CALCMODE_OCL_GPU) {
        if (runFullOnDevice(name, width, height, source, destination, srcBpp, dstBpp, params, category, progressStart,
                            progressDelta, upload, download) == 0)
            return 0;
    }
    return runOnCPU(name, width, height, source, destination, srcBpp, dstBpp, params, category, progressStart,
                    progressDelta);
}
