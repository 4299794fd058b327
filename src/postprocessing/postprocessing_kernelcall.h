// The parameter block of the passes around the operator stack and the way
// they run their kernels: in place over the whole 16-bit RGB buffer, rows
// filled by kind, a kernel this build has no driver for skipped with a log line.
#pragma once

#include "VX_params.h"

#include <QSize>

#include <initializer_list>

class CPassKernels
{
public:
    // Zeroes the block and fills its header: loop step, luminance weights,
    // kernel exponent and the preview scaling factor of size against w0 x h0.
    CPassKernels(unsigned w0, unsigned h0, unsigned short* buffer, QSize size);

    VX_Params& Params() { return m_P; }
    float Scaling() const { return m_P.previewscalingfactor; }
    bool HasPicture() const { return m_buffer && m_w > 0 && m_h > 0; }

    void ZeroRows();
    void Zero(int row);
    // Value 0 of the row; the rest keeps what it held.
    void Slider(int row, float value);
    // Values 0 and 1: a position, or a pair such as {blend mode, opacity}.
    void Pair(int row, float a, float b);
    // A layer row {mode, opacity}; the geometry row after it is zeroed.
    void Layer(int row, float mode = 0.0f, float opacity = 100.0f);
    // Six curve points at x = 0, 0.2, .., 1 with these y values.
    void Curve(int row, std::initializer_list<float> y);
    void Flat(int row) { Curve(row, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}); }
    // Colour-field position 0, 0 and red, green, blue in values 2..4.
    void Colour(int row, float r, float g, float b);

    // Runs the kernel in place with both transfer flags set; a category below
    // 0 reports no progress. The kernel's result is not looked at.
    void Run(const char* kernel, int category = -1, float start = 0.0f, float span = 0.0f);

private:
    VX_Params m_P;
    unsigned short* m_buffer;
    int m_w, m_h;
};

// 0..1; NaN gives 0 (the engine's clamp keeps NaN, which must never reach a kernel row cast).
float PassClamp(float x, float lo = 0.0f, float hi = 1.0f);
// A panel value: NaN or infinity gives the fallback, anything else is clamped to lo..hi.
float PanelValue(float x, float fallback, float lo = 0.0f, float hi = 1.0f);
// Prints one diagnostic line to standard output at once.
void PassLine(const char* line);
