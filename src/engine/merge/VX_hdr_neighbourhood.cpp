// Merge weight operators that look at a neighbourhood of each pixel: local
// contrast of integer or logarithmic levels, colour spread, saturation and
// lightness, luminance entropy and fine detail. Each runs a table pass, a
// preparation pass into a per-pixel work image and a main pass over row
// blocks; the radius-1 neighbourhood has its own main task.
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace
{

// Turns a frame of 16-bit RGB triples into one 16-bit weight per pixel, scoring how much a pixel
// differs from or varies with its neighbours and how near its level lies to the preferred one.
// Each public entry fills the file-level record, reserves work memory and runs its passes; the
// tasks reach both through the record pointer. Five operators average a per-neighbour measure
// weighted by closeness in level, the linear one weighs neighbours alike, and the two detail
// operators add up an energy image. The global tables change meaning from operator to operator, so
// each run refills what it reads and two runs must not overlap.
constexpr float kInv65535 = 1.52590219e-05f;
constexpr float kInv16383 = 6.10388815e-05f;
constexpr float kInv524287 = 1.90735227e-06f;
constexpr float kInvLn2 = 1.44269504f;
constexpr int kLogTableSize = 524288; // 2^19 squared stop differences
// Works as a mask because the table size is a power of two; a size that is not would make
// stopIndex skip entries.
constexpr int kLogTableMask = kLogTableSize - 1;

// Extends the shared operator record, so helpers that take a VX_HDR_OperatorV accept it unchanged.
// The table pointer is borrowed: the log-linear entry allocates it, and clears it before returning
// once the main pass is over.
struct NeighbourV : VX_HDR_OperatorV {
    float* difftable; // the log-linear operator's difference power table
};

TaskFuncParams TaskParams;
// TaskParams points at this record, so a field set after setupRecord, such as work or difftable,
// is still seen by the tasks even though they take their parameters by value.
NeighbourV TaskParamsV;

// The cast is unchecked: paramsv must point to a NeighbourV, which setupRecord guarantees for the
// tasks of this file.
inline const NeighbourV& rec(const TaskFuncParams& p) { return *static_cast<const NeighbourV*>(p.paramsv); }

// Integer luminance; only its low 16 bits index the value tables, so
// luminance weights that sum above one never read past a table.
inline int lumY(const uint16_t* s, const VX_HDR_OperatorV& r)
{
    // The coefficients are 14-bit fixed point. Coefficients that sum to 16384 turn white into
    // 65535, and a sum of 16383 turns it into 65531. The mask wraps and does not clamp, so a
    // result of 65536 would become 0.
    return ((r.kr * int(s[0]) + r.kg * int(s[1]) + r.kb * int(s[2])) >> 14) & 0xFFFF;
}

// Index of difference d in a 131,072-entry difference table.
inline int diffIdx(int d) { return 65536 + std::clamp(d, -65535, 65535); }

// trunc(65535 x v) held to 0..65535 (NaN gives 0): levels of unusual
// exponents stay valid table indices.
inline int level16(float v)
{
    const float s = v * 65535.0f;
    // Written as a negated comparison so that NaN fails it too. Casting NaN or a float too large
    // for int is undefined in C++, so both ends are settled before the cast.
    if (!(s > 0.0f))
        return 0;
    return s >= 65535.0f ? 65535 : int(s);
}

// A float index into a 65,536-entry table, truncated and held to the table.
inline int index16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : int(v);
}

// Weight stored after `roots` square roots of A, A limited to 0..1 (NaN counts as 0).
inline uint16_t encodeRoot(float a, int roots)
{
    // The lowest stored weight is 1, not 0. NaN has to be caught here, because std::min(a, 1.0f)
    // would hand it on.
    if (!(a > 0.0f))
        return 1;
    a = std::min(a, 1.0f);
    for (int i = 0; i < roots; ++i)
        a = std::sqrt(a);
    // Maps 0..1 onto 1..65535. For example A = 0.0001 with two roots becomes 0.1, and 0.1 x 65534
    // + 1 is stored as 6554.
    return uint16_t(int(a * 65534.0f + 1.0f));
}

inline const uint16_t* srcPixel(const VX_HDR_OperatorV& r, int x, int y)
{
    // Three samples per pixel with no padding between rows. The product is formed in size_t so
    // that large pictures do not overflow int.
    return r.src + (size_t(y) * size_t(r.width) + size_t(x)) * 3;
}

inline uint16_t* weightRow(const VX_HDR_OperatorV& r, int y) { return r.weightmap + size_t(y) * size_t(r.width); }

// Clamped radius-1 neighbours of every pixel of a row: row offsets up and down,
// columns left and right. visit(x, centre, up, left, right, down) gets element indices.
template <typename Visit> inline void forSize1Row(const VX_HDR_OperatorV& r, int y, Visit&& visit)
{
    const size_t w = size_t(r.width);
    const size_t row = size_t(y) * w;
    const size_t up = size_t(y > 0 ? y - 1 : y) * w;
    const size_t down = size_t(y < r.height - 1 ? y + 1 : y) * w;
    for (int x = 0; x < r.width; ++x) {
        // At a border the missing neighbour is replaced by the centre itself. Such a neighbour has
        // difference zero and still counts among the four, so border pixels need no special case
        // in the callers.
        const size_t xl = size_t(x > 0 ? x - 1 : x);
        const size_t xr = size_t(x < r.width - 1 ? x + 1 : x);
        visit(x, row + size_t(x), up + size_t(x), row + xl, row + xr, down + size_t(x));
    }
}

