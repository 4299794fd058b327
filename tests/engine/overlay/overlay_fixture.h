// Shared pieces of the overlay tests: textures made in the test, the
// overlays with their slots and layer rows, runs by name.
#pragma once

#include "VX_buffers.h"
#include "geometry/geo_fixture.h"
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"

#include <functional>
#include <string>
#include <vector>

namespace overlaytest
{

using geotest::addShape;
using geotest::at;
using geotest::Messages;
using tonetest::block;
using tonetest::Picture;
using tonetest::ThreadCount;
using tonetest::through;

// One texture slot filled for the scope and emptied afterwards (the test
// engine starts with every slot empty). `texel(x, y, channel)` gives each value.
class TextureSlot
{
public:
    // Allocates the slot, then writes the texels row by row with three interleaved channels. The
    // callback is used only in here and not kept, so it may refer to locals of the caller. Its
    // values are cast, not clamped: they must lie in 0..255 for an 8-bit slot and in 0..65535 for
    // a 16-bit one.
    TextureSlot(int slot, int w, int h, bool sixteenBit, const std::function<int(int, int, int)>& texel) : slot_(slot)
    {
        VX_UI_AllocTextureData(slot, w, h, sixteenBit ? 6 : 3, sixteenBit ? 1 : 0);
        void* data = VX_UI_GetTexturePointer(slot);
        // Marks the test as failed but does not stop it. The object still counts as constructed,
        // so the destructor frees the slot as usual.
        if (!data) {
            ADD_FAILURE() << "no texture memory";
            return;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Counts channel values, not bytes, so the same index serves both depths. In a
                    // texture 24 wide, x = 2, y = 1, c = 1 gives (24 + 2) * 3 + 1 = 79.
                    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                    if (sixteenBit)
                        static_cast<uint16_t*>(data)[i] = uint16_t(texel(x, y, c));
                    else
                        static_cast<uint8_t*>(data)[i] = uint8_t(texel(x, y, c));
                }
    }
    ~TextureSlot() { VX_UI_FreeTextureData(slot_); }
    // A copy would free the same slot a second time. Deleting the copies also leaves the class
    // without a move, which is why AllTextures keeps its slots behind unique_ptr.
    TextureSlot(const TextureSlot&) = delete;
    TextureSlot& operator=(const TextureSlot&) = delete;

private:
    // Only the number is kept; the texel memory belongs to the engine's slot table.
    int slot_;
};

// A relief with some of everything: slopes in red and blue, height in green.
inline int reliefTexel(int x, int y, int c)
{
    // Each channel stays within 0..255. The texel (10, 5) gives 425 % 256 = 169 in red, 100 + 75 +
    // 40 = 215 in green and 270 & 255 = 14 in blue.
    switch (c) {
    case 0:
        return (x * 37 + y * 11) % 256;
    case 1:
        return (x * x + 3 * y * y + 40) % 256;
    default:
        // The sum falls below zero for larger x, where % would give a negative result. The mask
        // wraps it into range: x = 23, y = 0 gives -44, which becomes 212.
        return (255 - x * 13 + y * 29) & 255;
    }
}

// A 64 x 64 moon: bright grey with darker seas.
inline int moonTexel(int x, int y, int c)
{
    // Squared distance from (20, 26); below 120 it marks a dark disc with a radius of about 11
    // texels.
    const int d = (x - 20) * (x - 20) + (y - 26) * (y - 26);
    // The result lies between 120 - 20 = 100 and 220 + 15 = 235, so it fits a byte without
    // wrapping. The middle of the dark disc gives 130, 120 and 110.
    return (d < 120 ? 120 : 220) - c * 10 + ((x * 7 + y * 3) & 15);
}

// An overlay of these tests: name, texture slots (base, n), layer row and how
// it sets its other controls (the texture selector stays at 1).
struct Overlay {
    const char* name;
    // layerRow is the row handed to block() for the layer controls. The set functions below write
    // only to rows before it, so a new entry must keep its own controls under that number.
    int base, n, layerRow;
    bool sixteenBit;
    std::function<void(VX_Params&)> set;
    // The slot that AllTextures fills: StructureCloth has 4 + 6 = 10, just before the 11 where
    // StructureCrack begins. These numbers must differ between the textured overlays and from the
    // moon's slot 1, because all of them are filled at the same time.
    int lastSlot() const { return base + n; }
};

// The list is built on the first call and lives until the program ends, so references to its
// entries, such as those find() returns, stay valid. None of the set functions here touches
// p[0][0], which keeps the texture selector that params() puts there.
inline const std::vector<Overlay>& textured()
{
    static const std::vector<Overlay> list = {
        {"StructureCloth", 4, 6, 4, false, [](VX_Params& p) { p.p[1][0] = 0.3f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f; }},
        {"StructureCrack", 11, 6, 4, false, [](VX_Params& p) { p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.8f; }},
        {"StructureLinen", 46, 6, 4, false, [](VX_Params& p) { p.p[1][0] = 0.1f, p.p[2][0] = 0.9f, p.p[3][0] = 0.2f; }},
        {"StructurePaper", 18, 6, 4, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][2] = 0.9f, p.p[3][3] = 0.6f, p.p[3][4] = 0.2f;
         }},
        {"StructureMetal", 25, 6, 5, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.4f, p.p[4][0] = 0.3f, p.p[4][1] = 0.7f;
         }},
        {"StructureStone", 200, 27, 6, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.4f, p.p[4][0] = 0.3f, p.p[5][0] = 0.6f;
             p.p[5][1] = 0.4f;
         }},
        {"StructureWave", 400, 3, 4, false,
         [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.05f, p.p[3][0] = 0.2f, p.p[3][1] = 0.6f; }},
        {"StructurePuzzle", 33, 6, 4, false,
         [](VX_Params& p) { p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f, p.p[3][1] = 0.8f; }},
        {"StructureVignette", 240, 20, 4, false,
         [](VX_Params& p) { p.p[1][0] = 0.8f, p.p[2][0] = 0.5f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f; }},
        {"StructureProjection", 340, 5, 4, false,
         [](VX_Params& p) { p.p[1][0] = 0.6f, p.p[2][0] = 0.3f, p.p[3][0] = 1.0f; }},
        {"StructureFilmframe", 300, 29, 2, false, [](VX_Params& p) { p.p[1][0] = 0.7f; }},
        {"Flags", 360, 31, 2, false, [](VX_Params& p) { p.p[1][0] = 0.6f; }},
        {"Motiv", 420, 9, 2, false, [](VX_Params& p) { p.p[1][0] = 0.8f; }},
        {"HWMotiv", 480, 17, 2, false, [](VX_Params& p) { p.p[1][0] = 0.5f; }},
        {"FaultExposure", 680, 9, 8, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.2f, p.p[2][0] = 0.6f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[5][0] = 0.6f;
             p.p[6][0] = 0.7f;
             tonetest::identityCurve(p, 7);
         }},
        {"LightBorder", 630, 23, 8, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.1f, p.p[2][0] = 0.3f, p.p[3][0] = 0.7f, p.p[4][0] = 0.2f, p.p[5][0] = 0.3f;
             p.p[6][0] = 0.4f;
             tonetest::identityCurve(p, 7);
         }},
        {"StructureGlow", 600, 23, 8, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.6f, p.p[4][0] = 0.4f, p.p[5][0] = 0.7f;
             p.p[6][0] = 0.4f, p.p[6][1] = 0.6f;
             tonetest::identityCurve(p, 7);
         }},
        {"StructureFirework", 720, 17, 8, false,
         [](VX_Params& p) {
             p.p[1][0] = 1.0f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[4][0] = 0.5f, p.p[5][0] = 0.6f;
             p.p[6][0] = 0.3f, p.p[7][0] = 0.5f, p.p[7][1] = 0.5f;
         }},
        {"StructureSpot", 760, 7, 7, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.8f, p.p[4][0] = 0.2f, p.p[5][0] = 0.5f;
             p.p[5][1] = 0.5f, p.p[6][2] = 1.0f, p.p[6][3] = 0.8f, p.p[6][4] = 0.5f;
         }},
        {"StructureTone", 140, 31, 8, true,
         [](VX_Params& p) {
             p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f, p.p[4][0] = 0.7f, p.p[5][0] = 0.3f;
             p.p[6][0] = 0.4f;
             tonetest::identityCurve(p, 7);
         }},
        {"StructureLight", 110, 29, 6, true,
         [](VX_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][0] = 0.7f, p.p[4][0] = 0.3f, p.p[4][1] = 0.6f;
             tonetest::identityCurve(p, 5);
         }},
        {"StructureDouble", 280, 11, 6, false,
         [](VX_Params& p) {
             p.p[1][0] = 0.7f, p.p[2][0] = 0.6f, p.p[3][0] = 0.4f, p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
             tonetest::identityCurve(p, 5);
         }},
        {"AnalogGrain", 900, 17, 6, true,
         [](VX_Params& p) {
             p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.002f, p.p[5][2] = 0.8f, p.p[5][3] = 1.0f;
             p.p[5][4] = 0.4f;
             p.previewscalingfactor = 1.0f;
             tonetest::identityCurve(p, 4);
         }},
    };
    return list;
}

