// Structure detection and the mask display and blends. The structure buffer is
// computed once per detection (in the shared scratch buffer); the detectors
// then classify each pixel from its five values.
#include "analysis/VX_structure.h"

#include "VX_buffers.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace
{

// This is the mark for full membership and the largest value an int16_t can hold. The blur task
// reads the masks as signed shorts, so a larger mark would turn negative there.
constexpr uint16_t kMarked = 32767;
constexpr float kInv16 = 1.0f / 65535.0f;

// One record serves every task here, and each stage fills only the fields its task reads. The ints
// hold packed colours for the display but fixed-point weights for the blend, so a task must be
// paired with the entry point that prepared them.
struct StructTaskParamsV {
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* structure;
    uint16_t* masks[4];
    int ints[4];     // display: colours; blend: intensities x 16384
    float floats[4]; // display: scaled intensities
    float intensity;
    int panorama;
    VX_Params blur;
};

// Both objects are shared by the whole file. The entry points hold the engine lock from filling
// them until their tasks are done, because another caller would otherwise replace the pictures and
// masks under running tasks.
TaskFuncParams TaskParams;
StructTaskParamsV TaskParamsV;

const StructTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const StructTaskParamsV*>(t.paramsv); }

// The floor of one keeps the split valid when the thread count or multiplier is zero.
int bandCount() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// Runs a task over rows 0 to h in bands that share TaskParamsV. Callers refill that record or
// release the lock straight afterwards, so they count on all bands being finished when the
// dispatch returns.
void runBands(VX_TaskFunc task, int h)
{
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, h, bandCount(), VX_BANDS_ALL);
}

// NaN and absurd magnitudes become something an integer can hold.
float saneFactor(float v, float limit) { return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0.0f; }

// ---- structure buffer

inline int lumAt(const uint16_t* p) { return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2; }

// Measures each pixel against its eight neighbours, which wrap around the borders: at x = 0 of a
// 100 wide picture the left neighbour is column 99. Bands read rows outside their own range but
// write only their own, so they can run side by side.
void structureRows(const StructTaskParamsV& r, int y0, int y1)
{
    const int w = r.width, h = r.height;
    const size_t sw = size_t(w);
    for (int y = y0; y < y1; ++y) {
        const uint16_t* rows[3] = {r.src + size_t((y + h - 1) % h) * sw * 3, r.src + size_t(y) * sw * 3,
                                   r.src + size_t((y + 1) % h) * sw * 3};
        uint16_t* out = r.structure + size_t(y) * sw * 5;
        for (int x = 0; x < w; ++x, out += 5) {
            const size_t xl = size_t((x + w - 1) % w) * 3, xc = size_t(x) * 3, xr = size_t((x + 1) % w) * 3;
            const int L = lumAt(rows[1] + xc);
            const int axial = std::abs(lumAt(rows[0] + xc) - L) + std::abs(lumAt(rows[2] + xc) - L) +
                              std::abs(lumAt(rows[1] + xl) - L) + std::abs(lumAt(rows[1] + xr) - L);
            const int diagonal = std::abs(lumAt(rows[0] + xl) - L) + std::abs(lumAt(rows[0] + xr) - L) +
                                 std::abs(lumAt(rows[2] + xl) - L) + std::abs(lumAt(rows[2] + xr) - L);
            // Direct neighbours count twice as much as diagonal ones. The largest sum is 12 x
            // 65535 = 786420, which the factor below scales to 1. A full black to white step along
            // one side gives 2 + 2 = 4 twelfths, and the root turns that 1/3 into 0.577, stored as
            // about 37836.
            const float sigma = float(2 * axial + diagonal);
            out[0] = uint16_t(L);
            out[1] = uint16_t(std::min(65535, int(std::sqrt(sigma * 1.2715851e-6f) * 65535.0f)));
            const uint16_t* p = rows[1] + xc;
            const float len = std::sqrt(float(p[0]) * p[0] + float(p[1]) * p[1] + float(p[2]) * p[2]);
            // A black pixel has no direction, and dividing by its zero length must be avoided. It
            // gets 65535 / sqrt(3) in each channel, the same direction as any grey, so the
            // detectors see it as neutral.
            if (len == 0.0f) {
                out[2] = out[3] = out[4] = 37836;
            } else {
                // Dividing by the length removes brightness and leaves only the colour direction:
                // (1000, 1000, 1000) and (50000, 50000, 50000) give the same three values.
                for (int c = 0; c < 3; ++c)
                    out[2 + c] = uint16_t(std::min(65535, int(float(p[c]) / len * 65535.0f)));
            }
        }
    }
}