// Fills the record the tasks read and the file's task parameters.
void setupRecord(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
                 float bilateralMul, int K)
{
    // Starting from an empty record drops the work pointers and the difference table of the run
    // before, so a task cannot pick up memory from another operator.
    TaskParamsV = NeighbourV{};
    VX_HDR_ReadRows(params, bilateralMul, TaskParamsV);
    VX_HDR_SetLuminanceCoefficients(params, K, TaskParamsV);
    const VX_HDR_Neighbourhood n = VX_HDR_CalcNeighbourhood(params);
    TaskParamsV.width = int(width);
    TaskParamsV.height = int(height);
    // The radius decides more than the size of the walk: mainPass picks the task by it and
    // formRowSums skips its work below 2, so it must be set before any pass starts.
    TaskParamsV.radius = n.radius;
    TaskParamsV.step = n.step;
    TaskParamsV.src = src;
    TaskParamsV.weightmap = dst;
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &TaskParamsV;
}

// Valid only after setupRecord has stored the width and height of this run.
inline size_t pixels() { return size_t(TaskParamsV.width) * size_t(TaskParamsV.height); }

void tablePass(VX_TaskFunc task) { VX_HDR_RunTablePass(task, TaskParams, 65536); }
void preparationPass(VX_TaskFunc task) { VX_HDR_RunPreparationPass(task, TaskParams, TaskParamsV.height); }
// The kernel shape is built for the radius before its rounding to the step,
// so its rows may reach past the radius: those columns get weights too.
void spatialWeights()
{
    VX_HDR_FillLocalexp(TaskParamsV.radius, VX_HDR_KernelReach(TaskParams.params->lx, TaskParamsV.radius));
}
void mainPass(VX_TaskFunc task, VX_TaskFunc size1Task)
{
    // Only a radius of exactly 1 selects the four-neighbour task. Both tasks of a pair read the
    // same tables and work image, so the passes before this one do not depend on the choice, apart
    // from the row sums of the detail operators.
    VX_HDR_RunMainPass(TaskParamsV.radius == 1 ? size1Task : task, TaskParams, TaskParamsV.height);
}

// Walks the ordinary neighbourhood of (x, y) with the run's radius, step and kernel shape.
template <typename Visit> inline int walk(const TaskFuncParams& p, int x, int y, Visit&& visit)
{
    const auto& r = rec(p);
    // Returns the walk's count, which the linear operator uses as its divisor. The others ignore
    // it and divide by their own sum of weights.
    return VX_HDR_WalkNeighbourhood(x, y, r.width, r.height, r.radius, r.step, p.params->lx,
                                    std::forward<Visit>(visit));
}

inline size_t offsetIndex(size_t centre, int dy, int dx, int width)
{
    // The offsets may be negative, so the sum is formed in signed arithmetic and converted last.
    // Nothing is checked here: the caller must pass offsets that stay inside the picture.
    return size_t(ptrdiff_t(centre) + ptrdiff_t(dy) * ptrdiff_t(width) + ptrdiff_t(dx));
}

// Closeness in level, both signs of the difference: 1 / (x + 0.001).
inline void fillCloseness(int v, float x)
{
    // The 0.001 keeps the value finite at zero difference, where it is 1000; at full difference it
    // is about 0.999. Equal neighbours therefore dominate a mean weighted this way. Each v writes
    // only its own two mirrored entries, so blocks of the table pass do not collide.
    const float c = 1.0f / (x + 0.001f);
    VX_temp4_table[65536 + v] = c;
    VX_temp4_table[65536 - v] = c;
}

// ================================================================ linear

void VX_TaskPre2_calcPixelHDRlinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    auto* work = static_cast<uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x)
            work[size_t(y) * size_t(r.width) + size_t(x)] = uint16_t(lumY(srcPixel(r, x, y), r));
}

void VX_TaskPre1_calcPixelHDRlinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        // Power of a level difference, mirrored so that the main tasks can look up a signed
        // difference without taking its magnitude.
        const int d = level16(VX_pow(x, r.bilateralpower));
        VX_itemp_table[65536 + v] = d;
        VX_itemp_table[65536 - v] = d;
        VX_itemp2_table[v] = level16(VX_pow(x, r.globalev));
        // The level factor is largest where the level equals daynight and falls with the distance:
        // daynight 0.5 and level 0.2 give 0.7 x weightfactor. It uses the level written one line
        // above, so these two lines must keep their order.
        VX_temp2_table[v] = (1.0f - std::fabs(r.daynight - float(VX_itemp2_table[v]) * kInv65535)) * r.weightfactor;
    }
}

void VX_Task_calcPixelHDRlinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const int t = VX_itemp2_table[work[c]];
            // Each neighbour can add up to 65535, so a 32-bit sum could overflow beyond 32,768
            // neighbours; 64 bits leave room for large kernels.
            int64_t s = 0;
            const int n = walk(p, x, y, [&](int dy, int dx) {
                s += VX_itemp_table[65536 + VX_itemp2_table[work[offsetIndex(c, dy, dx, r.width)]] - t];
            });
            // The sum is brought to 0..1 and divided by the number of neighbours, with no spatial
            // or closeness weight. If each table entry read is 6553, the mean is about 0.1,
            // whatever the kernel size, and the level factor then scales it.
            const float w = (1.0f - std::fabs(r.daynight - float(t) * kInv65535)) * (float(s) * kInv65535) / float(n) *
                            r.weightfactor;
            out[x] = VX_HDR_EncodeWeight(w);
        }
    }
}

