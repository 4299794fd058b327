/*
 * Fills one block of kernel parameters row by row and hands it, with the run's buffer as both
 * source and target, to the OpenCL manager. The setters drop a row index outside the block instead
 * of writing there. Rows outlive a Run, so a chain of kernels must rewrite or zero whatever the
 * next one would read. The two clamp helpers at the end bring loose float values into range before
 * they reach a row.
 */
#include "postprocessing_kernelcall.h"
#include "logcategories.h"

#include "openclmanager.h"

#include "VX_calccl.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

CPassKernels::CPassKernels(unsigned w0, unsigned h0, unsigned short* buffer, QSize size)
    : m_buffer(buffer), m_w(std::max(size.width(), 0)), m_h(std::max(size.height(), 0))
{
    // Has to come first: it clears the whole block, header fields included, so anything set before
    // it would be lost.
    std::memset(&m_P, 0, sizeof(VX_Params));
    m_P.loopstep = VX_UI_GetLoopstep();
    VX_UI_GetLuminanzConvRGB(&m_P.lumr, &m_P.lumg, &m_P.lumb);
    m_P.kernel_exponent = VX_UI_GetKernelExponent();
    m_P.previewscalingfactor = VX_UI_GetPreviewScalingFactorFromResolution(int(w0), int(h0), m_w, m_h);
}

void CPassKernels::ZeroRows() { std::memset(m_P.p, 0, sizeof(m_P.p)); }

void CPassKernels::Zero(int row)
{
    if (row >= 0 && row < VX_MAX_PARAMETER)
        std::memset(m_P.p[row], 0, sizeof(m_P.p[row]));
}

void CPassKernels::Slider(int row, float value)
{
    if (row >= 0 && row < VX_MAX_PARAMETER)
        m_P.p[row][0] = value;
}

void CPassKernels::Pair(int row, float a, float b)
{
    if (row < 0 || row >= VX_MAX_PARAMETER)
        return;
    m_P.p[row][0] = a;
    m_P.p[row][1] = b;
}

void CPassKernels::Layer(int row, float mode, float opacity)
{
    Pair(row, mode, opacity);
    // When row is the last of the block, row + 1 is out of range and Zero() ignores it.
    Zero(row + 1);
}

void CPassKernels::Curve(int row, std::initializer_list<float> y)
{
    if (row < 0 || row >= VX_MAX_PARAMETER)
        return;
    int i = 0;
    for (float v : y) {
        // Points past the sixth are dropped; a shorter list leaves the row's older values standing
        // behind it.
        if (i >= 6)
            break;
        m_P.p[row][2 * i] = 0.2f * float(i);
        m_P.p[row][2 * i + 1] = v;
        ++i;
    }
}

void CPassKernels::Colour(int row, float r, float g, float b)
{
    if (row < 0 || row >= VX_MAX_PARAMETER)
        return;
    m_P.p[row][0] = 0.0f;
    m_P.p[row][1] = 0.0f;
    m_P.p[row][2] = r;
    m_P.p[row][3] = g;
    m_P.p[row][4] = b;
}

void CPassKernels::Run(const char* kernel, int category, float start, float span)
{
    if (!HasPicture())
        return;
    // Operators of families this build does not have yet are left out, as in the stack.
    if (!VX_UI_GetKernelDriver(kernel)) {
        zoWarning(lcPostProcessing, "CPostProcessing::Process() -> %s has no driver in this build: skipped", kernel);
        std::fflush(stdout);
        return;
    }
    float* picture = reinterpret_cast<float*>(m_buffer);
    OpenCLManager::getInstance()->executeKernel(kernel, unsigned(m_w), unsigned(m_h), picture, picture, 6, 6, &m_P,
                                                category, start, span, true, true);
}

float PassClamp(float x, float lo, float hi)
{
    // std::clamp hands NaN back, since both its comparisons fail, so NaN is caught before it.
    if (std::isnan(x))
        return lo;
    return std::clamp(x, lo, hi);
}

float PanelValue(float x, float fallback, float lo, float hi)
{
    if (!std::isfinite(x))
        return fallback;
    return std::clamp(x, lo, hi);
}

void PassLine(const char* line)
{
    zoInfo(lcPostProcessing, "%s", line);
    std::fflush(stdout);
}