// With base -1 and n 0, lastSlot() gives -1 here and must not be used as a texture slot. Without a
// selector, p[0][0] is an ordinary control, and each set function below writes its own value over
// the 1.0 from params().
inline const std::vector<Overlay>& untextured()
{
    static const std::vector<Overlay> list = {
        {"AddGrain", -1, 0, 3, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.1f;
             tonetest::identityCurve(p, 2);
         }},
        {"FractalGrain", -1, 0, 4, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.5f, p.p[1][0] = 0.003f, p.p[2][0] = 0.06f;
             tonetest::identityCurve(p, 3);
         }},
        {"LensGlow", -1, 0, 7, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f, p.p[4][0] = 0.7f;
             p.p[5][0] = 0.3f, p.p[5][1] = 0.4f, p.p[6][2] = 1.0f, p.p[6][3] = 0.8f, p.p[6][4] = 0.5f;
         }},
        {"LensFlare", -1, 0, 7, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.5f, p.p[1][0] = 0.4f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.6f;
             p.p[5][0] = 0.2f, p.p[5][1] = 0.3f, p.p[6][2] = 1.0f, p.p[6][3] = 0.9f, p.p[6][4] = 0.7f;
         }},
        {"Regenbogen", -1, 0, 6, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.8f, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.0f, p.p[4][0] = 1.0f;
             p.p[5][0] = 0.5f, p.p[5][1] = 0.5f;
         }},
        {"Stars", -1, 0, 5, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.05f, p.p[1][0] = 0.1f, p.p[2][0] = 0.1f, p.p[3][1] = 0.7f, p.p[4][2] = 0.3f;
             p.p[4][3] = 0.5f, p.p[4][4] = 0.9f;
         }},
        {"NeonLight", -1, 0, 4, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][2] = 1.0f, p.p[3][3] = 0.3f;
             p.p[3][4] = 0.6f;
         }},
        // slot 1 holds the moon picture (filled by AllTextures)
        {"Moon", -1, 0, 6, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.8f, p.p[3][0] = 0.3f, p.p[4][0] = 0.3f;
             p.p[5][0] = 0.4f, p.p[5][1] = 0.5f;
         }},
        {"LightPaint", -1, 0, 5, false,
         [](VX_Params& p) {
             p.p[0][0] = 0.5f, p.p[1][0] = 0.1f, p.p[2][0] = 0.3f, p.p[3][0] = 0.3f, p.p[4][0] = 0.6f;
         }},
    };
    return list;
}