void VX_Task_calcPixelHDRlinear_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const int t = VX_itemp2_table[work[c]];
            const int s4 = VX_itemp_table[65536 + VX_itemp2_table[work[u]] - t] +
                           VX_itemp_table[65536 + VX_itemp2_table[work[l]] - t] +
                           VX_itemp_table[65536 + VX_itemp2_table[work[d]] - t] +
                           VX_itemp_table[65536 + VX_itemp2_table[work[rt]] - t];
            // VX_temp2_table is indexed by the raw luminance and not by t, because the table pass
            // has already put the level through VX_itemp2_table when it built the factor.
            out[x] = VX_HDR_EncodeWeight(float(s4) * kInv16383 * VX_temp2_table[work[c]]);
        });
    }
}

// ================================================================ quadric-linear

void VX_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        fillCloseness(v, x);
        // The closeness is multiplied in here, so the main task can divide two plain sums and get
        // a closeness-weighted mean of the power. It reads the entry that fillCloseness has just
        // written for the same v, so that call must come first.
        const float t = VX_pow(x, 4.0f * r.bilateralpower) * VX_temp4_table[65536 + v];
        VX_temp_table[65536 + v] = t;
        VX_temp_table[65536 - v] = t;
        VX_temp5_table[v] = (1.0f - std::fabs(r.daynight - x)) * r.weightfactor * 150.0f;
        // This operator uses VX_itemp_table as a level table with indices 0..65535, while the
        // linear one keeps differences centred on 65536 in it. prepareLevels depends on the layout
        // used here.
        VX_itemp_table[v] = level16(VX_pow(x, r.globalev));
    }
}

// Level of every pixel from the level table (K = 16384); shared by the
// quadric-linear and the luminance-entropy operators.
void prepareLevels(TaskFuncParams p)
{
    const auto& r = rec(p);
    auto* work = static_cast<uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x)
            work[size_t(y) * size_t(r.width) + size_t(x)] = uint16_t(VX_itemp_table[lumY(srcPixel(r, x, y), r)]);
}

void VX_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams p) { prepareLevels(p); }

void VX_Task_calcPixelHDRquadriclinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const int c0 = work[c];
            float a1 = 0.0f, a2 = 0.0f;
            walk(p, x, y, [&](int dy, int dx) {
                // The difference is centre minus neighbour, but the tables are mirrored, so the
                // sign makes no difference to the result.
                const int d = 65536 + c0 - int(work[offsetIndex(c, dy, dx, r.width)]);
                const float f = VX_HDR_Localexp(dy, dx);
                a1 += f * VX_temp4_table[d];
                a2 += f * VX_temp_table[d];
            });
            // a2 / a1 is the weighted mean of the difference power, and three roots take its
            // eighth root. With bilateralpower 1, differences of 0.1 give 0.0001; a level factor
            // of 1 with the table's 150 makes 0.015, whose eighth root is about 0.59.
            out[x] = encodeRoot(VX_temp5_table[c0] / a1 * a2, 3);
        }
    }
}

void VX_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const int c0 = work[c];
            const int iu = 65536 + c0 - work[u], il = 65536 + c0 - work[l];
            const int ir = 65536 + c0 - work[rt], id = 65536 + c0 - work[d];
            // No spatial weight appears because one value shared by all four neighbours would
            // cancel in t / g.
            const float g = VX_temp4_table[iu] + VX_temp4_table[il] + VX_temp4_table[ir] + VX_temp4_table[id];
            const float t = VX_temp_table[iu] + VX_temp_table[il] + VX_temp_table[ir] + VX_temp_table[id];
            out[x] = encodeRoot(VX_temp5_table[c0] / g * t, 3);
        });
    }
}

// ================================================================ log-linear

struct LevelStop {
    float level;
    float stop;
};

void VX_TaskPre1_calcPixelHDRloglinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        VX_temp2_table[v] = VX_pow(float(v) * kInv65535, r.globalev);
        // Base-2 logarithm of the level just stored, so one unit is a doubling of the level.
        VX_temp3_table[v] = std::log(VX_temp2_table[v]) * kInvLn2;
    }
}

void VX_TaskPre3_calcPixelHDRloglinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    // With an exponent within 0.001 of 1 the power is dropped and the plain square stored, which
    // spares up to 524,288 power calls.
    const bool square = std::fabs(1.0f - r.bilateralpower) <= 0.001f;
    for (int i = p.y0; i < p.y1; ++i) {
        // Entry i stands for a difference of i / 524287 stops, the scale stopIndex uses. Entry
        // 262,144 is about half a stop and holds about 0.25 when the exponent is 1. This table is
        // longer than the others, so it has a table pass of its own.
        const float q = float(i) * kInv524287;
        r.difftable[i] = square ? q * q : VX_pow(q * q, r.bilateralpower);
    }
}

void VX_TaskPre2_calcPixelHDRloglinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    auto* work = static_cast<LevelStop*>(r.work);
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const int Y = lumY(srcPixel(r, x, y), r);
            work[size_t(y) * size_t(r.width) + size_t(x)] = {VX_temp2_table[Y], VX_temp3_table[Y]};
        }
}

// Table index of a stop difference: its truncated magnitude in 1/524287
// stops, low 19 bits. An infinite or undefined difference (a black level) is index 0.
inline int stopIndex(float d)
{
    const float a = std::fabs(d) * 524287.0f;
    // The bound lies just below the largest int64_t, so the cast that follows is defined. NaN
    // fails the comparison and takes the same way out as infinity.
    if (!(a < 9.0e18f))
        return 0;
    // The mask keeps the index in the table by wrapping. One stop gives 524287, the last entry,
    // while 1.5 stops give 786430, which wraps to 262142 and so reads the entry for about half a
    // stop.
    return int(int64_t(a) & kLogTableMask);
}

