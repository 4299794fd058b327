// The frame of the composite filters and looks: a fixed chain of ordinary
// filter drivers runs by kernel name on one intermediate picture, each step on
// a working copy of the caller's parameter block, and the result is laid over
// the source by the look's own layer row and region shapes.
//
// A look states its chain with the calls below, in this order:
//   VX_LookFrame f(...);  if (f.begin() != 0) return -1;
//   for each step: f.prepareStep(); set rows on f.work(); f.setLayer(row);
//                  [f.setKernel(r);] f.runStep("VX_calcPixel...");
//   f.finish(VX_Task_calcPixel<Look>);
#pragma once

#include "VX_defs.h"
#include "VX_params.h"
#include "kernelthreads.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

// How a look leaves the plain frame.
enum VX_LookOption : unsigned {
    VX_LOOK_PLAIN = 0,
    // Every step reports over the look's whole progress range.
    VX_LOOK_UNDIVIDED_PROGRESS = 1u << 0,
    // Neighbourhood steps use the kernel-shape table of the caller's block.
    VX_LOOK_KEPT_KERNEL_TABLE = 1u << 1,
    // All 11 parameter rows are zeroed before each step.
    VX_LOOK_ZEROED_TABLE = 1u << 2,
    // The destination serves as the intermediate picture when nothing blends.
    VX_LOOK_DIRECT_WRITE = 1u << 3,
    // The look's region shapes act in every step as well as in the blend.
    VX_LOOK_SHAPES_EVERY_STEP = 1u << 4,
};

// The rows a curve step gets: six points at x = 0, 0.2, ..., 1.
constexpr float VX_LOOK_CURVE_X[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// A slider value, or `neutral` when it is not a number.
inline float VX_LookFinite(float v, float neutral) { return std::isfinite(v) ? v : neutral; }

class VX_LookFrame
{
public:
    // `layerRow` is the look's layer row L (geometry row L + 1); `steps` the
    // number N of its chain, which divides the progress range.
    VX_LookFrame(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned srcBpp,
                 unsigned dstBpp, VX_Params* params, int layerRow, int steps, unsigned options = VX_LOOK_PLAIN);
    ~VX_LookFrame();
    VX_LookFrame(const VX_LookFrame&) = delete;
    VX_LookFrame& operator=(const VX_LookFrame&) = delete;

    // Checks the arguments, gets the intermediate picture (holding the source
    // until a step writes it) and the working copy, and divides the progress
    // range. VX_SUCCESS, VX_OUTOFMEMORY (nothing run, destination unchanged),
    // VX_ZEROPOINTER, VX_NORESOLUTION, or 1 for an empty picture (nothing to do).
    int begin();

    // The working copy every step receives.
    VX_Params& work() { return *m_work; }
    int layerMethod() const { return m_layerMethod; }
    float opacity() const { return m_opacity; }

    // Before a step's rows are written: zeroes the parameter table when the
    // look asks for it.
    void prepareStep();
    // The step's layer row (method, opacity) and, after it, the step's
    // geometry row: empty, or the look's own shapes in the every-step variant.
    void setLayer(int row, float method = 0.0f, float opacity = 100.0f);
    // A neighbourhood step: p[0][0] = r and the kernel-shape table for
    // trunc(500 r x previewscalingfactor x unit_kernel_multiplier).
    void setKernel(float r);
    // Row `row` as six curve points at x = 0, 0.2, ..., 1 with the given y values.
    void setCurve(int row, const float y[6]);

    // Runs a step through the dispatcher with the current category and the
    // step's share of the progress range, from the source for the first step
    // and in place on the intermediate picture afterwards. The result is the
    // step's; the chain does not depend on it.
    int runStep(const char* kernel);
    // The same from an explicit input picture.
    int runStepFrom(const char* kernel, unsigned short* input);
    int stepsRun() const { return m_stepsRun; }
    // Ends a step the look ran itself, or one it left out: the next step works
    // in place and the progress moves on by one share.
    void advance();

    // Progress at `fraction` of the look's whole range.
    void report(float fraction) const;

    // Lays the intermediate picture (or, with `result`, another picture of the
    // same size) over the source with the caller's layer row and region shapes,
    // or copies it when nothing blends. `blend` is the look's blend task.
    void finish(VX_TaskFunc blend, const uint16_t* result = nullptr);

    uint16_t* intermediate() const { return m_intermediate; }
    size_t pictureBytes() const { return m_bytes; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    bool blendNeeded() const;

    int m_width = 0;
    int m_height = 0;
    unsigned short* m_source;
    unsigned short* m_destination;
    unsigned m_srcBpp;
    unsigned m_dstBpp;
    VX_Params* m_params;
    int m_layerRow;
    int m_steps;
    unsigned m_options;

    int m_layerMethod = 0;
    float m_opacity = 1.0f;
    size_t m_bytes = 0;
    uint16_t* m_intermediate = nullptr;
    bool m_owned = false;
    std::unique_ptr<VX_Params> m_work;
    std::unique_ptr<VX_Params> m_saved; // entry record of the direct-write variant
    float m_shapes[256] = {};           // the look's own shapes, unconverted (every-step variant)

    int m_category = 0;
    float m_rangeStart = 0.0f; // the look's whole range
    float m_rangeDelta = 0.0f;
    float m_stepStart = 0.0f; // the next step's share
    float m_stepDelta = 0.0f;
    int m_stepsRun = 0;
};

// Rows y0..y1-1 of a look's blend task: source and intermediate picture laid
// together by the layer method, opacity and region shapes in the look's record.
void VX_LookBlendRows(TaskFuncParams tp);

// Runs the blend of `result` over `source` into `destination` for a filter of
// the look family outside a chain (layer method, opacity 0..1, geometry row).
void VX_LookBlend(int width, int height, const uint16_t* source, uint16_t* destination, const uint16_t* result,
                  VX_Params* params, int layerMethod, float opacity, int geometryRow, VX_TaskFunc blend);