// ---- detectors

struct Px {
    float r, g, b, L, D;
};

// Reorders the five stored values and scales them to 0..1. Here r, g and b are parts of a
// direction of length 1, not channel levels, so grey reads about 0.577 in each whatever its
// brightness.
inline Px pixelAt(const uint16_t* s)
{
    return Px{s[2] * kInv16, s[3] * kInv16, s[4] * kInv16, s[0] * kInv16, s[1] * kInv16};
}

// References are colour directions like those in Px, so their squares add up to roughly 255 x 255
// before scaling: 147, 147, 147 is neutral grey of any brightness. Brightness enters only through
// lc and wd.
struct Ref {
    float r, g, b, lc, wd;
};

// A reference colour in units of 1/255 with its luminance centre and width.
constexpr Ref ref(int R, int G, int B, float lc = 0.5f, float wd = -1.0f)
{
    // A negative width stands for 1 - lc, which makes the luminance factor reach 0 exactly at
    // white. A centre of 0.7 thus gets a width of 0.3 and also reaches 0 at a luminance of 0.4.
    return Ref{float(R) / 255.0f, float(G) / 255.0f, float(B) / 255.0f, lc, wd < 0.0f ? 1.0f - lc : wd};
}

// Two directions without negative parts lie at most sqrt(2) apart, so this runs from about 0 for
// unrelated colours to 1 for a match.
inline float sim(const Px& p, const Ref& q)
{
    const float dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b;
    return 1.0f - 0.70710677f * std::sqrt(dr * dr + dg * dg + db * db);
}
// A tent that is 1 at the centre and falls in a straight line to 0 at distance wd, then goes
// negative. With centre and width 0.5, a luminance of 0.25 gives 0.5.
inline float lum(const Px& p, float lc, float wd) { return 1.0f - std::fabs(lc - p.L) / wd; }
// The same tent over local detail. With centre 0.05 and width 0.95 a smooth area scores close to 1
// and full detail scores 0.
inline float det(const Px& p, float dc, float wd) { return 1.0f - std::fabs(dc - p.D) / wd; }
inline bool neutral(const Px& p, float t)
{
    return std::fabs(p.r - p.g) < t && std::fabs(p.r - p.b) < t && std::fabs(p.g - p.b) < t;
}
// The exact opposite of neutral(p, 0.1f), so a pixel passes one of the two tests and never both.
inline bool colourful(const Px& p)
{
    return std::fabs(p.r - p.g) >= 0.1f || std::fabs(p.r - p.b) >= 0.1f || std::fabs(p.g - p.b) >= 0.1f;
}

// The largest product over a class's references, from 0.
template <typename F> float best(std::initializer_list<Ref> refs, F product)
{
    float m = 0.0f;
    for (const Ref& q : refs)
        m = std::max(m, product(q));
    return m;
}

// These tables are shared by several scenes. A changed colour shifts the masks of each detector
// that uses it through skyClass, greenClass, stoneClass or its own product.
constexpr Ref kSky[] = {ref(109, 144, 180), ref(10, 121, 222), ref(2, 58, 241)};
constexpr Ref kGreens[] = {ref(144, 190, 55), ref(148, 174, 114), ref(154, 164, 122)};
constexpr Ref kGreys[] = {ref(147, 147, 147), ref(139, 147, 156)};
constexpr Ref kStone[] = {ref(188, 134, 107, 0.7f), ref(188, 134, 107, 0.6f), ref(245, 67, 34, 0.5f)};
constexpr Ref kGrey147 = ref(147, 147, 147);