void VX_Task_calcPixelHDRloglinear(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const LevelStop*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const float l0 = work[c].level, s0 = work[c].stop;
            float a1 = 0.0f, a2 = 0.0f;
            walk(p, x, y, [&](int dy, int dx) {
                const float sn = work[offsetIndex(c, dy, dx, r.width)].stop;
                // Closeness is computed directly here because stop differences are floats without
                // a 16-bit index; the 0.001 again limits it to 1000 before the spatial weight.
                const float cl = VX_HDR_Localexp(dy, dx) / (std::fabs(s0 - sn) + 0.001f);
                a1 += cl * r.difftable[stopIndex(sn - s0)];
                a2 += cl;
            });
            // If the pixel's level or stop makes the sums NaN, encodeRoot turns the result into
            // the lowest weight. Otherwise a mean of 0.0001 with a level factor of 1 becomes
            // 0.015, and its fourth root is about 0.35.
            const float a = (1.0f - std::fabs(r.daynight - l0)) * a1 / a2 * r.weightfactor * 150.0f;
            out[x] = encodeRoot(a, 2);
        }
    }
}

void VX_Task_calcPixelHDRloglinear_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const LevelStop*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const float l0 = work[c].level, s0 = work[c].stop;
            float num = 0.0f, den = 0.0f;
            for (size_t n : {u, l, rt, d}) {
                const float diff = std::fabs(work[n].stop - s0);
                const float cl = 1.0f / (diff + 0.001f);
                num += cl * r.difftable[stopIndex(diff)];
                den += cl;
            }
            // A level above the preferred one is not penalised here.
            const float f = r.daynight - l0 < 0.0f ? 1.0f : 1.0f - (r.daynight - l0);
            out[x] = encodeRoot(150.0f * r.weightfactor * f * num / den, 2);
        });
    }
}

// ================================================================ colour spread (lumrgb)

struct LumSpread {
    int32_t y;
    float spread;
};

void VX_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams p)
{
    const auto& r = rec(p);
    auto* work = static_cast<LumSpread*>(r.work);
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const uint16_t* s = srcPixel(r, x, y);
            const int Y = lumY(s, r);
            // The shift keeps the spread within 49,151, so it fits the 16-bit tables. Channels
            // 40000, 20000 and 10000 with Y = 20000 give 30000, stored as 7500.
            const int sp = (std::abs(int(s[0]) - Y) + std::abs(int(s[1]) - Y) + std::abs(int(s[2]) - Y)) >> 2;
            work[size_t(y) * size_t(r.width) + size_t(x)] = {Y, float(sp)};
        }
}

void VX_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        // The factor 4 makes up for the shift by 2 in the preparation pass. The index is a spread
        // already divided by the centre's level, so the power is taken of a relative spread.
        VX_temp_table[v] = VX_pow(4.0f * x, r.bilateralpower);
        fillCloseness(v, x);
        VX_temp5_table[v] = (1.0f - std::fabs(r.daynight - x)) * r.weightfactor;
    }
}

void VX_Task_calcPixelHDRlumrgb(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const LumSpread*>(r.work);
    const VX_Params& prm = *p.params;
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const uint16_t* s = srcPixel(r, x, y);
            const float f = float(s[0]) * kInv65535 * prm.lumr + float(s[1]) * kInv65535 * prm.lumg +
                            float(s[2]) * kInv65535 * prm.lumb;
            // The level is worked out again in floats from the unrounded weights and need not
            // equal the stored integer luminance of the same pixel. level16 keeps it a usable
            // index whatever the weights sum to.
            const int h = level16(f);
            const float inv = 1.0f / (f + 0.001f);
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            float a1 = 0.0f, a2 = 0.0f;
            walk(p, x, y, [&](int dy, int dx) {
                const LumSpread& n = work[offsetIndex(c, dy, dx, r.width)];
                const float cl = VX_HDR_Localexp(dy, dx) * VX_temp4_table[diffIdx(h - n.y)];
                // The neighbour's spread is divided by the centre's level. A spread of 7500 seen
                // from a level of 0.305 gives an index near 24,500, which the table reads as about
                // 1.5. From a dark centre the quotient can pass the table's end, so index16 holds
                // it at the last entry.
                a1 += cl * VX_temp_table[index16(inv * n.spread)];
                a2 += cl;
            });
            out[x] = VX_HDR_EncodeWeight((1.0f - std::fabs(r.daynight - f)) * a1 / a2 * r.weightfactor);
        }
    }
}

void VX_Task_calcPixelHDRlumrgb_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const LumSpread*>(r.work);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const int y0 = work[c].y;
            // The closeness table serves as a reciprocal table: a difference of y0 from zero
            // yields 1 / (level + 0.001), the same quantity the general task computes for itself.
            const float inv = VX_temp4_table[65536 + y0];
            float a1 = 0.0f, a2 = 0.0f;
            for (size_t n : {u, l, rt, d}) {
                const float cl = VX_temp4_table[65536 + y0 - work[n].y];
                a1 += cl * VX_temp_table[index16(inv * work[n].spread)];
                a2 += cl;
            }
            out[x] = VX_HDR_EncodeWeight(VX_temp5_table[y0] / a2 * a1);
        });
    }
}

// ================================================================ saturation and lightness (satlig)

struct BrightRatio {
    int32_t mx;
    int32_t rt;
};

