// Making a 1024 x 1024 16-bit RGB picture tile without visible seams: the
// brightness evening (soft contrast with wrap-around blur) and the three kinds
// of edge matching. All work in place on the picture P with one work picture W
// of the same size; progress goes to the caller's report function.
#pragma once

#include <cstdint>
#include <functional>

struct VX_Params;

namespace SeamlessTexture
{
enum EMode { eNone = 0, eMirror = 1, eRadial = 2, eStencilCopy = 3 };

// Stencil radius (fraction of the side) for the modes that do not ask for one.
constexpr float kDefaultStructureSize = 0.05f;
constexpr int kMaxStencils = 200;

using Report = std::function<void(float fraction)>;
// Runs one operator by kernel name in place on a 1024 x 1024 16-bit picture.
using KernelRunner = std::function<int(const char* kernel, uint16_t* picture, VX_Params* params)>;

// dst = src moved by half the side along the rows (rows y -> y + 512), the
// columns, or both, with wrap-around; src and dst must differ.
void HalfShift(const uint16_t* src, uint16_t* dst, bool shiftRows, bool shiftColumns);

// Five soft-contrast passes, coarsest smoothing first, with the engine's
// panorama mode on (restored afterwards). `run` defaults to the engine's runner.
void EvenBrightness(uint16_t* p, const KernelRunner& run = KernelRunner());

// Each edge blended with its mirror image, first along the rows, then the columns.
void Mirror(uint16_t* p, uint16_t* w, const Report& report);
// Centre kept, changing towards the edges into the half-shifted copy.
void Radial(uint16_t* p, uint16_t* w);

// Half the stencil count for structure size s: min(100, trunc(1.5 / s x 0.5)).
int StencilHalfCount(float s);
// Targets and radii of the 2h seam stencils (zigzag along both seams of the
// half-shifted picture); returns 2h. Lists of at least kMaxStencils entries.
int StencilTargets(float s, float* x, float* y, float* radius);
// Patches the seams with copies of matching patches found in the picture.
void StencilCopy(uint16_t* p, uint16_t* w, float s, const Report& report);

// Runs the mode's edge matching on p (mode 0 leaves p alone).
void MatchEdges(int mode, float s, uint16_t* p, uint16_t* w, const Report& report);
} // namespace SeamlessTexture