// Does the same as best for a named table, whose length N is deduced. Starting from 0 means that a
// class with only negative products scores 0 and cannot lead.
template <size_t N, typename F> float bestOf(const Ref (&refs)[N], F product)
{
    float m = 0.0f;
    for (const Ref& q : refs)
        m = std::max(m, product(q));
    return m;
}

// Sky class as most scenes use it: sim x lum(0.5, 0.5) x detail factor.
float skyClass(const Px& p, float detail)
{
    return bestOf(kSky, [&](const Ref& q) { return sim(p, q) * lum(p, 0.5f, 0.5f) * detail; });
}
float greenClass(const Px& p)
{
    // Similarity is stretched so that 0.5 becomes 0 and 1 stays 1; a similarity of 0.8 counts as
    // 0.6. Colours only loosely related to the greens therefore drop out.
    return bestOf(kGreens,
                  [&](const Ref& q) { return 2.0f * (sim(p, q) - 0.5f) * lum(p, 0.5f, 0.5f) * det(p, 0.15f, 0.85f); });
}
float stoneClass(const Px& p)
{
    // The first two references share a colour but peak at luminances 0.7 and 0.6, which widens the
    // accepted range. At 0.65 their luminance factors are about 0.83 and 0.88, and the better
    // product wins.
    return bestOf(kStone, [&](const Ref& q) { return sim(p, q) * lum(p, q.lc, q.wd) * det(p, 0.15f, 0.85f); });
}
// Sky and bright grey, each with its own luminance centre.
float skyOrGreyClass(const Px& p)
{
    const auto product = [&](const Ref& q) { return sim(p, q) * lum(p, q.lc, q.wd) * det(p, 0.05f, 0.95f); };
    // The grey reference has centre 0.9 and width 0.1, so it adds something only for luminances
    // above 0.8; at 0.85 its factor is 0.5. Darker greys can still score through the sky
    // references.
    return std::max(bestOf(kSky, product), product(ref(147, 147, 147, 0.9f)));
}

// Scores for M1, M2 and M3 in that order. A detector leaves a class at 0 when its colour test
// fails, which keeps it below the 0.05 needed to lead.
struct Classes {
    float c1, c2, c3;
};

// Green, sky and grey go to M1, M2 and M3. The channel comparisons act as gates before the
// costlier products, and as they compare directions, they do not depend on brightness.
Classes landscape(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.g > 0.8f * p.r && p.g > p.b)
        c.c1 = greenClass(p);
    if (p.b > p.r && p.b > p.g)
        c.c2 = skyClass(p, det(p, 0.05f, 0.95f));
    if (neutral(p, 0.1f))
        c.c3 = bestOf(kGreys, [&](const Ref& q) {
            // Taking the better of two tents keeps bright greys in the class: at white the first
            // gives 0 but the second still gives 0.75. The similarity is stretched so that 0.25
            // becomes 0.
            return (sim(p, q) - 0.25f) / 0.75f * std::max(lum(p, 0.5f, 0.5f), lum(p, 0.8f, 0.8f)) * det(p, 0.1f, 0.9f);
        });
    return c;
}

// Sky, stone and grey go to M1, M2 and M3. The sky gate needs blue to lead and the stone gate
// needs red to lead, so at most one of the two can score for a pixel.
Classes altstadt(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.b > p.r && p.b > p.g)
        c.c1 = skyClass(p, det(p, 0.05f, 0.95f));
    if (p.r > p.g && p.r > p.b)
        c.c2 = stoneClass(p);
    if (neutral(p, 0.1f)) {
        const float l = std::max({lum(p, 0.9f, 0.9f), lum(p, 0.5f, 0.5f), lum(p, 0.7f, 0.7f)});
        c.c3 = std::max(0.0f, (sim(p, kGrey147) - 0.25f) / 0.75f * l * (1.0f - p.D));
    }
    return c;
}

