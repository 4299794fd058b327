// Writes a 16-bit RGB picture as TIFF with its strips compressed on all
// cores. The file carries exactly the tags the image library writes for the
// same picture (metadata, colour profile, resolution, thumbnail): the library
// writes them for a one-pixel stand-in, which opens the file, and a new first
// directory then describes the full-size strips that follow it.
#pragma once

#include <FreeImage.h>

#include <functional>

class CSafeFile;

class CTiffStripWriter
{
public:
    enum class EResult {
        Written,
        // Nothing was written: a kind of file this writer does not make
        // (another compression, a byte order or size it does not handle).
        NotHandled,
        Failed,
    };

    // `picture`: width x height pixels of three 16-bit samples, first row on
    // top. `tags`: a FIT_RGB16 bitmap whose metadata, profile, resolution and
    // thumbnail go into the file; its size and pixels are not used. `flags`:
    // the image library's TIFF save flags. Writes from the start of the empty
    // `file`. `whileCompressing` runs on the calling thread while the strips
    // are compressed, before the tags are read: the place to make the tags
    // that take time (the thumbnail).
    static EResult Write(CSafeFile& file, FIBITMAP* tags, const unsigned short* picture, int width, int height,
                         int flags, const std::function<void()>& whileCompressing = {});
};
