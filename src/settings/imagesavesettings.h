// The options window's "fileformat" values, as a save takes them.
#pragma once

struct SImageSaveSettings {
    // "nicht komprimiert", "Packbits", "Deflate", "LZW"
    int iTifCompression = 3;
    // "nicht komprimiert", "png compress schnell", "png compress normal", "png compress maximal"
    int iPngCompression = 2;
    bool bPngInterlace = false;
    // Position of the JPEG quality slider (10..100) as a fraction 0..1.
    float fJpgQuality = (95.0f - 10.0f) / 90.0f;
    bool bJpgOptimize = false;
    bool bJpgProgressive = false;
};
