// Texture database files (".tdb"): a whole set of user textures in one file.
// Layout: count (int32, little-endian, always 64), one flag byte per cell,
// then the 8-bit RGB pictures (1024 x 1024 x 3 bytes) of the flagged cells in
// cell order; 68 + k x 3,145,728 bytes for k pictures.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace TextureDatabase
{
constexpr int kCells = 64;
constexpr qint64 kHeaderBytes = 4 + kCells;

using Report = std::function<void(float fraction)>;
// The 8-bit picture of a cell to store, or null when the cell has none.
using CellPicture = std::function<const uint8_t*(int index)>;

// The path with ".tdb" appended unless it already ends so (letter case ignored).
QString CompletePath(const QString& path);

// Writes the set under a temporary name and renames it over `path` when
// complete. 0, -8 for an empty path, -12 when the file can't be written.
int Write(const QString& path, const CellPicture& cell, const Report& report);

// Checks a file before anything is changed: count 64 and exactly the length
// its flags announce. Fills `present`; 0 or -21 with `error` set.
int Check(const QString& path, std::array<bool, kCells>* present, QString* error = nullptr);

// Replaces the user-texture files in `folder` by the set of the file: every
// picture is first written to a temporary file (8-bit v as 16-bit v x 257);
// only when all are on disk do they replace the old files, and cells without
// a picture lose theirs. 0, -8, -21 (file refused, nothing changed), -2, or -12
// (a file could not be written, the old set is kept).
int Read(const QString& path, const QString& folder, const Report& report, QString* error = nullptr);
} // namespace TextureDatabase
