/*
 * Rearranges the values of an RGB48 picture in place, and puts them back, through a chain of
 * stages picked by flag bits. Both public functions first call prepare, which checks the
 * arguments, fills a Picture and takes one scratch buffer. Each stage then reads its input from
 * the picture and leaves its result there, so any combination can follow one another. The scratch
 * buffer carries nothing between stages; only dctDecodePlanes expects its caller to have filled
 * it. Neither size nor flags are stored with the data, so decoding needs the same width, height
 * and flags as encoding.
 */
#include "io/VX_compress.h"

#include "io/VX_dct.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Both tables are indexed together: position 3 is column 0, row 2, and position 4 is column 1, row
// 1. Each of the 64 cells must occur exactly once, or walkGrouped would skip one value and write
// another twice.
const int VX_ZigZagX[64] = {0, 1, 0, 0, 1, 2, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0,
                            1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7,
                            6, 5, 4, 3, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 5, 6, 7, 7, 6, 7};
const int VX_ZigZagY[64] = {0, 0, 1, 2, 1, 0, 0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6,
                            5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 2,
                            3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 4, 5, 6, 7, 7, 6, 5, 6, 7, 7};

namespace
{

// A view of the caller's buffer, which it does not own: 3 * n values, 6 * n bytes.
struct Picture {
    unsigned short* pic;
    int width;
    int height;
    size_t n; // pixels
};

// ---- stage 2: row deltas of the halved values

void deltaEncode(const Picture& p)
{
    for (int y = 0; y < p.height; ++y) {
        unsigned short* row = p.pic + size_t(y) * size_t(p.width) * 3;
        for (int c = 0; c < 3; ++c) {
            // The first pixel of a row stays whole, lowest bit included, as the start value for
            // decoding.
            unsigned prev = row[c] >> 1;
            for (int x = 1; x < p.width; ++x) {
                const unsigned h = row[size_t(x) * 3 + c] >> 1;
                // Differences are centred on 32768, so small steps up or down stay close together
                // instead of jumping between 0 and 65535. Halved values 50 and then 52 store
                // 32770.
                row[size_t(x) * 3 + c] = (unsigned short)((h - 32768u - prev) & 0xFFFFu);
                prev = h;
            }
        }
    }
}

void deltaDecode(const Picture& p)
{
    for (int y = 0; y < p.height; ++y) {
        unsigned short* row = p.pic + size_t(y) * size_t(p.width) * 3;
        for (int c = 0; c < 3; ++c) {
            unsigned a = row[c];
            for (int x = 1; x < p.width; ++x) {
                // Doubling the difference turns its offset of 32768 into 65536, which the mask
                // removes. For a row starting 101, 104 the stored 32770 gives 101 + 65540 = 65641,
                // masked to 105: each decoded value takes the lowest bit of the row's first pixel.
                a = (a + 2u * row[size_t(x) * 3 + c]) & 0xFFFFu;
                row[size_t(x) * 3 + c] = (unsigned short)a;
            }
        }
    }
}

// ---- stage 1: six byte planes (low R, G, B, then high R, G, B)

void bytePlanesEncode(const Picture& p, unsigned char* work)
{
    for (size_t i = 0; i < p.n; ++i) {
        for (int c = 0; c < 3; ++c) {
            const unsigned v = p.pic[i * 3 + c];
            work[size_t(c) * p.n + i] = (unsigned char)(v & 0xFFu);
            work[size_t(c + 3) * p.n + i] = (unsigned char)(v >> 8);
        }
    }
    // The planes are built in the scratch buffer because writing them straight into the picture
    // would overwrite pixels not yet read.
    std::memcpy(p.pic, work, p.n * 6);
}

void bytePlanesDecode(const Picture& p, unsigned char* work)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p.pic);
    unsigned short* out = reinterpret_cast<unsigned short*>(work);
    for (size_t i = 0; i < p.n; ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] =
                (unsigned short)(bytes[size_t(c) * p.n + i] | (unsigned(bytes[size_t(c + 3) * p.n + i]) << 8));
    std::memcpy(p.pic, work, p.n * 6);
}

// ---- stages 4 and 8: channel planes with block DCT

void toPlanes(const unsigned short* pixels, unsigned short* planes, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c)
            planes[c * n + i] = pixels[i * 3 + c];
}

void toPixels(const unsigned short* planes, unsigned short* pixels, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c)
            pixels[i * 3 + c] = planes[c * n + i];
}

// Picture in pixels -> picture in planes whose whole blocks hold coefficients.
void dctEncode(const Picture& p, unsigned short* work)
{
    toPlanes(p.pic, work, p.n);
    // Dct writes whole blocks only, so the planes are copied back first; the values right of and
    // below the blocks then stand in the picture as plain samples.
    std::memcpy(p.pic, work, p.n * 6);
    for (size_t c = 0; c < 3; ++c)
        Dct(work + c * p.n, p.pic + c * p.n, p.width, p.height);
}

// Planes with coefficients in the picture -> pixels in the picture.
void dctDecodePlanes(const Picture& p, unsigned short* work)
{
    // IDct leaves values outside whole blocks alone too, so work must already hold the same planes
    // as the picture when this is called, or those strips would come out as leftovers.
    for (size_t c = 0; c < 3; ++c)
        IDct(p.pic + c * p.n, work + c * p.n, p.width, p.height);
    toPixels(work, p.pic, p.n);
}

