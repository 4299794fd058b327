// Shared pieces of the geometry filter tests.
#pragma once

#include "VX_message.h"
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"
#include "tone/tone_fixture.h"

#include <mutex>
#include <vector>

namespace geotest
{

using tonetest::block;
using tonetest::Operator;
using tonetest::Picture;
using tonetest::ThreadCount;

// Kernel rows as the kernel runner fills them for a relief radius of 50 x `radius`.
inline void relief(VX_Params& p, float radius)
{
    // The control keeps the relative radius while the table below gets it in whole units: 0.2
    // leaves 0.2 in row 0 and builds a table of radius int(50 x 0.2) = 10.
    p.p[0][0] = radius;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    // The lower bound of 1 keeps a radius below 0.02 from asking for a table of size 0. The call
    // takes the whole block, so scale, multiplier and exponent are filled in before it.
    VX_setKernelSuperquadricTable(std::max(1, int(50.0f * radius)), &p);
}

// The filters with controls away from their neutral values; RAW
// geometry has no layer row.
inline const std::vector<Operator>& operators()
{
    // Each entry holds the kernel name without its "VX_calcPixel" prefix, the index of the layer
    // row and a function that writes the controls. The control rows lie before the layer row:
    // Vignette uses rows 0 to 4 and has its layer in row 5. The list is built on the first call
    // and lives until the program ends, so references into it stay valid.
    static const std::vector<Operator> ops = {
        {"Vignette", 5,
         [](VX_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.7f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f;
             p.p[4][2] = 1.0f, p.p[4][3] = 0.6f, p.p[4][4] = 0.2f;
         }},
        {"CenterLight", 4,
         [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, p.p[2][0] = 0.8f, p.p[3][0] = p.p[3][1] = 0.5f; }},
        {"Border", 3, [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.1f, p.p[2][2] = 0.9f, p.p[2][3] = 0.5f; }},
        {"RAWGeometry", -1,
         [](VX_Params& p) {
             // The common 0.5 goes in first and the lines below replace single values, so this
             // loop has to stay ahead of them: p[3][0] ends at 0.3, p[2][0] stays at 0.5.
             for (int r = 0; r < 10; ++r)
                 p.p[r][0] = p.p[r][1] = 0.5f;
             p.p[0][0] = 0.7f, p.p[1][0] = 0.6f, p.p[3][0] = 0.3f, p.p[4][0] = 0.0f, p.p[8][0] = 1.0f;
             p.p[9][0] = 0.4f, p.p[9][2] = 0.6f, p.p[9][1] = p.p[9][3] = 0.5f;
         }},
        {"LensCorrection", 2, [](VX_Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.4f, p.p[1][1] = 0.55f; }},
        {"ChromaticAberration", 2,
         [](VX_Params& p) {
             // The table is set up by hand because its radius of 6 is independent of the control
             // here; relief(p, 0.2f) would build one of radius 10.
             p.p[0][0] = 0.2f, p.p[1][0] = 0.8f, p.previewscalingfactor = 1.0f, p.unit_kernel_multiplier = 1.0f;
             p.kernel_exponent = 2.0f;
             VX_setKernelSuperquadricTable(6, &p);
         }},
        {"ChromaticMove", 5,
         [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 1.0f, p.p[4][0] = 0.45f, p.p[4][1] = 0.5f; }},
        {"ChromaticZoom", 5,
         [](VX_Params& p) { p.p[0][0] = 0.9f, p.p[1][0] = 0.2f, p.p[2][0] = 0.6f, p.p[4][0] = p.p[4][1] = 0.5f; }},
        {"Rotate", 4,
         [](VX_Params& p) {
             p.p[0][0] = 0.45f, p.p[1][0] = 0.52f, p.p[2][0] = 0.1f, p.p[3][0] = 0.45f, p.p[3][1] = 0.55f;
             p.previewscalingfactor = 1.0f;
         }},
        {"Horizon", 3, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.05f, p.p[2][0] = p.p[2][1] = 0.5f; }},
        {"Perspective", 4,
         [](VX_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.4f, p.p[2][0] = 0.1f, p.p[3][0] = p.p[3][1] = 0.5f; }},
        {"Trapez", 4, [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 0.4f; }},
        {"Offset", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.85f; }},
        {"ColorPalette", 8,
         [](VX_Params& p) {
             // Eight different values, 0.15 up to 0.85, one for each row before the layer row;
             // ColorSpectrum below runs through the same values downwards.
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = 0.15f + 0.1f * float(i);
         }},
        {"ColorSpectrum", 8,
         [](VX_Params& p) {
             for (int i = 0; i < 8; ++i)
                 p.p[i][0] = 0.85f - 0.1f * float(i);
         }},
        {"WaxPaint", 3, [](VX_Params& p) { relief(p, 0.1f), p.p[1][0] = 0.6f, p.p[2][0] = 0.3f, p.p[2][1] = 0.2f; }},
        {"Plastics", 3, [](VX_Params& p) { relief(p, 0.12f), p.p[1][0] = 0.8f, p.p[2][0] = 0.7f, p.p[2][1] = 0.4f; }},
        {"AddReflector", 2,
         [](VX_Params& p) {
             // relief() writes its radius into p[0][0], so the control's own 0.3 must follow it.
             // The table keeps radius 10 from the 0.2.
             relief(p, 0.2f), p.p[0][0] = 0.3f, p.p[0][1] = 0.6f;
             p.p[1][2] = 1.0f, p.p[1][3] = 0.8f, p.p[1][4] = 0.2f;
         }},
        {"SoftRelief", 6,
         [](VX_Params& p) {
             relief(p, 0.08f), p.p[1][0] = 0.5f, p.p[2][0] = 0.2f, p.p[3][0] = 0.6f, p.p[4][0] = 0.2f;
             p.p[4][1] = 0.3f, p.p[5][2] = 0.9f, p.p[5][3] = 0.6f, p.p[5][4] = 0.3f;
         }},
        {"Twirl", 4,
         [](VX_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.1f, p.p[3][0] = 0.45f, p.p[3][1] = 0.55f;
             p.previewscalingfactor = 1.0f;
         }},
        {"Magnet", 4,
         [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, p.p[3][0] = p.p[3][1] = 0.5f; }},
        {"WaveDistort", 6,
         [](VX_Params& p) {
             p.p[0][0] = 0.5f, p.p[1][0] = 0.4f, p.p[2][0] = 0.3f, p.p[3][0] = 0.2f, p.p[4][0] = 0.1f;
             // The curve fills row 5, the last one before the layer row.
             tonetest::identityCurve(p, 5);
             p.anim_count = 3.0f;
         }},
        {"Airbag", 3, [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[2][1] = 0.45f; }},
        {"Warp", 4,
         [](VX_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[2][1] = 0.6f;
             tonetest::identityCurve(p, 3);
         }},
        {"Bubble", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = p.p[2][1] = 0.3f; }},
        {"HorMirror", 2, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.45f; }},
        {"VerMirror", 2, [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][1] = 0.55f; }},
        {"Kaleidoskop", 5,
         [](VX_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.52f, p.p[2][0] = 0.1f, p.p[3][0] = 0.4f, p.p[4][0] = p.p[4][1] = 0.5f;
             p.previewscalingfactor = 1.0f;
         }},
        {"Reflection", 4, [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[3][1] = 0.6f; }},
        {"AddFrame", 2, [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = p.p[1][1] = 0.5f; }},
    };
    return ops;
}

