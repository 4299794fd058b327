// The declared size of picture files whose format the image library can only
// read whole: small parsers of just the header fields that set what decoding
// allocates, every read bounds-checked against the file.
#pragma once

#include <FreeImage.h>

#include <QString>

#include <cstdint>

struct SDeclaredPicture {
    uint64_t width = 0;
    uint64_t height = 0;
    // What decoding takes: the decoded bitmap and the decoder's own buffers
    // (saturates instead of overflowing).
    uint64_t bytes = 0;
};

class CImageHeader
{
public:
    enum EResult { eREAD, eMALFORMED, eUNTOLD };

    // True for the formats read here (those without a header-only load).
    static bool Reads(FREE_IMAGE_FORMAT format);
    // eMALFORMED when the header is broken or declares an empty picture;
    // eUNTOLD when the size sits behind records this reader does not walk.
    static EResult Read(FREE_IMAGE_FORMAT format, const QString& path, SDeclaredPicture* out);
    // The largest JPEG stream a file holds (a camera RAW file's embedded
    // previews), by the frame headers found in its bytes; eUNTOLD when the
    // file holds more of them than can be looked at in bounded time.
    static EResult LargestEmbeddedJpeg(const QString& path, SDeclaredPicture* out);
    // Whether every attribute an OpenEXR file's headers declare lies within
    // the file (eREAD), else eMALFORMED: the library allocates each declared
    // value before reading it, and a few hundred bytes declaring gigabytes keep
    // it busy for minutes.
    static EResult ExrAttributesFit(const QString& path);
};
