// The venice exposure series as the exposure series fills its merge record,
// for tests that run the merge road and what comes after it.
#pragma once

#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "analysis/VX_statistics.h"
#include "io/VX_imagelib.h"
#include "merge/hdr_test_pictures.h"

#include <FreeImage.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hdrbracket
{

// One loader for every merge test's pictures.
using ::loadRGB48;
using ::Picture;

// The three venice exposures with their maps and a record as the exposure series fills it.
struct Bracket {
    std::vector<Picture> pics;
    std::vector<std::vector<uint16_t>> weights;
    std::vector<std::vector<int16_t>> manual;
    Picture result;
    VX_HDR_DATA data{};

    bool load()
    {
        for (int i = 0; i < 3; ++i) {
            pics.push_back(loadRGB48("brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg"));
            if (pics.back().rgb.empty() || pics.back().w != pics[0].w || pics.back().h != pics[0].h)
                return false;
        }
        const int w = pics[0].w, h = pics[0].h;
        const size_t px = size_t(w) * size_t(h);
        weights.assign(3, std::vector<uint16_t>(px, 0));
        manual.assign(3, std::vector<int16_t>(px, 0));
        result.w = w;
        result.h = h;
        result.rgb.assign(px * 3, 0);
        data.width = w;
        data.height = h;
        for (int i = 0; i < 3; ++i) {
            data.image[i] = pics[size_t(i)].rgb.data();
            data.weightmap[i] = weights[size_t(i)].data();
            data.manualweightmap[i] = manual[size_t(i)].data();
            data.globalweight[i] = 0.5f;
            data.avgluminance[i] = VX_UI_GetAverageLuminanceFull(pics[size_t(i)].rgb.data(), w, h);
        }
        data.reference = data.image[1];
        data.result = result.rgb.data();
        data.previewscalingfactor = 1.0f;
        data.sigmoid = 0.5f;
        for (int r = 0; r < 5; ++r)
            data.p[r][0] = 0.5f;
        return true;
    }
};

} // namespace hdrbracket
