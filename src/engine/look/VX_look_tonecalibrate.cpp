// Tone calibration: three channel curves and one overall curve around a grey
// point, run as a colour-curve and a luminance-curve step, optionally drawn
// into the picture as a diagram, then the blend with the source.
#include "look/VX_calc_look.h"
#include "look/VX_look_frame.h"

#include "VX_math.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

// Bends the tones of a picture with four six-point curves, one per colour channel and one for the
// three channels together. VX_ToneCalibrateCurve turns a grey point and a signed strength into one
// row of x/y pairs; the driver copies these rows into the frame's work parameters and runs the
// channel step before the overall step. The frame has to be begun first, and prepareStep comes
// before a step's rows are written. The diagram is drawn after both steps and before the final
// blend.
constexpr int kLayerRow = 7;
constexpr size_t kTable = 65536;

// Frees the curve-table block on every way out.
struct TableBlock {
    // Room for four tables of 65536 floats. A failed allocation leaves data null, which the driver
    // tests before it runs a step.
    float* data = static_cast<float*>(std::malloc(4 * kTable * sizeof(float)));
    ~TableBlock() { std::free(data); }
};

// The diagram's dot positions stay one pixel inside the picture.
int inside(int v, int size) { return v < 1 ? 1 : (v >= size - 1 ? size - 2 : v); }

// Draws the four curves as dotted lines: channel c of the red, green and
// blue curves, all three channels for the overall curve (c = 3).
void drawDiagram(uint16_t* picture, int width, int height, const float rows[4][12], float* tables)
{
    for (int c = 0; c < 4; ++c) {
        const float* k = rows[c];
        // A row stores x and y alternately, while the spline takes the six x first and then the
        // six y.
        VX_cubicSplineTable(0, int(kTable), tables + size_t(c) * kTable, k[0], k[2], k[4], k[6], k[8], k[10], k[1],
                            k[3], k[5], k[7], k[9], k[11]);
    }
    const size_t w = size_t(width);
    for (size_t i = 0; i < kTable; ++i) {
        const float q = float(i) * 1.5258789e-05f;
        const int X = inside(VX_truncToInt(float(width) * q), width);
        // Dots brighten from 32767 at the left to almost 65535 at the right, so even the dark end
        // of a curve is drawn at half brightness.
        const uint16_t v = uint16_t((q * 0.5f + 0.5f) * 65535.0f);
        for (int c = 0; c < 4; ++c) {
            // Row 0 is the top, so the curve value is subtracted. A value of 0 gives height - 1,
            // which inside() lifts to height - 2 to leave room for the dot's lower pixel.
            const int Y = inside((height - 1) - VX_truncToInt(float(height) * tables[size_t(c) * kTable + i]), height);
            const int dots[5][2] = {{X, Y}, {X, Y - 1}, {X - 1, Y}, {X + 1, Y}, {X, Y + 1}};
            for (const auto& d : dots) {
                uint16_t* px = picture + (size_t(d[1]) * w + size_t(d[0])) * 3;
                if (c < 3)
                    px[c] = v;
                else
                    px[0] = px[1] = px[2] = v;
            }
        }
    }
}

} // namespace

void VX_ToneCalibrateCurve(float g, float d, float k, float row[12])
{
    const float x[6] = {0.0f, g * (1.0f - 0.46f), g * (1.0f - 0.1f), 0.1f * (1.0f - g) + g, 0.46f * (1.0f - g) + g,
                        1.0f};
    float B = 1.0f;
    if (d > 0.0f && g != 0.5f)
        B = g;
    else if (d < 0.0f && g != 0.5f)
        B = 1.0f - g;
    const float c = k * d * B;
    const float ci = 0.5f * d * B;
    float y[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    // A positive d mixes y towards 1, a negative one scales it towards 0, and d = 0 leaves y = x.
    // With g = 0.4, d = 0.5 and k = 0.25, B is 0.4, c is 0.05 and ci is 0.1, so x = 0.36 rises to
    // 0.424 and x = 0.216 to 0.2552.
    if (d >= 0.0f) {
        y[1] = (1.0f - c) * x[1] + c;
        y[2] = (1.0f - ci) * x[2] + ci;
        y[3] = ci + (1.0f - ci) * x[3];
        y[4] = c + (1.0f - c) * x[4];
    } else {
        y[1] = (1.0f + c) * x[1];
        y[2] = (1.0f + ci) * x[2];
        y[3] = (1.0f + ci) * x[3];
        y[4] = (1.0f + c) * x[4];
    }
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

void VX_Task_calcPixelToneCalibrate(TaskFuncParams tp) { VX_LookBlendRows(tp); }

int VX_calcPixelToneCalibrate(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, kLayerRow, 2,
                   VX_LOOK_UNDIVIDED_PROGRESS | VX_LOOK_ZEROED_TABLE);
    const int status = f.begin();
    if (status > 0)
        return VX_SUCCESS;
    if (status == VX_ZEROPOINTER || status == VX_NORESOLUTION)
        return status;
    TableBlock tables;
    // Any other failure of begin() and a failed table allocation share one answer.
    if (status != VX_SUCCESS || !tables.data) {
        C_AddMessage(category, progressstart + progressdelta);
        return VX_OUTOFMEMORY;
    }

    const auto d = [&](int row) { return 2.0f * VX_LookFinite(params->p[row][0], 0.5f) - 1.0f; };
    // A control of 0 to 1 gives 0.05 to 0.25, so the outer points move by at most half the 0.5
    // used for the points next to grey.
    const float k = (0.4f * VX_LookFinite(params->p[4][0], 0.0f) + 0.1f) * 0.5f;
    const bool display = params->p[5][0] >= 0.5f;
    float grey[3];
    for (int c = 0; c < 3; ++c)
        grey[c] = VX_clamp(VX_LookFinite(params->p[6][2 + c], 0.5f), 0.01f, 0.99f);

    // Kept apart from the work parameters, because the overall step overwrites p[0] while the
    // diagram still needs the red curve.
    float rows[4][12];
    f.prepareStep();
    for (int c = 0; c < 3; ++c) {
        VX_ToneCalibrateCurve(grey[c], d(c), k, rows[c]);
        std::memcpy(f.work().p[c], rows[c], sizeof(rows[c]));
    }
    f.setLayer(3);
    f.runStep("VX_calcPixelColorGradation");

    f.prepareStep();
    VX_ToneCalibrateCurve((grey[0] + grey[1] + grey[2]) / 3.0f, d(3), k, rows[3]);
    std::memcpy(f.work().p[0], rows[3], sizeof(rows[3]));
    f.setLayer(1);
    f.runStep("VX_calcPixelGradationLagrange");

    // Narrower or lower than 3 pixels the dots would leave the picture.
    if (display && f.width() >= 3 && f.height() >= 3)
        drawDiagram(f.intermediate(), f.width(), f.height(), rows, tables.data);
    f.report(0.9f);

    f.finish(VX_Task_calcPixelToneCalibrate);
    f.report(1.0f);
    return VX_SUCCESS;
}