void VX_TaskPre2_calcPixelHDRsatlig(TaskFuncParams p)
{
    const auto& r = rec(p);
    auto* a = static_cast<BrightRatio*>(r.work);
    auto* b = static_cast<uint16_t*>(r.work2);
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = 0; x < r.width; ++x) {
            const uint16_t* s = srcPixel(r, x, y);
            const size_t i = size_t(y) * size_t(r.width) + size_t(x);
            const int mx = std::max(s[0], std::max(s[1], s[2]));
            const int mn = std::min(s[0], std::min(s[1], s[2]));
            // Black is given ratio 0 outright, since 0 / 0 would be NaN and its cast to int
            // undefined. Channels 40000, 20000 and 10000 store 40000 and 16383. The ratio cannot
            // pass 65535, so differences of two ratios stay inside the mirrored table.
            a[i] = {mx, mx == 0 ? 0 : int(float(mn) / float(mx) * 65535.0f)};
            b[i] = uint16_t(lumY(s, r));
        }
}

void VX_TaskPre1_calcPixelHDRsatlig(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        const float d = VX_pow(x, r.bilateralpower);
        VX_temp_table[65536 + v] = d;
        VX_temp_table[65536 - v] = d;
        fillCloseness(v, x);
        VX_temp5_table[v] = (1.0f - std::fabs(r.daynight - x)) * r.weightfactor * 10.0f;
    }
}

inline float satligDifference(const BrightRatio& n, const BrightRatio& c0)
{
    // Adds the powers of the two differences, so a change in brightness and a change in ratio
    // count equally. Both fields lie in 0..65535, which keeps the indices in 1..131071.
    return VX_temp_table[65536 + n.mx - c0.mx] + VX_temp_table[65536 + n.rt - c0.rt];
}

void VX_Task_calcPixelHDRsatlig(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* a = static_cast<const BrightRatio*>(r.work);
    const auto* b = static_cast<const uint16_t*>(r.work2);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const int y0 = b[c];
            float a1 = 0.0f, a2 = 0.0f;
            walk(p, x, y, [&](int dy, int dx) {
                const size_t n = offsetIndex(c, dy, dx, r.width);
                const float cl = VX_HDR_Localexp(dy, dx) * VX_temp4_table[65536 + y0 - b[n]];
                a1 += cl * satligDifference(a[n], a[c]);
                a2 += cl;
            });
            // With a mean of 0.02 and a level factor of 1, the 10 in the table makes 0.2, and its
            // square root of about 0.447 is stored as roughly 29,300.
            out[x] = encodeRoot(VX_temp5_table[y0] / a2 * a1, 1);
        }
    }
}

void VX_Task_calcPixelHDRsatlig_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* a = static_cast<const BrightRatio*>(r.work);
    const auto* b = static_cast<const uint16_t*>(r.work2);
    // The spatial weights matter even at radius 1 because the centre takes part with its own: s1
    // stands for all four neighbours and would cancel if they were alone. The entry must therefore
    // call spatialWeights before this task as well.
    const float s1 = VX_HDR_Localexp(0, 1), s0 = VX_HDR_Localexp(0, 0);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const int y0 = b[c];
            float num = 0.0f, den = 0.0f;
            for (size_t n : {u, l, rt, d}) {
                const float cl = VX_temp4_table[65536 + y0 - b[n]];
                num += cl * satligDifference(a[n], a[c]);
                den += cl;
            }
            // The centre counts in the normalisation with its closeness.
            out[x] = encodeRoot(VX_temp5_table[y0] / (den * s1 + s0 * VX_temp4_table[65536]) * (num * s1), 1);
        });
    }
}

// ================================================================ luminance entropy

void VX_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams p)
{
    const auto& r = rec(p);
    for (int v = p.y0; v < p.y1; ++v) {
        const float x = float(v) * kInv65535;
        // The small exponent makes the term rise very steeply near zero: a difference of a single
        // level in 65535 already gives about 0.33.
        const float c = VX_pow(x, 0.1f);
        VX_temp_table[65536 + v] = c;
        VX_temp_table[65536 - v] = c;
        // Entropy term -x log2 x, with the argument of the logarithm shifted so that x = 0 does
        // not reach log(0) and x = 1 still gives about 0. At x = 0.5 it is about 0.5.
        VX_temp2_table[v] = -x * std::log(0.999f * x + 0.001f) / std::log(2.0f);
        // The index covers measures 0..2, hence the doubling; entropyMeasure quantises with the
        // matching 32767.5. Changing one scale without the other would shift every measure.
        VX_temp3_table[v] = VX_pow(2.0f * x, r.bilateralpower);
        fillCloseness(v, x);
        VX_temp5_table[v] = (1.0f - std::fabs(r.daynight - x)) * r.weightfactor;
        VX_itemp_table[v] = level16(VX_pow(x, r.globalev));
    }
}

void VX_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams p) { prepareLevels(p); }

// Power of the combined measure of level cn seen from level c0, the measure quantised over 0..2.
inline float entropyMeasure(int c0, int cn)
{
    const float m = VX_temp2_table[cn] + VX_temp_table[65536 + c0 - cn];
    // A measure of 0.5 becomes index 16383, whose entry is the power of about 0.5. Values above 2
    // take the last entry, and negative values or NaN take entry 0, so the cast stays in range.
    const int i = m > 2.0f ? 65535 : (m >= 0.0f ? int(m * 32767.5f) : 0);
    return VX_temp3_table[i];
}

