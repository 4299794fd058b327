// Looks written as data: a table of chain steps, each with the values its
// driver gets, as constants or linear terms of the look's sliders.
#pragma once

#include "look/VX_look_frame.h"

#include <cstdint>
#include <utility>
#include <vector>

// Slider values a look reads (and derives) before its chain.
constexpr int VX_LOOK_VARS = 16;

// base + f1 x v[v1] + f2 x v[v2] in single precision, in that order; a slot
// of -1 leaves its term out.
struct VX_LookTerm {
    float base = 0.0f;
    float f1 = 0.0f;
    int8_t v1 = -1;
    float f2 = 0.0f;
    int8_t v2 = -1;
    float eval(const float* v) const;
};

// p[row][col] = value.
struct VX_LookSet {
    int8_t row;
    int8_t col;
    VX_LookTerm value;
};

// A curve row: six points at x = 0, 0.2, ..., 1 with these y values.
struct VX_LookCurve {
    int8_t row;
    VX_LookTerm y[6];
};

enum VX_LookStepFlag : uint8_t {
    // The step reads the look's source although it is not the first.
    VX_STEP_FROM_SOURCE = 1,
    // The intermediate picture's luminance range goes into lummin and lummax first.
    VX_STEP_MEASURE_LUMINANCE = 2,
};

struct VX_LookStep {
    const char* kernel;
    std::vector<VX_LookSet> sets;
    std::vector<VX_LookCurve> curves;
    int layerRow;
    VX_LookTerm method{0.0f};
    VX_LookTerm opacity{100.0f};
    float radius = -1.0f; // a neighbourhood step's radius fraction, or -1
    uint8_t flags = 0;
};

struct VX_LookTable {
    int layerRow;
    unsigned options;
    std::vector<std::pair<int, int>> sliders; // (row, column) of each slider slot in the caller's block
    void (*derive)(float* v);                 // further slots from the sliders, or null
    std::vector<VX_LookStep> steps;
};

VX_LookCurve VX_LookConstantCurve(int row, float y0, float y1, float y2, float y3, float y4, float y5);
// (0, 0.8, 1, 1, 0.8, 0) and (1, 1, 1, 1, 1, 1).
VX_LookCurve VX_LookMidtoneCurve(int row);
VX_LookCurve VX_LookFlatCurve(int row);

// One step on the frame: its values, layer row, kernel table, then the run.
void VX_LookRunStep(VX_LookFrame& f, const VX_LookStep& s, const float* v, unsigned short* source);
// A whole look from its table.
int VX_LookRun(const VX_LookTable& look, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params, VX_TaskFunc blend);
// The table of a table-driven look by its kernel name, or null.
const VX_LookTable* VX_LookTableOf(const char* kernel);
