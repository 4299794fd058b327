// The formats the save dialogs remember in "lastsaveformat.ini": an index per
// file ending, and the dialog filter that index preselects.
#pragma once

#include <QString>

#include <iterator>

namespace HDRSaveFormats
{
struct SFormat {
    const char* ending;
    const char* filter;
};
inline constexpr SFormat kFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};

// The index of a file name's ending, or -1 for an ending that is not remembered.
inline int IndexOf(const QString& fileName)
{
    const QString lower = fileName.toLower();
    for (int index = 0; index < int(std::size(kFormats)); ++index)
        if (lower.endsWith(QLatin1String(kFormats[index].ending)))
            return index;
    return -1;
}

// The file a save writes for `path`: a 32-bit TIFF asked for as ".tif32" lands as ".tif".
inline QString FileWritten(const QString& path)
{
    static const QLatin1String floatTiff(".tif32");
    return path.endsWith(floatTiff, Qt::CaseInsensitive)
               ? path.left(path.size() - floatTiff.size()) + QLatin1String(".tif")
               : path;
}

// The filter an index preselects; empty for an index outside the table.
inline QString FilterOf(unsigned index)
{
    return index < std::size(kFormats) ? QString::fromLatin1(kFormats[index].filter) : QString();
}
} // namespace HDRSaveFormats