// Warm tones, sky and bluish grey go to M1, M2 and M3. The warm gate lets red fall up to 5 percent
// behind green. The grey class demands red below blue, so it never competes with the warm one.
Classes beach(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.r > 0.95f * p.g && p.r > p.b)
        c.c1 =
            best({ref(160, 149, 132, 0.7f, 0.3f), ref(190, 135, 105, 0.5f, 0.5f), ref(165, 160, 113, 0.8f, 0.2f)},
                 [&](const Ref& q) { return 4.0f * (sim(p, q) - 0.75f) * lum(p, q.lc, q.wd) * det(p, 0.15f, 0.85f); });
    if (p.r < p.b && p.g < p.b)
        c.c2 = skyClass(p, det(p, 0.05f, 0.95f));
    if (neutral(p, 0.15f) && p.r < p.b)
        c.c3 = bestOf(kGreys, [&](const Ref& q) {
            // Two detail tents are combined so that both fairly smooth and moderately detailed
            // greys score well: a detail of 0.1 and one of 0.3 each reach 1.
            return (sim(p, q) - 0.25f) / 0.75f * std::max(lum(p, 0.5f, 0.5f), lum(p, 0.8f, 0.8f)) *
                   std::max(det(p, 0.3f, 0.7f), det(p, 0.1f, 0.9f));
        });
    return c;
}

// Sky, strong colours and green go to M1, M2 and M3. The gates overlap, since a saturated blue or
// green also passes colourful, and then the higher product decides.
Classes blumen(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.b > p.r && p.b > p.g)
        c.c1 = skyClass(p, det(p, 0.05f, 0.95f));
    if (colourful(p))
        c.c2 = best({ref(254, 23, 14, 0.5f), ref(207, 150, 2, 0.6f), ref(151, 83, 188, 0.5f), ref(180, 160, 86, 0.5f)},
                    [&](const Ref& q) { return sim(p, q) * lum(p, q.lc, q.wd) * det(p, 0.1f, 0.9f); });
    if (p.g > 0.8f * p.r && p.b < p.g)
        c.c3 = bestOf(kGreens, [&](const Ref& q) { return sim(p, q) * lum(p, 0.5f, 0.5f) * (1.0f - p.D); });
    return c;
}

Classes wald(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.g > 0.8f * p.r && p.g > p.b)
        c.c1 = best({ref(144, 190, 55, 0.5f), ref(144, 190, 55, 0.2f), ref(148, 174, 114, 0.5f),
                     ref(154, 164, 122, 0.5f), ref(180, 160, 86, 0.6f)},
                    [&](const Ref& q) { return sim(p, q) * lum(p, q.lc, q.wd) * (1.0f - p.D); });
    if (colourful(p))
        c.c2 = best({ref(254, 23, 14, 0.5f), ref(207, 150, 2, 0.6f), ref(215, 116, 75, 0.4f)},
                    [&](const Ref& q) { return sim(p, q) * lum(p, q.lc, q.wd) * det(p, 0.1f, 0.9f); });
    // This class has no colour gate, so it is scored for every pixel and can outbid the two
    // classes above.
    c.c3 = skyOrGreyClass(p);
    return c;
}

// Stone, green and sky or grey go to M1, M2 and M3. The third class is scored for every pixel, so
// a pixel that passes neither gate can still be placed.
Classes wuste(const Px& p)
{
    Classes c{0, 0, 0};
    if (p.r > p.g && p.r > p.b)
        c.c1 = stoneClass(p);
    if (p.g > 0.8f * p.r && p.g > p.b)
        c.c2 = greenClass(p);
    c.c3 = skyOrGreyClass(p);
    return c;
}

// Grey, sky and green go to M1, M2 and M3. Blue must exceed red and green by 20 percent here, so
// that faintly bluish greys stay in the first class.
Classes schneeberg(const Px& p)
{
    Classes c{0, 0, 0};
    if (neutral(p, 0.15f))
        c.c1 = bestOf(kGreys, [&](const Ref& q) {
            // The three tents together cover the whole luminance range: black still gets about
            // 0.57 from the first and white 0.75 from the last.
            return std::max(0.0f, (sim(p, q) - 0.25f) / 0.75f) *
                   std::max({lum(p, 0.3f, 0.7f), lum(p, 0.5f, 0.5f), lum(p, 0.8f, 0.8f)}) * det(p, 0.1f, 0.9f);
        });
    if (p.b > 1.2f * p.r && p.b > 1.2f * p.g)
        c.c2 = skyClass(p, 1.0f - p.D);
    if (p.g > 0.8f * p.r && p.g > p.b)
        c.c3 = bestOf(kGreens,
                      [&](const Ref& q) { return 4.0f * (sim(p, q) - 0.75f) * lum(p, 0.5f, 0.5f) * (1.0f - p.D); });
    return c;
}

