// Decodes the plain kind of camera TIFF (16-bit RGB, interleaved, in strips)
// with its strips spread over the task pool, so that one file is unpacked
// on all cores instead of one. Anything else, or anything the TIFF library
// has to say while reading, leaves the file to the image library's own
// decode: the pictures are the same either way.
#pragma once

#include <FreeImage.h>
#include <QString>

class CTiffStripDecoder
{
public:
    // The decoded picture as the image library would give it (bottom-up
    // FIT_RGB16 with the file's metadata, colour profile and resolution);
    // nullptr when the file is not of the plain kind or could not be read
    // without a word from the TIFF library.
    static FIBITMAP* Decode(const QString& path);
};
