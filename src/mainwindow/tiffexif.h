// The image library's TIFF writer drops the EXIF tags of a picture's
// metadata; this adds them to a TIFF file it has just written.
#pragma once

#include <FreeImage.h>

class CSafeFile;

// Appends the EXIF main, EXIF and GPS tags of `dib` to the little-endian TIFF
// in `file` (a new first directory that keeps every entry the writer made,
// plus the EXIF and GPS directories). Tags the writer set itself win. True
// when there was nothing to add or everything was added.
bool AppendExifToTiff(CSafeFile& file, FIBITMAP* dib);