// Maps a plane to its grouped order: coefficient position by position over all
// whole blocks, then the right-hand strip beside them, then the bottom rows.
// `visit(planeIndex, groupedIndex)` is called once for every value; the blocks
// are walked one block row at a time so the reads stay in cache.
template <typename Visit> void walkGrouped(const Picture& p, Visit visit)
{
    const size_t w = size_t(p.width);
    const int bw = p.width / 8, bh = p.height / 8;
    const int w8 = bw * 8, h8 = bh * 8;
    const size_t blocks = size_t(bw) * size_t(bh);
    for (int by = 0; by < bh; ++by)
        for (int j = 0; j < 64; ++j) {
            const size_t row = size_t(by * 8 + VX_ZigZagY[j]) * w + size_t(VX_ZigZagX[j]);
            // Group j takes one slot per block, in block order. In a 17 x 9 picture with two
            // blocks, position 1 moves plane indices 1 and 9 to grouped indices 2 and 3.
            const size_t first = size_t(j) * blocks + size_t(by) * size_t(bw);
            for (int bx = 0; bx < bw; ++bx)
                visit(row + size_t(bx) * 8, first + size_t(bx));
        }
    // The strips follow the 64 groups; at 17 x 9 they fill 128 to 135 (right) and 136 to 152
    // (bottom). With a side under 8 there are no blocks and the order stays unchanged.
    size_t k = 64 * blocks;
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < p.width; ++x)
            visit(size_t(y) * w + size_t(x), k++);
    for (int y = h8; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            visit(size_t(y) * w + size_t(x), k++);
}

void zigzagEncode(const Picture& p, unsigned short* work)
{
    dctEncode(p, work);
    std::memcpy(work, p.pic, p.n * 6);
    for (size_t c = 0; c < 3; ++c) {
        const unsigned short* in = work + c * p.n;
        unsigned short* out = p.pic + c * p.n;
        walkGrouped(p, [&](size_t plane, size_t grouped) { out[grouped] = in[plane]; });
    }
}

void zigzagDecode(const Picture& p, unsigned short* work)
{
    for (size_t c = 0; c < 3; ++c) {
        const unsigned short* in = p.pic + c * p.n;
        unsigned short* out = work + c * p.n;
        // The same walk with the two indices swapped undoes the grouping, so a change to
        // walkGrouped alters both directions together.
        walkGrouped(p, [&](size_t plane, size_t grouped) { out[plane] = in[grouped]; });
    }
    std::memcpy(p.pic, work, p.n * 6);
    dctDecodePlanes(p, work);
}

// Common checks; the one work buffer every planar stage shares is taken
// before any stage runs, so a failed allocation leaves the picture as it was.
int prepare(unsigned short* picture, int width, int height, int flags, Picture& p, void*& work)
{
    work = nullptr;
    if (!picture)
        return VX_ZEROPOINTER;
    if (width < 0 || height < 0)
        return VX_NORESOLUTION;
    p = {picture, width, height, size_t(width) * size_t(height)};
    // Keeps the byte count p.n * 6, used for the allocation and the copies, from wrapping.
    if (p.n > SIZE_MAX / 6)
        return VX_NORESOLUTION;
    const int planar = VX_COMPRESS_BYTEPLANES | VX_COMPRESS_DCT | VX_COMPRESS_DCT_ZIGZAG;
    // The delta stage works within the rows and needs no buffer, so work may stay null on success.
    if ((flags & planar) && p.n > 0) {
        work = std::malloc(p.n * 6);
        if (!work)
            return VX_OUTOFMEMORY;
    }
    return VX_SUCCESS;
}

} // namespace

int VX_UI_ConvertToCompress(unsigned short* picture, int width, int height, int flags)
{
    Picture p;
    void* work;
    const int status = prepare(picture, width, height, flags, p, work);
    // Nothing is allocated on these paths, so there is nothing to free.
    if (status != VX_SUCCESS || p.n == 0)
        return status;
    if (flags & VX_COMPRESS_DELTA)
        deltaEncode(p);
    if (flags & VX_COMPRESS_BYTEPLANES)
        bytePlanesEncode(p, static_cast<unsigned char*>(work));
    if (flags & VX_COMPRESS_DCT)
        dctEncode(p, static_cast<unsigned short*>(work));
    // zigzagEncode runs the block transform itself and does not depend on the DCT bit.
    if (flags & VX_COMPRESS_DCT_ZIGZAG)
        zigzagEncode(p, static_cast<unsigned short*>(work));
    std::free(work);
    return VX_SUCCESS;
}

int VX_UI_ConvertFromCompress(unsigned short* picture, int width, int height, int flags)
{
    Picture p;
    void* work;
    const int status = prepare(picture, width, height, flags, p, work);
    if (status != VX_SUCCESS || p.n == 0)
        return status;
    if (flags & VX_COMPRESS_DCT_ZIGZAG)
        zigzagDecode(p, static_cast<unsigned short*>(work));
    if (flags & VX_COMPRESS_DCT) {
        // Gives dctDecodePlanes the copy it needs for the strips outside the blocks; zigzagDecode
        // makes its own.
        std::memcpy(work, p.pic, p.n * 6);
        dctDecodePlanes(p, static_cast<unsigned short*>(work));
    }
    if (flags & VX_COMPRESS_BYTEPLANES)
        bytePlanesDecode(p, static_cast<unsigned char*>(work));
    if (flags & VX_COMPRESS_DELTA)
        deltaDecode(p);
    std::free(work);
    return VX_SUCCESS;
}