inline const Operator& op(const char* name)
{
    for (const Operator& o : operators())
        if (std::string(o.name) == name)
            return o;
    // A misspelt name fails the test without ending it, and the first operator is returned only so
    // that the reference is valid.
    ADD_FAILURE() << name;
    return operators().front();
}

// A zeroed block with full opacity set up by the operator's controls.
inline std::unique_ptr<VX_Params> params(const Operator& o)
{
    // Every call makes a new block that the caller owns, so a test can change controls without
    // touching another run. The setter comes second and its values win over those of block().
    auto p = block(o.layerRow);
    o.set(*p);
    return p;
}

// Runs by name into a destination that starts as `fill`.
inline std::vector<uint16_t> runNamed(const char* name, int w, int h, const std::vector<uint16_t>& src, VX_Params* p,
                                      uint16_t fill = 7)
{
    // The kernel takes a pointer to writable source data, so it gets a copy and the caller's
    // picture stays as it was. Destination values the kernel does not write keep `fill`.
    std::vector<uint16_t> s = src, dst(src.size(), fill);
    const std::string kernel = std::string("VX_calcPixel") + name;
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value; after
    // a failure the caller still gets the destination.
    EXPECT_EQ(
        VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), s.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, 3),
        VX_SUCCESS)
        << name;
    return dst;
}

