// Small pieces shared by the series' merge, weight and alignment drivers.
#pragma once

#include "VX_align.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "openclmanager.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

class CAlignmentScheduler;

namespace seriestools
{

// Runs the scheduler's jobs; a job that could not run (an entry point of the
// engine was missing) is reported in the progress window as an error, never
// skipped silently.
void runJobs(CAlignmentScheduler& scheduler);

inline const char* const kRule = "_____________________________________________________________";

inline bool consoleOn() { return VX_UI_GetShowExecuteKernelOutput() != 0; }

inline QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
inline QString titleText(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// A parameter block zeroed whole, on the heap (it holds 11 x 256 floats).
inline std::unique_ptr<VX_Params> zeroParams()
{
    auto params = std::make_unique<VX_Params>();
    std::memset(params.get(), 0, sizeof(VX_Params));
    return params;
}

// Re-exposes a w x h RGB48 picture from exposure value `from` to `to` (0.5 unchanged).
inline void reExpose(unsigned short* source, unsigned short* target, int w, int h, float from, float to)
{
    auto params = zeroParams();
    params->p[0][0] = from;
    params->p[1][0] = to;
    OpenCLManager::getInstance()->executeKernel("VX_calcPixelReExposePicture", unsigned(w), unsigned(h),
                                                reinterpret_cast<float*>(source), reinterpret_cast<float*>(target), 6,
                                                6, params.get(), -1, 0.0f, 0.0f, true, true);
}

// A byte bitmap of w x h, or null when it cannot be had.
inline std::unique_ptr<uint8_t[]> bitmapBuffer(int w, int h)
{
    if (w <= 0 || h <= 0)
        return nullptr;
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size_t(w) * size_t(h)]);
}

// Median-threshold bitmap of a picture, smoothed (the scratch is a second bitmap of the same size).
inline void smoothedBitmap(const unsigned short* picture, uint8_t* bitmap, uint8_t* scratch, int w, int h)
{
    float low = 0.0f, median = 0.0f, high = 0.0f;
    VX_convertToMTB(-1, picture, bitmap, w, h, &low, &median, &high);
    VX_smoothMTB(-1, 2, w, h, bitmap, scratch);
}

} // namespace seriestools