// Three tents over local detail split it at about 0.15 and 0.08 into strong, medium and weak. The
// factor f is common to all three, so it never changes which one leads; it only helps dark pixels
// over the 0.05 threshold. The added 0.001 prevents a division by zero for black.
Classes sharpness(const Px& p)
{
    const float q = p.D, f = 1.0f / (p.L + 0.001f);
    return Classes{(1.0f - std::fabs(0.2f - q) / 0.8f) * f, (1.0f - std::fabs(0.1f - q) / 0.9f) * f,
                   (1.0f - std::fabs(0.05f - q) / 0.95f) * f};
}

// Splits luminance into bright, middle and dark; the tents cross at about 0.56 and 0.30. A
// luminance of 0.5 gives about 0.67, 0.83 and 0.59, so it goes to M2.
Classes luminance(const Px& p)
{
    const float q = p.L + 0.001f;
    return Classes{1.0f - std::fabs(0.75f - q) / 0.75f, 1.0f - std::fabs(0.4f - q) / 0.6f,
                   1.0f - std::fabs(0.15f - q) / 0.85f};
}

// Measures how far the colour direction lies from neutral grey, so brightness plays no part. The
// tents cross at about 0.18 and 0.09. Pure red reaches about 0.65 and goes to M1, while grey and
// black lie near 0 and go to M3.
Classes saturation(const Px& p)
{
    const float n = 147.0f / 255.0f;
    const float dr = p.r - n, dg = p.g - n, db = p.b - n;
    const float q = std::sqrt(dr * dr + dg * dg + db * db) / 1.4142135f;
    return Classes{1.0f - std::fabs(0.24f - q) / 0.76f, 1.0f - std::fabs(0.12f - q) / 0.88f,
                   1.0f - std::fabs(0.06f - q) / 0.94f};
}

// Scene detectors set exactly one mask per pixel (M4 when no class leads);
// single-quantity detectors set every mask whose membership leads, ties
// included, and never M4.
template <Classes (*Detect)(const Px&), bool Scene> void classifyTask(const TaskFuncParams& t)
{
    const auto& r = rec(t);
    const size_t w = size_t(r.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = r.structure + size_t(y) * w * 5;
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x, s += 5) {
            const Classes c = Detect(pixelAt(s));
            // A class leads when it reaches 0.05 and no other beats it. Scores of 0.3, 0.3 and 0.1
            // make the first two lead: a scene detector then marks only M1, the others mark M1 and
            // M2.
            const bool lead[3] = {c.c1 >= 0.05f && c.c1 >= c.c2 && c.c1 >= c.c3,
                                  c.c2 >= 0.05f && c.c2 >= c.c1 && c.c2 >= c.c3,
                                  c.c3 >= 0.05f && c.c3 >= c.c1 && c.c3 >= c.c2};
            if (Scene) {
                const int m = lead[0] ? 0 : lead[1] ? 1 : lead[2] ? 2 : 3;
                // Marks are only ever set, never removed, so the masks must be zeroed before the
                // detector runs.
                r.masks[m][row + x] = kMarked;
            } else {
                for (int k = 0; k < 3; ++k)
                    if (lead[k])
                        r.masks[k][row + x] = kMarked;
            }
        }
    }
}

// Wipes the whole record before storing the pictures, so nothing is left from an earlier stage. It
// must come before masks, structure or factors are filled in, or they are lost.
void setRecord(const uint16_t* src, uint16_t* dst, int w, int h)
{
    TaskParamsV = StructTaskParamsV{};
    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.src = src;
    TaskParamsV.dst = dst;
    TaskParams = TaskFuncParams{};
}