void VX_Task_calcPixelHDRlumentropy(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    const float dn = r.daynight * 65535.0f;
    // The preferred level is rounded down to the integer scale of the work image, so 0.5 becomes
    // 32767. The test keeps NaN and huge settings from an undefined cast and replaces them with 0.
    const int dn16 = std::fabs(dn) < 2.0e9f ? int(dn) : 0;
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        for (int x = 0; x < r.width; ++x) {
            const size_t c = size_t(y) * size_t(r.width) + size_t(x);
            const int c0 = work[c];
            float a1 = 0.0f, a2 = 0.0f;
            walk(p, x, y, [&](int dy, int dx) {
                const int cn = work[offsetIndex(c, dy, dx, r.width)];
                const float cl = VX_HDR_Localexp(dy, dx) * VX_temp4_table[65536 + c0 - cn];
                a1 += cl * entropyMeasure(c0, cn);
                a2 += cl;
            });
            const float w = (1.0f - float(std::abs(int64_t(dn16) - c0)) * kInv65535) * a1 / a2 * r.weightfactor;
            out[x] = VX_HDR_EncodeWeight(w);
        }
    }
}

void VX_Task_calcPixelHDRlumentropy_size1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const auto* work = static_cast<const uint16_t*>(r.work);
    const float s1 = VX_HDR_Localexp(0, 1), s0 = VX_HDR_Localexp(0, 0);
    // Weight of the centre: its spatial weight times the closeness at zero difference, which is
    // 1000. It is the same for the whole block, so it is taken out of the loop, but it needs the
    // finished closeness table.
    const float k0 = s0 * VX_temp4_table[65536];
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            const int c0 = work[c];
            float num = 0.0f, den = 0.0f;
            for (size_t n : {u, l, rt, d}) {
                const float cl = VX_temp4_table[65536 + c0 - work[n]];
                num += cl * entropyMeasure(c0, work[n]);
                den += cl;
            }
            // The centre enters the numerator as well as the normalisation, because its measure
            // contains the entropy term of its own level and is not simply zero.
            const float m0 = entropyMeasure(c0, c0);
            out[x] = VX_HDR_EncodeWeight(VX_temp5_table[c0] / (den * s1 + k0) * (num * s1 + m0 * k0));
        });
    }
}

// ================================================================ detail

// The energy image fills the first half of the work buffer, the four-column
// row sums the second half.
inline float* energyImage(const VX_HDR_OperatorV& r) { return static_cast<float*>(r.work); }
inline float* rowSumImage(const VX_HDR_OperatorV& r) { return static_cast<float*>(r.work2); }

void formRowSums(const VX_HDR_OperatorV& r, int y0, int y1)
{
    // The radius-1 main task adds single energies and does not read the row sums, so they are not
    // built for it.
    if (r.radius < 2)
        return;
    const float* e = energyImage(r);
    float* s = rowSumImage(r);
    for (int y = y0; y < y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        // Each sum needs three more columns to its right, so the last three entries of a row stay
        // unwritten. detailMain does not touch them, as it takes a run only when all four columns
        // lie inside the row.
        for (int x = 0; x + 3 < r.width; ++x)
            s[row + size_t(x)] =
                e[row + size_t(x)] + e[row + size_t(x) + 1] + e[row + size_t(x) + 2] + e[row + size_t(x) + 3];
    }
}

void fillDetailLevelFactor(int v0, int v1, const VX_HDR_OperatorV& r)
{
    for (int v = v0; v < v1; ++v)
        VX_temp5_table[v] = (1.0f - std::fabs(r.daynight - float(v) * kInv65535)) * 0.2f * r.weightfactor;
}

void VX_TaskPre1_calcPixelHDRdetail(TaskFuncParams p)
{
    const auto& r = rec(p);
    // The exponent is the square root of globalev here, while the channel-based operator raises it
    // to 1.5, so the two tables differ for the same settings unless globalev is 0 or 1.
    const float e = std::sqrt(r.globalev);
    for (int v = p.y0; v < p.y1; ++v)
        VX_temp_table[v] = VX_pow(float(v) * kInv65535, e) * 65535.0f;
    fillDetailLevelFactor(p.y0, p.y1, r);
}

void VX_TaskPre2_calcPixelHDRdetail(TaskFuncParams p)
{
    const auto& r = rec(p);
    float* energy = energyImage(r);
    for (int y = p.y0; y < p.y1; ++y)
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            (void)x;
            // Looks up the level table for the centre and each neighbour, so the table pass must
            // be finished first. The levels stay floats and are not rounded to integers before
            // subtracting.
            auto g = [&](size_t i) { return VX_temp_table[lumY(r.src + 3 * i, r)]; };
            const float g0 = g(c);
            float sum = 0.0f;
            for (size_t n : {u, d, l, rt}) {
                const float diff = g(n) - g0;
                sum += diff * diff;
            }
            // Holds the sum of squared differences to the four neighbours. Neighbours in other
            // rows are read from the source and not from the energy image, so row blocks do not
            // wait for each other.
            energy[c] = sum;
        });
    // The sums use energies of their own row only, so a block can form them as soon as its rows
    // are done.
    formRowSums(r, p.y0, p.y1);
}

void VX_TaskPre1_calcPixelHDRrgbdetail(TaskFuncParams p)
{
    const auto& r = rec(p);
    const float e = std::pow(r.globalev, 1.5f);
    for (int v = p.y0; v < p.y1; ++v)
        VX_itemp_table[v] = level16(VX_pow(float(v) * kInv65535, e));
    fillDetailLevelFactor(p.y0, p.y1, r);
}

