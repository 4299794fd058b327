// The file arithmetic of the animations and the 3D model: frame sizes, the
// frame sequence, the web page, the QuickTime movie's atoms and the VRML
// world. Kept apart from the window so that it can be checked alone.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace AnimationFiles
{
struct SSize {
    int width = 0;
    int height = 0;
};

// Web frames: at most 1280 wide (landscape, square) or 1024 high (portrait).
SSize WebFrameSize(int width, int height);
// Movie frames: 800 wide, or 600 high when that is the tighter bound.
SSize VideoFrameSize(int width, int height);
// Canvas of every movie frame.
inline constexpr int kVideoWidth = 800;
inline constexpr int kVideoHeight = 600;

// Frame `index` of a sequence of n exposures + 5 (all pictures width x height
// RGB48): below n, exposure `index` from column width * index / n to the right
// edge over what the previous frame left; from n on, the result picture.
void BuildFrame(uint16_t* frame, size_t width, size_t height, int index, int exposures, const uint16_t* exposure,
                const uint16_t* result);
// Copies a w x h picture into the 800 x 600 canvas, centred on black.
void PlaceOnCanvas(const uint16_t* picture, int width, int height, uint16_t* canvas);

// "title - author", or whichever of the two is given.
QString Heading(const QString& title, const QString& author);
// "yyyyMMdd_hhmmss" of a moment, the stamp of the output names.
QString Stamp(const QDateTime& moment);
// "V" major.minor.build (five digits).
QString VersionText();

// What the web page shows besides its frames.
struct SWebPage {
    QString programTitle; // "name edition - version"
    QString heading;      // title and author of the dock, as typed
    int frames = 0;
    QString dateText;
    QString timeText;
    QString createdWith; // "Erstellt mit"
    QString homepage;    // host name and path, without scheme
};
// The page "Web.html" in UTF-8; every text of the user is escaped.
QByteArray WebPage(const SWebPage& page);

// The movie around S picture bytes: ftyp, wide and the mdat header (36 bytes).
QByteArray MovieHead(uint32_t pictureBytes);
// The moov atom of frames of the given byte sizes, one second each.
QByteArray MovieIndex(const std::vector<uint32_t>& sizes);
// The chosen name with ".mov" appended unless it already ends so (any case).
QString MovieName(const QString& chosen);

// The six parameters of the 3D model.
struct SVrmlParams {
    float density = 0.1f;
    float size = 10.0f;
    float depth = 1.0f;
    int backMode = 0;
    bool edgeFade = false;
    float thickness = 0.5f;
};
// Empty when the parameters can be used, else why not.
QString VrmlParamsProblem(const SVrmlParams& params);
// Grid columns and rows for a result of width x height (at least 5 each).
SSize VrmlGridSize(float density, int width, int height);
uint64_t VrmlTriangleCount(int gridWidth, int gridHeight);
// Writes the world for a grid of gw x gh points of three 16-bit values (the
// second is the height) in pieces through `write`; `progress` gets 0.3, 0.6
// and 0.85 as the points, faces and texture coordinates are done. Numbers are
// written with "." whatever the locale. False when a write failed.
bool WriteVrml(const uint16_t* grid, int gridWidth, int gridHeight, const SVrmlParams& params,
               const QString& programTitle, const std::function<bool(const std::string&)>& write,
               const std::function<void(float)>& progress);
} // namespace AnimationFiles
