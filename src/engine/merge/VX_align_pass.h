// What the five alignment passes share: the work buffer, the common start
// (bitmap, information check, before congruence) and the acceptance rule.
#pragma once

#include "VX_align.h"

#include <cstddef>
#include <cstdint>
#include <functional>

struct VX_AlignPass {
    int tidx = -1;
    int width = 0;
    int height = 0;
    const uint8_t* mastermtb = nullptr;
    uint8_t* mtb = nullptr;     // the exposure's bitmap
    uint8_t* scratch = nullptr; // scratch bitmap for smoothing
    uint16_t* work = nullptr;   // RGB work picture
    uint8_t* owned = nullptr;   // the work buffer when the pass allocated it
    double startTime = 0;
    float low = 0, median = 0, high = 0;

    ~VX_AlignPass();

    // Checks the pictures and takes or allocates the work buffer: 0, -1 or -2.
    int prepare(int taskIndex, uint8_t* workbuffer, const uint16_t* master, const uint16_t* pic, int w, int h,
                const uint8_t* masterBitmap);
    // Builds and smooths the bitmap of `pic` into `mtb` and returns its sampled congruence with the master.
    float bitmapCongruence(const uint16_t* pic);
    // The common start after prepare(): -3 for too little information, -4 when no alignment is needed, else 0.
    // `strictFlat` adds the shift pass's test of three nearly equal figures.
    int start(const uint16_t* pic, float* before, bool strictFlat);
    // prepare() and start() together, writing the before congruence once it is
    // measured. With self congruence on, `neutral` (the pass's own measure of the
    // unchanged exposure) gives the before value instead.
    int open(int taskIndex, uint8_t* workbuffer, const uint16_t* master, const uint16_t* pic, int w, int h,
             const uint8_t* masterBitmap, float* before, float& b0, bool strictFlat,
             const std::function<float()>& neutral = {});
    static bool accepted(float before, float after);
    // Writes a crop rectangle to the outputs that are not null.
    static void storeCrop(int* x0, int* y0, int* x1, int* y1, int a, int b, int c, int d);
    // Copies the work picture over the exposure with the job's bands.
    void commit(uint16_t* pic) const;
    void log(const char* name, float before, float after) const;
};