// Covers just two pointers and the size; callers check their remaining masks themselves. A failed
// check makes them return with their buffers untouched.
bool usable(const void* a, const void* b, int w, int h) { return a && b && w > 0 && h > 0; }

// One RGB48 view of the structure buffer on the calling thread.
template <typename F> void structureView(uint16_t* dst, int w, int h, const uint16_t* structure, F pick)
{
    if (!usable(dst, structure, w, h))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const size_t n = size_t(w) * size_t(h);
    for (size_t i = 0; i < n; ++i)
        pick(structure + i * 5, dst + i * 3);
}

} // namespace

// ---- tasks

void VX_task_calcStructureBuffer(TaskFuncParams t) { structureRows(rec(t), t.y0, t.y1); }
void VX_task_calcStructureDetection_Landscape(TaskFuncParams t) { classifyTask<landscape, true>(t); }
void VX_task_calcStructureDetection_Altstadt(TaskFuncParams t) { classifyTask<altstadt, true>(t); }
void VX_task_calcStructureDetection_Beach(TaskFuncParams t) { classifyTask<beach, true>(t); }
void VX_task_calcStructureDetection_Blumen(TaskFuncParams t) { classifyTask<blumen, true>(t); }
void VX_task_calcStructureDetection_Wald(TaskFuncParams t) { classifyTask<wald, true>(t); }
void VX_task_calcStructureDetection_Wuste(TaskFuncParams t) { classifyTask<wuste, true>(t); }
void VX_task_calcStructureDetection_Schneeberg(TaskFuncParams t) { classifyTask<schneeberg, true>(t); }
void VX_task_calcStructureDetection_Sharpness(TaskFuncParams t) { classifyTask<sharpness, false>(t); }
void VX_task_calcStructureDetection_Luminance(TaskFuncParams t) { classifyTask<luminance, false>(t); }
void VX_task_calcStructureDetection_Saturation(TaskFuncParams t) { classifyTask<saturation, false>(t); }

// Here y0 is a mask number from 1 to 4 and not a row. Each task smooths one whole mask in place,
// so the four never write to the same memory.
void VX_task_blurStructureDetection(TaskFuncParams t)
{
    const auto& r = rec(t);
    auto* mask = reinterpret_cast<int16_t*>(r.masks[t.y0 - 1]);
    if (r.panorama)
        VX_BlurSignedShortBufferNoClip(r.width, r.height, mask, mask, 2, 2, &r.blur);
    else
        VX_BlurSignedShortBuffer(r.width, r.height, mask, mask, 2, 2, &r.blur);
}

void VX_task_showStructureDetection(TaskFuncParams t)
{
    const auto& r = rec(t);
    const size_t w = size_t(r.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (size_t x = 0, i = size_t(y) * w; x < w; ++x, ++i) {
            int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // For a full mark and intensity 1 this is 32767 x 0.0078434, cut to 257, and 257 x
                // 255 = 65535 is full scale. Colours of overlapping masks add up before the clamp.
                const int64_t a = int64_t(float(r.masks[k][i]) * (r.floats[k] * 65536.0f));
                for (int c = 0; c < 3; ++c)
                    sum[c] += int64_t((r.ints[k] >> (16 - 8 * c)) & 0xFF) * a;
            }
            uint16_t* d = r.dst + i * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(std::clamp<int64_t>(sum[c], 0, 65535));
        }
}

// Mixes each pixel by the sum of mask times intensity, where a weight of 16384 stands for the
// processed picture. A pixel that no mask covers has weight 0 and becomes the source again. The
// result replaces the processed picture, so a second run blends further.
void VX_task_blendStructureDetection(TaskFuncParams t)
{
    const auto& r = rec(t);
    const size_t w = size_t(r.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (size_t x = 0, i = size_t(y) * w; x < w; ++x, ++i) {
            int64_t wt = 0;
            for (int k = 0; k < 4; ++k)
                wt += int64_t(r.ints[k]) * r.masks[k][i];
            // The shift by 15 removes the scale of the marks, and the cap keeps the weight just
            // below 2. Intensity 1 gives 16383, one step short of full. At 0.5 the weight is 8191,
            // and source 1000 with processed 2000 yields 1499.
            wt = wt < (int64_t(1) << 30) ? wt >> 15 : 32767;
            const uint16_t* s = r.src + i * 3;
            uint16_t* p = r.dst + i * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = int64_t(s[c]) * (16384 - wt) + int64_t(p[c]) * wt;
                // Weights outside 0 to 16384 extrapolate past either picture, so both ends are cut
                // before the narrowing. The upper test matches a shifted result of 65536 or more.
                p[c] = v < 0 ? 0 : v >= (int64_t(1) << 30) ? 65535 : uint16_t(v >> 14);
            }
        }
}