void VX_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams p)
{
    const auto& r = rec(p);
    float* energy = energyImage(r);
    for (int y = p.y0; y < p.y1; ++y)
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            (void)x;
            const uint16_t* s0 = r.src + 3 * c;
            int sum = 0;
            for (size_t n : {u, d, l, rt}) {
                const uint16_t* sn = r.src + 3 * n;
                int m = 0;
                // Only the channel that changes most counts for a neighbour, and its difference is
                // added without squaring. Four neighbours reach at most 262,140, which fits an int
                // and is exact as a float.
                for (int ch = 0; ch < 3; ++ch)
                    m = std::max(m, std::abs(VX_itemp_table[sn[ch]] - VX_itemp_table[s0[ch]]));
                sum += m;
            }
            energy[c] = float(sum);
        });
    formRowSums(r, p.y0, p.y1);
}

// Weight of a pixel from its footprint energy: square root times the level factor of its mean channel.
inline uint16_t detailWeight(const VX_HDR_OperatorV& r, size_t c, float e)
{
    const uint16_t* s = r.src + 3 * c;
    // 5461 / 16384 is just under one third, so this is the mean channel without a division. White
    // gives 65531, inside the table, and the product stays below the int limit.
    const int idx = ((int(s[0]) + int(s[1]) + int(s[2])) * 5461) >> 14;
    // Undoes the 16-bit scale of squared differences: a footprint holding one difference of 6554
    // has the energy 6554 squared, and the root gives about 0.1 before the level factor.
    return VX_HDR_EncodeWeight(std::sqrt(e * kInv65535 * kInv65535) * VX_temp5_table[idx]);
}

// Shared by both detail operators: every footprint row and column, runs of
// four columns from the row sums, no division by the count.
void detailMain(TaskFuncParams p)
{
    const auto& r = rec(p);
    const float* energy = energyImage(r);
    const float* sums = rowSumImage(r);
    const int16_t* lx = p.params->lx;
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        const int dyEnd = std::min(r.radius, r.height - 1 - y);
        for (int x = 0; x < r.width; ++x) {
            float e = 0.0f;
            // The footprint is cut at the picture's edges instead of repeating border pixels.
            // Since the energy is not divided by the number of pixels, border pixels gather from
            // fewer of them.
            for (int dy = std::max(-r.radius, -y); dy <= dyEnd; ++dy) {
                const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
                const int xa = x + std::max(-hw, -x);
                const int xb = x + std::min(hw, r.width - 1 - x);
                const size_t row = size_t(y + dy) * size_t(r.width);
                int xi = xa;
                // With columns 3 to 12 to cover, the loop takes the sums at 3 and 7, and the next
                // loop adds columns 11 and 12 singly. The condition also keeps the reads off the
                // unwritten row ends.
                for (; xi + 3 <= xb; xi += 4)
                    e += sums[row + size_t(xi)];
                for (; xi <= xb; ++xi)
                    e += energy[row + size_t(xi)];
            }
            out[x] = detailWeight(r, size_t(y) * size_t(r.width) + size_t(x), e);
        }
    }
}

void detailSize1(TaskFuncParams p)
{
    const auto& r = rec(p);
    const float* energy = energyImage(r);
    for (int y = p.y0; y < p.y1; ++y) {
        uint16_t* out = weightRow(r, y);
        forSize1Row(r, y, [&](int x, size_t c, size_t u, size_t l, size_t rt, size_t d) {
            // The centre's own energy is counted along with the four neighbours. At a border the
            // clamped neighbour is the centre again, so its energy is added once more, unlike in
            // detailMain, which leaves outside pixels out.
            out[x] = detailWeight(r, c, energy[c] + energy[u] + energy[l] + energy[rt] + energy[d]);
        });
    }
}

// The two detail operators differ only in their tables and in how the energy is formed, so their
// main tasks share one body.
void VX_Task_calcPixelHDRdetail(TaskFuncParams p) { detailMain(p); }
void VX_Task_calcPixelHDRdetail_size1(TaskFuncParams p) { detailSize1(p); }
void VX_Task_calcPixelHDRrgbdetail(TaskFuncParams p) { detailMain(p); }
void VX_Task_calcPixelHDRrgbdetail_size1(TaskFuncParams p) { detailSize1(p); }

// Scratch buffer of `bytesPerPixel` for every pixel of the run, or null.
void* scratch(size_t bytesPerPixel)
{
    const size_t n = pixels();
    // The division guards the byte count against overflow before the multiplication. The callers
    // report null as out of memory and do not release the buffer, unlike the arrays they take with
    // new.
    if (n == 0 || n > SIZE_MAX / bytesPerPixel)
        return nullptr;
    return VX_UpdateBuffer(uint64_t(n) * bytesPerPixel);
}

bool emptyPicture(unsigned int width, unsigned int height) { return width == 0 || height == 0; }

} // namespace

int VX_calcPixelHDRlinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                          unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    // An empty picture is a success and the destination stays untouched. It has to leave before
    // scratch, which returns null for zero pixels and would make this look like a memory failure.
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.99f, 16383);
    TaskParamsV.work = scratch(2);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // These two passes may run in either order, since the preparation reads no table. No spatial
    // weights are filled because neither main task of this operator reads them.
    preparationPass(VX_TaskPre2_calcPixelHDRlinear);
    tablePass(VX_TaskPre1_calcPixelHDRlinear);
    mainPass(VX_Task_calcPixelHDRlinear, VX_Task_calcPixelHDRlinear_size1);
    return VX_SUCCESS;
}

int VX_calcPixelHDRquadriclinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                                 unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.99f, 16384);
    TaskParamsV.work = scratch(2);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // The table pass must come first here: the preparation pass stores levels taken from the table
    // it fills.
    tablePass(VX_TaskPre1_calcPixelHDRquadriclinear);
    preparationPass(VX_TaskPre2_calcPixelHDRquadriclinear);
    spatialWeights();
    mainPass(VX_Task_calcPixelHDRquadriclinear, VX_Task_calcPixelHDRquadriclinear_size1);
    return VX_SUCCESS;
}

int VX_calcPixelHDRloglinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                             unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.999f, 16383);
    TaskParamsV.work = scratch(sizeof(LevelStop));
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // Allocated after the work buffer, so the failure return above has nothing to free.
    float* diff = new (std::nothrow) float[kLogTableSize];
    if (!diff)
        return VX_OUTOFMEMORY;
    TaskParamsV.difftable = diff;
    tablePass(VX_TaskPre1_calcPixelHDRloglinear);
    // Fills all 524,288 entries through its own table pass. It does not depend on the level
    // tables, but it must be done before the main pass.
    VX_HDR_RunTablePass(VX_TaskPre3_calcPixelHDRloglinear, TaskParams, kLogTableSize);
    preparationPass(VX_TaskPre2_calcPixelHDRloglinear);
    spatialWeights();
    mainPass(VX_Task_calcPixelHDRloglinear, VX_Task_calcPixelHDRloglinear_size1);
    // The table may be freed only once no task can still read it, so this relies on mainPass
    // returning after its last block. Clearing the pointer keeps the file-level record from
    // holding a freed address.
    TaskParamsV.difftable = nullptr;
    delete[] diff;
    return VX_SUCCESS;
}

int VX_calcPixelHDRlumrgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                          unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.99f, 16384);
    TaskParamsV.work = scratch(sizeof(LumSpread));
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // The preparation uses only the source and the coefficients, so it does not depend on the
    // table pass. The main pass needs the work image, the spatial weights and the tables all
    // complete.
    preparationPass(VX_TaskPre2_calcPixelHDRlumrgb);
    spatialWeights();
    tablePass(VX_TaskPre1_calcPixelHDRlumrgb);
    mainPass(VX_Task_calcPixelHDRlumrgb, VX_Task_calcPixelHDRlumrgb_size1);
    return VX_SUCCESS;
}

int VX_calcPixelHDRsatlig(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                          unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.99f, 16384);
    // The size comes from the record, so setupRecord must run first. This second image holds the
    // luminances and is owned by this function, which frees it on both ways out below.
    uint16_t* b = new (std::nothrow) uint16_t[pixels()];
    if (!b)
        return VX_OUTOFMEMORY;
    TaskParamsV.work = scratch(sizeof(BrightRatio));
    if (!TaskParamsV.work) {
        delete[] b;
        return VX_OUTOFMEMORY;
    }
    TaskParamsV.work2 = b;
    preparationPass(VX_TaskPre2_calcPixelHDRsatlig);
    spatialWeights();
    tablePass(VX_TaskPre1_calcPixelHDRsatlig);
    mainPass(VX_Task_calcPixelHDRsatlig, VX_Task_calcPixelHDRsatlig_size1);
    TaskParamsV.work2 = nullptr;
    delete[] b;
    return VX_SUCCESS;
}

int VX_calcPixelHDRlumentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                              unsigned int, VX_Params* params)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 1.99f, 16384);
    TaskParamsV.work = scratch(2);
    if (!TaskParamsV.work)
        return VX_OUTOFMEMORY;
    // As in the quadric-linear operator, the levels must be in the table before the preparation
    // pass looks them up.
    tablePass(VX_TaskPre1_calcPixelHDRlumentropy);
    preparationPass(VX_TaskPre2_calcPixelHDRlumentropy);
    spatialWeights();
    mainPass(VX_Task_calcPixelHDRlumentropy, VX_Task_calcPixelHDRlumentropy_size1);
    return VX_SUCCESS;
}

namespace
{
// Common run of both detail operators, which pass in their own tasks. The bilateral multiplier is
// 0 because these tasks do not use bilateralpower, and no spatial weights are filled because the
// energies are added unweighted.
int runDetail(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
              VX_TaskFunc table, VX_TaskFunc prepare, VX_TaskFunc main, VX_TaskFunc size1)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    if (emptyPicture(width, height))
        return VX_SUCCESS;
    setupRecord(width, height, src, dst, params, 0.0f, 16383);
    // One buffer with two floats per pixel is split in the middle, so the energy image and the row
    // sums share a single allocation and a single failure check.
    auto* energy = static_cast<float*>(scratch(2 * sizeof(float)));
    if (!energy)
        return VX_OUTOFMEMORY;
    TaskParamsV.work = energy;
    TaskParamsV.work2 = energy + pixels();
    // The preparation pass reads levels from the table filled here, so the order of these two
    // passes is fixed.
    tablePass(table);
    preparationPass(prepare);
    mainPass(main, size1);
    return VX_SUCCESS;
}
} // namespace

int VX_calcPixelHDRdetail(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                          unsigned int, VX_Params* params)
{
    return runDetail(width, height, src, dst, params, VX_TaskPre1_calcPixelHDRdetail, VX_TaskPre2_calcPixelHDRdetail,
                     VX_Task_calcPixelHDRdetail, VX_Task_calcPixelHDRdetail_size1);
}

int VX_calcPixelHDRrgbdetail(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int,
                             unsigned int, VX_Params* params)
{
    return runDetail(width, height, src, dst, params, VX_TaskPre1_calcPixelHDRrgbdetail,
                     VX_TaskPre2_calcPixelHDRrgbdetail, VX_Task_calcPixelHDRrgbdetail,
                     VX_Task_calcPixelHDRrgbdetail_size1);
}