// Adds a region shape (a disc in the middle) after the layer row.
inline void addShape(VX_Params& p, int layerRow)
{
    // Needs an operator with a layer row of 0 or more: with the -1 of RAWGeometry the shape would
    // land in row 0, on top of the first controls.
    float* s = p.p[layerRow + 1];
    s[0] = 1, s[1] = 0.4f, s[2] = 0.4f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
}

// Progress messages of one scope.
class Messages
{
public:
    // The list is shared by all instances, so a new object drops what an earlier one collected. It
    // is emptied before the hook goes in, and the count starts at 0.
    Messages() : saved_(VX_GetMessageHook())
    {
        list().clear();
        VX_SetMessageHook([](int, float f) {
            // Messages may arrive on several threads at once; the lock lets them append one at a
            // time.
            std::lock_guard<std::mutex> l(lock());
            list().push_back(f);
        });
    }
    // Puts back the hook found at construction, so nested objects must end in reverse order, as
    // scopes do.
    ~Messages() { VX_SetMessageHook(saved_); }
    // Reads the list without the lock, so call it after the run has returned.
    size_t count() const { return list().size(); }
    static std::vector<float>& list()
    {
        static std::vector<float> l;
        return l;
    }
    static std::mutex& lock()
    {
        static std::mutex m;
        return m;
    }

private:
    VX_MessageHook saved_;
};

// A smooth picture without black: x and y ramps and their sum.
inline std::vector<uint16_t> ramps(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &p[(size_t(y) * w + x) * 3];
            // Integer steps from 1000 up to less than 61000, so nothing clips and no channel is 0:
            // with w = 160, column 80 gives 31000 and column 159 gives 60625. The product fits an
            // int up to x = 35791.
            px[0] = uint16_t(1000 + x * 60000 / w);
            px[1] = uint16_t(1000 + y * 60000 / h);
            px[2] = uint16_t(1000 + (x + y) * 30000 / (w + h));
        }
    return p;
}

// Ramps with noise over them: edges everywhere and no flat stretch.
inline tonetest::Picture noisyRamps(int w, int h, uint32_t seed)
{
    tonetest::Picture pic{w, h, ramps(w, h)};
    const auto noise = noisePicture(w, h, seed, 32768, 20000);
    // The mean of ramp and noise, summed as int so that it cannot wrap: 31000 and 40000 give
    // 35500. As a ramp value is at least 1000, the result is at least 500 and no pixel turns
    // black.
    for (size_t i = 0; i < pic.rgb.size(); ++i)
        pic.rgb[i] = uint16_t((int(pic.rgb[i]) + int(noise[i])) / 2);
    return pic;
}

// Counts a pixel only when all three channels are 0. On output made from ramps() such a pixel
// cannot be a copied source value, which is what lets the tests take 0 as "nothing fell outside".
inline int blackPixels(const std::vector<uint16_t>& pic)
{
    int n = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        n += pic[i] == 0 && pic[i + 1] == 0 && pic[i + 2] == 0;
    return n;
}

inline uint16_t at(const std::vector<uint16_t>& pic, int w, int x, int y, int c)
{
    // Rows follow each other without padding, three values to a pixel: w = 160, x = 120, y = 60, c
    // = 0 is element (9600 + 120) x 3 = 29160. The coordinates must lie inside the picture.
    return pic[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
}

} // namespace geotest