// Scales the change made to each sample in 13-bit steps. With intensity 0.5, source 1000 and
// processed 2000 give 1000 + (4096 x 1000 >> 13) = 1500. Intensity 1 is exactly 8192 and keeps the
// processed value; larger ones exaggerate the change up to the clamp.
void VX_task_blendBufferIntensity(TaskFuncParams t)
{
    const auto& r = rec(t);
    const int64_t c = int64_t(r.intensity * 8192.0f);
    const size_t w3 = size_t(r.width) * 3;
    for (int y = t.y0; y < t.y1; ++y)
        for (size_t i = size_t(y) * w3, e = i + w3; i < e; ++i) {
            const int64_t v = int64_t(r.src[i]) + ((c * (int64_t(r.dst[i]) - r.src[i])) >> 13);
            r.dst[i] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
        }
}

// ---- entry points

void VX_calcStructureBuffer(const uint16_t* src, int w, int h, uint16_t* structure)
{
    if (!usable(src, structure, w, h))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    setRecord(src, nullptr, w, h);
    TaskParamsV.structure = structure;
    runBands(VX_task_calcStructureBuffer, h);
}

// Runs in a fixed order: structure buffer, cleared masks, detector, then smoothing. If the scratch
// buffer cannot be had, the masks keep their old content. A type outside 1 to 10 runs no detector
// and leaves them without marks.
void VX_calcStructureDetection(int type, const uint16_t* src, uint16_t* dst, int w, int h, uint16_t* m1,
                               float smoothing, uint16_t* m2, uint16_t* m3, uint16_t* m4)
{
    if (!usable(src, m1, w, h) || !m2 || !m3 || !m4)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    const size_t n = size_t(w) * size_t(h);
    auto* structure = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(n) * 5 * 2));
    if (structure) {
        // This call takes the engine lock again on the same thread, so the mutex has to be
        // recursive. It also overwrites the shared record, which is why setRecord is called afresh
        // before the detector.
        VX_calcStructureBuffer(src, w, h, structure);
        uint16_t* masks[4] = {m1, m2, m3, m4};
        for (uint16_t* m : masks)
            std::memset(m, 0, n * 2);
        static constexpr VX_TaskFunc kDetectors[10] = {
            VX_task_calcStructureDetection_Landscape,  VX_task_calcStructureDetection_Altstadt,
            VX_task_calcStructureDetection_Beach,      VX_task_calcStructureDetection_Blumen,
            VX_task_calcStructureDetection_Wald,       VX_task_calcStructureDetection_Wuste,
            VX_task_calcStructureDetection_Schneeberg, VX_task_calcStructureDetection_Sharpness,
            VX_task_calcStructureDetection_Luminance,  VX_task_calcStructureDetection_Saturation};
        setRecord(src, dst, w, h);
        TaskParamsV.structure = structure;
        std::copy(masks, masks + 4, TaskParamsV.masks);
        // The table follows the order of VX_StructureType, whose values start at 1. A new type
        // needs an entry at the matching place and a wider range test.
        if (type >= 1 && type <= 10)
            runBands(kDetectors[type - 1], h);

        const float s = std::isfinite(smoothing) ? std::clamp(smoothing, 0.0f, 1.0f) : 0.0f;
        TaskParamsV.blur = VX_Params{};
        // The blur size grows with the longer side, so a setting looks alike at different
        // resolutions. For 4000 pixels, smoothing 1 gives 4000 x 0.48 x 0.5 = 960 and 0.25 gives
        // 120; the power of 1.5 makes low settings finer.
        TaskParamsV.blur.p[0][0] = float(std::max(w, h)) * 0.48f * (std::pow(s, 1.5f) * 0.5f);
        TaskParamsV.blur.p[1][0] = 2.0f;
        TaskParamsV.panorama = VX_UI_GetPanoramaMode() ? 1 : 0;
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &TaskParamsV;
        for (int m = 1; m <= 4; ++m) {
            TaskParams.y0 = m;
            C_AddTask(VX_task_blurStructureDetection, TaskParams);
        }
        // The blur tasks read the shared record and write the caller's masks, so they must end
        // before the lock is released.
        C_WaitTasks();
    }
    // Called only after the last use of the structure values, and also when no buffer was
    // obtained.
    VX_ClearBuffer();
}