// The textured overlay of that name.
inline const Overlay& find(const char* name)
{
    // Only the textured list is searched, so a name such as "Moon" needs findUntextured(). The
    // std::string makes this compare the text; two plain char pointers would compare addresses.
    for (const Overlay& o : textured())
        if (std::string(o.name) == name)
            return o;
    // An unknown name fails the test, but a reference must still be returned, so the test goes on
    // with the first entry, StructureCloth.
    ADD_FAILURE() << name;
    return textured().front();
}

// The untextured overlay of that name.
inline const Overlay& findUntextured(const char* name)
{
    for (const Overlay& o : untextured())
        if (std::string(o.name) == name)
            return o;
    // As in find(), the test is marked as failed and continues with the first entry, here
    // AddGrain.
    ADD_FAILURE() << name;
    return untextured().front();
}

// Every value once through the filters' float conversion.
inline std::vector<uint16_t> throughOnce(const std::vector<uint16_t>& v)
{
    // Gives tests an expected picture for pixels that a filter converts to float and back without
    // changing them otherwise, since that round trip need not return the exact input.
    std::vector<uint16_t> out(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = through(v[i]);
    return out;
}

// Mean of all channel values.
inline double meanOf(const std::vector<uint16_t>& v)
{
    double s = 0.0;
    for (uint16_t x : v)
        s += x;
    // An empty picture has mean 0 instead of the NaN that 0 / 0 would give.
    return v.empty() ? 0.0 : s / double(v.size());
}

// Fills the last slot of every textured overlay for the scope, and the moon
// slot. The spot's texture fills most of its fixed canvas, as the library's spots do.
class AllTextures
{
public:
    // Keep the object alive while kernels run that read these textures: when it goes, each slot it
    // filled is freed.
    AllTextures()
    {
        for (const Overlay& o : textured()) {
            const bool spot = std::string(o.name) == "StructureSpot";
            // The spot gets 1000 x 1000 texels, 16-bit textures 16 x 16 and the others 24 x 16.
            slots_.push_back(std::make_unique<TextureSlot>(o.lastSlot(),
                                                           spot           ? 1000
                                                           : o.sixteenBit ? 16
                                                                          : 24,
                                                           spot ? 1000 : 16, o.sixteenBit, [&](int x, int y, int c) {
                                                               // The relief is made in 8 bits. The factor 257
                                                               // spreads it over the full 16-bit range, since 255 *
                                                               // 257 = 65535, and keeps 0 at 0.
                                                               const int v = reliefTexel(x, y, c);
                                                               return o.sixteenBit ? v * 257 : v;
                                                           }));
        }
        // Slot 1 is filled apart from the loop, because Moon is in the untextured list and has no
        // slot numbers of its own.
        slots_.push_back(std::make_unique<TextureSlot>(1, 64, 64, false, moonTexel));
    }

private:
    // Owns the guards; destroying the vector runs each TextureSlot destructor.
    std::vector<std::unique_ptr<TextureSlot>> slots_;
};

// Builds a fresh block for each call, so a test may change single controls without affecting other
// tests. The caller owns it and must keep it alive while runNamed() uses the raw pointer.
inline std::unique_ptr<VX_Params> params(const Overlay& o)
{
    auto p = block(o.layerRow);
    p->previewscalingfactor = 1.0f;
    // Sets the selector to its upper end, which goes with AllTextures filling only the last slot
    // of each overlay.
    p->p[0][0] = 1.0f;
    // Runs last so that an overlay's own values win over the defaults above.
    o.set(*p);
    return p;
}

// Runs by name; the destination starts as `fill` (or is the source when `inPlace`).
inline std::vector<uint16_t> runNamed(const std::string& name, int w, int h, const std::vector<uint16_t>& src,
                                      VX_Params* p, int expect = VX_SUCCESS, bool inPlace = false, uint16_t fill = 7)
{
    // The kernel works on copies, so the caller's src stays unchanged even for an in-place run.
    // dst takes its size from src, and the kernel learns the size only from w and h, so src must
    // match them.
    std::vector<uint16_t> s = src, dst(src.size(), fill);
    // The names in the lists are kernel names without this prefix: "Moon" runs VX_calcPixelMoon.
    const std::string kernel = "VX_calcPixel" + name;
    // An unexpected return code is reported but does not end the test, and the buffer is returned
    // either way. A test that expects an error can therefore compare the result with `fill` to see
    // whether the destination was written.
    EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), s.data(), inPlace ? s.data() : dst.data(),
                                  6, 0.0f, 1.0f, 6, p, 3),
              expect)
        << name;
    // For an in-place run the result is in s; dst, and with it `fill`, then plays no part.
    return inPlace ? s : dst;
}

} // namespace overlaytest
