// Where a texture's file is looked for and how a raw ".dat" texture is read.
#pragma once

#include <QString>

#include <cstddef>

namespace TextureFiles
{
// The three texture folders in search order, each ending in "/".
struct SFolders {
    QString addon;  // per-user "Addons/textures/"
    QString user;   // per-user "textures/"
    QString bundle; // the bundle's "textures/"
};

// The folders of a per-user folder (ending in "/") and an executable folder.
SFolders FoldersFor(const QString& userFolder, const QString& applicationDir);

// The file that stands for the ".dat" texture `name`: the first folder that
// holds any of its ".dat", ".jpg" or ".tif" files, and there ".tif" before
// ".jpg" before ".dat". Empty when no folder holds one. Only regular files
// count: a FIFO or device of such a name is passed over.
QString Choose(const SFolders& folders, const QString& name);

// The longest raw texture the program writes or reads: a 1024 x 1024 16-bit
// RGB picture, the largest side of the library's and the user's textures.
constexpr qint64 kMaxRawBytes = qint64(1024) * 1024 * 6;

// Reads at most `bytes` leading bytes of a raw texture into `block`; what
// the file does not supply is left as it was. Returns the bytes read.
size_t ReadRaw(const QString& path, void* block, size_t bytes);
} // namespace TextureFiles