// Draws from the masks alone; the source picture is accepted but not used.
void VX_showStructureDetection(const uint16_t*, uint16_t* dst, int w, int h, const uint16_t* m1, const uint16_t* m2,
                               float i1, float i2, float i3, float i4, const uint16_t* m3, const uint16_t* m4, int col1,
                               int col2, int col3, int col4)
{
    if (!usable(dst, m1, w, h) || !m2 || !m3 || !m4)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    setRecord(nullptr, dst, w, h);
    const uint16_t* masks[4] = {m1, m2, m3, m4};
    const float in[4] = {i1, i2, i3, i4};
    const int cols[4] = {col1, col2, col3, col4};
    for (int k = 0; k < 4; ++k) {
        TaskParamsV.masks[k] = const_cast<uint16_t*>(masks[k]);
        // The factor lies just above 257 / (65536 x 32767), so that cutting to an integer in the
        // task lands on 257 and not on 256.
        TaskParamsV.floats[k] = saneFactor(in[k], 1.0e6f) * 1.1968044e-7f;
        TaskParamsV.ints[k] = cols[k];
    }
    runBands(VX_task_showStructureDetection, h);
}

void VX_blendStructureDetection(const uint16_t* src, uint16_t* processed, int w, int h, const uint16_t* m1,
                                const uint16_t* m2, float i1, float i2, float i3, float i4, const uint16_t* m3,
                                const uint16_t* m4)
{
    if (!usable(src, processed, w, h) || !m1 || !m2 || !m3 || !m4)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    setRecord(src, processed, w, h);
    const uint16_t* masks[4] = {m1, m2, m3, m4};
    const float in[4] = {i1, i2, i3, i4};
    for (int k = 0; k < 4; ++k) {
        TaskParamsV.masks[k] = const_cast<uint16_t*>(masks[k]);
        // The limit of 1.0e5 keeps the product near 1.64e9, which still fits an int. Negative
        // intensities are allowed and push the result away from the processed picture.
        TaskParamsV.ints[k] = int(saneFactor(in[k], 1.0e5f) * 16384.0f);
    }
    runBands(VX_task_blendStructureDetection, h);
}

void VX_blendBufferIntensity(const uint16_t* src, uint16_t* processed, int w, int h, float intensity)
{
    if (!usable(src, processed, w, h))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    setRecord(src, processed, w, h);
    TaskParamsV.intensity = saneFactor(intensity, 1.0e5f);
    runBands(VX_task_blendBufferIntensity, h);
}

void VX_showStructureChrominance(const uint16_t*, uint16_t* dst, int w, int h, const uint16_t* structure)
{
    structureView(dst, w, h, structure, [](const uint16_t* s, uint16_t* d) {
        d[0] = s[2];
        d[1] = s[3];
        d[2] = s[4];
    });
}

void VX_showStructureDetail(const uint16_t*, uint16_t* dst, int w, int h, const uint16_t* structure)
{
    structureView(dst, w, h, structure, [](const uint16_t* s, uint16_t* d) { d[0] = d[1] = d[2] = s[1]; });
}

void VX_showStructureLuminance(const uint16_t*, uint16_t* dst, int w, int h, const uint16_t* structure)
{
    structureView(dst, w, h, structure, [](const uint16_t* s, uint16_t* d) { d[0] = d[1] = d[2] = s[0]; });
}
